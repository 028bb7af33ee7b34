// The snowman (little building) event: a one-day window in which every level
// won for the first time adds a step; steps 2, 6 and 12 pay a reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SnowmanTask {
 public:
  // Stored in "_qqq_rrr_wwww_zzz_1203".
  std::string name = "snowman";
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t nextOpenTime = 0;
  int64_t startLevel = 10;
  int64_t progress = 0;
  // Not stored: the progress values that pay, and their award strings.
  std::vector<int64_t> thresholds{2, 6, 12};
  std::vector<std::string> awards{"life_unlimited,1", "life_unlimited,1;beforesame,1",
                                  "life_unlimited,2;beforelineline,1;beforesame,1;hammer,1"};

  bool is_can_open();
  int of_open_new_task(int64_t level);
  // The award string of the threshold just reached, or "".
  std::string of_pass_level();
  bool is_active();
  std::string of_get_time_left();
  void of_save();
  void of_load();
};
