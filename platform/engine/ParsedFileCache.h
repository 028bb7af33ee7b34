// Files parsed once per path: a loader keeps the parsed form of each file it
// read and builds every later use from it, so a screen that plays the same
// movie a thousand times reads it from disk once. Keys are full paths, so a
// change of search paths never hands one file's content to another name.
// `FileUtils::purgeCachedEntries` forgets every parsed file; the next load
// reads the disk again (a file changed while running, a test's fixture).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/FileUtils.h"

namespace engine {

// Instances live as long as the program (function statics of the loaders):
// the purge hook they leave with the file utilities is never removed.
template <typename Parsed>
class ParsedFileCache {
 public:
  ParsedFileCache() {
    FileUtils::addPurgeHook([this] { purge(); });
  }
  ParsedFileCache(const ParsedFileCache&) = delete;
  ParsedFileCache& operator=(const ParsedFileCache&) = delete;

  // The key of a file: its full path, "" when the file exists nowhere.
  static std::string keyFor(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }

  // The parsed form stored under the key, or null.
  std::shared_ptr<const Parsed> find(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = parsed_.find(key);
    return it == parsed_.end() ? nullptr : it->second;
  }
  void store(const std::string& key, std::shared_ptr<const Parsed> parsed) {
    if (key.empty() || !parsed) return;
    std::lock_guard<std::mutex> lock(mutex_);
    parsed_[key] = std::move(parsed);
  }
  void purge() {
    std::lock_guard<std::mutex> lock(mutex_);
    parsed_.clear();
  }
  size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return parsed_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const Parsed>> parsed_;
};

}  // namespace engine
