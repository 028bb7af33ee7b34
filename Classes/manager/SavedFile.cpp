// Moving unreadable saved files aside.
#include "manager/SavedFile.h"

#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"
#include "engine/Log.h"

bool SavedFile::holds_any(const std::string& text, std::initializer_list<const char*> tags) {
  for (const char* tag : tags)
    if (text.find(std::string("[") + tag + "]") != std::string::npos) return true;
  return false;
}

bool SavedFile::set_aside(const std::string& name, const std::string& why) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::FileUtils::getInstance()->getWritablePath();
  const fs::path file = folder / name;
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  // Never over an earlier unreadable copy: each keeps a name of its own.
  fs::path kept = folder / (name + ".bad");
  for (int n = 2; fs::exists(kept, ec) && n < 1000; ++n) kept = folder / (name + ".bad" + std::to_string(n));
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
