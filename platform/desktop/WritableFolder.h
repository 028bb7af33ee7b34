// The launcher's writable folder: made when missing, checked before the game
// may save anything in it, held by one launcher at a time, and (when
// temporary) removed at exit or on Ctrl-C and SIGTERM.
#pragma once

#include <cstdio>
#include <string>

namespace desktop {

class WritableFolder {
 public:
  WritableFolder() = default;
  ~WritableFolder();
  WritableFolder(const WritableFolder&) = delete;
  WritableFolder& operator=(const WritableFolder&) = delete;

  // Makes a fresh temporary folder (`path` empty) or the given one, and
  // checks it: it takes a file, no other launcher holds it, and every saved
  // file in it can be read. False after one line on `err` naming the folder
  // or the file and why.
  bool prepare(const std::string& path, bool temporary, std::FILE* err);
  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  bool temporary() const { return temporary_; }

  // The latest game time the runs before saved (0 when none): a run's clock
  // must not start before it, or saved times would lie in its future.
  double latestSavedTime() const;
  // Keeps the clock's reading for the next run.
  void saveClock(double now) const;

  // Removes the folder when it is temporary (also done on destruction).
  void removeTemporary();

  // Blocks Ctrl-C, SIGTERM and SIGHUP in every thread started after it and
  // answers them on a thread of its own: the temporary folder is removed and
  // the launcher ends with 128 + the signal. Call before any other thread.
  static void watchSignals();

 private:
  std::string path_;
  bool temporary_ = false;
  int lock_ = -1;
};

}  // namespace desktop
