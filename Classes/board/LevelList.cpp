// The level list of a model and the player's saved progress on it.
#include "board/LevelList.h"

#include <cstdio>
#include <cstdlib>

#include "base/PF.h"
#include "engine/Log.h"
#include "manager/CandyManager.h"
#include "manager/SavedFile.h"

namespace {

// Builds a model's level list from its configuration text, overlays the player's saved progress
// and writes that progress back. of_init has to run before of_load, because loading only updates
// entries that already exist. Level file names and the progress key both follow the manager's
// current model, so a model change between loading and saving would send the progress to another
// key. A save replaces the whole text, which is why loading first sets damaged text aside.
std::string currentModel() { return g ? g->model : std::string(); }

// The prefix is part of where saved progress lives: changing it would leave existing progress
// under a key that is no longer read.
std::string progressKey(const std::string& model) { return "_qqq_rrr_wwww_zzz_1204" + model; }

std::string levelFileName(const std::string& model, int64_t number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(number));
  return "screen/guanqia_" + model + "/guanqia_" + model + "_" + digits + ".level";
}

// The C conversion the file was always read with, minus its undefined
// behaviour on out-of-range text: atoi keeps the low 32 bits of strtol.
int toInt(const std::string& text) {
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

void LevelList::of_init(const std::string& configText) {
  bossList = PF::key_format(configText, "boss");
  PF::replaceall(bossList, "\n", ",");
  // The commas at both ends let a search for ",2," find level 2 without also matching inside 12 or
  // 24.
  bossList = "," + bossList + ",";

  int64_t count = PF::key_int64(configText, "level_count");
  if (count > kMaxLevels) {
    engine::log("level list: level_count %lld is above %lld; the list holds the first %lld levels",
                static_cast<long long>(count), static_cast<long long>(kMaxLevels), static_cast<long long>(kMaxLevels));
    count = kMaxLevels;
  }
  const std::string model = currentModel();
  entries.clear();
  for (int64_t i = 1; i <= count; ++i) {
    LevelEntry entry;
    entry.number = i;
    entry.fileName = levelFileName(model, i);
    entries.push_back(entry);
  }
  if (!entries.empty()) entries[0].unlocked = true;
}

void LevelList::of_save() {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    const LevelEntry& e = entries[i];
    if (i > 0) text += "\n";
    text += PF::tostring(e.number) + "," + (e.unlocked ? "true," : "false,") + PF::tostring(e.stars) + "," +
            PF::tostring(e.bestScore) + "," + PF::tostring(e.counter) + "," + (e.flag ? "true" : "false");
  }
  PF::write_string(progressKey(currentModel()), text);
}

void LevelList::of_load() {
  const std::string key = progressKey(currentModel());
  const std::string text = PF::read_string(key);
  const int64_t count = static_cast<int64_t>(entries.size());
  // A file of a list with levels that holds no level line is damaged: it is
  // kept aside before the first save writes level 1 over the player's progress.
  auto keep_aside = [&](const char* why) {
    if (count > 0 && SavedFile::exists(key)) SavedFile::set_aside(key, why);
  };
  // The shortest line a save produces, such as 1,true,0,0,0,true, has 17 characters, so nine or
  // fewer cannot hold one.
  if (text.size() <= 9) {
    keep_aside(text.empty() ? "empty" : "too short to hold a level line");
    return;
  }

  int valid = 0;
  for (const std::string& line : PF::spilt(text, "\n")) {
    std::vector<std::string> fields = PF::spilt(line, ",");
    if (fields.size() < 6) continue;
    int n = toInt(fields[0]);
    // The number in the line picks the entry, not the line's position, so order does not matter
    // and a repeated number takes its stars and score from the later line.
    if (n < 1 || n > count) continue;
    ++valid;
    LevelEntry& e = entries[n - 1];
    // A saved "false" never locks an entry again, so level 1 stays open as of_init left it.
    if (fields[1] == "true") e.unlocked = true;
    e.stars = toInt(fields[2]);
    e.bestScore = PF::to_int64(fields[3]);
    e.counter = toInt(fields[4]);
    if (fields[5] == "true") e.flag = true;
  }
  if (valid == 0) {
    keep_aside("no valid level line");
    return;
  }
  // Unlocking is also derived from scores: a best score of 1 or more on level 5 opens level 6 even
  // if its own line says locked.
  for (size_t i = 1; i < entries.size(); ++i) {
    if (entries[i - 1].bestScore >= 1) entries[i].unlocked = true;
  }
}

int LevelList::of_unlock(int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return 0;
  if (entries[index].unlocked) return 0;
  entries[index].unlocked = true;
  of_save();
  return 1;
}

int LevelList::of_get_last_unlocked() const {
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    if (entries[i].unlocked) return i;
  }
  return 0;
}

int LevelList::of_get_last_passed() const {
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    if (entries[i].unlocked && entries[i].bestScore >= 1) return i;
  }
  return -1;
}

int LevelList::of_get_next_level() const {
  const int count = static_cast<int>(entries.size());
  // With nothing passed this is -1 + 1 = 0, the first entry. Once the last level is passed, the
  // answer stays at the last index.
  const int next = of_get_last_passed() + 1;
  return next < count ? next : count - 1;
}

bool LevelList::is_valid_level(int64_t n) const {
  return n > 0 && n < static_cast<int64_t>(entries.size());
}

bool LevelList::is_boss_level(int64_t level) const {
  return bossList.find("," + PF::tostring(level) + ",") != std::string::npos;
}
