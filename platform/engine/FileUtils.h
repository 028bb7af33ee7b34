// File access for the game: asset search paths, the writable folder and the
// three reads a game may replace (full path, whole data, whole text).
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();
  // Installs a replacement (the game's subclass); takes ownership. Null puts
  // back a plain instance.
  static void setInstance(FileUtils* instance);

  virtual ~FileUtils() = default;

  // Search paths are folders; each ends with "/" once stored. Relative names
  // are looked up in them in order.
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The folder for saved state, ending with "/".
  std::string getWritablePath() const;
  void setWritablePath(const std::string& path);

  // The three operations a game may replace.
  virtual std::string fullPathForFilename(const std::string& filename) const;
  // Every byte of the file; empty when missing.
  virtual std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
  // Every byte as text, NUL bytes included; empty when missing.
  virtual std::string getStringFromFile(const std::string& filename) const;

  bool isFileExist(const std::string& filename) const;
  static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
  // Writes a whole file (used by tools and tests; the game's saves go through
  // its own atomic helper). Returns false on any failure.
  bool writeStringToFile(const std::string& data, const std::string& fullPath) const;

  // Forgets resolved names and every file the loaders keep parsed, so the
  // next load of any file reads the disk again.
  void purgeCachedEntries();
  // Runs at every purge and when the instance is replaced (a loader's cache
  // of parsed files empties itself).
  static void addPurgeHook(std::function<void()> hook);

  // Files opened for reading so far, over all threads: a benchmark or test
  // compares two readings to see what a screen reads from disk.
  static long openedFileCount();

  // Guards name resolution; recursive because a replacement may resolve
  // other names while resolving one.
  std::recursive_mutex& resolveMutex() const { return mutex_; }

 protected:
  FileUtils() = default;
  // The ordinary search through the search paths, with the full-path cache;
  // "" when the file exists nowhere.
  std::string searchFullPath(const std::string& filename) const;
  // Reads a file by its real path; false when it cannot be opened.
  static bool readRealFile(const std::string& fullPath, std::string& out);

 private:
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  mutable std::unordered_map<std::string, std::string> fullPathCache_;
  mutable std::recursive_mutex mutex_;
};

}  // namespace engine
