// The sample level pack of model "001": its level list names real files and
// every level loads into the board it describes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/PF.h"
#include "board/LevelMap.h"
#include "engine/FileUtils.h"
#include "level_text.h"
#include "support/World.h"

namespace {

// Levels authored one by one; the list goes on to fill two map pages with
// copies of them.
constexpr int kLevels = 15;
constexpr int kListed = 70;

using leveltest::sampleLevelText;

class LevelPackTest : public candytest::WorldTest {};

TEST_F(LevelPackTest, LevelListNamesEveryFile) {
  std::string list = engine::FileUtils::getInstance()->getStringFromFile("screen/guanqia_config/model_001");
  EXPECT_EQ(std::atoi(PF::key(list, "level_count").c_str()), kListed);
  EXPECT_EQ(PF::key_format(list, "boss"), "5\n10\n15");
  for (int n = 1; n <= kListed; ++n) {
    std::string text = sampleLevelText(n);
    EXPECT_GE(text.size(), 20u) << leveltest::sampleLevelFile(n);
    EXPECT_FALSE(PF::key(text, "screen").empty()) << leveltest::sampleLevelFile(n);
  }
  EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(leveltest::sampleLevelFile(kListed + 1)));
}

const Cell& at(const LevelMap& b, int r, int c) { return *b.cells[r][c]; }

void expectColour(const Cell& cell, int colors) {
  EXPECT_GE(cell.symbol, 0);
  EXPECT_LT(cell.symbol, colors);
}

// What each level's file says, checked on a few of its cells.
const std::function<void(const LevelMap&)> kChecks[kLevels] = {
    // 1: a tutorial move in rows 1 and 2, with its help region and points.
    [](const LevelMap& b) {
      EXPECT_EQ(b.colors, 5);
      EXPECT_EQ(at(b, 2, 3).symbol, 0);
      EXPECT_EQ(at(b, 2, 4).symbol, 1);
      EXPECT_EQ(at(b, 1, 4).symbol, 0);
      EXPECT_EQ(b.helpRegion[2][4], 1);
      EXPECT_EQ(b.helpRegion[1][4], 1);
      EXPECT_EQ(b.helpRegion[0][0], 0);
      EXPECT_EQ(b.helpPoints, (std::vector<CellPos>{{1, 4}, {2, 4}}));
      EXPECT_TRUE(at(b, 8, 5).spawner);
      EXPECT_TRUE(at(b, 0, 5).exit);
    },
    // 2: holes, top variants, specials, second colours, queues with REPEAT.
    [](const LevelMap& b) {
      EXPECT_EQ(b.colors, 6);
      EXPECT_EQ(at(b, 8, 0).map, 0);
      EXPECT_EQ(at(b, 4, 4).symbol, -1);
      EXPECT_EQ(b.mapTopHalf[2], 2);
      EXPECT_EQ(b.mapTopHalf[6], 3);
      EXPECT_EQ(at(b, 0, 2).tool, 1);
      EXPECT_EQ(at(b, 0, 6).tool, 2);
      EXPECT_EQ(at(b, 1, 4).bomb_state, 1);
      EXPECT_EQ(at(b, 6, 4).symbol, 8);
      EXPECT_EQ(at(b, 6, 4).tool, 5);
      EXPECT_GE(at(b, 5, 1).color2, 1);
      EXPECT_NE(at(b, 3, 2).color2, at(b, 3, 2).symbol);
      EXPECT_GE(at(b, 3, 2).color2, 0);
      const auto& base = b.spawnQueues[SPAWN_QUEUE_BASE][8][4];
      ASSERT_EQ(base.size(), 7u);
      EXPECT_EQ(std::vector<SpawnCode>(base.begin(), base.begin() + 6), (std::vector<SpawnCode>{0, 0, 0, 3, 3, 3}));
      EXPECT_EQ(b.spawnQueues[SPAWN_QUEUE_BASE][8][1].size(), 4u);
      const auto& step5 = b.spawnQueues[SPAWN_QUEUE_STEP_5][8][4];
      ASSERT_EQ(step5.size(), 5u);
      EXPECT_EQ(step5[0] / 10, 906);
      EXPECT_EQ(step5[4], 0);
    },
    // 3: two layers of jelly in a ring, a random board without a match.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 4, 4).jelly, 0);
      EXPECT_EQ(at(b, 2, 2).jelly, 2);
      EXPECT_EQ(at(b, 1, 1).jelly, 1);
      EXPECT_EQ(at(b, 0, 0).jelly, 0);
      for (int r = 0; r < 9; ++r)
        for (int c = 0; c + 2 < 9; ++c) {
          expectColour(at(b, r, c), 5);
          int s = at(b, r, c).symbol;
          EXPECT_FALSE(s == at(b, r, c + 1).symbol && s == at(b, r, c + 2).symbol);
        }
    },
    // 4: stones, a coloured stone, locks, delayed specials and obstacles.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 5, 0).stone_layers, 1);
      EXPECT_EQ(at(b, 5, 4).stone_layers, 3);
      EXPECT_EQ(at(b, 5, 4).stone_color, 1);
      EXPECT_EQ(at(b, 2, 1).stone_layers, 4);
      EXPECT_EQ(at(b, 2, 7).stone_layers, 5);
      EXPECT_EQ(at(b, 6, 0).lock, 2);
      EXPECT_EQ(at(b, 6, 1).lock, 1);
      EXPECT_EQ(at(b, 3, 2).lock, 1);
      EXPECT_EQ(at(b, 5, 4).havetool, 4);
      EXPECT_EQ(at(b, 5, 0).haveobstacle, "A");
      EXPECT_EQ(at(b, 5, 8).haveobstacle, "H");
    },
    // 5: chocolate, oil stones, oil, moving oil, delayed chocolate.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 0, 0).chocolate, 1);
      EXPECT_EQ(at(b, 0, 3).chocolate, 2);
      EXPECT_EQ(at(b, 0, 4).symbol, 10);
      EXPECT_EQ(at(b, 0, 8).chocolate, 2);
      EXPECT_EQ(at(b, 5, 2).stone, 1);
      EXPECT_EQ(at(b, 5, 2).havechocolate, 1);
      EXPECT_EQ(at(b, 5, 6).havechocolate, 2);
      EXPECT_EQ(at(b, 3, 2).oil, 2);
      EXPECT_EQ(at(b, 4, 1).oil, 1);
      EXPECT_EQ(at(b, 6, 4).moveoil, 1);
    },
    // 6: a gap crossed by portals, walls, three exits, fruits.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 4, 3).map, 0);
      EXPECT_EQ(at(b, 3, 0).list_from, (std::vector<CellPos>{{5, 0}}));
      EXPECT_EQ(at(b, 5, 8).list_to, (std::vector<CellPos>{{3, 8}}));
      EXPECT_TRUE(at(b, 0, 4).exit);
      EXPECT_FALSE(at(b, 0, 1).exit);
      EXPECT_TRUE(at(b, 1, 3).bar_right);
      EXPECT_TRUE(at(b, 1, 5).bar_left);
      EXPECT_TRUE(at(b, 7, 4).bar_down);
      EXPECT_EQ(at(b, 8, 3).spawn_kind, 1);
      EXPECT_EQ(at(b, 8, 3).spawn_odds, 10);
      EXPECT_TRUE(b.hasFruitSpawner);
      EXPECT_EQ(at(b, 7, 2).symbol, 12);
      EXPECT_EQ(at(b, 7, 6).symbol, 13);
    },
    // 7: jelly bears on jelly; one reaches off the board and is dropped.
    [](const LevelMap& b) {
      EXPECT_EQ(b.bearPictureType, "apple");
      EXPECT_EQ(at(b, 0, 0).bear_rows, 2);
      EXPECT_EQ(at(b, 0, 0).bear_cols, 4);
      EXPECT_EQ(at(b, 1, 3).bear_row, 0);
      EXPECT_EQ(at(b, 3, 4).bear, 1);
      EXPECT_EQ(at(b, 2, 8).bear_rows, 2);
      EXPECT_EQ(at(b, 3, 8).bear_row, 2);
      EXPECT_EQ(at(b, 5, 8).bear, 0);
      // The 2x2 bear may have shifted right onto the free jelly.
      EXPECT_EQ(at(b, 0, 6).bear + at(b, 0, 7).bear, 1);
      EXPECT_EQ(at(b, 1, 7).bear_row, 0);
    },
    // 8: big stones, one dropped for overlapping, and coverings.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 0, 0).bigstone_hits, 9);
      EXPECT_EQ(at(b, 1, 1).bigstone_row, 0);
      EXPECT_EQ(at(b, 0, 7).bigstone_anchor, 1);
      EXPECT_EQ(at(b, 1, 8).bigstone_type, 3);
      EXPECT_EQ(at(b, 7, 5).bigstone_type, 7);
      EXPECT_EQ(at(b, 7, 5).bigstone_row, 5);
      EXPECT_EQ(at(b, 2, 2).bigstone_type, 5);
      EXPECT_EQ(at(b, 2, 2).bigstone_hits, 16);
      EXPECT_EQ(at(b, 3, 3).bigstone_row, 2);
      EXPECT_EQ(at(b, 6, 0).covering_need, 20);
      EXPECT_EQ(at(b, 7, 2).covering_row, 6);
      EXPECT_EQ(b.coveredCells[6][0]->symbol, 9);
      EXPECT_EQ(b.coveredCells[6][0]->stone, 0);
      EXPECT_EQ(at(b, 5, 7).covering_col, 6);
      EXPECT_EQ(at(b, 8, 8).covered, 1);
      EXPECT_EQ(at(b, 8, 7).covering_rows, 3);
    },
    // 9: cake bombs A and B; cake codes without room become colours.
    [](const LevelMap& b) {
      EXPECT_EQ(b.colors, 4);
      EXPECT_EQ(at(b, 2, 1).stone, 10);
      EXPECT_EQ(at(b, 3, 1).stone, 11);
      EXPECT_EQ(at(b, 3, 2).stone, 12);
      EXPECT_EQ(at(b, 2, 2).stone, 13);
      EXPECT_EQ(at(b, 2, 5).stone, 20);
      EXPECT_EQ(at(b, 3, 6).stone_layers, 6);
      expectColour(at(b, 8, 4), 4);
      expectColour(at(b, 8, 8), 4);
      EXPECT_EQ(at(b, 0, 0).tool, 1);
      EXPECT_EQ(at(b, 0, 5).tool, 4);
    },
    // 10: move stones, bottles, static and hard move stones, queues.
    [](const LevelMap& b) {
      for (int c : {0, 2, 4, 6, 8}) {
        EXPECT_EQ(at(b, 5, c).symbol, 11);
        EXPECT_EQ(at(b, 5, c).move_layers, c / 2 + 1);
      }
      EXPECT_EQ(at(b, 1, 4).symbol, 11);
      EXPECT_FALSE(at(b, 1, 4).is_ghost());
      EXPECT_TRUE(at(b, 2, 1).is_bottle());
      EXPECT_TRUE(at(b, 2, 4).is_bottle());
      EXPECT_EQ(at(b, 2, 7).move_layers, 2);
      EXPECT_EQ(at(b, 6, 0).move_kind, 2);
      EXPECT_EQ(at(b, 4, 2).move_kind, 3);
      EXPECT_EQ(at(b, 4, 6).move_layers, 5);
      const auto& q = b.spawnQueues;
      EXPECT_EQ(q[SPAWN_QUEUE_BASE][8][4].size(), 5u);
      EXPECT_EQ(q[SPAWN_QUEUE_BASE][8][4][3], 1140);
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_5][8][4], (std::vector<SpawnCode>{1131, 1132, 1102}));
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_10][8][2], (std::vector<SpawnCode>{11, 11, 1103, 1104, 1105}));
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_15][8][6], (std::vector<SpawnCode>{1133, 1134, 1135, 1140}));
    },
    // 11: fireflies, hard stones, mushrooms, lotus.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 5, 4).stone, 50);
      EXPECT_EQ(at(b, 5, 4).stone_layers, 6);
      EXPECT_EQ(at(b, 3, 1).stone_layers, 3);
      EXPECT_EQ(at(b, 2, 0).stone, 60);
      EXPECT_EQ(at(b, 2, 0).stone_layers, 5);
      EXPECT_EQ(at(b, 4, 6).stone, 70);
      EXPECT_EQ(at(b, 4, 6).stone_layers, 2);
      EXPECT_TRUE(at(b, 1, 4).is_lotus());
      EXPECT_EQ(at(b, 1, 4).stone_layers, 2);
    },
    // 12: colour factories, charge stones, timer bombs, a wind.
    [](const LevelMap& b) {
      EXPECT_EQ(b.chargeNeed, 20);
      EXPECT_TRUE(at(b, 8, 3).is_factory_color(0));
      EXPECT_TRUE(at(b, 8, 5).is_factory_color(3));
      EXPECT_EQ(at(b, 4, 1).stone, 40);
      EXPECT_EQ(at(b, 4, 1).charge_tool, 2);
      EXPECT_EQ(at(b, 4, 1).stone_layers, 21);
      EXPECT_EQ(at(b, 4, 7).charge_tool, 4);
      EXPECT_EQ(at(b, 1, 2).tool, 10);
      EXPECT_EQ(at(b, 1, 2).timer, 15);
      EXPECT_FALSE(at(b, 1, 6).timer_fresh);
      EXPECT_EQ(at(b, 6, 4).wind, 2);
      EXPECT_EQ(at(b, 6, 4).symbol, -1);
    },
    // 13: eggs and luck candies, coins, every collectable kind, footcloth.
    [](const LevelMap& b) {
      EXPECT_EQ(at(b, 2, 2).tool, 11);
      EXPECT_EQ(at(b, 2, 6).tool, 12);
      EXPECT_EQ(at(b, 3, 4).coin, 2);
      for (int c = 0; c < 9; ++c) EXPECT_EQ(at(b, 6, c).collect_type, c + 1);
      EXPECT_EQ(at(b, 0, 4).footcloth, 1);
      EXPECT_EQ(at(b, 0, 3).footcloth, 0);
    },
    // 14: roads, the hammer help (without its picture), every step queue.
    [](const LevelMap& b) {
      ASSERT_EQ(b.roads.size(), 2u);
      EXPECT_EQ(b.roads[0].size(), 9u);
      EXPECT_EQ(b.roads[1], (std::vector<CellPos>{{6, 8}, {6, 7}, {6, 6}}));
      EXPECT_TRUE(at(b, 2, 5).road);
      EXPECT_EQ(b.helpingBoosterPoints, (std::vector<CellPos>{{4, 4}}));
      const auto& q = b.spawnQueues;
      EXPECT_EQ(q[SPAWN_QUEUE_BASE][8][0].size(), 3u);
      ASSERT_EQ(q[SPAWN_QUEUE_STEP_15][8][0].size(), 3u);
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_15][8][0][0] % 100, 12);
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_15][8][0][1] % 100, 5);
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_15][8][0][2] % 100, 30);
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_20][8][0][0] / 10, 911);
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_25][8][0], (std::vector<SpawnCode>{12, 13}));
      EXPECT_EQ(q[SPAWN_QUEUE_STEP_30][8][0].size(), 11u);
    },
    // 15: a wrapped level of 8 x 7 with every plain symbol number.
    [](const LevelMap& b) {
      EXPECT_EQ(b.rows, 8);
      EXPECT_EQ(b.columns, 7);
      EXPECT_EQ(b.colors, 6);
      EXPECT_EQ(b.bearPictureType, "bear");
      expectColour(at(b, 4, 0), 6);
      expectColour(at(b, 4, 1), 6);
      EXPECT_EQ(at(b, 4, 2).tool, 5);
      EXPECT_EQ(at(b, 4, 3).symbol, 9);
      EXPECT_EQ(at(b, 4, 4).symbol, 10);
      EXPECT_EQ(at(b, 4, 5).move_layers, 1);
      EXPECT_EQ(at(b, 4, 6).symbol, 12);
      EXPECT_EQ(at(b, 1, 0).symbol, 13);
      EXPECT_EQ(at(b, 1, 1).symbol, -1);
      EXPECT_EQ(at(b, 1, 2).symbol, 13);
    },
};

TEST_F(LevelPackTest, EveryLevelLoadsIntoItsBoard) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(leveltest::sampleLevelFile(n));
    std::string text = sampleLevelText(n);
    LevelMap b(text);
    if (n != 15) {
      EXPECT_EQ(b.rows, 9);
      EXPECT_EQ(b.columns, 9);
    }
    // No candy colour exceeds the level's colours.
    for (int r = 0; r < b.rows; ++r) {
      for (int c = 0; c < b.columns; ++c) {
        const Cell& cell = at(b, r, c);
        if (cell.symbol >= 0 && cell.symbol <= 7) {
          EXPECT_LT(cell.symbol, b.colors);
        }
      }
    }
    kChecks[n - 1](b);
  }
}

TEST_F(LevelPackTest, LimitsOfTheLevels) {
  // A move limit, a time limit, and a move limit that overrides a time limit.
  EXPECT_EQ(PF::key(sampleLevelText(1), "moves_total"), "20");
  EXPECT_EQ(PF::key(sampleLevelText(3), "moves_total"), "");
  EXPECT_EQ(PF::key(sampleLevelText(3), "time_total"), "90");
  EXPECT_EQ(PF::key(sampleLevelText(14), "time_total"), "120");
  EXPECT_EQ(PF::key(sampleLevelText(15), "moves_total"), "40");
}

}  // namespace
