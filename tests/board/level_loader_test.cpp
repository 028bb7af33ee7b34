// The layer sections of a level: square layout, content, obstacles over the
// content, jelly bears, big stones and coverings, read into a real board.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "board/LevelMap.h"
#include "level_text.h"
#include "support/World.h"

using leveltest::filled;
using leveltest::grid;
using leveltest::level;
using leveltest::section;

namespace {

class LevelLoaderTest : public candytest::WorldTest {
 protected:
  std::unique_ptr<LevelMap> board(int rows, int columns, const std::string& screen, const std::string& extra = "",
                                  int colors = 5) {
    return std::make_unique<LevelMap>(level(rows, columns, colors, screen, extra));
  }
};

const Cell& at(const LevelMap& b, int r, int c) { return *b.cells[r][c]; }

// ---- square layout ---------------------------------------------------------

TEST_F(LevelLoaderTest, MissingMapLeavesNoPlayableSquare) {
  LevelMap b("[row_count]5[row_count][column_count]4[column_count][screen][symbol]1,2[symbol][screen]");
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.columns; ++c) {
      EXPECT_EQ(at(b, r, c).map, 0);
      EXPECT_EQ(at(b, r, c).symbol, -1);
    }
}

TEST_F(LevelLoaderTest, HolesAlongTheTopLowerTheTopRow) {
  LevelMap b("[row_count]5[row_count][column_count]3[column_count][screen]" +
             section("map", grid({"000", "000", "111", "111", "111"})) + "[screen]");
  EXPECT_EQ(b.topRow, 3);  // rows - 2
  LevelMap full(level(5, 3, 4, ""));
  EXPECT_EQ(full.topRow, 4);
}

TEST_F(LevelLoaderTest, SpawnersFromTheNewSection) {
  auto dflt = board(9, 9, section("new", "x"));
  for (int c = 0; c < 9; ++c) {
    EXPECT_TRUE(at(*dflt, 8, c).spawner);
    EXPECT_EQ(at(*dflt, 8, c).spawn_kind, 0);
  }
  EXPECT_FALSE(at(*dflt, 7, 0).spawner);

  auto one = board(9, 9, section("new", "8,3"));
  EXPECT_TRUE(at(*one, 8, 3).spawner);
  EXPECT_FALSE(at(*one, 8, 2).spawner);

  auto full = board(9, 9, section("new", "8,3,1,0,-1,10,true\n8,5,1,0,-1,10"));
  const Cell& s = at(*full, 8, 3);
  EXPECT_TRUE(s.spawner);
  EXPECT_EQ(s.spawn_kind, 1);
  EXPECT_EQ(s.spawn_kind2, -1);
  EXPECT_EQ(s.spawn_odds, 10);
  EXPECT_TRUE(s.spawn_by_moves);
  EXPECT_FALSE(at(*full, 8, 5).spawner);  // six fields: ignored
  EXPECT_TRUE(full->hasFruitSpawner);  // move mode, first kind fruit
}

TEST_F(LevelLoaderTest, PortalsWallsExitsAndRoads) {
  const std::string map = section("map", grid({"11111", "11111", "11111", "10111", "11111"}));
  LevelMap b("[row_count]5[row_count][column_count]5[column_count][screen]" + map +
             section("from", "2,3:4,3\n2,3,2,3\n1,1:3,1\n0,0,1,0") + section("exit", "0,2\n7,7") +
             section("bar", "0,0,0,1\n0,0,1,1\n2,2,3,2") + section("road", "1,1,1,2,9,9\n3,3,9,9\n4,0,4,1,4") +
             "[screen]");
  // Portal (2,3) <- (4,3); a self portal and one onto the hole (1,1) are ignored.
  ASSERT_EQ(at(b, 2, 3).list_from.size(), 1u);
  EXPECT_EQ(at(b, 2, 3).list_from[0], CellPos(4, 3));
  EXPECT_TRUE(at(b, 2, 3).portal_exit);
  ASSERT_EQ(at(b, 4, 3).list_to.size(), 1u);
  EXPECT_TRUE(at(b, 4, 3).portal_entrance);
  EXPECT_TRUE(at(b, 1, 1).list_from.empty());
  EXPECT_EQ(at(b, 0, 0).list_from.size(), 1u);

  EXPECT_TRUE(at(b, 0, 2).exit);
  EXPECT_FALSE(at(b, 0, 0).exit);

  EXPECT_TRUE(at(b, 0, 0).bar_right);
  EXPECT_TRUE(at(b, 0, 1).bar_left);
  EXPECT_FALSE(at(b, 0, 0).bar_up);
  EXPECT_FALSE(at(b, 1, 1).bar_down);
  EXPECT_TRUE(at(b, 2, 2).bar_up);
  EXPECT_TRUE(at(b, 3, 2).bar_down);

  ASSERT_EQ(b.roads.size(), 2u);
  EXPECT_EQ(b.roads[0], (std::vector<CellPos>{{1, 1}, {1, 2}}));
  EXPECT_EQ(b.roads[1], (std::vector<CellPos>{{4, 0}, {4, 1}}));  // the unpaired field is dropped
  EXPECT_TRUE(at(b, 1, 2).road);
  EXPECT_FALSE(at(b, 3, 3).road);

  auto dflt = board(5, 5, "");
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(at(*dflt, 0, c).exit);
}

// ---- content -------------------------------------------------------------------

TEST_F(LevelLoaderTest, SymbolCodes) {
  auto b = board(9, 9,
                 section("symbol", grid({"G,*,*,*,*,*,*,*,g", "*,*,*,*,*,*,*,*,*", "*,*,*,*,*,*,*,*,*",
                                         "*,*,*,*,*,*,*,*,*", "*,*,*,*,*,*,*,*,*", "*,*,*,*,*,*,*,*,*",
                                         "905,1102,1120,1140,950,f,h,i,z", "a,m,*,x,y,10,9,11,-1",
                                         "g,*,*,*,*,*,*,*,*"})));
  // "G" in the top row and "g" in the rightmost column have no room: colours.
  EXPECT_GE(at(*b, 8, 0).symbol, 0);
  EXPECT_LT(at(*b, 8, 0).symbol, 5);
  EXPECT_LT(at(*b, 8, 8).symbol, 5);
  // "g" at (0,0): cake bomb A over the 2x2 block, the code in the lower left.
  const int stones[4][3] = {{0, 0, 10}, {1, 0, 11}, {1, 1, 12}, {0, 1, 13}};
  for (const auto& s : stones) {
    EXPECT_EQ(at(*b, s[0], s[1]).symbol, 9);
    EXPECT_EQ(at(*b, s[0], s[1]).stone, s[2]);
    EXPECT_EQ(at(*b, s[0], s[1]).stone_layers, 3);
  }
  // "m" at (1,1) and "a" at (1,0) lie inside that block: the pass starts at
  // (0,0), so they are parts of cake A by the time (1,1) is visited.
  EXPECT_EQ(at(*b, 1, 1).stone_layers, 3);
  EXPECT_EQ(at(*b, 2, 0).stone_layers, 5);
  EXPECT_EQ(at(*b, 2, 0).symbol, 9);
  EXPECT_EQ(at(*b, 2, 1).symbol, 11);
  EXPECT_EQ(at(*b, 2, 1).move_layers, 2);
  EXPECT_EQ(at(*b, 2, 2).move_kind, 1);  // ghost
  EXPECT_EQ(at(*b, 2, 3).move_kind, 4);  // bottle
  EXPECT_EQ(at(*b, 2, 3).move_layers, 2);
  EXPECT_EQ(at(*b, 2, 3).bottle_color, -1);
  EXPECT_LT(at(*b, 2, 4).symbol, 5);  // 950: a colour
  EXPECT_GE(at(*b, 2, 4).symbol, 0);
  EXPECT_EQ(at(*b, 2, 5).stone, 1);  // oil stone
  EXPECT_EQ(at(*b, 2, 6).chocolate, 1);
  EXPECT_EQ(at(*b, 2, 7).chocolate, 2);
  EXPECT_EQ(at(*b, 2, 8).symbol, -1);
  EXPECT_EQ(at(*b, 1, 3).symbol, 12);
  EXPECT_EQ(at(*b, 1, 4).symbol, 13);
  EXPECT_EQ(at(*b, 1, 5).symbol, 10);
  EXPECT_EQ(at(*b, 1, 6).stone_layers, 1);
  EXPECT_EQ(at(*b, 1, 7).move_layers, 1);
  EXPECT_EQ(at(*b, 1, 8).move_layers, 0);  // normalised away from an empty square
}

TEST_F(LevelLoaderTest, RandomColoursMakeNoMatchWithFixedCells) {
  auto b = board(9, 9, section("symbol", grid({"0,0,*,1,1,*,2,2,*", "*,*,*,*,*,*,*,*,*"})), "", 3);
  EXPECT_NE(at(*b, 1, 2).symbol, 0);  // two grid lines: rows 1 and 0
  EXPECT_NE(at(*b, 1, 2).symbol, 1);
  EXPECT_EQ(at(*b, 1, 2).symbol, 2);
  // No line of three anywhere on a random board.
  auto full = board(9, 9, "");
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c + 2 < 9; ++c) {
      int s = at(*full, r, c).symbol;
      EXPECT_FALSE(s == at(*full, r, c + 1).symbol && s == at(*full, r, c + 2).symbol) << r << "," << c;
      EXPECT_FALSE(s == at(*full, c, r).symbol && s == at(*full, c + 1, r).symbol && s == at(*full, c + 2, r).symbol);
    }
}

TEST_F(LevelLoaderTest, ToolsTimersAndSecondColours) {
  auto b = board(3, 3,
                 section("symbol", grid({"1,*,*", "1,*,*", "0,2,2"})) + section("tool", "0,0,4\n0,0,3\n0,0,0") +
                     section("timer", "0,0,0\n0,0,0\n0,5,0") + section("color2", "-1,-1,-1\n-1,-1,-1\n*,-1,4"),
                 "", 3);
  // rows <= 3 become 4: the grid's first line is row 2.
  ASSERT_EQ(b->rows, 4);
  EXPECT_EQ(at(*b, 2, 2).tool, 4);
  EXPECT_EQ(at(*b, 2, 2).bomb_state, 1);
  EXPECT_EQ(at(*b, 1, 2).tool, 1);  // 3 normalised
  EXPECT_EQ(at(*b, 0, 1).tool, 10);
  EXPECT_EQ(at(*b, 0, 1).timer, 5);
  EXPECT_FALSE(at(*b, 0, 1).timer_fresh);
  EXPECT_TRUE(at(*b, 0, 0).timer_fresh);
  // (0,0) holds 0; colour 1 is struck by the pair above it and 2 by the pair
  // to its right, so its random second colour is 0 as well and becomes
  // colors - 1.
  EXPECT_EQ(at(*b, 0, 0).color2, 2);
  EXPECT_EQ(at(*b, 0, 2).color2, at(*b, 0, 2).symbol == 4 ? 3 : 4);

  auto shortTool = board(4, 3, section("tool", "4,4,4"));  // under 10 characters
  EXPECT_EQ(at(*shortTool, 0, 0).tool, 0);
}

TEST_F(LevelLoaderTest, SingleDigitLayers) {
  const std::string rows = filled(3, "012") + "\n" + "210";
  auto b = board(4, 3,
                 section("lock", rows) + section("oil", rows) + section("coin", rows) + section("moveoil", rows) +
                     section("collect_type", rows) + section("footcloth", "1") +
                     section("haveobstacle", grid({"ABZ", "000", "000", "H0X"})));
  EXPECT_EQ(at(*b, 0, 0).lock, 2);
  EXPECT_EQ(at(*b, 0, 1).oil, 1);
  EXPECT_EQ(at(*b, 3, 2).coin, 2);
  EXPECT_EQ(at(*b, 3, 1).moveoil, 1);
  EXPECT_EQ(at(*b, 0, 0).collect_type, 2);
  EXPECT_EQ(at(*b, 0, 0).footcloth, 1);
  EXPECT_EQ(at(*b, 0, 1).footcloth, 0);
  // Delayed obstacles survive only under obstacles; on candies they go.
  EXPECT_EQ(at(*b, 3, 0).haveobstacle, "0");
}

TEST_F(LevelLoaderTest, ObstaclesOverTheContent) {
  auto b = board(4, 5,
                 section("symbol", grid({"g,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*"})) +
                     section("tool", grid({"0,0,0,0,0", "0,0,0,0,0", "0,0,0,0,0", "1,1,1,1,1"})) +
                     section("firefly", grid({"00000", "00000", "00000", "M0A30"})) +
                     section("hardstone", grid({"00000", "00000", "09500", "00000"})) +
                     section("factory_symbol", grid({"ZZZZZ", "z8a3Z", "ZZZZZ", "ZZZZZ"})) +
                     section("charge_need_color", grid({"ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZ2"})) +
                     section("charge_tool", grid({"00000", "00000", "00000", "00003"})) +
                     section("mushroom", grid({"02000", "00000", "00000", "00000"})) +
                     section("move_static_stone", grid({"00200", "00000", "00000", "00000"})),
                 "[charge_screen_tool_need]20[charge_screen_tool_need]");
  EXPECT_EQ(at(*b, 0, 0).stone, 50);
  EXPECT_EQ(at(*b, 0, 0).stone_layers, 200);
  EXPECT_EQ(at(*b, 0, 0).tool, 0);
  EXPECT_NE(at(*b, 0, 1).symbol, 9);  // "0": nothing
  EXPECT_NE(at(*b, 0, 2).stone, 50);           // a letter reads 0
  EXPECT_EQ(at(*b, 0, 3).stone_layers, 3);
  EXPECT_EQ(at(*b, 1, 2).stone, 60);
  EXPECT_EQ(at(*b, 1, 2).stone_layers, 5);
  EXPECT_NE(at(*b, 1, 1).stone, 60);  // 9 is out of range
  // Factories: "z" skipped, "8" out of range, a letter is colour 0.
  EXPECT_NE(at(*b, 2, 0).stone, 30);
  EXPECT_NE(at(*b, 2, 1).stone, 30);
  EXPECT_EQ(at(*b, 2, 2).stone, 30);
  EXPECT_EQ(at(*b, 2, 2).stone_color, 0);
  EXPECT_EQ(at(*b, 2, 3).stone_color, 3);
  EXPECT_EQ(at(*b, 2, 3).stone_layers, 4);
  // Charge stone: chargeNeed + 1 layers, tool 3 gives a bomb.
  EXPECT_EQ(at(*b, 0, 4).stone, 40);
  EXPECT_EQ(at(*b, 0, 4).stone_layers, 21);
  EXPECT_EQ(at(*b, 0, 4).charge_tool, 4);
  // The cake in the top-left corner has no room; the mushroom lands on a colour.
  EXPECT_EQ(at(*b, 3, 1).symbol, 9);
  EXPECT_EQ(at(*b, 3, 1).stone, 70);
  EXPECT_EQ(at(*b, 3, 1).stone_layers, 2);
  EXPECT_EQ(at(*b, 3, 2).symbol, 11);
  EXPECT_EQ(at(*b, 3, 2).move_kind, 2);
}

TEST_F(LevelLoaderTest, ChargeStoneWithoutToolTextReleasesABomb) {
  auto b = board(4, 3, section("charge_need_color", grid({"ZZZ", "ZZZ", "ZZZ", "1Z9"})));
  EXPECT_EQ(at(*b, 0, 0).stone, 40);
  EXPECT_EQ(at(*b, 0, 0).stone_color, 1);
  EXPECT_EQ(at(*b, 0, 0).charge_tool, 4);
  EXPECT_EQ(at(*b, 0, 0).stone_layers, 101);  // no charge need in the level: 100
  EXPECT_NE(at(*b, 0, 2).stone, 40);          // 9 is no colour
}

TEST_F(LevelLoaderTest, CakeBombsAreNeverOverwritten) {
  auto b = board(4, 4,
                 section("symbol", grid({"*,*,*,*", "*,*,*,*", "*,*,*,*", "g,*,*,*"})) +
                     section("hardstone", grid({"0000", "0000", "1100", "1100"})) +
                     section("charge_need_color", grid({"ZZZZ", "ZZZZ", "ZZZZ", "1ZZZ"})));
  EXPECT_EQ(at(*b, 0, 0).stone, 10);
  EXPECT_EQ(at(*b, 1, 1).stone, 12);
  EXPECT_EQ(at(*b, 0, 1).stone, 13);
}

TEST_F(LevelLoaderTest, StoneColoursOnlyOnPlainStones) {
  auto b = board(4, 3,
                 section("symbol", grid({"*,*,*", "*,*,*", "*,*,*", "a,c,h"})) +
                     section("stone_0_color", grid({"ZZZ", "ZZZ", "ZZZ", "3z2"})));
  EXPECT_EQ(at(*b, 0, 0).stone_color, 3);
  EXPECT_EQ(at(*b, 0, 1).stone_color, -1);
  EXPECT_EQ(at(*b, 0, 2).stone_color, -1);  // chocolate
}

// ---- jelly bears ---------------------------------------------------------------

TEST_F(LevelLoaderTest, JellyBearsNeedJellyUnderEverySquare) {
  const std::string bear = section("jelly_bear", grid({"000000000", "000000000", "000000000", "b0000u0h0"}));
  auto dry = board(4, 9, section("jelly", grid({"000000000", "000000000", "111000000", "111100000"})) + bear);
  EXPECT_EQ(at(*dry, 0, 0).bear, 0);  // (1,3) has no jelly
  EXPECT_EQ(at(*dry, 0, 0).bear_rows, 0);
  EXPECT_EQ(at(*dry, 0, 5).bear, 0);

  auto wet = board(4, 9, section("jelly", grid({"000000000", "000000000", "111100010", "111111010"})) + bear);
  const Cell& b = at(*wet, 0, 0);
  EXPECT_EQ(b.bear, 1);
  EXPECT_EQ(b.bear_rows, 2);
  EXPECT_EQ(b.bear_cols, 4);
  EXPECT_EQ(at(*wet, 1, 3).bear_row, 0);
  EXPECT_EQ(at(*wet, 1, 3).bear_col, 0);
  EXPECT_EQ(at(*wet, 0, 4).bear_row, -1);
  EXPECT_EQ(at(*wet, 0, 5).bear, 1);  // 1 x 1
  EXPECT_EQ(at(*wet, 0, 7).bear_rows, 2);
  EXPECT_EQ(at(*wet, 1, 7).bear_row, 0);
}

TEST_F(LevelLoaderTest, JellyBearsMoveOnlyWhenTheLevelSaysExactlyTrue) {
  // Four 1x1 bears in the left column, jelly everywhere: with moving on, a
  // bear leaves its square unless every row's draw ends its scan.
  auto bears = [&](const std::string& auto_move) {
    std::string screen = section("jelly", filled(9, "111111111")) +
                         section("jelly_bear", grid({"000000000", "u00000000", "000000000", "u00000000",
                                                     "000000000", "u00000000", "000000000", "u00000000",
                                                     "000000000"}));
    if (!auto_move.empty()) screen += section("jelly_bear_auto_move", auto_move);
    auto b = board(9, 9, screen);
    int still = 0;
    for (int r : {1, 3, 5, 7}) still += at(*b, r, 0).bear;
    return still;
  };
  std::srand(12345);
  EXPECT_LT(bears("true"), 4);
  for (const char* word : {"True", "1", "truex", "", "false"}) {
    std::srand(12345);
    EXPECT_EQ(bears(word), 4) << word;
  }
}

TEST_F(LevelLoaderTest, BearsThatDoNotFitAreDropped) {
  // An "a" (1 x 2) in the rightmost column reaches off the board; a bear
  // over another bear's squares is the later one and goes.
  auto b = board(4, 4, section("jelly", filled(4, "1111")) +
                           section("jelly_bear", grid({"000a", "0000", "0u00", "v000"})));
  EXPECT_EQ(at(*b, 3, 3).bear, 0);
  EXPECT_EQ(at(*b, 0, 0).bear, 1);
  EXPECT_EQ(at(*b, 1, 1).bear, 0);
  EXPECT_EQ(at(*b, 1, 1).bear_row, 0);
}

// ---- big stones and coverings --------------------------------------------------

TEST_F(LevelLoaderTest, BigStonesFromTheLowerLeftAndOverlapsDropped) {
  auto b = board(9, 9, section("bigstone", grid({"000000000", "000000000", "000000000", "000000000",
                                                  "000000005", "000000000", "000000000", "020000000",
                                                  "100000001"})));
  const Cell& anchor = at(*b, 0, 0);
  EXPECT_EQ(anchor.stone, 100);
  EXPECT_EQ(anchor.bigstone_anchor, 1);
  EXPECT_EQ(anchor.bigstone_hits, 9);
  EXPECT_EQ(anchor.bigstone_type, 1);
  EXPECT_EQ(at(*b, 1, 1).bigstone_row, 0);
  EXPECT_EQ(at(*b, 1, 1).bigstone_anchor, 0);
  EXPECT_EQ(at(*b, 1, 1).bigstone_type, 1);  // the "2" there overlapped and was dropped
  EXPECT_NE(at(*b, 2, 2).stone, 100);
  EXPECT_NE(at(*b, 0, 8).stone, 100);  // past the right edge
  EXPECT_NE(at(*b, 4, 8).stone, 100);  // a 3x3 past the edge
}

TEST_F(LevelLoaderTest, CoveringKeepsTheNormalisedContentUnderIt) {
  auto b = board(5, 5,
                 section("symbol", grid({"*,*,*,*,*", "*,*,a,3,1", "*,*,2,7,*", "*,*,*,*,*", "*,*,*,*,*"})) +
                     section("tool", grid({"0,0,0,0,0", "0,0,0,0,0", "0,0,3,0,0", "0,0,0,0,0", "0,0,0,0,0"})) +
                     section("covering", "2,2,2,3,1,20\nbad\n9,9,1,1,1,1"));
  const Cell& anchor = at(*b, 2, 2);
  EXPECT_EQ(anchor.covering_anchor, 1);
  EXPECT_EQ(anchor.covering_rows, 2);
  EXPECT_EQ(anchor.covering_cols, 3);
  EXPECT_EQ(anchor.covering_color, 1);
  EXPECT_EQ(anchor.covering_need, 20);
  for (int r = 2; r <= 3; ++r)
    for (int c = 2; c <= 4; ++c) {
      EXPECT_EQ(at(*b, r, c).covered, 1);
      EXPECT_EQ(at(*b, r, c).stone, 80);
      EXPECT_EQ(at(*b, r, c).covering_row, 2);
      EXPECT_EQ(at(*b, r, c).covering_col, 2);
    }
  EXPECT_EQ(at(*b, 1, 2).covered, 0);
  EXPECT_EQ(at(*b, 2, 1).covered, 0);
  // Under the covering: the candies and the stone as normalising left them.
  EXPECT_EQ(b->coveredCells[2][2]->symbol, 2);
  EXPECT_EQ(b->coveredCells[2][2]->tool, 1);  // 3 became a row line
  EXPECT_LT(b->coveredCells[2][3]->symbol, 6);  // 7 became a colour
  EXPECT_EQ(b->coveredCells[3][2]->stone, 0);
  EXPECT_EQ(b->coveredCells[3][2]->symbol, 9);
  EXPECT_EQ(b->coveredCells[3][3]->symbol, 3);
}

TEST_F(LevelLoaderTest, CoveringOfAnySizeIsClippedToTheBoard) {
  auto b = board(5, 5, section("covering", "3,3,2147483647,99999999999,2,5\n1,0,-4,0,1,1"));
  EXPECT_EQ(at(*b, 4, 4).covered, 1);
  EXPECT_EQ(at(*b, 3, 3).covering_rows, INT32_MAX);
  EXPECT_EQ(at(*b, 3, 3).covering_cols, INT32_MAX);
  EXPECT_EQ(at(*b, 2, 3).covered, 0);
  // Sizes below 1: only the anchor.
  EXPECT_EQ(at(*b, 1, 0).covered, 1);
  EXPECT_EQ(at(*b, 1, 1).covered, 0);
  EXPECT_EQ(at(*b, 0, 0).covered, 0);
}

// A rectangle with no rows or no columns has no squares besides its anchor,
// however large its other side is.
TEST_F(LevelLoaderTest, CoveringWithoutRowsOrColumnsCoversOnlyItsAnchor) {
  struct Case {
    const char* line;
    int covered;  // squares of the 5 x 5 board under a covering
  } cases[] = {
      {"1,1,0,3,1,10", 1},  {"1,1,3,0,1,10", 1},  {"1,1,-1,3,1,10", 1},
      {"1,1,3,-2,1,10", 1}, {"1,1,1,3,1,10", 3},  {"1,1,3,1,1,10", 3},
  };
  for (const Case& k : cases) {
    auto b = board(5, 5, section("covering", k.line));
    int covered = 0;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) covered += at(*b, r, c).covered;
    EXPECT_EQ(covered, k.covered) << k.line;
    EXPECT_EQ(at(*b, 1, 1).covering_anchor, 1) << k.line;
  }
}

}  // namespace
