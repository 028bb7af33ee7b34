// The launcher's writable folder.
#include "WritableFolder.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/PF.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Files of the launcher itself beside the game's saved files.
constexpr const char* kLockName = "candy.lock";
constexpr const char* kLogName = "candy.log";
constexpr const char* kClockName = "candy.clock";

// The temporary folder a signal must remove; "" when there is none.
std::mutex tempMutex;
std::string tempToRemove;

void setTempToRemove(const std::string& path) {
  std::lock_guard<std::mutex> lock(tempMutex);
  tempToRemove = path;
}

// Whether a file can be made, written and removed in the folder; otherwise
// the reason. Saving nothing while reporting success would lose the
// player's progress silently.
bool takesAFile(const std::string& folder, std::string& reason) {
  std::string probe = folder + ".candy-probe-XXXXXX";
  int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  const bool written = ::write(fd, "x", 1) == 1;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  ::unlink(probe.c_str());
  if (!written || !closed) {
    reason = std::strerror(!written ? writeError : closeError);
    return false;
  }
  return true;
}

// The first saved file in the folder that cannot be read (a folder in its
// place, no permission), with the reason; false when all can.
bool unreadableFile(const std::string& folder, std::string& name, std::string& reason) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    name = it->path().filename().string();
    if (name == kLockName || name == kLogName) continue;
    std::error_code kind;
    if (it->is_directory(kind)) {
      reason = "it is a folder";
      return true;
    }
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
      reason = std::strerror(errno);
      return true;
    }
    char byte;
    const bool readable = ::read(fd, &byte, 1) >= 0;
    const int readError = errno;
    ::close(fd);
    if (!readable) {
      reason = std::strerror(readError);
      return true;
    }
  }
  if (ec) {
    name = ".";
    reason = ec.message();
    return true;
  }
  return false;
}

double readNumber(const std::string& text) {
  char* end = nullptr;
  const double n = std::strtod(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(n) ? n : 0.0;
}

}  // namespace

WritableFolder::~WritableFolder() {
  removeTemporary();
  if (lock_ >= 0) ::close(lock_);
}

bool WritableFolder::prepare(const std::string& given, bool temporary, std::FILE* err) {
  std::error_code ec;
  if (temporary) {
    std::string pattern = (fs::temp_directory_path(ec) / "candy-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(err, "candy: could not make a temporary folder: %s\n",
                   ec ? ec.message().c_str() : std::strerror(errno));
      return false;
    }
    path_ = pattern;
    temporary_ = true;
    setTempToRemove(path_);
  } else {
    path_ = given;
    fs::create_directories(path_, ec);
    std::error_code kind;
    if (!fs::is_directory(path_, kind)) {
      const std::error_code& why = ec ? ec : kind;
      std::fprintf(err, "candy: no writable folder at %s%s%s\n", path_.c_str(), why ? ": " : "",
                   why ? why.message().c_str() : "");
      return false;
    }
  }
  if (path_.back() != '/') path_ += "/";

  if (std::string reason; !takesAFile(path_, reason)) {
    std::fprintf(err, "candy: the writable folder %s takes no file: %s\n", path_.c_str(), reason.c_str());
    return false;
  }
  // One launcher at a time: two would each rewrite whole files over the other's.
  lock_ = ::open((path_ + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_ < 0) {
    std::fprintf(err, "candy: the writable folder %s takes no lock file: %s\n", path_.c_str(), std::strerror(errno));
    return false;
  }
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    if (why == EWOULDBLOCK)
      std::fprintf(err, "candy: the writable folder %s is in use by another launcher\n", path_.c_str());
    else
      std::fprintf(err, "candy: the writable folder %s cannot be locked: %s\n", path_.c_str(), std::strerror(why));
    return false;
  }
  // A saved file the game cannot read would read as no saved state and be
  // written over with first-run defaults.
  if (std::string name, reason; unreadableFile(path_, name, reason)) {
    std::fprintf(err, "candy: the saved file %s%s cannot be read (%s); nothing is played so that it is not saved over\n",
                 path_.c_str(), name.c_str(), reason.c_str());
    return false;
  }
  return true;
}

double WritableFolder::latestSavedTime() const {
  auto* files = engine::FileUtils::getInstance();
  auto text = [&](const std::string& name) { return files->getStringFromFile(path_ + name); };
  double latest = readNumber(text(kClockName));
  // The player record's life and spin times are the clock at their save, so
  // a run that ended without keeping its clock still counts.
  const std::string record = text("_qqq_rrr_wwww_zzz_1208");
  for (const char* tag : {"_xxxx_mmm_pppp_kkk_1129", "_xxxx_mmm_pppp_kkk_1132"})
    latest = std::max(latest, static_cast<double>(PF::key_int64(record, tag)));
  // Runs play faster than the wall clock, but not years ahead of it: a time
  // beyond that is a damaged record, not a run's.
  const double limit = engine::Director::getInstance()->now() + 366.0 * 24 * 3600;
  return latest <= limit ? latest : 0.0;
}

void WritableFolder::saveClock(double now) const { PF::write_string(kClockName, PF::tostring(static_cast<int64_t>(std::ceil(now)))); }

void WritableFolder::removeTemporary() {
  if (!temporary_ || path_.empty()) return;
  setTempToRemove("");
  std::error_code ec;
  fs::remove_all(path_, ec);
  temporary_ = false;
}

void WritableFolder::watchSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, sig);
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
  // A file over the size limit fails its write (and its save says so)
  // instead of ending the launcher.
  ::signal(SIGXFSZ, SIG_IGN);
  std::thread([set] {
    int sig = 0;
    if (::sigwait(&set, &sig) != 0) return;
    {
      std::lock_guard<std::mutex> lock(tempMutex);
      std::error_code ec;
      if (!tempToRemove.empty()) {
        // The game may still be saving into it: moved out of its way first,
        // the folder takes no new file while it is removed.
        std::string gone = tempToRemove;
        while (!gone.empty() && gone.back() == '/') gone.pop_back();
        gone += ".stopped";
        fs::rename(tempToRemove, gone, ec);
        fs::remove_all(ec ? tempToRemove : gone, ec);
      }
    }
    std::fprintf(stderr, "\ncandy: stopped by %s\n", strsignal(sig));
    ::_exit(128 + sig);
  }).detach();
}

}  // namespace desktop
