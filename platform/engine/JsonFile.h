// JSON files (scene files, skeleton files) read and parsed once per full
// path and shared, read-only, by every load of the same file.
#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>

namespace engine::json {

// Parses text holding one JSON object; false for anything else.
bool parseObject(const std::string& text, rapidjson::Document& doc);

// The parsed object of a file; null when the file is missing or empty
// (`missing` set) or holds no JSON object. A file that parsed is read from
// disk again only after `FileUtils::purgeCachedEntries`.
std::shared_ptr<const rapidjson::Document> parsedFile(const std::string& path, bool& missing);

}  // namespace engine::json
