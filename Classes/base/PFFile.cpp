// Setting files: one small text file per key in the writable folder, read
// whole and replaced whole on every save.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/PF.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

std::atomic<int64_t> failures{0};

void report_failure(const std::string& path, int err) {
  failures.fetch_add(1, std::memory_order_relaxed);
  engine::log("saved file %s not saved: %s", path.c_str(), std::strerror(err ? err : EIO));
}

// True when the file holds exactly the first `length` bytes of `text`.
bool holds(const std::string& path, const std::string& text, size_t length) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::string stored(length + 1, '\0');
  const size_t n = std::fread(stored.data(), 1, stored.size(), f);
  const bool failed = std::ferror(f) != 0;  // a folder in the file's place opens but cannot be read
  std::fclose(f);
  return !failed && n == length && stored.compare(0, length, text, 0, length) == 0;
}

// Writes the text beside `path` and renames it over the old file, so that a
// full disk or a crash mid-save never leaves a half-written setting behind.
// A value that did not change is left as it is: the sync is the dearest part
// of a save, and a level start saves values that rarely change.
void replace_file(const std::string& path, const std::string& text) {
  const size_t length = std::strlen(text.c_str());  // stored up to the first NUL
  if (holds(path, text, length)) return;
  std::string temp = path + PF::kSavingSuffix + "XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    report_failure(path, errno);
    return;
  }
  bool ok = true;
  size_t done = 0;
  while (ok && done < length) {
    ssize_t n = ::write(fd, text.data() + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  int err = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    report_failure(path, err);
  }
}

}  // namespace

std::string PF::read_string(const std::string& key) {
  auto* files = engine::FileUtils::getInstance();
  return files->getStringFromFile(files->getWritablePath() + key);
}

void PF::write_string(const std::string& key, const std::string& text) {
  replace_file(engine::FileUtils::getInstance()->getWritablePath() + key, text);
}

void PF::write_string(const std::string& folder, const std::string& name, const std::string& text) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  replace_file(path + name, text);
}

int64_t PF::failed_writes() { return failures.load(std::memory_order_relaxed); }
