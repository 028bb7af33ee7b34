// The launcher's side of the game's log: every line goes to the log file of
// the writable folder (and to stderr with --verbose); the lines about saved
// files reach the terminal at once, and a save that failed halts the run.
#pragma once

#include <cstdio>
#include <cstdint>
#include <string>

namespace engine {
class Director;
}

namespace desktop {

class RunLog {
 public:
  // Opens (truncating) the log file; `err` gets the lines about saved files
  // and any trouble with the log itself.
  RunLog(const std::string& path, bool verbose, std::FILE* err);
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  // Whether the log file is open; when not, the reason was said on `err`.
  bool open() const { return file_ != nullptr; }
  // Drains the log once a frame from now on.
  void follow(engine::Director* director);
  // Writes what was logged since the last drain.
  void drain();

  // The run that follows this log; one at a time.
  static RunLog* current();
  // A save failed since the run began (already said on the terminal): the
  // drivers stop, and the run does not claim its state saved.
  static bool saveFailed();
  // The last line that named a file the game could not read, or "".
  const std::string& lastUnreadFile() const { return lastUnread_; }

 private:
  void writeLine(const std::string& line);

  std::FILE* file_;
  std::FILE* err_;
  std::string path_;
  size_t written_ = 0;
  bool writeFailed_ = false;
  int64_t failedBefore_ = 0;
  std::string lastUnread_;
};

}  // namespace desktop
