// Splitting of a sprite-sheet preload entry.
#include "base/AtlasEntry.h"

#include "base/PF.h"

// Splits at commas: "ui,e" gives base "ui" and a true flag, "ui" alone or "ui,x" a false one.
AtlasEntry AtlasEntry::parse(const std::string& entry) {
  AtlasEntry out;
  std::vector<std::string> pieces = PF::spilt(entry, ",");
  out.base = pieces.empty() ? std::string() : pieces[0];
  out.scrambled_picture = pieces.size() >= 2 && (pieces[1] == "e" || pieces[1] == "E");
  return out;
}
