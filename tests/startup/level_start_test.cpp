// Level start: every sample level through the manager's start, the limits,
// the failure paths, the assist from the fail table, the files of the last
// level, next, retry, unlock and the level list's level number.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "StartupWorld.h"
#include "base/PF.h"
#include "board/TargetItem.h"
#include "engine/GLView.h"
#include "engine/Director.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"

namespace startuptest {
namespace {

std::vector<std::string> goalList(const LevelTarget& target) {
  std::vector<std::string> out;
  for (const TargetItem* item : target.targetList) out.push_back(item->picture + "=" + std::to_string(*item->goal));
  return out;
}

class LevelStart : public StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    g->visible_size = engine::Size(720, 1280);
    g->of_load_level_list("001");
  }

  // A level list of one model of the test's own ("900"), levels written here.
  void ownModel(const std::vector<std::string>& levels) {
    writeAsset("screen/guanqia_config/model_900", "[level_count]" + std::to_string(levels.size()) + "[level_count]");
    for (size_t i = 0; i < levels.size(); ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "screen/guanqia_900/guanqia_900_%04zu.level", i + 1);
      writeAsset(name, levels[i]);
    }
    g->of_load_level_list("900");
  }

  static std::string plainLevel(const std::string& extra) {
    return "[row_count]9[row_count][column_count]9[column_count][color_count]5[color_count]" + extra;
  }
};

struct SampleLevel {
  int number;
  int64_t moves, time;
  int32_t colors, rows, columns;
  std::vector<std::string> goals;
};

TEST_F(LevelStart, EverySampleLevel) {
  const std::vector<SampleLevel> levels = {
      {1, 20, 0, 5, 9, 9, {"target_score.png=1500"}},
      {2, 25, 0, 6, 9, 9, {"f0.png=25", "f3.png=25"}},
      {3, 0, 90, 5, 9, 9, {"jelly1.png=48", "target_line.png=3", "target_bomb.png=2", "target_same.png=1"}},
      {4, 40, 0, 5, 9, 9, {"f2.png=10", "target_stone1.png=12", "lock1.png=6"}},
      {5, 28, 0, 5, 9, 9, {"stone_oil.png=2", "chocolate1.png=18", "oil1.png=8"}},
      {6, 30, 0, 5, 9, 9, {"f12.png=1", "f13.png=1"}},
      {7, 26, 0, 5, 9, 9, {"target_bear.png=4"}},
      {8, 35, 0, 5, 9, 9,
       {"target_stone1.png=1", "target_bigstone_type1.png=9", "target_bigstone_type3.png=9",
        "target_bigstone_type5.png=16", "target_bigstone_type7.png=16"}},
      {9, 35, 0, 4, 9, 9,
       {"target_bomb.png=2", "target_line_line.png=1", "target_stone_10.png=2"}},
      {10, 42, 0, 5, 9, 9,
       {"move_stone1.png=7", "target_move_static_stone.png=2", "target_hard_move_stone.png=2",
        "target_bottle.png=2"}},
      {11, 35, 0, 5, 9, 9, {"target_firefly.png=12", "hardstone1.png=2"}},
      {12, 30, 0, 5, 9, 9, {"target_same.png=2"}},
      {13, 25, 0, 5, 9, 9,
       {"f1.png=15", "footcloth.png=81", "target_collect1.png=1", "target_collect2.png=1", "target_collect3.png=1",
        "target_collect4.png=1", "target_collect5.png=1", "target_collect6.png=1", "target_collect7.png=1",
        "target_collect8.png=1", "target_collect9.png=1"}},
      // A score goal beside another goal is dropped from the list.
      {14, 0, 120, 6, 9, 9, {"f4.png=30"}},
      // A move limit wins over a time limit.
      {15, 40, 0, 6, 8, 7, {"f0.png=12", "f5.png=12"}},
  };
  // The authored levels come first; the list goes on with copies of them.
  ASSERT_GE(g->level_list->entries.size(), levels.size());
  for (const SampleLevel& s : levels) {
    SCOPED_TRACE("level " + std::to_string(s.number));
    ASSERT_EQ(g->of_start(s.number - 1), 1);
    EXPECT_EQ(g->game_level, s.number);
    EXPECT_EQ(g->moves_total, s.moves);
    EXPECT_EQ(g->moves_left, s.moves);
    EXPECT_EQ(g->time_total, s.time);
    EXPECT_EQ(g->time_left, s.time);
    EXPECT_EQ(g->moves_used, 0);
    EXPECT_EQ(g->time_used, 0);
    ASSERT_NE(g->level_map, nullptr);
    ASSERT_NE(g->level_target, nullptr);
    EXPECT_EQ(g->level_map->colors, s.colors);
    EXPECT_EQ(g->level_map->rows, s.rows);
    EXPECT_EQ(g->level_map->columns, s.columns);
    EXPECT_EQ(g->level_map->levelTarget, g->level_target);
    EXPECT_EQ(g->level_map->sameBombType, g->app_same_bomb_type);
    EXPECT_EQ(goalList(*g->level_target), s.goals);
    EXPECT_NE(g->generator, nullptr);
    EXPECT_NE(g->generator_egg, nullptr);
    EXPECT_NE(g->generator_egg_good, nullptr);
    EXPECT_TRUE(g->first_pass);
    EXPECT_FALSE(g->finishing);
  }
}

TEST_F(LevelStart, PerLevelCountersAndFiles) {
  g->continue_count = 3;
  g->start_gift = "start_gift_one";
  g->moves_added = 4;
  g->finishing = true;
  g->rank_task->pendingPoints = 40;
  g->level_list->entries[2].bestScore = 900;
  ASSERT_EQ(g->of_start(2), 1);
  EXPECT_EQ(g->continue_count, 0);
  EXPECT_EQ(g->start_gift, "");
  EXPECT_EQ(g->moves_added, 0);
  EXPECT_FALSE(g->finishing);
  EXPECT_EQ(g->rank_task->pendingPoints, 0);
  EXPECT_FALSE(g->first_pass);
  EXPECT_EQ(g->level_target->bestScore, 900);
  EXPECT_EQ(g->level_start_time, std::to_string(static_cast<int64_t>(candytest::kEpoch)));
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1111"), "3");
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1112"), "0");
}

TEST_F(LevelStart, FailuresInARowKeptOnlyForTheSameLevel) {
  ASSERT_EQ(g->of_start(4), 1);
  g->fails_in_row = 2;
  ASSERT_EQ(g->of_retry(), 1);
  EXPECT_EQ(g->game_level, 5);
  EXPECT_EQ(g->fails_in_row, 2);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1112"), "2");
  ASSERT_EQ(g->of_next(), 1);
  EXPECT_EQ(g->game_level, 6);
  EXPECT_EQ(g->last_level, 6);
  EXPECT_EQ(g->fails_in_row, 0);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1111"), "6");
}

TEST_F(LevelStart, FailedStartsLeaveNoLevel) {
  // A rejected index drops the running level too: nothing plays on with it.
  const int32_t count = static_cast<int32_t>(g->level_list->entries.size());
  for (int32_t index : {-1, count, 1000}) {
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->of_start(index), -1) << index;
    EXPECT_EQ(g->level_map, nullptr) << index;
    EXPECT_EQ(g->level_target, nullptr) << index;
    EXPECT_EQ(g->generator, nullptr) << index;
    EXPECT_EQ(g->generator_egg, nullptr) << index;
    EXPECT_EQ(g->generator_egg_good, nullptr) << index;
    EXPECT_EQ(g->game_level, 1) << index;
  }
  // Next after the last level: no level, and the refill makes nothing.
  ASSERT_EQ(g->of_start(count - 1), 1);
  EXPECT_EQ(g->of_next(), -1);
  EXPECT_EQ(g->level_map, nullptr);
  EXPECT_EQ(g->of_create_cell_new(0, 0), nullptr);
  EXPECT_EQ(g->of_create_cell_new_by_data(0, 0), nullptr);
  EXPECT_EQ(g->of_unlock_next_level(), -1);

  ownModel({plainLevel("[moves_total]20[moves_total]"), "[moves_total]2", ""});
  ASSERT_EQ(g->of_start(0), 1);
  EXPECT_EQ(g->of_start(1), -1);  // shorter than 20 characters
  EXPECT_EQ(g->level_map, nullptr);
  EXPECT_EQ(g->level_target, nullptr);
  EXPECT_EQ(g->generator, nullptr);
  EXPECT_EQ(g->of_start(2), -1);  // empty
  // The failed start did not count as a start of that level.
  EXPECT_EQ(g->game_level, 1);

  ASSERT_EQ(g->of_start(0), 1);
  delete g->level_list;
  g->level_list = nullptr;
  EXPECT_EQ(g->of_start(0), -1);
  EXPECT_EQ(g->level_map, nullptr);
  EXPECT_EQ(g->level_target, nullptr);
}

TEST_F(LevelStart, LimitsFromTheLevelText) {
  ownModel({plainLevel("[moves_total]25[moves_total][time_total]60[time_total]"),
            plainLevel("[time_total]90[time_total]"), plainLevel("[target_s1]10[target_s1]")});
  ASSERT_EQ(g->of_start(0), 1);
  EXPECT_EQ(g->moves_total, 25);
  EXPECT_EQ(g->time_total, 0);
  ASSERT_EQ(g->of_start(1), 1);
  EXPECT_EQ(g->moves_total, 0);
  EXPECT_EQ(g->moves_left, 0);
  EXPECT_EQ(g->time_left, 90);
  ASSERT_EQ(g->of_start(2), 1);
  EXPECT_EQ(g->moves_total, 0);
  EXPECT_EQ(g->time_total, 0);
}

TEST_F(LevelStart, WrapperFiles) {
  const std::string inner = plainLevel("[moves_total]33[moves_total]");
  ownModel({"[hide_level_data]0123456789A[hide_level_data][main_level_data]" + inner + "[main_level_data]",
            "[hide_level_data]0123456789[hide_level_data][main_level_data]" + plainLevel("") +
                "[main_level_data][moves_total]44[moves_total]"});
  ASSERT_EQ(g->of_start(0), 1);
  EXPECT_EQ(g->moves_total, 33);
  // Ten characters are not a wrapper: the whole file is the level.
  ASSERT_EQ(g->of_start(1), 1);
  EXPECT_EQ(g->moves_total, 44);
}

struct AssistCase {
  std::vector<std::vector<int32_t>> table;
  int32_t fails;
  int64_t assist;
};

TEST_F(LevelStart, AssistFromTheFailTable) {
  const std::vector<AssistCase> cases = {
      {{{12, 2}}, 1, 0}, {{{12, 2}}, 2, 5}, {{{12, 2}}, 3, 4}, {{{12, 2}}, 4, 3}, {{{12, 2}}, 9, 3},
      {{{12, 0}}, 5, 0},
      // The first row for the level decides, even when it gives nothing.
      {{{12, 5}, {12, 1}}, 3, 0},
      {{{11, 1}, {12, 3}}, 3, 5},
      // Hand-edited limits at the top of the range do not wrap.
      {{{12, INT32_MAX}}, INT32_MAX, 5},
      {{{12, INT32_MAX - 1}}, INT32_MAX, 4},
  };
  for (const AssistCase& c : cases) {
    g->max_fail_times = c.table;
    g->game_level = 12;
    g->last_level = 12;
    g->fails_in_row = c.fails;
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->assist, c.assist) << "fails " << c.fails;
    EXPECT_EQ(g->fails_in_row, c.fails);
  }
}

TEST_F(LevelStart, AssistComesFromTheLevelStartedBefore) {
  g->max_fail_times = {{12, 2}};
  g->game_level = 12;
  g->last_level = 12;
  g->fails_in_row = 2;
  // Back to the map and on to level 13: the table row of level 12 still counts.
  ASSERT_EQ(g->of_start(12), 1);
  EXPECT_EQ(g->assist, 5);
  EXPECT_EQ(g->fails_in_row, 0);
  // Only the main model has an assist.
  ownModel({plainLevel("")});
  g->game_level = 12;
  g->fails_in_row = 2;
  ASSERT_EQ(g->of_start(0), 1);
  EXPECT_EQ(g->assist, 0);
}

TEST_F(LevelStart, FailTableOrderFromTheFile) {
  // Two lines for level 12: the one nearer the end is row 0 and is found first.
  writeAsset("config/level_max_fail_times_001", "[max_fail_times]\n12,3\n12,5\n[max_fail_times]");
  g->of_init();
  g->game_level = 12;
  g->last_level = 12;
  g->fails_in_row = 5;
  ASSERT_EQ(g->of_retry(), 1);
  EXPECT_EQ(g->assist, 5);
}

TEST_F(LevelStart, BoosterTutorialNeedsTheBooster) {
  MagicItem* hammer = g->player->of_get_magic("hammer");
  ASSERT_NE(hammer, nullptr);
  hammer->count = 2;
  ASSERT_EQ(g->of_start(13), 1);
  EXPECT_EQ(g->level_map->helpingBooster, "hammer");
  EXPECT_TRUE(g->level_map->helpOn);
  hammer->count = 0;
  ASSERT_EQ(g->of_start(13), 1);
  EXPECT_EQ(g->level_map->helpingBooster, "");
  EXPECT_FALSE(g->level_map->helpOn);
}

TEST_F(LevelStart, TinyScreenHidesTheHelp) {
  ASSERT_EQ(g->of_start(0), 1);
  EXPECT_TRUE(g->level_map->helpOn);
  g->visible_size = engine::Size(240, 320);
  ASSERT_EQ(g->of_start(0), 1);
  EXPECT_FALSE(g->level_map->helpOn);
}

TEST_F(LevelStart, CakeBombsOfKindBBecomeKindA) {
  // Level 9 holds cake bombs of kind B; its goal counts them as kind A.
  ASSERT_EQ(g->of_start(8), 1);
  EXPECT_EQ(g->level_target->goal.stone_20, 0);
  EXPECT_EQ(g->level_target->goal.stone_10, 2);
  for (const auto& row : g->level_map->cells) {
    for (const Cell* cell : row) {
      if (cell->symbol != SYMBOL_STONE) continue;
      EXPECT_FALSE(cell->stone >= 20 && cell->stone <= 23);
      if (cell->stone >= 10 && cell->stone <= 13) {
        EXPECT_EQ(cell->stone_layers, 3);
      }
    }
  }
}

TEST_F(LevelStart, LevelNumberAfterTheListLoad) {
  struct Case {
    int passed;  // index of the last passed level, -1 none
    int64_t game_level;
  };
  for (const Case& c : {Case{-1, 1}, Case{0, -1}, Case{10, 9}}) {
    for (LevelEntry& e : g->level_list->entries) {
      e.unlocked = false;
      e.bestScore = 0;
    }
    g->level_list->entries[0].unlocked = true;
    for (int i = 0; i <= c.passed; ++i) {
      g->level_list->entries[static_cast<size_t>(i)].unlocked = true;
      g->level_list->entries[static_cast<size_t>(i)].bestScore = 100;
    }
    g->level_list->of_save();
    g->of_load_level_list("001");
    EXPECT_EQ(g->game_level, c.game_level) << "last passed " << c.passed;
  }
}

TEST_F(LevelStart, UnlockNextLevel) {
  ASSERT_EQ(g->of_start(3), 1);  // game_level 4: the next level is index 4
  ASSERT_FALSE(g->level_list->entries[4].unlocked);
  EXPECT_EQ(g->of_unlock_next_level(), 1);
  EXPECT_TRUE(g->level_list->entries[4].unlocked);
  EXPECT_TRUE(g->level_list->newUnlock);
  // Unlocked already: no new unlock to show.
  g->level_list->newUnlock = false;
  EXPECT_EQ(g->of_unlock_next_level(), 1);
  EXPECT_FALSE(g->level_list->newUnlock);
  // After the last level there is nothing to unlock.
  ASSERT_EQ(g->of_start(static_cast<int32_t>(g->level_list->entries.size()) - 1), 1);
  EXPECT_EQ(g->of_unlock_next_level(), -1);
  g->game_level = 0;
  EXPECT_EQ(g->of_unlock_next_level(), -1);
  // A tiny screen unlocks without the announcement.
  g->visible_size = engine::Size(240, 320);
  g->game_level = 6;
  EXPECT_EQ(g->of_unlock_next_level(), 1);
  EXPECT_FALSE(g->level_list->newUnlock);
}

}  // namespace
}  // namespace startuptest
