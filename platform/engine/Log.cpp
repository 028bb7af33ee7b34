// The engine's log and its capture.
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Formats messages, keeps them in memory and can echo them to stderr. Both log functions build
// their text before writeLine takes the lock. One mutex guards the captured lines and the echo
// flag; it is not recursive, so code holding it must not call log.
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& captured() {
  static std::vector<std::string> v;
  return v;
}
bool g_echo = true;

void writeLine(const std::string& line) {
  std::lock_guard<std::mutex> lock(logMutex());
  // When the count reaches 100,001 the oldest 50,000 go in one step, so the costly shift is rare.
  captured().push_back(line);
  // A runaway logger must not eat the machine's memory in a long run.
  if (captured().size() > 100000) captured().erase(captured().begin(), captured().begin() + 50000);
  if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
}

std::string vformat(const char* format, va_list args) {
  // Measuring uses up a va_list, so it works on a copy and leaves args for the real write.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  // The extra byte is for the terminator, which lands on the string's own closing null.
  std::vsnprintf(out.data(), out.size() + 1, format, args);
  return out;
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string line = vformat(format, args);
  va_end(args);
  writeLine(line);
}

void logTagged(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string line = vformat(format, args);
  va_end(args);
  writeLine(std::string("[") + (tag ? tag : "") + "] " + line);
}

namespace logcapture {
std::vector<std::string> lines() {
  std::lock_guard<std::mutex> lock(logMutex());
  // Returns a copy, so the caller can walk the lines after the lock is released.
  return captured();
}
void clear() {
  std::lock_guard<std::mutex> lock(logMutex());
  captured().clear();
}
bool contains(const std::string& text) {
  std::lock_guard<std::mutex> lock(logMutex());
  for (const auto& l : captured())
    if (l.find(text) != std::string::npos) return true;
  return false;
}
void setEcho(bool echo) {
  std::lock_guard<std::mutex> lock(logMutex());
  g_echo = echo;
}
}  // namespace logcapture

}  // namespace engine
