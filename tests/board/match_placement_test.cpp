// Random cells for specials that appear without a match, and the touch test
// of a level's help.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/BoardText.h"
#include "support/World.h"

using candytest::makeBoard;

namespace {

class Placement : public candytest::WorldTest {};

std::set<CellPos> asSet(const std::vector<CellPos>& list) { return std::set<CellPos>(list.begin(), list.end()); }

// A set drops repeated cells, so the two sizes agree exactly when no cell was handed out twice.
bool distinct(const std::vector<CellPos>& list) { return asSet(list).size() == list.size(); }

//  row 3:  0  1-  2L  3O
//  row 2:  .  S   F   X
//  row 1:  4  5   0w  #
//  row 0:  1  2   C   M
const char* const kMixed[] = {"0 1- 2L 3O", ". S F X", "4 5 0w #", "1 2 C M"};

TEST_F(Placement, BonusSpecialsGoOnlyOnPlainCandies) {
  // Rows are passed top first, so kMixed[0] is row 3, while a CellPos is written as row, then
  // column, with row 0 at the bottom.
  auto board = makeBoard({kMixed[0], kMixed[1], kMixed[2], kMixed[3]});
  // These are the five bare colour digits of the diagram. Every cell with a suffix, a letter, a
  // wall sign or a dot must stay out, so a request for ten is cut to five instead of being filled
  // with other cells.
  const std::set<CellPos> plain = {{3, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}};
  const auto got = board->of_get_finish_succ_tool_create(10);
  EXPECT_EQ(got.size(), 5u);
  EXPECT_EQ(asSet(got), plain);
  EXPECT_EQ(board->of_get_finish_succ_tool_create(2).size(), 2u);
  EXPECT_TRUE(distinct(board->of_get_finish_succ_tool_create(3)));
  EXPECT_TRUE(board->of_get_finish_succ_tool_create(0).empty());
  EXPECT_TRUE(board->of_get_finish_succ_tool_create(-1).empty());
}

TEST_F(Placement, PreLevelBoostersMayAlsoGoOnEmptyCells) {
  auto board = makeBoard({kMixed[0], kMixed[1], kMixed[2], kMixed[3]});
  // The same five cells plus {2, 0}, the dot in the diagram. That one empty cell is the whole
  // difference between the two pickers here.
  const std::set<CellPos> open = {{3, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}};
  EXPECT_EQ(asSet(board->of_get_start_game_tool_create(10)), open);
}

TEST_F(Placement, TheDrawDependsOnTheSeedOnly) {
  auto board = makeBoard({"0 1 2", "3 4 5", "0 1 2", "3 4 5"});
  std::srand(7);
  // Asking for all 12 cells of a 4 x 3 board means both draws hold the same cells, so the
  // comparison below is about their order. It also needs the first call to leave the board as it
  // was, since nothing is rebuilt between the draws.
  const auto first = board->of_get_finish_succ_tool_create(12);
  std::srand(7);
  EXPECT_EQ(board->of_get_finish_succ_tool_create(12), first);
  EXPECT_EQ(first.size(), 12u);
  EXPECT_TRUE(distinct(first));
}

TEST_F(Placement, HelpRegionKeepsItsOpenCellsFree) {
  auto board = makeBoard({"0 1 2", "3 4 5", "0 1 2", "3 4 5"});
  // Everything is closed first and then two cells are opened, so 12 - 2 = 10 cells remain for
  // specials. An open cell is one the player needs for the help, which is why it is kept free.
  for (auto& row : board->helpRegion) std::fill(row.begin(), row.end(), 0);
  board->helpRegion[0][0] = 1;
  board->helpRegion[0][1] = 1;
  board->helpOn = true;
  auto bonus = asSet(board->of_get_finish_succ_tool_create(20));
  EXPECT_EQ(bonus.size(), 10u);
  EXPECT_EQ(bonus.count({0, 0}) + bonus.count({0, 1}), 0u);
  EXPECT_EQ(board->of_get_start_game_tool_create(20).size(), 10u);
  // A helping booster lets the pre-level boosters use the whole board.
  board->helpingBooster = "hammer";
  EXPECT_EQ(board->of_get_start_game_tool_create(20).size(), 12u);
  EXPECT_EQ(board->of_get_finish_succ_tool_create(20).size(), 10u);
  // The region still holds its two open cells, but it stops counting once the help is off, and all
  // 12 cells are available again.
  board->helpOn = false;
  EXPECT_EQ(board->of_get_finish_succ_tool_create(20).size(), 12u);
}

TEST_F(Placement, OneStageNeverPicksACellTwice) {
  auto board = makeBoard({"0 1 2", "3 4 5", "0 1 2", "3 4 5"});
  // One mark per cell, indexed by row and then column. The calls share it and write their picks
  // into it, which is what keeps later calls off the earlier cells.
  std::vector<std::vector<int32_t>> used(4, std::vector<int32_t>(3, 0));
  const auto a = board->of_get_pos_create_symbol_or_tool(5, -1, used);
  const auto b = board->of_get_pos_create_symbol_or_tool(5, -1, used);
  const auto c = board->of_get_pos_create_symbol_or_tool(5, -1, used);
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(b.size(), 5u);
  // 12 cells less two picks of 5 leaves 2, so the third request comes back short. The colour -1
  // excludes none of the candies here.
  EXPECT_EQ(c.size(), 2u);
  std::vector<CellPos> all = a;
  all.insert(all.end(), b.begin(), b.end());
  all.insert(all.end(), c.begin(), c.end());
  EXPECT_TRUE(distinct(all));
  for (const auto& row : used)
    for (int32_t v : row) EXPECT_EQ(v, 1);
  // A matrix shorter than the board is widened, not overrun.
  std::vector<std::vector<int32_t>> shortUsed(1, std::vector<int32_t>(1, 1));
  // The single mark already set blocks {0, 0}, so 11 of the 12 cells are left. The caller's own
  // matrix grows to four rows.
  EXPECT_EQ(board->of_get_pos_create_symbol_or_tool(20, -1, shortUsed).size(), 11u);
  EXPECT_EQ(shortUsed.size(), 4u);
}

TEST_F(Placement, ColourFactorySkipsItsOwnColourButTakesEmptyCells) {
  auto board = makeBoard({"0 1 .", "1 0 1", "2 1 0", "1- 1L 1O"});
  std::vector<std::vector<int32_t>> used(4, std::vector<int32_t>(3, 0));
  // Colour 0 is left out at {3, 0}, {2, 1} and {1, 2}, and the three specials of row 0 are left
  // out although their colour is 1. The empty cell {3, 2} stays in, which makes six.
  const std::set<CellPos> expected = {{1, 0}, {1, 1}, {2, 0}, {2, 2}, {3, 1}, {3, 2}};
  EXPECT_EQ(asSet(board->of_get_pos_create_symbol_or_tool(4, 0, used)).size(), 4u);
  // The call above marked four of the six cells in its matrix, so a clean one is needed to see the
  // full set.
  std::vector<std::vector<int32_t>> fresh(4, std::vector<int32_t>(3, 0));
  EXPECT_EQ(asSet(board->of_get_pos_create_symbol_or_tool(9, 0, fresh)), expected);
}

TEST_F(Placement, HelpTouchTest) {
  auto board = makeBoard({"0 1 2", "3 4 5", "0 1 2", "3 4 5"});
  auto& b = *board;
  // No help: every cell, nothing off the board.
  EXPECT_TRUE(b.of_check_help_region_can_clicked(0, 0));
  EXPECT_FALSE(b.of_check_help_region_can_clicked(4, 0));
  EXPECT_FALSE(b.of_check_help_region_can_clicked(0, -1));

  b.helpOn = true;
  EXPECT_TRUE(b.of_check_help_region_can_clicked(2, 2));  // help without points
  b.helpPoints = {{1, 1}, {1, 2}};
  b.helpRegion[1][2] = 0;
  EXPECT_TRUE(b.of_check_help_region_can_clicked(1, 1));
  EXPECT_FALSE(b.of_check_help_region_can_clicked(1, 2));  // a point in a closed cell
  // The cell {0, 0} is refused because it is not among the points. Once points exist, a touch
  // needs both a listed point and an open cell.
  EXPECT_FALSE(b.of_check_help_region_can_clicked(0, 0));

  // The helping booster with no points refuses every touch once the help is
  // dismissed, until it has been used.
  b.helpingBooster = "hammer";
  b.helpOn = false;
  EXPECT_FALSE(b.of_check_help_region_can_clicked(1, 1));
  // The booster has its own list of points: {1, 1} was refused above although helpPoints still
  // holds it.
  b.helpingBoosterPoints = {{3, 0}};
  EXPECT_TRUE(b.of_check_help_region_can_clicked(3, 0));
  EXPECT_FALSE(b.of_check_help_region_can_clicked(3, 1));
  // Clearing the name is enough to lift the limit, even with helpingBoosterPoints still filled.
  b.helpingBooster.clear();
  EXPECT_TRUE(b.of_check_help_region_can_clicked(3, 1));
}

}  // namespace
