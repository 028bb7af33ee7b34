// The seven-goal daily record.
#include "manager/DailyTaskGoals.h"

#include <initializer_list>

// Takes seven goal counts at construction and counts how many of the last six are above zero,
// leaving goal1 out.
DailyTaskGoals::DailyTaskGoals(int64_t g1, int64_t g2, int64_t g3, int64_t g4, int64_t g5, int64_t g6, int64_t g7)
    : goal1(g1), goal2(g2), goal3(g3), goal4(g4), goal5(g5), goal6(g6), goal7(g7) {}

int DailyTaskGoals::count_goals() const {
  int n = 0;
  for (int64_t goal : {goal2, goal3, goal4, goal5, goal6, goal7}) {
    if (goal > 0) ++n;
  }
  return n;
}
