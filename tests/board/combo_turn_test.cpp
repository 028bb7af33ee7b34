// Board queries of the turn stages on small boards: wind, last layers of cake
// bombs and mushrooms, shuffle, climbing bugs, chocolate growth, timer bombs,
// specials left at the win, lotus latches, queued records and footcloth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board/LevelMap.h"
#include "support/BoardText.h"
#include "support/World.h"

using candytest::makeBoard;

namespace {

using Positions = std::vector<CellPos>;

class ComboTurnTest : public candytest::WorldTest {
 protected:
  static Positions drawFrom(Positions list, size_t n) {
    Positions out;
    while (out.size() < n && !list.empty()) {
      size_t i = static_cast<size_t>(std::rand()) % list.size();
      out.push_back(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
    }
    return out;
  }
  static Positions sorted(Positions p) {
    std::sort(p.begin(), p.end());
    return p;
  }
};

TEST_F(ComboTurnTest, WindStandsAndMovesToFreeCells) {
  auto board = makeBoard({"1 X10 X11 2",
                          "2w X13 X12 #",
                          "3 4w 5 1"});
  EXPECT_EQ(board->of_get_wind_positions(), (Positions{CellPos(0, 1), CellPos(1, 0)}));

  // Free: playable, no wind, not a cake bomb A part, board order.
  const Positions free = {CellPos(0, 0), CellPos(0, 2), CellPos(0, 3), CellPos(2, 0), CellPos(2, 3)};
  std::srand(31);
  Positions two = board->of_get_wind_to_positions(2);
  std::srand(31);
  EXPECT_EQ(two, drawFrom(free, 2));
  // More wanted than free: each free cell once.
  EXPECT_EQ(sorted(board->of_get_wind_to_positions(20)), free);
  EXPECT_TRUE(board->of_get_wind_to_positions(0).empty());
  EXPECT_TRUE(board->of_get_wind_to_positions(-3).empty());
}

TEST_F(ComboTurnTest, CakeBombLastLayerNeedsAllFourPartsAtOne) {
  // Left cake bomb has a part at 2 layers; the right one is ready.
  auto board = makeBoard({"X11 X12x2 X21 X22",
                          "X10 X13 X20 X23",
                          "1 2 3 4"});
  ASSERT_TRUE(board->of_mark_cakebomb_last_layer());
  for (int r = 1; r <= 2; ++r) {
    EXPECT_FALSE(board->cells[r][0]->last_layer);
    EXPECT_FALSE(board->cells[r][1]->last_layer);
    EXPECT_TRUE(board->cells[r][2]->last_layer);
    EXPECT_TRUE(board->cells[r][3]->last_layer);
  }
  // Only the first ready cake bomb in board order is marked per call.
  auto two = makeBoard({"X11 X12 X21 X22", "X10 X13 X20 X23", "1 2 3 4"});
  ASSERT_TRUE(two->of_mark_cakebomb_last_layer());
  EXPECT_TRUE(two->cells[1][0]->last_layer);
  EXPECT_FALSE(two->cells[1][2]->last_layer);

  auto none = makeBoard({"1 2 3", "2 3 4", "3 4 5"});
  EXPECT_FALSE(none->of_mark_cakebomb_last_layer());
}

TEST_F(ComboTurnTest, MushroomsAreFinishedTogetherOrNotAtAll) {
  auto board = makeBoard({"X70 1 X70x2", "2 X70 3", "1 2 3"});
  EXPECT_FALSE(board->of_mark_mushroom_last_layer());
  EXPECT_FALSE(board->cells[2][0]->last_layer);
  EXPECT_TRUE(board->pendingHits[2][0].hits.empty());

  board->cells[2][2]->stone_layers = 1;
  ASSERT_TRUE(board->of_mark_mushroom_last_layer());
  for (CellPos p : {CellPos(2, 0), CellPos(2, 2), CellPos(1, 1)}) {
    EXPECT_TRUE(board->cells[p.row][p.column]->last_layer);
    EXPECT_EQ(board->pendingHits[p.row][p.column].hits, std::vector<HitType>{HIT_MUSHROOM_LAST});
  }
  EXPECT_TRUE(board->pendingHits[0][0].hits.empty());

  auto none = makeBoard({"1 2 3", "2 3 4", "3 4 5"});
  EXPECT_FALSE(none->of_mark_mushroom_last_layer());
}

TEST_F(ComboTurnTest, ShuffleTakesMovableContentsInRandomOrder) {
  // Stays: lock, stone, chocolate, moveoil, a timer bomb (tool 10), a hole,
  // a candy walled on four sides, fruit and bottle. Moves: candies, specials.
  auto board = makeBoard({"1 2L X C",
                          "3m 4 S F12",
                          "5- M4 # 0^v<>"});
  board->cells[1][1]->tool = TOOL_TIMER_BOMB;
  const Positions movable = {CellPos(0, 0), CellPos(1, 2), CellPos(2, 0)};
  std::srand(8);
  Positions order = board->of_get_shuffle_positions();
  std::srand(8);
  EXPECT_EQ(order, drawFrom(movable, movable.size()));

  auto one = makeBoard({"1 X X", "X X X", "X X X"});
  EXPECT_EQ(one->of_get_shuffle_positions(), Positions{CellPos(2, 0)});
}

TEST_F(ComboTurnTest, EscapedBugs) {
  // Column 0: bug in the top row. Column 1: bug under a locked top cell.
  // Column 2: bug under a movable top cell (not escaped). Column 3: bug two
  // below the top, holes above it.
  auto board = makeBoard({"M1 2L 3 #",
                          "1 M1 M1 #",
                          "2 3 4 M1"});
  EXPECT_EQ(board->of_get_escaped_bugs(), (Positions{CellPos(2, 0), CellPos(1, 1), CellPos(0, 3)}));
  // A bug of two layers or any other moving stone is no climbing bug.
  board->cells[2][0]->move_layers = 2;
  board->cells[1][1]->move_kind = MOVE_STONE;
  EXPECT_EQ(board->of_get_escaped_bugs(), (Positions{CellPos(0, 3)}));
  EXPECT_EQ(board->of_get_bug_positions(), (Positions{CellPos(0, 3), CellPos(1, 2), CellPos(2, 0)}));
}

TEST_F(ComboTurnTest, BugClimbsOneOrTwoRows) {
  auto board = makeBoard({"1 2 3",
                          "X 4 5",
                          "M1 M1 M1",
                          "2 3 #"});
  board->cells[2][2]->map = 0;  // a hole above the right bug
  struct Case {
    CellPos from, to;
  } cases[] = {
      {CellPos(1, 1), CellPos(2, 1)},  // free above
      {CellPos(1, 0), CellPos(3, 0)},  // stone above, free two above
      {CellPos(1, 2), CellPos(3, 2)},  // hole above, free two above
      {CellPos(3, 0), CellPos::none()},  // no bug
      {CellPos(0, 0), CellPos::none()},  // no bug
      {CellPos(-1, 0), CellPos::none()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board->of_get_bug_up_to(c.from.row, c.from.column), c.to) << c.from.row << "," << c.from.column;
  }
  board->cells[3][0]->lock = 1;
  EXPECT_EQ(board->of_get_bug_up_to(1, 0), CellPos::none());
  // A bug in the top row cannot climb.
  auto top = makeBoard({"M1 1 2", "1 2 3", "2 3 4", "3 4 5"});
  EXPECT_EQ(top->of_get_bug_up_to(3, 0), CellPos::none());
}

TEST_F(ComboTurnTest, ChocolateGrowsOntoPlainCellsFirst) {
  // Neighbours of the corner chocolate: right (0,1) a line special, up (1,0)
  // a plain candy; the stone and the board edges offer nothing.
  auto board = makeBoard({"X X X", "X X X", "2 X X", "C 1- X"});
  for (int i = 0; i < 6; ++i) EXPECT_EQ(board->of_get_chocolate_position(false), CellPos(1, 0));

  board->cells[1][0]->tool = TOOL_BOMB;
  // Only specials left: one of them at rand() % 2 (candidates right, up).
  std::srand(13);
  const CellPos expected = std::rand() % 2 == 0 ? CellPos(0, 1) : CellPos(1, 0);
  std::srand(13);
  EXPECT_EQ(board->of_get_chocolate_position(false), expected);

  // A refilled cell (tool -1) counts as plain.
  board->cells[1][0]->tool = -1;
  EXPECT_EQ(board->of_get_chocolate_position(false), CellPos(1, 0));

  auto stuck = makeBoard({"X X X", "X X X", "X X X", "C X X"});
  EXPECT_EQ(stuck->of_get_chocolate_position(false), CellPos::none());

  // Chocolate spawner squares (map 5) grow only with the flag.
  auto spawner = makeBoard({"X X X", "X X X", "X 1 X", "X X X"});
  spawner->cells[0][1]->map = 5;
  EXPECT_EQ(spawner->of_get_chocolate_position(false), CellPos::none());
  EXPECT_EQ(spawner->of_get_chocolate_position(true), CellPos(1, 1));
}

TEST_F(ComboTurnTest, TimerBombsToolsAndSymbolQueries) {
  auto board = makeBoard({"1 2 S W",
                          "3- 4* 5~ 0L",
                          "0 1w 2O ."});
  board->cells[0][0]->tool = TOOL_TIMER_BOMB;
  board->cells[0][0]->timer = 0;
  board->cells[0][1]->tool = TOOL_TIMER_BOMB;
  board->cells[0][1]->timer = -2;
  board->cells[2][0]->tool = TOOL_TIMER_BOMB;
  board->cells[2][0]->timer = 3;
  board->cells[1][3]->tool = TOOL_LINE_ROW;  // locked special
  board->cells[0][3]->symbol = SYMBOL_COLORLESS;  // a colour bomb in the colourless code
  board->cells[0][3]->tool = TOOL_SAME;
  EXPECT_EQ(board->of_get_timer_bomb_zero_positions(), (Positions{CellPos(0, 0), CellPos(0, 1)}));
  EXPECT_EQ(board->of_get_timer_bomb_positions(), (Positions{CellPos(2, 0)}));
  EXPECT_EQ(board->of_get_tool_positions(),
            (Positions{CellPos(0, 3), CellPos(1, 0), CellPos(1, 1), CellPos(1, 2), CellPos(2, 2), CellPos(2, 3)}));
  EXPECT_EQ(board->of_get_symbol0_positions(), (Positions{CellPos(0, 0), CellPos(1, 3)}));

  // A timer bomb at 0 on a square that is not playable does not count.
  board->cells[0][0]->map = 0;
  EXPECT_EQ(board->of_get_timer_bomb_zero_positions(), (Positions{CellPos(0, 1)}));
}

TEST_F(ComboTurnTest, LotusLatchesOpen) {
  auto board = makeBoard({"X90 1 X90x2", "2 3 4", "1 2 3"});
  board->cells[1][1]->lotus_open = 0;
  board->of_arm_lotus();
  EXPECT_EQ(board->cells[2][0]->lotus_open, 1);
  EXPECT_EQ(board->cells[2][2]->lotus_open, 1);
  EXPECT_EQ(board->cells[2][1]->lotus_open, 0);
}

TEST_F(ComboTurnTest, QueuedRecordQueries) {
  auto board = makeBoard({"1 2 3", "2 3 4", "3 4 5"});
  ToolNeeding rows(NEED_BOMB_LINE_ROW);
  rows.value = 1;
  ToolNeeding cols(NEED_BOMB_LINE_COL);
  cols.value = 2;
  const std::vector<ToolNeeding> list = {ToolNeeding(NEED_LINE_ROW), rows, cols};
  EXPECT_TRUE(board->is_have_tool_need_doing(list, NEED_BOMB_LINE_COL, 2));
  EXPECT_FALSE(board->is_have_tool_need_doing(list, NEED_BOMB_LINE_ROW, 2));
  EXPECT_TRUE(board->is_have_tool_need_doing(list, NEED_LINE_ROW, 0));
  EXPECT_FALSE(board->is_have_tool_need_doing({}, NEED_LINE_ROW, 0));

  EXPECT_FALSE(board->is_have_tool_need_doing_same(list));
  for (ToolNeedType kind : {NEED_SAME, NEED_SAME_LINE, NEED_SAME_BOMB, NEED_FISH_SAME}) {
    EXPECT_TRUE(board->is_have_tool_need_doing_same({ToolNeeding(NEED_FISH), ToolNeeding(kind)})) << kind;
  }
  EXPECT_FALSE(board->is_have_tool_need_doing_same({ToolNeeding(NEED_SAME_SAME)}));
}

TEST_F(ComboTurnTest, FootclothRegion) {
  auto board = makeBoard({"1 2c 3", "2 3 4", "3 4 5"});
  EXPECT_TRUE(board->is_footcolth(2, 1));
  EXPECT_FALSE(board->is_footcolth(2, 0));
  EXPECT_FALSE(board->is_footcolth(7, 1));
  EXPECT_TRUE(board->of_get_footcolth_by_region({CellPos(-1, -1), CellPos(0, 0), CellPos(2, 1)}));
  EXPECT_FALSE(board->of_get_footcolth_by_region({CellPos(-1, -1), CellPos(0, 0), CellPos(9, 9)}));
  EXPECT_FALSE(board->of_get_footcolth_by_region({}));
  board->cells[2][1]->map = 4;  // footcloth on a square that is not playable
  EXPECT_FALSE(board->of_get_footcolth_by_region({CellPos(2, 1)}));
}

}  // namespace
