// The text-row board builder used by the match-rule tests.
#include <gtest/gtest.h>

#include "support/BoardText.h"
#include "support/World.h"

using candytest::makeBoard;

namespace {

class BoardTextTest : public candytest::WorldTest {};

// Padding goes on top and on the right, here up to 4 rows and 3 columns, so the last text row
// stays row 0 and its first square column 0: cells[0][0] reads 2 and cells[1][1] reads 1.
TEST_F(BoardTextTest, TopRowFirstAndSmallBoardsPaddedWithHoles) {
  auto board = makeBoard({"0 1", "2 3"});
  ASSERT_EQ(board->rows, 4);
  ASSERT_EQ(board->columns, 3);
  EXPECT_EQ(candytest::symbolRows(*board), (std::vector<std::string>{"# # #", "# # #", "0 1 #", "2 3 #"}));
  EXPECT_EQ(board->cells[0][0]->symbol, 2);
  EXPECT_EQ(board->cells[1][1]->symbol, 1);
  EXPECT_EQ(board->matchEngine->rows, 4);
}

TEST_F(BoardTextTest, ReadsContentAndMarks) {
  struct Case {
    const char* token;
    std::function<bool(const Cell&)> holds;
  };
  // A token is its content followed by marks. Repeated letters add up, so LL gives lock 2 and jj
  // jelly 2. A bomb without a digit has bomb_state 1, and a layer count left out means 1. X60x2 is
  // kind 60 with two layers, while @ gives a colour.
  const Case cases[] = {
      {"3-", [](const Cell& c) { return c.symbol == 3 && c.tool == TOOL_LINE_ROW; }},
      {"3|", [](const Cell& c) { return c.tool == TOOL_LINE_COL; }},
      {"1*", [](const Cell& c) { return c.tool == TOOL_BOMB && c.bomb_state == 1; }},
      {"1*2r", [](const Cell& c) { return c.bomb_state == 2 && c.ready; }},
      {"4~LL", [](const Cell& c) { return c.tool == TOOL_FISH && c.lock == 2; }},
      {"S", [](const Cell& c) { return c.symbol == 8 && c.tool == TOOL_SAME; }},
      {"W", [](const Cell& c) { return c.symbol == 8 && c.tool == TOOL_WHEEL; }},
      {"X60x2", [](const Cell& c) { return c.symbol == 9 && c.stone == 60 && c.stone_layers == 2; }},
      {"X@3", [](const Cell& c) { return c.stone == 0 && c.stone_color == 3 && c.stone_layers == 1; }},
      {"M4x2", [](const Cell& c) { return c.symbol == 11 && c.move_kind == 4 && c.move_layers == 2; }},
      {"M4@1", [](const Cell& c) { return c.bottle_color == 1 && c.move_layers == 1; }},
      {"Cx3", [](const Cell& c) { return c.symbol == 10 && c.chocolate == 3; }},
      {"F", [](const Cell& c) { return c.symbol == 12; }},
      {"F13me", [](const Cell& c) { return c.symbol == 13 && c.moveoil == 1 && c.exit; }},
      {".jjc", [](const Cell& c) { return c.symbol == -1 && c.jelly == 2 && c.footcloth == 1; }},
      {"#", [](const Cell& c) { return c.map == 0; }},
      {"2Ow", [](const Cell& c) { return c.oil == 1 && c.wind == 2; }},
      {"2hn", [](const Cell& c) { return c.hit_again && c.no_match; }},
      {"2ku", [](const Cell& c) { return c.combined && !c.clearable; }},
      {"2^v<>", [](const Cell& c) { return c.bar_up && c.bar_down && c.bar_left && c.bar_right; }},
  };
  for (const Case& k : cases) {
    Cell cell;
    // The cell is new for each token, so no mark carries over, and an unreadable token ends the
    // test before its fields are judged.
    ASSERT_TRUE(candytest::readSquare(k.token, cell)) << k.token;
    EXPECT_TRUE(k.holds(cell)) << k.token;
  }
}

TEST_F(BoardTextTest, UnreadableTokensAreRefused) {
  // A refusal must not leave a symbol behind: 3x2 starts with a readable candy, yet the symbol
  // stays -1. A bare 9 is refused although X yields symbol 9.
  for (const char* token : {"", "9", "Q", "2?", "3x2"}) {
    Cell cell;
    EXPECT_FALSE(candytest::readSquare(token, cell)) << token;
    EXPECT_EQ(cell.symbol, -1) << token;
  }
}

TEST_F(BoardTextTest, HitAndSpecialRows) {
  auto board = makeBoard({"0 0 0", "1 1 1", "2 2 2", "3 3 3"});
  board->pendingHits[3][0].hits = {1, 4};
  board->specialToCreate[0][2] = 5;
  // The hits of a square are joined without a separator, so 14 means kinds 1 and 4. Row 3 comes
  // first in the text, row 0 last.
  EXPECT_EQ(candytest::hitRows(*board), (std::vector<std::string>{"14 . .", ". . .", ". . .", ". . ."}));
  EXPECT_EQ(candytest::specialRows(*board), (std::vector<std::string>{". . .", ". . .", ". . .", ". . 5"}));
}

}  // namespace
