// The award boxes: the "star" tiers (levels won for the first time) and the
// "succ_box" gift tiers tied to level numbers, read from the achievement asset,
// with the claimed flags saved per list and the three counter files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AchieveItem;

class AchieveTask {
 public:
  AchieveTask() = default;
  ~AchieveTask();
  AchieveTask(const AchieveTask&) = delete;
  AchieveTask& operator=(const AchieveTask&) = delete;

  std::vector<AchieveItem*> list_star;      // owned
  std::vector<AchieveItem*> list_succ_box;  // owned

  // Rebuilds both lists: "star" with the first-win counter as progress,
  // "succ_box" with `level`.
  void of_load_all(int64_t level);
  // Rebuilds one list from the asset field `name` and its claimed flags.
  void of_load(const std::string& name, int64_t progress, std::vector<AchieveItem*>& list);
  void of_save();
  void of_save(const std::string& name, const std::vector<AchieveItem*>& list);

  // Counter setting files; a missing or empty file counts as 0.
  static void of_add_key(const std::string& file);
  static int64_t of_load_key(const std::string& file);

  // The first unclaimed tier, the last one when all are claimed, null for an
  // empty list or an unknown name.
  AchieveItem* of_get_current(const std::string& name);
  AchieveItem* of_get_current(const std::vector<AchieveItem*>& list);

  // True when the tier is one of the current lists' own.
  bool is_current_item(const AchieveItem* item) const;

  static constexpr const char* kAssetName = "screen/guanqia_config/achievement";
  static constexpr const char* kFirstWinKey = "_qqq_rrr_wwww_zzz_1207";

 private:
  static void free_list(std::vector<AchieveItem*>& list);
  // Takes the tiers out of one of the two lists. They stay allocated, as they
  // were, for the life of the task: a screen may hold a tier across any
  // number of reloads, and it must keep a live tier whose address no new
  // tier can take, so that the grant sees it is stale. The cost is one small
  // record per tier and reload.
  void retire(std::vector<AchieveItem*>& list);

  std::vector<AchieveItem*> retired;
};
