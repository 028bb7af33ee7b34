// The board of a level: the keys its construction reads, the help part, the
// matrices it starts with, bad level texts, and the refill and colour
// queries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "board/LevelMap.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "level_text.h"
#include "support/World.h"

using leveltest::grid;
using leveltest::level;
using leveltest::section;

namespace {

// Shared fixture for tests that build a LevelMap straight from level text and then read its public
// state. The refill tests derive from it as well.
class LevelMapTest : public candytest::WorldTest {
 protected:
  // Makes "pic/help/<name>" exist on the search path.
  void addHelpPicture(const std::string& name) {
    // An ofstream creates a file but not its directories, so the directories must come first. The
    // temporary stream is destroyed at the end of its statement, which closes the file before any
    // board looks for it.
    std::filesystem::create_directories(writable() + "pic/help");
    std::ofstream(writable() + "pic/help/" + name) << "png";
    engine::FileUtils::getInstance()->addSearchPath(writable());
    // HelpNeedsItsPicture asks for tip.png once before the file exists, so lookups remembered from
    // that time must be dropped once the picture is there.
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }
  // The help section goes in the argument after the screen text, so the screen stays empty and
  // only the help body differs between boards.
  std::unique_ptr<LevelMap> withHelp(const std::string& body) {
    return std::make_unique<LevelMap>(level(9, 9, 5, "", section("help", body)));
  }
};

// Rows are raised to at least 4 and columns to at least 3, while colours are held between 3 and 6.
// A charge need that is missing or 0 becomes 100. Numbers are read leniently: "9x" gives 9 rows,
// and -5 columns ends at 3.
TEST_F(LevelMapTest, SizeColoursAndChargeAreClamped) {
  struct Case {
    std::string text;
    int rows, columns, colors, charge;
  } cases[] = {
      {"", 4, 3, 3, 100},
      {"[row_count]3[row_count][column_count]2[column_count][color_count]7[color_count]", 4, 3, 6, 100},
      {"[row_count]12[row_count][column_count]10[column_count][color_count]2[color_count]"
       "[charge_screen_tool_need]0[charge_screen_tool_need]",
       12, 10, 3, 100},
      {"[row_count]9x[row_count][column_count]-5[column_count][color_count]4[color_count]"
       "[charge_screen_tool_need]35[charge_screen_tool_need]",
       9, 3, 4, 35},
  };
  for (const Case& c : cases) {
    LevelMap b(c.text);
    EXPECT_EQ(b.rows, c.rows) << c.text;
    EXPECT_EQ(b.columns, c.columns) << c.text;
    EXPECT_EQ(b.colors, c.colors) << c.text;
    EXPECT_EQ(b.chargeNeed, c.charge) << c.text;
    EXPECT_EQ(b.topRow, 0);  // no [map]: every row is holes
    // Fatal on purpose, because the checks below index row 0 and row rows - 1.
    ASSERT_EQ(b.cells.size(), static_cast<size_t>(b.rows));
    for (const auto* m : {&b.helpRegion, &b.specialToCreate, &b.regionSize}) {
      ASSERT_EQ(m->size(), static_cast<size_t>(b.rows));
      EXPECT_EQ((*m)[0].size(), static_cast<size_t>(b.columns));
    }
    EXPECT_EQ(b.coveredCells[b.rows - 1].size(), static_cast<size_t>(b.columns));
    EXPECT_EQ(b.pendingHits[b.rows - 1].size(), static_cast<size_t>(b.columns));
    EXPECT_EQ(b.combineTarget[0][0], CellPos::none());
    EXPECT_EQ(b.mapTopHalf.size(), static_cast<size_t>(b.columns));
    // The outer index here is the column, as with mapTopHalf, so each queue is as long as the
    // board is high.
    for (const auto& q : b.spawnQueues) EXPECT_EQ(q.size(), static_cast<size_t>(b.rows));
    ASSERT_NE(b.matchEngine, nullptr);
    // The match engine keeps the address of its board, so a LevelMap cannot be relocated without
    // updating this pointer.
    EXPECT_EQ(b.matchEngine->board, &b);
    EXPECT_EQ(b.matchEngine->rows, b.rows);
    ASSERT_NE(b.sameSameRecord, nullptr);
    EXPECT_EQ(b.sameSameRecord->kind, 0);
  }
}

TEST_F(LevelMapTest, BoardSidesAreCutAtSixtyFour) {
  engine::logcapture::setEcho(false);
  // 99999999999 does not fit in 32 bits, yet it must end at the same limit of 64 as the plain 100.
  // Each cut side also leaves a log line naming its key, which is captured even with the echo off.
  LevelMap b("[row_count]100[row_count][column_count]99999999999[column_count]");
  engine::logcapture::setEcho(true);
  EXPECT_EQ(b.rows, 64);
  EXPECT_EQ(b.columns, 64);
  EXPECT_TRUE(engine::logcapture::contains("row_count"));
  EXPECT_TRUE(engine::logcapture::contains("column_count"));
}

// Only "apple" and "bear" are kept, and anything else falls back to "bear". Spaces are removed
// even inside the word, so " app le " still counts as "apple".
TEST_F(LevelMapTest, BearPictureType) {
  const std::pair<std::string, std::string> cases[] = {
      {"apple", "apple"}, {"bear", "bear"}, {"robot", "bear"}, {"", "bear"}, {" app le ", "apple"}};
  for (const auto& [given, kept] : cases) {
    LevelMap b("[jelly_bear_png_type]" + given + "[jelly_bear_png_type]");
    EXPECT_EQ(b.bearPictureType, kept) << given;
  }
  EXPECT_EQ(LevelMap("").bearPictureType, "bear");
}

// The third field is the first spawn kind, the fifth the second kind, and the last says whether it
// spawns by moves. In these cases a first kind of 1 counts either way. A second kind of 1 counts
// beside first kind 2 only when the last field is false, and not at all beside first kind 0. The
// two-field line sets no kinds.
TEST_F(LevelMapTest, FruitSpawners) {
  struct Case {
    std::string line;
    bool fruit;
  } cases[] = {
      {"8,3,1,0,-1,10,false", true},  {"8,3,2,0,1,10,false", true}, {"8,3,2,0,1,10,true", false},
      {"8,3,1,0,-1,10,true", true},   {"8,3,0,0,1,10,false", false}, {"8,3", false},
  };
  for (const Case& c : cases) {
    LevelMap b(level(9, 9, 5, section("new", c.line)));
    EXPECT_EQ(b.hasFruitSpawner, c.fruit) << c.line;
  }
  // A fruit spawner on a hole does not count.
  LevelMap hole("[row_count]9[row_count][column_count]9[column_count][screen]" +
                section("new", "8,3,1,0,-1,10,false") + "[screen]");
  EXPECT_FALSE(hole.hasFruitSpawner);
}

TEST_F(LevelMapTest, HelpNeedsItsPicture) {
  const std::string screen = section("help_screen", grid({"000000000", "111111111"}));
  auto missing = withHelp(section("help_png_begin", "tip.png") + section("helping_magic_gaming", "hammer") +
                          section("helping_magic_gaming_points", "1,1\n9,9"));
  // Without the picture, the help flag, picture name and booster are all cleared, but the points
  // are still read. (9,9) is dropped because a 9 x 9 board ends at index 8.
  EXPECT_FALSE(missing->helpOn);
  EXPECT_EQ(missing->helpPicture, "");
  EXPECT_EQ(missing->helpingBooster, "");
  EXPECT_EQ(missing->helpingBoosterPoints, (std::vector<CellPos>{{1, 1}}));

  addHelpPicture("tip.png");
  addHelpPicture("a.pn");
  auto shown = withHelp(section("help_png_begin", "tip.png") + section("helping_magic_gaming", "bomb") +
                        section("helping_magic_gaming_points", "1,1\n2\n-1,0\n3,4") + screen);
  EXPECT_TRUE(shown->helpOn);
  EXPECT_EQ(shown->helpPicture, "tip.png");
  EXPECT_EQ(shown->helpingBooster, "bomb");
  // "2" lacks a column and "-1,0" has a negative row, so both lines are skipped without disturbing
  // the points around them.
  EXPECT_EQ(shown->helpingBoosterPoints, (std::vector<CellPos>{{1, 1}, {3, 4}}));
  // The last line of the grid is row 0, so the ones land there and the zeros in row 1.
  EXPECT_EQ(shown->helpRegion[0][0], 1);
  EXPECT_EQ(shown->helpRegion[1][0], 0);

  // "same" is no helping booster: the help goes with it.
  auto same = withHelp(section("help_png_begin", "tip.png") + section("helping_magic_gaming", "same") +
                       section("helping_magic_gaming_points", "1,1"));
  // The picture exists here, so the booster name alone turns the help off. Unlike the
  // missing-picture case, the points are emptied too.
  EXPECT_FALSE(same->helpOn);
  EXPECT_EQ(same->helpPicture, "");
  EXPECT_EQ(same->helpingBooster, "");
  EXPECT_TRUE(same->helpingBoosterPoints.empty());

  // A booster is optional: with none named, the picture is enough to turn help on, and the points
  // are kept.
  auto plain = withHelp(section("help_png_begin", "tip.png") + section("helping_magic_gaming_points", "2,2"));
  EXPECT_TRUE(plain->helpOn);
  EXPECT_EQ(plain->helpingBoosterPoints, (std::vector<CellPos>{{2, 2}}));

  // The file a.pn was created above, so the name itself is what keeps help off. It still stays in
  // helpPicture, so a non-empty name does not imply that helpOn is set.
  auto tiny = withHelp(section("help_png_begin", "a.pn"));
  EXPECT_FALSE(tiny->helpOn);
  EXPECT_EQ(tiny->helpPicture, "a.pn");
}

TEST_F(LevelMapTest, BadLevelTextsGiveDefaultBoards) {
  // The text with zero bytes is given its length, 11 + 4 + 11 = 26, because a plain C string would
  // end at the first zero.
  const std::string cases[] = {
      "",
      "[screen]",
      "[row_count]9",
      "[row_count]9[row_count][column_count]9[column_count][screen][map]111",
      "[screen][map][map][symbol][symbol][new][new][from]:[from][covering],,,,,,,[covering][screen]",
      "[screen][new_cell_data]REPEAT(REPEAT(REPEAT(:::)))[new_cell_data][screen]",
      std::string("[row_count]\0\0\x01\xff[row_count]", 26) + "[help][help_points],\n,,\n[help_points][help]",
  };
  // Whatever the text, construction must finish with a board of at least 4 x 3 whose squares are
  // either holes or playable.
  for (const std::string& text : cases) {
    LevelMap b(text);
    EXPECT_GE(b.rows, 4);
    EXPECT_GE(b.columns, 3);
    for (const auto& row : b.cells)
      for (const Cell* cell : row) EXPECT_TRUE(cell->map == 0 || cell->map == 1);
  }
  // A level cut off inside its screen part has no screen at all.
  LevelMap cut("[row_count]9[row_count][column_count]9[column_count][screen][map]\n111111111\n");
  EXPECT_EQ(cut.cells[0][0]->map, 0);
  EXPECT_EQ(cut.cells[0][0]->symbol, -1);
}

// ---- refill sources and new colours ----------------------------------------

class LevelRefillTest : public LevelMapTest {
 protected:
  // A board of the given symbol rows (top row first) on playable squares.
  std::unique_ptr<LevelMap> symbols(int rows, int columns, int colors, std::initializer_list<std::string> top_first,
                                    const std::string& more = "") {
    // The extra sections join the symbol section inside the screen text, which lets a test add
    // spawners or portals. A -1 in the rows is an empty but playable square.
    return std::make_unique<LevelMap>(level(rows, columns, colors, section("symbol", grid(top_first)) + more));
  }
};

// A path needs at least two squares, all on the board and movable. Rows are listed from the top,
// so the 9 sits at (1,0).
TEST_F(LevelRefillTest, MovablePaths) {
  auto b = symbols(4, 3, 3, {"0,1,2", "1,2,0", "9,0,1", "0,1,2"});
  EXPECT_FALSE(b->can_move_path({}));
  EXPECT_FALSE(b->can_move_path({{0, 0}}));
  EXPECT_TRUE(b->can_move_path({{0, 0}, {0, 1}}));
  EXPECT_FALSE(b->can_move_path({{0, 0}, {1, 0}}));  // a stone
  EXPECT_FALSE(b->can_move_path({{0, 0}, {0, 3}}));  // off the board
}

TEST_F(LevelRefillTest, RandomColourStrikes) {
  // Colour 0 by the left pair, 1 by the right pair, 2 by the pair above:
  // nothing is left, and the result is any colour.
  auto all = symbols(4, 5, 3, {"*,*,*,*,*", "*,*,2,*,*", "*,*,2,*,*", "0,0,-1,1,1"});
  // With every colour struck there is no single right answer, so only the range is checked, over
  // repeated draws.
  for (int i = 0; i < 20; ++i) {
    int v = all->of_get_rand_symbol(0, 2);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
  }
  // Obstacles and fruits strike nothing; in a corner the edges strike nothing.
  auto obstacles = symbols(4, 5, 3, {"-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "9,9,-1,12,12"});
  auto box = symbols(4, 3, 3, {"-1,-1,-1", "-1,-1,-1", "1,1,-1", "1,-1,-1"});
  bool seen[3] = {false, false, false};
  // With three equally likely colours, the chance that 60 draws miss one is about 3 * (2/3)^60,
  // practically nil.
  for (int i = 0; i < 60; ++i) {
    seen[obstacles->of_get_rand_symbol(0, 2)] = true;
    EXPECT_NE(box->of_get_rand_symbol(0, 1), 1);  // would close the 2x2 box above-left
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// The colour is drawn in two steps: a draw over every colour, kept only when
// every colour is struck, then a draw over the colours left, in increasing
// order. The same seed gives the same colour.
TEST_F(LevelRefillTest, RandomColourDrawsAmongTheColoursLeftInOrder) {
  struct Case {
    int colors;
    std::initializer_list<std::string> rows;
    int row, column;
    std::vector<int> left;  // the colours not struck at (row, column)
  };
  // In the second case the pairs beside (0,2) strike 0 and 5 and the pair above strikes 4, leaving
  // 1, 2 and 3. In the third, three 3s would form a 2x2 box with the square, so only 3 goes.
  const Case cases[] = {
      {3, {"-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1"}, 0, 2, {0, 1, 2}},
      {6, {"-1,-1,-1,-1,-1", "-1,-1,4,-1,-1", "-1,-1,4,-1,-1", "0,0,-1,5,5"}, 0, 2, {1, 2, 3}},
      {5, {"-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,3,3,-1,-1", "-1,3,-1,-1,-1"}, 0, 2, {0, 1, 2, 4}},
      {3, {"*,*,*,*,*", "*,*,2,*,*", "*,*,2,*,*", "0,0,-1,1,1"}, 0, 2, {}},
  };
  for (const Case& c : cases) {
    auto b = symbols(4, 5, c.colors, c.rows);
    for (unsigned seed = 1; seed <= 30; ++seed) {
      std::srand(seed);
      const int any = std::rand() % c.colors;
      // The first draw is used up even when its colour is discarded. With colours 1, 2, 3 left,
      // draws of 10 and 8 give 10 % 6 = 4, thrown away, then index 8 % 3 = 2, which is colour 3.
      // When nothing is left, no second draw is made.
      const int expected =
          c.left.empty() ? any : c.left[static_cast<size_t>(std::rand()) % c.left.size()];
      // The value after the expected draws shows whether the method took exactly as many; one draw
      // more or less would shift every later random result.
      const int next = std::rand();
      // Reseeding replays the same sequence for the method. The board is built before the loop, so
      // the draws for its "*" squares do not disturb it.
      std::srand(seed);
      EXPECT_EQ(b->of_get_rand_symbol(c.row, c.column), expected) << "seed " << seed;
      EXPECT_EQ(std::rand(), next);
    }
  }
}

TEST_F(LevelRefillTest, ColourMatrixAndSpawnerSteps) {
  auto b = symbols(4, 3, 3, {"0,1,2", "8,-1,12", "9,10,11", "0,1,2"},
                   section("new", "3,0,1,0,-1,5,true\n3,1,1,0,-1,5,false\n3,2"));
  // Only candies of the level's colours keep their number; empty squares, stones, fruits and other
  // codes read as -1.
  auto m = b->of_get_color_matrix();
  EXPECT_EQ(m[3], (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(m[2], (std::vector<int32_t>{-1, -1, -1}));
  EXPECT_EQ(m[1], (std::vector<int32_t>{-1, -1, -1}));
  b->of_step_spawner_sequences();
  b->of_step_spawner_sequences();
  // Only the spawner whose last field is true counts steps, one per call. The one marked false and
  // the short two-field one stay at 0.
  EXPECT_EQ(b->cells[3][0]->spawn_moves, 2);
  EXPECT_EQ(b->cells[3][1]->spawn_moves, 0);
  EXPECT_EQ(b->cells[3][2]->spawn_moves, 0);
}

TEST_F(LevelRefillTest, RefillSources) {
  // column 1:  row 3 candy, row 2 empty, row 1 empty target, row 0 candy
  auto open = symbols(4, 3, 3, {"0,1,2", "1,-1,0", "0,-1,1", "1,2,0"});
  const auto none = std::vector<std::vector<int32_t>>(4, std::vector<int32_t>(3, 0));
  // The search climbs from the target through the empty row 2 and takes the first candy, at row 3.
  // With the first flag set, that straight source is refused.
  EXPECT_EQ(open->of_get_from_point(1, 1, none, false, false), CellPos(3, 1));
  EXPECT_EQ(open->of_get_from_point(1, 1, none, true, false), CellPos::none());
  EXPECT_EQ(open->of_get_from_point(5, 1, none, false, false), CellPos::none());

  // A stone above the target: with the diagonal flag the candy above-left of
  // the stretch is taken, never the candy straight above.
  auto blocked = symbols(4, 3, 3, {"0,1,2", "1,9,0", "0,-1,1", "1,2,0"});
  EXPECT_EQ(blocked->of_get_from_point(1, 1, none, false, false), CellPos::none());
  // Both (2,0) and (2,2) hold candies beside the stone, and the left one is chosen.
  EXPECT_EQ(blocked->of_get_from_point(1, 1, none, true, true), CellPos(2, 0));

  // A portal source comes first.
  auto portal = symbols(4, 3, 3, {"0,1,2", "1,-1,0", "0,-1,1", "1,2,0"}, section("from", "1,1,0,2"));
  // The portal wins although (0,2) lies below the target in another column and a candy at (3,1)
  // could fall straight down. The first flag does not block it either.
  EXPECT_EQ(portal->of_get_from_point(1, 1, none, false, false), CellPos(0, 2));
  EXPECT_EQ(portal->of_get_from_point(1, 1, none, true, false), CellPos(0, 2));
}

// The top cell is the highest playable square of its own column, here rows 3, 2 and 1 from left to
// right. A hole or a row beyond the board gives false.
TEST_F(LevelRefillTest, TopCells) {
  LevelMap b("[row_count]4[row_count][column_count]3[column_count][screen]" +
             section("map", grid({"100", "110", "111", "111"})) + "[screen]");
  EXPECT_TRUE(b.is_top_cell(3, 0));
  EXPECT_FALSE(b.is_top_cell(2, 0));
  EXPECT_TRUE(b.is_top_cell(2, 1));
  EXPECT_TRUE(b.is_top_cell(1, 2));
  EXPECT_FALSE(b.is_top_cell(3, 2));  // a hole
  EXPECT_FALSE(b.is_top_cell(4, 0));
}

}  // namespace
