// One sprite-sheet preload entry: "base" or "base,e". The sheet's frames are
// base + ".plist", its picture base + ".png"; the "e" (or "E") flag says the
// picture is stored with its window complemented.
#pragma once

#include <string>

struct AtlasEntry {
  std::string base;
  bool scrambled_picture = false;

  static AtlasEntry parse(const std::string& entry);

  std::string plist() const { return base + ".plist"; }
  std::string png() const { return base + ".png"; }
};
