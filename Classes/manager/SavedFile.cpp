// Moving unreadable saved files aside.
#include "manager/SavedFile.h"

#include <filesystem>
#include <system_error>

#include "base/PF.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path writable_folder() { return engine::FileUtils::getInstance()->getWritablePath(); }

}  // namespace

// One tag in square brackets is enough, so a record with some fields missing still counts as
// readable.
bool SavedFile::holds_any(const std::string& text, std::initializer_list<const char*> tags) {
  for (const char* tag : tags)
    if (text.find(std::string("[") + tag + "]") != std::string::npos) return true;
  return false;
}

// Asks about the entry itself, not a link's target, so a dangling link counts as existing too.
bool SavedFile::exists(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(writable_folder() / name, ec));
}

bool SavedFile::damaged(const std::string& name, const std::string& text, std::initializer_list<const char*> tags) {
  if (holds_any(text, tags) || !exists(name)) return false;
  set_aside(name, text.empty() ? "empty" : "no field of its record");
  return true;
}

bool SavedFile::set_aside(const std::string& name, const std::string& why) {
  const fs::path folder = writable_folder();
  const fs::path file = folder / name;
  std::error_code ec;
  // Nothing to move counts as success, so the caller may save.
  if (!fs::exists(fs::symlink_status(file, ec))) return true;
  // Never over an earlier unreadable copy: each keeps a name of its own.
  fs::path kept = folder / (name + ".bad");
  // Takes the first free name: with .bad and .bad2 present, the file becomes .bad3.
  for (int n = 2; fs::exists(fs::symlink_status(kept, ec)) && n < 1000; ++n)
    kept = folder / (name + ".bad" + std::to_string(n));
  // A rename within one folder leaves the contents untouched.
  fs::rename(file, kept, ec);
  if (ec) {
    engine::log("saved file %s cannot be read (%s) nor moved aside (%s); it is not saved over", file.c_str(),
                why.c_str(), ec.message().c_str());
    return false;
  }
  engine::log("saved file %s cannot be read (%s); kept as %s", file.c_str(), why.c_str(),
              kept.filename().c_str());
  return true;
}

int SavedFile::remove_interrupted_saves() {
  const std::string suffix = PF::kSavingSuffix;
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(writable_folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The saved file's name, the suffix and mkstemp's six characters.
    const size_t at = name.rfind(suffix);
    // Exactly six characters must follow the suffix and at least one must precede it; a file that
    // merely contains the suffix is left alone.
    if (at == std::string::npos || at == 0 || name.size() != at + suffix.size() + 6) continue;
    // A separate error code: a file that cannot be removed is skipped uncounted, while an error in
    // ec ends the scan.
    std::error_code removeError;
    if (!it->is_regular_file(removeError) || !fs::remove(it->path(), removeError)) continue;
    engine::log("saved file %s: the temporary file %s of an interrupted save removed",
                name.substr(0, at).c_str(), name.c_str());
    ++removed;
  }
  return removed;
}
