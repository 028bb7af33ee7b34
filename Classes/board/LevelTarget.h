// The running level's goals and how far the player has come: every cell
// change turns into progress and points, points into score and stars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/ExchangeType.h"
#include "board/TargetItem.h"

class Cell;

class LevelTarget {
 public:
  // One count per goal, in the order of the level keys ("target_" + name).
  // A count of 0 or less means the level has no such goal.
  struct Goals {
    int64_t score = 0, jelly = 0;
    int64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    int64_t s12 = 0, s13 = 0;
    int64_t line = 0, bomb = 0, same = 0;
    int64_t line_line = 0, bomb_bomb = 0, bomb_line = 0, same_same = 0, same_line = 0, same_bomb = 0;
    int64_t stone_0 = 0, stone_1 = 0, stone_10 = 0, stone_20 = 0;
    int64_t movestone = 0, chocolate = 0, lock = 0, oil = 0, bear = 0, firefly = 0;
    int64_t move_static_stone = 0, hard_move_stone = 0, hardstone1 = 0, bottle = 0, footcloth = 0;
    int64_t collect1 = 0, collect2 = 0, collect3 = 0, collect4 = 0, collect5 = 0, collect6 = 0,
            collect7 = 0, collect8 = 0, collect9 = 0;
    int64_t bigstone_type1 = 0, bigstone_type2 = 0, bigstone_type3 = 0, bigstone_type4 = 0,
            bigstone_type5 = 0, bigstone_type6 = 0, bigstone_type7 = 0, bigstone_type8 = 0;
  };

  // One counter per goal, plus the fish counter and the fish-and-colour-bomb
  // counter, which no goal asks for (the analytics read them). `score` is the
  // level's score.
  struct Progress {
    int64_t score = 0, jelly = 0;
    int64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    int64_t s12 = 0, s13 = 0;
    int64_t line = 0, bomb = 0, same = 0, fish = 0;
    int64_t line_line = 0, bomb_bomb = 0, bomb_line = 0, same_same = 0, same_line = 0, same_bomb = 0,
            same_fish = 0;
    int64_t stone_0 = 0, stone_1 = 0, stone_10 = 0, stone_20 = 0;
    int64_t movestone = 0, chocolate = 0, lock = 0, oil = 0, bear = 0, firefly = 0;
    int64_t move_static_stone = 0, hard_move_stone = 0, hardstone1 = 0, bottle = 0, footcloth = 0;
    int64_t collect1 = 0, collect2 = 0, collect3 = 0, collect4 = 0, collect5 = 0, collect6 = 0,
            collect7 = 0, collect8 = 0, collect9 = 0;
    int64_t bigstone_type1 = 0, bigstone_type2 = 0, bigstone_type3 = 0, bigstone_type4 = 0,
            bigstone_type5 = 0, bigstone_type6 = 0, bigstone_type7 = 0, bigstone_type8 = 0;
  };

  explicit LevelTarget(const std::string& levelText);
  ~LevelTarget();
  LevelTarget(const LevelTarget&) = delete;
  LevelTarget& operator=(const LevelTarget&) = delete;

  void of_init(const std::string& levelText);

  // Every goal with a count above 0 is reached.
  bool is_passed() const;
  // Points of one cell change (a copy before its hits, the cell after);
  // progress counters move with it.
  int64_t of_cal(const Cell* before, const Cell* after);
  // The points as the level's scoring rule wants them; also stored in points.
  int64_t of_cal_score_type2(const Cell* before, const Cell* after, int64_t& points);
  // Counts the combination of one swap; always 1.
  int of_cal_big(ExchangeType exchangeType);
  void of_add_score(int64_t points);
  // Goal minus progress (at least 0) for each entry of a fresh goal list.
  std::vector<int32_t> of_get_remaining_list();

  // A new goal list in display order; the caller owns the items.
  std::vector<TargetItem*> of_get_target_list();
  // Replaces targetList by a fresh goal list, deleting the old items.
  void of_rebuild_target_list();
  // Deletes the items of a goal list and empties it.
  static void of_delete_target_list(std::vector<TargetItem*>& list);
  // Pictures of the goals that of_cal / of_cal_big advanced with the same
  // arguments, one per unit of progress.
  std::vector<std::string> of_get_target_play_imgs(const Cell* before, const Cell* after) const;
  std::vector<std::string> of_get_target_play_imgs_big(ExchangeType exchangeType) const;

  // 1 or 2, from "game_score_type" of "config/apple_setting".
  int64_t scoreType = 1;
  Goals goal;
  int64_t star1 = 0, star2 = 0, star3 = 0;
  Progress progress;
  // Owned items; deleted with this object.
  std::vector<TargetItem*> targetList;
  int64_t bestScore = 0;
  int64_t stars = 0;
  // Counters of the current move, kept here by the board controller.
  int64_t clearSteps = 0;
  int64_t moveClearedCells = 0;
  int64_t settleCount = 0;
  int64_t comboCount = 0;
  int64_t bonusPoints = 2000;
};
