// The goals counted on the loaded board: plain counts, the goals with an
// automatic tag (covered content included) and the jelly-bear test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/LevelMap.h"
#include "support/World.h"

namespace {

// A level text of the given board rows (top row first) for each section.
std::string levelText(int rows, int columns, const std::vector<std::pair<std::string, std::string>>& sections,
                      const std::string& extra = "") {
  // Each value sits between two copies of its own tag, and the body of a section ends with a line
  // break before the closing tag. Text given in extra lands ahead of the screen block, which is
  // where the automatic goal tags go.
  std::string text = "[row_count]" + std::to_string(rows) + "[row_count]\r\n[column_count]" +
                     std::to_string(columns) + "[column_count]\r\n[color_count]5[color_count]\r\n" + extra +
                     "[screen]\r\n";
  for (const auto& [key, body] : sections) text += "[" + key + "]\r\n" + body + "[" + key + "]\r\n";
  return text + "[screen]\r\n";
}

// Every square is playable here, so a case that uses this map varies nothing but its own obstacle
// section.
const std::string kFullMap5 = "11111\n11111\n11111\n11111\n11111\n";

class GoalsBoardCounts : public candytest::WorldTest {};

TEST_F(GoalsBoardCounts, PlainCountsLookAtPlayableSquaresOnly) {
  // The last text line is row 0, so the 0 that ends the map is square (0, 4) and the 0 in the
  // second line is (3, 2). Of the four jellies, (4, 0) and (1, 4) remain, and the one with 2
  // layers still counts once.
  LevelMap board(levelText(5, 5,
                           {{"map", "11111\n11011\n11111\n11111\n11110\n"},
                            {"jelly", "20000\n00100\n00000\n00001\n00001\n"},
                            {"symbol", "*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n10,10,-1,*,*\n12,13,12,*,*\n"}}));
  EXPECT_EQ(board.of_count_jelly(), 2);  // the jelly in the hole and at (0, 4) is gone with its square
  EXPECT_EQ(board.of_count_symbol(10), 2);
  EXPECT_EQ(board.of_count_symbol(12), 2);
  EXPECT_EQ(board.of_count_symbol(13), 1);
  // Neither the holes nor the squares written as * are counted under -1, just the one square that
  // holds it in the text.
  EXPECT_EQ(board.of_count_symbol(-1), 1);
  EXPECT_EQ(board.of_count_jelly_bear(), 0);
}

TEST_F(GoalsBoardCounts, FootclothCountsTheWholeBoardOnlyWhenThereIsSome) {
  // This board has 24 playable squares, yet the answer is 0 because no footcloth lies on it.
  LevelMap bare(levelText(5, 5, {{"map", "11111\n11111\n11011\n11111\n11111\n"}}));
  EXPECT_EQ(bare.of_count_cells_if_footcloth(), 0);
  EXPECT_EQ(bare.of_count_footcloth(), 0);

  LevelMap cloth(levelText(5, 5,
                           {{"map", "11111\n11111\n11011\n11111\n11111\n"},
                            {"footcloth", "00000\n00000\n00100\n00000\n11000\n"}}));
  // Of 25 squares one is a hole, which leaves 24, however few of them carry footcloth already.
  EXPECT_EQ(cloth.of_count_cells_if_footcloth(), 24);
  EXPECT_EQ(cloth.of_count_footcloth(), 2);  // the one in the hole does not count
}

struct AutoCase {
  const char* name;
  const char* tag;
  std::vector<std::pair<std::string, std::string>> sections;
  // Gets the board, the level text that holds the tag, and the goal, which it may overwrite. The
  // count must come back both as the result and in the goal, so one expected number serves for
  // both.
  std::function<int32_t(const LevelMap&, const std::string&, int64_t&)> count;
  int32_t expected;
};

// The digits in a section tell squares from layers: hard stones of 3, 1 and 2 give 3, one for each
// square, while the same digits as fireflies add up to 6. Some cases also mix in a neighbouring
// kind that must stay out, such as the a among the oil stones or the j among the bottles.
std::vector<AutoCase> autoCases() {
  using M = const LevelMap&;
  using S = const std::string&;
  return {
      {"stones", "target_stone_0_auto", {{"symbol", "a,b,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\ne,f,*,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_stone_0(t, g); }, 3},
      {"oil stones", "target_stone_1_auto", {{"symbol", "f,f,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\na,f,*,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_stone_1(t, g); }, 3},
      {"cake bombs A once each", "target_stone_10_auto",
       {{"symbol", "*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\ng,*,g,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_stone_10(t, g); }, 2},
      {"cake bombs B once each", "target_stone_20_auto",
       {{"symbol", "*,*,*,*,*\n*,*,*,*,*\nm,*,*,*,*\n*,*,*,*,*\n*,*,m,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_stone_20(t, g); }, 2},
      {"hard stones", "target_hardstone1_auto", {{"hardstone", "00000\n00000\n00000\n00300\n12000\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_hardstone1(t, g); }, 3},
      {"firefly layers", "target_firefly_auto", {{"firefly", "00000\n00000\n00000\n00300\n12000\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_firefly(t, g); }, 6},
      {"move stones", "target_movestone_auto",
       {{"symbol", "j,k,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\nn,w,*,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_movestone(t, g); }, 2},
      {"static move stones", "target_move_static_stone_auto", {{"move_static_stone", "00000\n00000\n00000\n00000\n12300\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_move_static_stone(t, g); }, 3},
      {"hard move stones", "target_hard_move_stone_auto", {{"hard_move_stone", "00000\n00000\n00000\n00000\n10001\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_hard_move_stone(t, g); }, 2},
      {"chocolate", "target_chocolate_auto", {{"symbol", "h,i,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n10,*,*,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_chocolate(t, g); }, 3},
      {"locks", "target_lock_auto", {{"lock", "00000\n00000\n00000\n00200\n11000\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_lock(t, g); }, 3},
      {"oil", "target_oil_auto", {{"oil", "00000\n00000\n00000\n00100\n00001\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_oil(t, g); }, 2},
      {"bottles", "target_bottle_auto", {{"symbol", "w,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\nw,j,w,*,*\n"}},
       [](M m, S t, int64_t& g) { return m.of_cal_target_bottle(t, g); }, 3},
  };
}

TEST_F(GoalsBoardCounts, AutomaticTagsReplaceTheGoalByTheBoardCount) {
  for (const AutoCase& c : autoCases()) {
    SCOPED_TRACE(c.name);
    // The sections of the case follow the map, so each board is the full map plus the one obstacle
    // under test.
    std::vector<std::pair<std::string, std::string>> sections = {{"map", kFullMap5}};
    sections.insert(sections.end(), c.sections.begin(), c.sections.end());

    // Any value after the tag, even 0, asks for the count.
    const std::string tagged = levelText(5, 5, sections, std::string("[") + c.tag + "]0[" + c.tag + "]\r\n");
    LevelMap board(tagged);
    // No case expects 99, so a goal that was left alone cannot pass for one that was written.
    int64_t goal = 99;
    EXPECT_EQ(c.count(board, tagged, goal), c.expected);
    EXPECT_EQ(goal, c.expected);

    // The same board without the tag: the obstacles are there, but the result must be 0 and the
    // goal must keep its value.
    const std::string untagged = levelText(5, 5, sections);
    LevelMap plain(untagged);
    goal = 99;
    EXPECT_EQ(c.count(plain, untagged, goal), 0);
    EXPECT_EQ(goal, 99);  // the file's own goal stands
  }
}

TEST_F(GoalsBoardCounts, ObstaclesUnderACoveringStillCount) {
  const std::string text =
      levelText(5, 5,
                {{"map", kFullMap5},
                 {"symbol", "*,*,*,*,*\n*,*,*,*,*\n*,*,*,*,*\n*,a,b,*,*\n*,a,*,*,*\n"},
                 {"lock", "00000\n00000\n00000\n00000\n10000\n"},
                 {"collect_type", "00000\n00000\n00000\n00300\n30000\n"},
                 {"covering", "0,0,2,2,1,20\n"}},
                "[target_stone_0_auto]1[target_stone_0_auto][target_lock_auto]1[target_lock_auto]");
  LevelMap board(text);
  // These two checks prove that the covering really took hold of (0, 1). Without them the counts
  // below could pass on a board where nothing is covered.
  ASSERT_EQ(board.cells[0][1]->covered, 1);
  ASSERT_EQ(board.cells[0][1]->stone, 80);  // the square shows the covering
  int64_t goal = 0;
  // The stones lie at (1, 1), (1, 2) and (0, 1). The last one is found through its covered
  // content, since the square itself now shows 80.
  EXPECT_EQ(board.of_cal_target_stone_0(text, goal), 3);
  EXPECT_EQ(board.of_cal_target_lock(text, goal), 1);
  // Collectables take no level text, so no tag is needed for the goal to be replaced. The two of
  // kind 3 are at (1, 2) and (0, 0).
  EXPECT_EQ(board.of_cal_target_collect(3, goal), 2);
  EXPECT_EQ(goal, 2);
  EXPECT_EQ(board.of_count_symbol(9), 3 + 0);  // stones by covered content, none of the covering parts
}

TEST_F(GoalsBoardCounts, CollectablesAreCountedByKind) {
  LevelMap board(levelText(5, 5, {{"map", kFullMap5}, {"collect_type", "00000\n00000\n00009\n00100\n11000\n"}}));
  int64_t goal = 5;
  // Kind 1 lies at (1, 2), (0, 0) and (0, 1). The single 9 at (2, 4) is a kind of its own and not
  // nine pieces.
  EXPECT_EQ(board.of_cal_target_collect(1, goal), 3);
  EXPECT_EQ(goal, 3);
  EXPECT_EQ(board.of_cal_target_collect(9, goal), 1);
  EXPECT_EQ(board.of_cal_target_collect(2, goal), 0);
  EXPECT_EQ(goal, 0);  // written even when none are on the board
}

TEST_F(GoalsBoardCounts, CellsWithPendingHitsAreCounted) {
  LevelMap board(levelText(5, 5, {{"map", kFullMap5}}));
  EXPECT_EQ(board.of_count_cells_to_clear(), 0);
  // Two hits wait on one square and a third on another, so counting hits would give 3 where
  // counting squares gives 2.
  board.pendingHits[0][0].hits.push_back(1);
  board.pendingHits[0][0].hits.push_back(3);
  board.pendingHits[4][2].hits.push_back(4);
  EXPECT_EQ(board.of_count_cells_to_clear(), 2);
}

TEST_F(GoalsBoardCounts, JellyBearIsFreeOnceNoJellyIsLeftOverIt) {
  LevelMap board(levelText(5, 5, {{"map", "11111\n11111\n11111\n11011\n11111\n"}}));
  // Sets just the square that anchors the bear. Its block reaches from there upwards by rows and
  // to the right by cols, so a bear of 2 by 2 at (0, 0) also takes in (0, 1), (1, 0) and (1, 1).
  auto bear = [&](int r, int c, int rows, int cols) {
    Cell* cell = board.cells[r][c];
    cell->bear = 1;
    cell->bear_rows = rows;
    cell->bear_cols = cols;
  };
  bear(0, 0, 2, 2);
  // The jelly is on the far corner of the block, so a test of the anchor square alone would miss
  // it.
  board.cells[1][1]->jelly = 1;
  EXPECT_FALSE(board.is_bear_can_clear(0, 0));
  board.cells[1][1]->jelly = 0;
  EXPECT_TRUE(board.is_bear_can_clear(0, 0));

  // This block spans rows 0 to 1 and columns 1 to 2. It shares (1, 1) with the first bear, whose
  // jelly was cleared above, so (1, 2) alone decides the result.
  bear(0, 1, 2, 2);
  board.cells[1][2]->jelly = 2;
  board.cells[1][2]->map = 0;  // no playable square: its jelly does not hold the bear
  EXPECT_TRUE(board.is_bear_can_clear(0, 1));

  // The block would need row 5, but the rows end at 4. A bear that does not fit on the board
  // counts as not free, even with no jelly near it.
  bear(4, 3, 2, 2);  // reaches past the top row
  EXPECT_FALSE(board.is_bear_can_clear(4, 3));
  // Here it is column 5 that does not exist, while the single row 3 is fine.
  bear(3, 4, 1, 2);  // reaches past the right edge
  EXPECT_FALSE(board.is_bear_can_clear(3, 4));

  // With 0 rows the block holds no square at all, so the jelly at (2, 3), inside its three
  // columns, is not looked at.
  bear(2, 2, 0, 3);  // no height: always free
  board.cells[2][3]->jelly = 1;
  EXPECT_TRUE(board.is_bear_can_clear(2, 2));

  EXPECT_FALSE(board.is_bear_can_clear(2, 3));  // no bear here
  // Positions off the board must answer false and not index the cells, both below the first row
  // and past the last column.
  EXPECT_FALSE(board.is_bear_can_clear(-1, 0));
  EXPECT_FALSE(board.is_bear_can_clear(0, 5));
  // The bears set above are at (0, 0), (0, 1), (4, 3), (3, 4) and (2, 2). Each counts once by its
  // anchor, whatever its size and whether or not it can be cleared.
  EXPECT_EQ(board.of_count_jelly_bear(), 5);
}

}  // namespace
