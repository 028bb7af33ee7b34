// The engine's log: every line goes to stderr and to a capture that tests read.
#pragma once

#include <string>
#include <vector>

namespace engine {

// printf-style line; a trailing newline is not needed.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with a tag in front ("[tag] text"), as the phone's log shows it.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

namespace logcapture {
// Every line logged since the last clear, oldest first, without newlines.
std::vector<std::string> lines();
void clear();
// True when some captured line contains the given text.
bool contains(const std::string& text);
// Silences stderr (the capture still records); tests use it for noisy cases.
void setEcho(bool echo);
}  // namespace logcapture

}  // namespace engine
