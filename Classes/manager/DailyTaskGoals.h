// A record of seven daily goal counts with a done flag; kept with the daily
// statistics although nothing in the game fills it.
#pragma once

#include <cstdint>

class DailyTaskGoals {
 public:
  DailyTaskGoals(int64_t goal1, int64_t goal2, int64_t goal3, int64_t goal4, int64_t goal5, int64_t goal6,
                 int64_t goal7);

  int64_t goal1 = 0;
  int64_t goal2 = 0;
  int64_t goal3 = 0;
  int64_t goal4 = 0;
  int64_t goal5 = 0;
  int64_t goal6 = 0;
  int64_t goal7 = 0;
  bool done = false;

  // How many of the second to the seventh counts are above 0.
  int count_goals() const;
};
