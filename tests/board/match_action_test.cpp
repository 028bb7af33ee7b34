// Swap judgement: the answer for every pair of kinds, taps, walls, positions
// off the board, the match test and the whole-board match check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "manager/CandyManager.h"
#include "support/BoardText.h"
#include "support/World.h"

using candytest::makeBoard;

namespace {

class SwapJudgement : public candytest::WorldTest {
 protected:
  void TearDown() override {
    g->pub_auto_match = true;
    candytest::WorldTest::TearDown();
  }

  // The answer for two neighbours standing alone among holes, so that no
  // trial swap can form a match.
  static ExchangeType alone(const std::string& first, const std::string& second) {
    auto board = makeBoard({"# # #", "# # #", "# # #", first + " " + second + " #"});
    return board->matchEngine->of_get_action(0, 0, 0, 1);
  }
};

TEST_F(SwapJudgement, EveryPairOfKindsInEitherOrder) {
  struct Case {
    const char* first;
    const char* second;
    ExchangeType type;
  };
  const Case cases[] = {
      {"1-", "2-", EXCHANGE_LINE_LINE},  {"1-", "2|", EXCHANGE_LINE_LINE},  {"1|", "2|", EXCHANGE_LINE_LINE},
      {"1*", "2*", EXCHANGE_BOMB_BOMB},  {"1-", "2*", EXCHANGE_LINE_BOMB},  {"1|", "2*", EXCHANGE_LINE_BOMB},
      {"S", "2", EXCHANGE_SAME_COLOR},   {"S", "2-", EXCHANGE_SAME_LINE},   {"S", "2*", EXCHANGE_SAME_BOMB},
      {"S", "S", EXCHANGE_SAME_SAME},    {"S", "2~", EXCHANGE_FISH_SAME},   {"1~", "2-", EXCHANGE_FISH_LINE},
      {"1~", "2*", EXCHANGE_FISH_BOMB},  {"1~", "2~", EXCHANGE_FISH_FISH},  {"W", "2", EXCHANGE_WHEEL_COLOR},
      {"W", "2-", EXCHANGE_WHEEL_LINE},  {"W", "2|", EXCHANGE_WHEEL_LINE},  {"W", "2*", EXCHANGE_WHEEL_BOMB},
      {"W", "S", EXCHANGE_WHEEL_SAME},   {"W", "2~", EXCHANGE_WHEEL_FISH},  {"W", "W", EXCHANGE_WHEEL_WHEEL},
      // A coloured special acts with anything the table does not pair it with.
      {"1-", "2", EXCHANGE_NORMAL},      {"1~", "2", EXCHANGE_NORMAL},      {"1*", "2", EXCHANGE_NORMAL},
      {"1-", "F", EXCHANGE_NORMAL},      {"1*", "C", EXCHANGE_NORMAL},      {"1-", ".", EXCHANGE_NORMAL},
      // A bomb past its first state and a ready special no longer pair, but
      // are still coloured specials; the colour bomb still sees their colour.
      {"1*2", "2-", EXCHANGE_NORMAL},    {"1*3", "2*", EXCHANGE_NORMAL},    {"1-r", "2-", EXCHANGE_NORMAL},
      {"S", "1*2", EXCHANGE_SAME_COLOR}, {"W", "1-r", EXCHANGE_WHEEL_COLOR},
      // Colour bombs and wheels without a coloured partner act only through
      // a match; here none can form.
      {"S", "F", EXCHANGE_NONE},         {"S", "C", EXCHANGE_NONE},         {"S", ".", EXCHANGE_NONE},
      {"W", "X", EXCHANGE_NONE},         {"Sr", "S", EXCHANGE_NONE},        {"Wr", "W", EXCHANGE_NONE},
      {"1", "2", EXCHANGE_NONE},         {"1", ".", EXCHANGE_NONE},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(alone(k.first, k.second), k.type) << k.first << " with " << k.second;
    EXPECT_EQ(alone(k.second, k.first), k.type) << k.second << " with " << k.first;
  }
}

TEST_F(SwapJudgement, PlainSwapsActOnlyWhenTheyMatch) {
  //  row 1:  0 0 1        swapping (0,1) and (0,2) completes the square at
  //  row 0:  0 1 0        the left; swapping (0,0) and (0,1) forms nothing
  auto square = makeBoard({"0 0 1", "0 1 0"});
  EXPECT_EQ(square->matchEngine->of_get_action(0, 1, 0, 2), EXCHANGE_NORMAL);
  EXPECT_EQ(square->matchEngine->of_get_action(0, 0, 0, 1), EXCHANGE_NONE);

  auto line = makeBoard({"2 3 2 3", "3 2 3 2", "1 0 2 2", "0 1 0 0"});
  EXPECT_EQ(line->matchEngine->of_get_action(0, 0, 0, 1), EXCHANGE_NORMAL);  // 1 0 0 0
  EXPECT_EQ(line->matchEngine->of_get_action(1, 1, 0, 1), EXCHANGE_NORMAL);  // 0 0 0 0 below
  EXPECT_EQ(line->matchEngine->of_get_action(1, 2, 1, 3), EXCHANGE_NONE);    // equal colours
  EXPECT_EQ(line->matchEngine->of_get_action(2, 0, 2, 1), EXCHANGE_NONE);
}

TEST_F(SwapJudgement, TrialSwapLeavesTheColourMatrixAsItWas) {
  auto board = makeBoard({"0 0 1", "0 1 0"});
  auto colours = board->of_get_color_matrix();
  const auto before = colours;
  EXPECT_EQ(board->matchEngine->of_get_action(0, 1, 0, 2, colours, false), EXCHANGE_NORMAL);
  EXPECT_EQ(colours, before);
}

TEST_F(SwapJudgement, Taps) {
  struct Case {
    const char* token;
    ExchangeType type;
  };
  const Case cases[] = {{"1-", 1}, {"1|", 1}, {"1*", 1}, {"1~", 1}, {"1*2", 1}, {"S", 0},  {"W", 0},
                        {"1", 0},  {"1-L", 0}, {"1-O", 0}, {"1-m", 0}, {"1-w", 0}, {"F", 0}, {".", 0}};
  for (const Case& k : cases) {
    auto board = makeBoard({"# # #", "# # #", "# # #", std::string(k.token) + " # #"});
    EXPECT_EQ(board->matchEngine->of_get_action(0, 0, 0, 0), k.type) << k.token;
  }
  auto board = makeBoard({"1- 1- 1-", "1- 1- 1-", "1- 1- 1-", "1- 1- 1-"});
  EXPECT_EQ(board->matchEngine->of_get_action(4, 0, 4, 0), EXCHANGE_NONE);
  EXPECT_EQ(board->matchEngine->of_get_action(-1, 0, -1, 0), EXCHANGE_NONE);
}

TEST_F(SwapJudgement, PositionsThatAreNoNeighbourSwap) {
  auto board = makeBoard({"1- 1- 1-", "1- 1- 1-", "1- 1- 1-", "1- 1- 1-"});
  MatchEngine& e = *board->matchEngine;
  auto colours = board->of_get_color_matrix();
  struct Case {
    int r1, c1, r2, c2;
  };
  const Case cases[] = {{0, 0, 1, 1}, {0, 0, 0, 2}, {0, 0, 2, 0}, {-1, 0, 0, 0},
                        {3, 2, 3, 3}, {3, 2, 4, 2}, {1, 1, 1, 1}};
  for (const Case& k : cases) {
    EXPECT_EQ(e.of_get_action(k.r1, k.c1, k.r2, k.c2, colours, false), EXCHANGE_NONE)
        << k.r1 << "," << k.c1 << " " << k.r2 << "," << k.c2;
    EXPECT_TRUE(e.of_exists_bar(k.r1, k.c1, k.r2, k.c2));
  }
  EXPECT_EQ(e.of_get_action(0, 0, 0, 1, colours, false), EXCHANGE_LINE_LINE);
  EXPECT_FALSE(e.of_exists_bar(0, 0, 0, 1));
}

TEST_F(SwapJudgement, WallsAndImmovableCellsRefuseTheCheckedForm) {
  // The wall is on the first cell only here, to show which side is read.
  auto board = makeBoard({"# # #", "2 # #", "1-^ 2- #", "1-> 2- #"});
  MatchEngine& e = *board->matchEngine;
  auto colours = board->of_get_color_matrix();
  EXPECT_TRUE(e.of_exists_bar(0, 0, 0, 1));
  EXPECT_FALSE(e.of_exists_bar(0, 1, 0, 0));
  EXPECT_TRUE(e.of_exists_bar(1, 0, 2, 0));
  EXPECT_FALSE(e.of_exists_bar(0, 0, 1, 0));
  EXPECT_EQ(e.of_get_action(0, 0, 0, 1, colours, true), EXCHANGE_NONE);
  EXPECT_EQ(e.of_get_action(0, 0, 0, 1, colours, false), EXCHANGE_LINE_LINE);
  EXPECT_EQ(e.of_get_action(0, 0, 1, 0, colours, true), EXCHANGE_LINE_LINE);
  EXPECT_EQ(e.of_get_action(1, 0, 2, 0, colours, true), EXCHANGE_NONE);

  auto locked = makeBoard({"# # #", "# # #", "# # #", "1-L 2- #"});
  auto lockedColours = locked->of_get_color_matrix();
  EXPECT_EQ(locked->matchEngine->of_get_action(0, 0, 0, 1, lockedColours, true), EXCHANGE_NONE);
  EXPECT_EQ(locked->matchEngine->of_get_action(0, 0, 0, 1, lockedColours, false), EXCHANGE_LINE_LINE);
}

TEST_F(SwapJudgement, MatchSwitchOffRefusesOnlyPlainSwaps) {
  g->pub_auto_match = false;
  auto board = makeBoard({"2 3 2 3", "3 2 3 2", "1 0 2 2", "0 1 0 0"});
  EXPECT_EQ(board->matchEngine->of_get_action(0, 0, 0, 1), EXCHANGE_NONE);
  auto matched = makeBoard({"# # #", "# # #", "# # #", "0 0 0"});
  EXPECT_FALSE(matched->matchEngine->is_have_match());
  EXPECT_EQ(alone("S", "S"), EXCHANGE_SAME_SAME);
  EXPECT_EQ(alone("S", "2"), EXCHANGE_SAME_COLOR);
  EXPECT_EQ(alone("W", "2"), EXCHANGE_WHEEL_COLOR);
  EXPECT_EQ(alone("1-", "2"), EXCHANGE_NORMAL);
}

TEST_F(SwapJudgement, MatchTestLinesAndSquares) {
  //  row 3:  0 1 1 1
  //  row 2:  0 2 3 3
  //  row 1:  0 2 3 3
  //  row 0:  4 5 4 5
  auto board = makeBoard({"0 1 1 1", "0 2 3 3", "0 2 3 3", "4 5 4 5"});
  MatchEngine& e = *board->matchEngine;
  auto colours = board->of_get_color_matrix();
  const char* expected[] = {"1 1 1 1", "1 0 1 1", "1 0 1 1", "0 0 0 0"};
  for (int r = 3; r >= 0; --r) {
    std::string row;
    for (int c = 0; c < 4; ++c) row += std::string(c ? " " : "") + (e.of_match(colours, r, c) ? "1" : "0");
    EXPECT_EQ(row, expected[3 - r]) << "row " << r;
  }
  EXPECT_EQ(e.of_match_box4(colours, 2, 3), (std::vector<CellPos>{{1, 2}, {2, 2}, {2, 3}, {1, 3}}));
  EXPECT_EQ(e.of_match_box4(colours, 1, 2), (std::vector<CellPos>{{1, 2}, {2, 2}, {2, 3}, {1, 3}}));
  EXPECT_TRUE(e.of_match_box4(colours, 1, 1).empty());
  EXPECT_TRUE(e.of_match_box4_left_down(colours, 2, 2, 3).empty());
  EXPECT_TRUE(e.of_match_box4_left_down(colours, 3, 3, 1).empty());
  EXPECT_FALSE(e.of_match(colours, -1, 0));
  EXPECT_FALSE(e.of_match(colours, 0, 4));
}

TEST_F(SwapJudgement, WholeBoardMatchCheck) {
  auto match = makeBoard({"# # #", "# # #", "# # #", "0 0 0"});
  EXPECT_TRUE(match->matchEngine->is_have_match());
  // Cells still falling take no part.
  auto falling = makeBoard({"# # #", "# # #", "# # #", "0 0n 0"});
  EXPECT_FALSE(falling->matchEngine->is_have_match());
  auto none = makeBoard({"0 1 0", "1 0 1", "0 1 0", "1 0 1"});
  EXPECT_FALSE(none->matchEngine->is_have_match());
  auto fruit = makeBoard({"0 1 0", "1 0 1", "0 1 0", "1 Fe 1"});
  EXPECT_TRUE(fruit->matchEngine->is_have_match());
}

// The acting moves and the hint read a board's cells once and judge swaps on
// their own grid: on random boards of few colours, specials, obstacles,
// walls and holes they must agree with the judgement of each swap alone, and
// the whole-board match check with the match test of every cell.
// The acting moves as judging each swap on its own gives them: right, up and
// tap for every cell in board order.
std::vector<CellPos> eachSwapJudged(LevelMap& board, std::vector<std::vector<int32_t>>& colours) {
  MatchEngine& e = *board.matchEngine;
  std::vector<CellPos> moves;
  for (int r = 0; r < board.rows; ++r)
    for (int c = 0; c < board.columns; ++c) {
      if (e.of_get_action(r, c, r, c + 1, colours, true) != EXCHANGE_NONE) moves.insert(moves.end(), {{r, c}, {r, c + 1}});
      if (e.of_get_action(r, c, r + 1, c, colours, true) != EXCHANGE_NONE) moves.insert(moves.end(), {{r, c}, {r + 1, c}});
      if (e.of_get_action(r, c, r, c) != EXCHANGE_NONE) moves.insert(moves.end(), {{r, c}, {r, c}});
    }
  return moves;
}

TEST_F(SwapJudgement, ActingMovesAndHintAgreeWithEachSwapJudged) {
  const char* tokens[] = {"0", "1", "2", "0", "1", "2", "0", "1", "2-", "1|", "0*", "S",  "W", "2~",
                          "X", "C", "M", ".", "#", "1L", "0O", "2<", "1^", "0>", "2v", "1n", "Fe", "0m"};
  std::srand(4242);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> rows;
    for (int r = 0; r < 6; ++r) {
      std::string line;
      for (int c = 0; c < 6; ++c) {
        // Mostly plain candies, so that runs and squares are common.
        const int pick = std::rand() % 4 == 0 ? std::rand() % 28 : std::rand() % 3;
        line += std::string(c ? " " : "") + tokens[pick];
      }
      rows.push_back(line);
    }
    auto board = makeBoard(rows, 3);
    MatchEngine& e = *board->matchEngine;
    auto colours = board->of_get_color_matrix();
    const std::vector<CellPos> expected = eachSwapJudged(*board, colours);
    std::vector<CellPos> acting;
    e.of_get_acting_moves(acting);
    ASSERT_EQ(acting, expected) << "round " << round;
    std::vector<CellPos> hint = e.of_get_hint_move();
    if (expected.empty()) {
      EXPECT_TRUE(hint.empty()) << "round " << round;
    } else {
      std::vector<CellPos> first(expected.begin(), expected.begin() + 2);
      if (first[0] == first[1]) first.pop_back();
      EXPECT_EQ(hint, first) << "round " << round;
    }
    bool any = false;
    for (int r = 0; r < board->rows; ++r)
      for (int c = 0; c < board->columns; ++c) {
        const Cell* cell = board->cells[r][c];
        if (cell->no_match) colours[r][c] = -1;
      }
    for (int r = 0; r < board->rows; ++r)
      for (int c = 0; c < board->columns; ++c) {
        const Cell* cell = board->cells[r][c];
        any = any || (cell->is_goods() && cell->exit) || e.of_match(colours, r, c);
      }
    EXPECT_EQ(e.is_have_match(), any) << "round " << round;
  }
}

// The same agreement on boards of the sizes levels use and wider, where a
// row no longer fits in one step of eight cells, and with up to eight
// colours.
TEST_F(SwapJudgement, ActingMovesAgreeWithEachSwapOnEveryBoardSize) {
  struct Size {
    int rows, columns, colours;
  };
  const Size sizes[] = {{9, 9, 5}, {5, 8, 4}, {7, 13, 6}, {4, 17, 3}, {3, 33, 8}, {2, 64, 2}};
  const char* tokens[] = {"2-", "1|", "0*", "S", "W", "X", "C", "#", "1L", "0O", "2<", "1^", "0>", "2v", "1n", "Fe"};
  std::srand(777);
  for (const Size& size : sizes) {
    for (int round = 0; round < 40; ++round) {
      std::vector<std::string> rows;
      for (int r = 0; r < size.rows; ++r) {
        std::string line;
        for (int c = 0; c < size.columns; ++c) {
          const bool odd = std::rand() % 8 == 0;
          line += std::string(c ? " " : "") +
                  (odd ? tokens[std::rand() % 16] : std::to_string(std::rand() % size.colours));
        }
        rows.push_back(line);
      }
      auto board = makeBoard(rows, 8);
      MatchEngine& e = *board->matchEngine;
      auto colours = board->of_get_color_matrix();
      const std::vector<CellPos> expected = eachSwapJudged(*board, colours);
      std::vector<CellPos> acting;
      e.of_get_acting_moves(acting);
      ASSERT_EQ(acting, expected) << size.rows << " x " << size.columns << " round " << round;
    }
  }
}

}  // namespace
