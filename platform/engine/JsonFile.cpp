// The shared cache of parsed JSON files.
#include "engine/JsonFile.h"

#include "engine/FileUtils.h"
#include "engine/ParsedFileCache.h"

namespace engine::json {

// Parses JSON objects and shares parsed files through one cache that lives as long as the process.
// A hit skips the disk, and only a successful parse is stored, so a file that failed is read again
// on the next call.
bool parseObject(const std::string& text, rapidjson::Document& doc) {
  // The iterative parser keeps deeply nested text from using up the call stack.
  doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  return !doc.HasParseError() && doc.IsObject();
}

std::shared_ptr<const rapidjson::Document> parsedFile(const std::string& path, bool& missing) {
  static ParsedFileCache<rapidjson::Document> documents;
  missing = false;
  const std::string key = ParsedFileCache<rapidjson::Document>::keyFor(path);
  if (auto known = documents.find(key)) return known;
  const std::string text = FileUtils::getInstance()->getStringFromFile(path);
  if (text.empty()) {
    missing = true;
    return nullptr;
  }
  auto doc = std::make_shared<rapidjson::Document>();
  if (!parseObject(text, *doc)) return nullptr;
  documents.store(key, doc);
  return doc;
}

}  // namespace engine::json
