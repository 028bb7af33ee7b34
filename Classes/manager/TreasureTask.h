// The treasure-box winning streak: a one-day window in which consecutive wins
// raise a stage (1 to 5) that decides the boosters placed at each level start.
#pragma once

#include <cstdint>
#include <string>

class TreasureTask {
 public:
  std::string fileKey = "_qqq_rrr_wwww_zzz_1209";
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t lastPassedLevel = -1;
  int32_t streak = 0;
  int32_t lastStartedLevel = -1;

  bool of_need_start(int32_t level);
  void of_start();
  // True when the win raised the stage.
  bool of_pass_level(int32_t level);
  void of_fail();
  void of_last_start_set(int32_t level);
  bool is_active();
  // 0 outside the window, else 1..5 by streak.
  int32_t of_get_stage();
  std::string of_get_time_left();
  void of_save();
  void of_load();
};
