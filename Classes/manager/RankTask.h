// The two-day competition ranking of the player against computer players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manager/RankPlayer.h"

class RankTask {
 public:
  // Stored in "_qqq_rrr_wwww_zzz_1213".
  int64_t competitionCount = 0;
  int32_t state = 0;  // 1: started and its reward not collected yet
  std::string kind = "line";
  int32_t myScore = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t nextStartTime = 0;
  int64_t startLevel = 0;
  int64_t levelsScored = 0;
  int64_t lastLevel = 0;
  std::vector<int32_t> numbersA;
  std::vector<int32_t> numbersB;
  std::vector<RankPlayer> bots;  // greater score first
  // Points of the running level not added yet; not stored.
  int32_t pendingPoints = 0;

  bool is_can_start(int32_t level);
  void of_start(int64_t level);
  void of_update_players(bool save, int32_t level);
  void of_add_score(int32_t points, int32_t level);
  // The player's place, 0 = first.
  int64_t of_get_my_rank();
  bool is_running();
  bool is_finished();
  // The award string by final place, or "" when not finished.
  std::string of_get_award();
  void of_save();
  void of_load();
};
