// The day's statistics: four daily goal slots (one chosen on a new day) and
// the counts of levels finished, won, boosters used and three-star wins, kept
// in one setting file per day.
#pragma once

#include <cstdint>
#include <string>

class DailyTask {
 public:
  DailyTask() = default;

  int64_t goal1 = 0;
  int64_t goal2 = 0;
  int64_t goal3 = 0;
  int64_t goal4 = 0;
  int64_t levelsFinished = 0;
  int64_t levelsWon = 0;
  int64_t boostersUsed = 0;
  int64_t threeStarWins = 0;
  bool done = false;

  void of_load();
  void of_save();

  // yyyymmdd from the host; 20000101 on a tiny screen, 0 without the host.
  static int64_t of_get_day_number();
  // "_qqq_rrr_wwww_zzz_1212" followed by the day number.
  static std::string of_get_file_name(int64_t day);
};
