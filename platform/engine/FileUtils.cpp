// File access: search paths, the writable folder and whole-file reads.
#include "engine/FileUtils.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// Access it with holderMutex held, as getInstance and setInstance do.
std::unique_ptr<FileUtils>& holder() {
  static std::unique_ptr<FileUtils> instance;
  return instance;
}

// Follows symbolic links and rejects folders, so a folder name never resolves as a file.
bool isRegularFile(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Turns "assets" into "assets/". An empty path stays empty rather than becoming the root folder
// "/".
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The FileUtils constructor is protected, so the default instance needs a derived class.
class PlainFileUtils : public FileUtils {};

std::atomic<long> g_opened{0};

std::mutex& hookMutex() {
  static std::mutex m;
  return m;
}

std::vector<std::function<void()>>& purgeHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

void runPurgeHooks() {
  // Hooks run from a copy with the mutex released, so a hook may itself call addPurgeHook without
  // deadlock; the added one first runs at the next purge.
  std::vector<std::function<void()>> hooks;
  {
    std::lock_guard<std::mutex> lock(hookMutex());
    hooks = purgeHooks();
  }
  for (const auto& hook : hooks) hook();
}

}  // namespace

// Guards making and replacing the instance: the first resolution may come
// from a loading thread.
static std::mutex& holderMutex() {
  static std::mutex m;
  return m;
}

// The pointer stays valid until setInstance replaces the instance, which deletes it.
FileUtils* FileUtils::getInstance() {
  std::lock_guard<std::mutex> lock(holderMutex());
  if (!holder()) holder().reset(new PlainFileUtils());
  return holder().get();
}

void FileUtils::setInstance(FileUtils* instance) {
  // Declared outside the lock so that the old instance is destroyed only on return, after the
  // hooks have run and with the mutex free.
  std::unique_ptr<FileUtils> old;
  {
    std::lock_guard<std::mutex> lock(holderMutex());
    // Installing the current instance again must do nothing, or it would be deleted while still in
    // use.
    if (instance == holder().get()) return;
    old = std::move(holder());
    holder().reset(instance);
  }
  // Another instance may resolve or unscramble the same names differently.
  runPurgeHooks();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  searchPaths_.clear();
  for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
  // A cached name could now resolve to a different folder.
  fullPathCache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (front)
    searchPaths_.insert(searchPaths_.begin(), withSlash(path));
  else
    searchPaths_.push_back(withSlash(path));
  fullPathCache_.clear();
}

std::string FileUtils::getWritablePath() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // The fallback is worked out on each call and not stored. Setting an empty path brings it back.
  if (writablePath_.empty()) {
    const char* home = std::getenv("HOME");
    return withSlash(home ? std::string(home) : std::string("/tmp"));
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  writablePath_ = withSlash(path);
}

std::string FileUtils::searchFullPath(const std::string& filename) const {
  if (filename.empty()) return std::string();
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
  auto it = fullPathCache_.find(filename);
  // Only hits are cached, so a file that appears later is still found. A hit isn't checked on disk
  // again until the cache is cleared.
  if (it != fullPathCache_.end()) return it->second;
  for (const auto& dir : searchPaths_) {
    std::string candidate = dir + filename;
    if (isRegularFile(candidate)) {
      fullPathCache_[filename] = candidate;
      return candidate;
    }
  }
  return std::string();
}

// The reads and isFileExist all resolve names through this virtual method, so an override changes
// them together.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  return searchFullPath(filename);
}

bool FileUtils::readRealFile(const std::string& fullPath, std::string& out) {
  out.clear();
  if (fullPath.empty()) return false;
  std::FILE* f = std::fopen(fullPath.c_str(), "rb");
  if (!f) return false;
  g_opened.fetch_add(1, std::memory_order_relaxed);
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart and must
  // be asked before fclose.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  std::string text;
  if (!readRealFile(fullPathForFilename(filename), text)) return {};
  return std::vector<unsigned char>(text.begin(), text.end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::string text;
  readRealFile(fullPathForFilename(filename), text);
  return text;
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return !fullPathForFilename(filename).empty();
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
  std::FILE* f = std::fopen(fullPath.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Buffered bytes may only reach the disk at fclose, so its result counts too. It stands first so
  // that the file is closed even after a short write.
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

long FileUtils::openedFileCount() { return g_opened.load(std::memory_order_relaxed); }

void FileUtils::addPurgeHook(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(hookMutex());
  purgeHooks().push_back(std::move(hook));
}

void FileUtils::purgeCachedEntries() {
  {
    // The lock ends before the hooks run, so they never run under a lock taken here.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    fullPathCache_.clear();
  }
  runPurgeHooks();
}

}  // namespace engine
