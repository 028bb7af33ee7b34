// The game's log on the desktop.
#include "RunLog.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/PF.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace desktop {
namespace {

// Copies the captured game log to a file and tells whether a save has failed during the run. Once
// follow is called, drain runs each frame and hands the new lines to writeLine; the destructor
// drains once more before closing the file. This pointer lets the static calls reach the latest
// log.
RunLog* running = nullptr;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

RunLog::RunLog(const std::string& path, bool verbose, std::FILE* err)
    : file_(std::fopen(path.c_str(), "w")), err_(err), path_(path), failedBefore_(PF::failed_writes()) {
  if (file_ == nullptr)
    std::fprintf(err_, "candy: the log %s cannot be opened: %s; the game's log is lost\n", path.c_str(),
                 std::strerror(errno));
  engine::logcapture::setEcho(verbose);
  engine::logcapture::clear();
  running = this;
}

RunLog::~RunLog() {
  drain();
  if (file_ != nullptr && std::fclose(file_) != 0 && !writeFailed_)
    std::fprintf(err_, "candy: the log %s was not written whole: %s\n", path_.c_str(), std::strerror(errno));
  // A newer log may have taken the place already, and then it must stay registered.
  if (running == this) running = nullptr;
}

RunLog* RunLog::current() { return running; }

// The count is compared with the one taken at construction, so failures from before the run do not
// stop it.
bool RunLog::saveFailed() { return running != nullptr && PF::failed_writes() > running->failedBefore_; }

void RunLog::follow(engine::Director* director) {
  director->getScheduler()->schedule([this](float) { drain(); }, static_cast<void*>(this), 0.0f,
                                     engine::Scheduler::REPEAT_FOREVER, 0.0f, "candy_log");
}

void RunLog::writeLine(const std::string& line) {
  // What became of the player's saved files is said where the player looks.
  if (startsWith(line, "saved file ")) std::fprintf(err_, "candy: %s\n", line.c_str());
  if (line.find(": cannot read ") != std::string::npos) lastUnread_ = line;
  // Placed after the two checks above, so they still work when the file is lost.
  if (file_ == nullptr || writeFailed_) return;
  if (std::fprintf(file_, "%s\n", line.c_str()) < 0) {
    writeFailed_ = true;
    std::fprintf(err_, "candy: the log %s cannot be written: %s\n", path_.c_str(), std::strerror(errno));
  }
}

void RunLog::drain() {
  const std::vector<std::string> lines = engine::logcapture::lines();
  for (size_t i = written_; i < lines.size(); ++i) writeLine(lines[i]);
  written_ = lines.size();
  if (file_ != nullptr && !writeFailed_ && std::fflush(file_) != 0) {
    writeFailed_ = true;
    std::fprintf(err_, "candy: the log %s cannot be written: %s\n", path_.c_str(), std::strerror(errno));
  }
  // The capture is for tests; a long game keeps only what is not written yet.
  if (written_ > 10000) {
    // Both must be reset together: with an old index, drain would pass over new lines until the
    // capture grew beyond it.
    engine::logcapture::clear();
    written_ = 0;
  }
}

}  // namespace desktop
