// Award-box tiers: loading from the asset, claimed flags and counter files.
#include "manager/AchieveTask.h"

#include <algorithm>
#include <cstdint>

#include "base/PF.h"
#include "engine/FileUtils.h"
#include "manager/AchieveItem.h"

// Keeps the two tier lists in step with the asset and with the saved claimed flags. of_load_all
// reads the first-win counter, then of_load rebuilds each list and lays the flags over it by
// position. CandyManager::of_get_achieve_award checks a tier with is_current_item, marks it
// claimed and calls of_save. Tiers replaced by a reload move to the retired list, so they are
// deleted here together with the current ones.
AchieveTask::~AchieveTask() {
  free_list(list_star);
  free_list(list_succ_box);
  free_list(retired);
}

void AchieveTask::free_list(std::vector<AchieveItem*>& list) {
  for (AchieveItem* item : list) delete item;
  list.clear();
}

// The two owned lists are recognised by address, so pass the members themselves; a copy of one
// would have its tiers deleted.
void AchieveTask::retire(std::vector<AchieveItem*>& list) {
  if (list.empty()) return;
  if (&list != &list_star && &list != &list_succ_box) {
    free_list(list);  // a list of the caller's own: its tiers are never granted
    return;
  }
  retired.insert(retired.end(), list.begin(), list.end());
  list.clear();
}

void AchieveTask::of_load_all(int64_t level) {
  retire(list_star);
  retire(list_succ_box);
  int64_t wins = of_load_key(kFirstWinKey);
  of_load("star", wins, list_star);
  of_load("succ_box", level, list_succ_box);
}

void AchieveTask::of_load(const std::string& name, int64_t progress, std::vector<AchieveItem*>& list) {
  auto* files = engine::FileUtils::getInstance();
  std::string asset = files->getStringFromFile(files->fullPathForFilename(kAssetName));
  retire(list);

  int64_t start = 1;
  for (const std::string& line : PF::spilt(PF::key_format(asset, name), "\n")) {
    // Skipped lines take no index, so indexes and saved flags count kept tiers only; "1,a,1" is
    // just long enough.
    if (line.size() < 5) continue;
    auto* item = new AchieveItem(static_cast<int64_t>(list.size()), line);
    item->tierStart = start;
    item->progress = progress;
    item->claimed = false;
    list.push_back(item);
    // Targets 10 and 25 give starts 1 and 11, and the next tier starts at 26. The guard avoids
    // overflow past INT64_MAX.
    start = item->target < INT64_MAX ? item->target + 1 : item->target;
  }
  // Without a usable line the list still gets one tier with target 100, so of_get_current finds
  // something after a load.
  if (list.empty()) {
    auto* item = new AchieveItem(0, "100,same,1");
    item->progress = progress;
    list.push_back(item);
  }

  std::vector<std::string> flags = PF::spilt(PF::read_string("achieve_" + name + ".saved"), ",");
  // Two saved flags with three tiers leave the third unclaimed; surplus flags are ignored.
  size_t n = std::min(flags.size(), list.size());
  for (size_t i = 0; i < n; ++i) {
    if (flags[i] == "true") list[i]->claimed = true;
  }
}

void AchieveTask::of_save() {
  of_save("star", list_star);
  of_save("succ_box", list_succ_box);
}

void AchieveTask::of_save(const std::string& name, const std::vector<AchieveItem*>& list) {
  std::string text;
  for (const AchieveItem* item : list) text += item->claimed ? "true," : "false,";
  PF::write_string("achieve_" + name + ".saved", text);
}

void AchieveTask::of_add_key(const std::string& file) {
  std::string text = PF::read_string(file);
  int64_t value = 1;
  if (!text.empty()) {
    value = PF::to_int64(text);
    if (value < INT64_MAX) ++value;  // a saturated counter stays where it is
  }
  PF::write_string(file, PF::tostring(value));
}

int64_t AchieveTask::of_load_key(const std::string& file) {
  std::string text = PF::read_string(file);
  return PF::to_int64(text);
}

AchieveItem* AchieveTask::of_get_current(const std::string& name) {
  if (name == "star") return of_get_current(list_star);
  if (name == "succ_box") return of_get_current(list_succ_box);
  return nullptr;
}

// Goes by the claimed flag alone; the tier returned may not have been reached yet.
AchieveItem* AchieveTask::of_get_current(const std::vector<AchieveItem*>& list) {
  if (list.empty()) return nullptr;
  for (AchieveItem* item : list) {
    if (!item->claimed) return item;
  }
  return list.back();
}

bool AchieveTask::is_current_item(const AchieveItem* item) const {
  if (!item) return false;
  // Only addresses are compared; the tier itself is not read.
  return std::find(list_star.begin(), list_star.end(), item) != list_star.end() ||
         std::find(list_succ_box.begin(), list_succ_box.end(), item) != list_succ_box.end();
}
