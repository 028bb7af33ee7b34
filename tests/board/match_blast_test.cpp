// Obstacle blasts around cleared cells, booster hits on one cell, and the
// hint with its order of preference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoardText.h"
#include "support/World.h"

using candytest::hitRows;
using candytest::makeBoard;
using Hits = std::vector<HitType>;
using Rows = std::vector<std::string>;

namespace {

class Blasts : public candytest::WorldTest {};

// The token picks the stone variant and with it the outcome: X@0 is struck by a run of colour 0
// while X@2 is passed over, X60 is struck with one layer but not with two, and X20x3 gets a hit of
// kind 2 instead of 1.
TEST_F(Blasts, EachObstacleKindNextToAMatchOfColourZero) {
  struct Case {
    const char* obstacle;
    Hits hits;
  };
  const Case cases[] = {
      {"X", {1}},       {"X@0", {1}},   {"X@2", {}},     {"X1", {1}},    {"X10x2", {1}}, {"X20x3", {2}},
      {"X30", {1}},     {"X40", {}},    {"X50", {1}},    {"X60x2", {}},  {"X60", {1}},   {"X70x2", {1}},
      {"X80", {}},      {"X90", {1}},   {"X100", {1}},   {"Xx0", {}},    {"M", {1}},     {"M1", {}},
      {"M2", {1}},      {"M3", {}},     {"M4x2", {1}},   {"M4@0", {1}},  {"M4@2", {}},   {"C", {1}},
      {"Cx2", {1}},     {"1O", {1}},    {"1OO", {1}},    {"1L", {}},     {".O", {1}},    {"#", {}},
  };
  for (const Case& k : cases) {
    //  row 1:  # k #     the obstacle sits on the middle cell of the match
    //  row 0:  0 0 0
    auto board = makeBoard({"# # #", "# # #", std::string("# ") + k.obstacle + " #", "0 0 0"});
    board->matchEngine->do_match(true);
    EXPECT_EQ(board->pendingHits[1][1].hits, k.hits) << k.obstacle;
  }
}

// M4 without a colour mark starts with bottle_color -1. The plain 2 at (0,1) below it sets the
// colour to 2; with 2- in the same place the bottle keeps -1 and gets no hit.
TEST_F(Blasts, AnEmptyBottleTakesTheMatchColourButNotASpecialsBlast) {
  auto board = makeBoard({"# # #", "# # #", "# M4x2 #", "2 2 2"});
  board->matchEngine->do_match(true);
  EXPECT_EQ(board->cells[1][1]->bottle_color, 2);

  auto special = makeBoard({"# # #", "# # #", "# M4x2 #", "2 2- 2"});
  special->matchEngine->do_match(true);
  EXPECT_TRUE(special->pendingHits[1][1].hits.empty());
  EXPECT_EQ(special->cells[1][1]->bottle_color, -1);
}

TEST_F(Blasts, WhichHitKindsBreakWhat) {
  // The source candy in the middle of the bottom row carries one hit; above
  // it a stone, right of it chocolate, left of it an oiled candy.
  struct Case {
    const char* source;
    Hits hits;
    bool stone, chocolate, oil;
  };
  const Case cases[] = {
      {"3", {HIT_CLEAR}, true, true, true},      {"3", {HIT_SAME}, true, true, true},
      {"3", {HIT_LINE}, false, true, true},      {"3", {HIT_BOMB}, false, true, true},
      {"3", {HIT_FISH}, false, false, false},    {"3", {HIT_FISH_SECOND}, false, false, false},
      {"3", {HIT_SAME_SAME}, false, false, false},
      // A lock takes the first hit: an ordinary or bomb hit on it still
      // breaks chocolate and oil.
      {"3L", {HIT_CLEAR}, false, true, true},    {"3L", {HIT_BOMB}, false, true, true},
      {"3L", {HIT_LINE}, false, false, false},   {"3L", {HIT_LINE, HIT_CLEAR}, true, true, true},
      // Empty squares and squares under wind do not blast.
      {".", {HIT_CLEAR}, false, false, false},   {"3w", {HIT_CLEAR}, false, false, false},
  };
  for (const Case& k : cases) {
    auto board = makeBoard({"# # #", "# # #", "# X #", std::string("1O ") + k.source + " C"});
    // Hits are queued by hand, so do_exp_around_all runs without any match. The length of the list
    // matters for 3L: HIT_LINE alone is used up by the lock, while with {HIT_LINE, HIT_CLEAR} the
    // lock takes the first and the second blasts all three neighbours.
    board->pendingHits[0][1].hits = k.hits;
    board->matchEngine->do_exp_around_all();
    const std::string name = std::string(k.source) + " hit " + std::to_string(k.hits.back());
    EXPECT_EQ(!board->pendingHits[1][1].hits.empty(), k.stone) << name;
    EXPECT_EQ(!board->pendingHits[0][2].hits.empty(), k.chocolate) << name;
    EXPECT_EQ(!board->pendingHits[0][0].hits.empty(), k.oil) << name;
  }
}

// An oiled candy gets one hit even when two cleared squares touch it, unlike chocolate, which
// collects one from each. Here (1,1) lies beside (1,0), cleared by the column, and (0,1), cleared
// by the row.
TEST_F(Blasts, OilTakesOneBlastAndNoneWhenMatchedItself) {
  //  row 2:  0  # #
  //  row 1:  0  1O #     the oiled candy touches two cleared cells
  //  row 0:  0  0  0
  auto board = makeBoard({"# # #", "0 # #", "0 1O #", "0 0 0"});
  board->matchEngine->do_match(true);
  EXPECT_EQ(board->pendingHits[1][1].hits, Hits{1});

  auto matched = makeBoard({"# # #", "# # #", "# # #", "0O 0 0"});
  matched->matchEngine->do_match(true);
  EXPECT_EQ(matched->pendingHits[0][0].hits, Hits{1});
}

// The parts of the 2 x 2 stone pass their hits to the anchor at (1,0). The run on row 0 touches
// (1,0) and (1,1), so the anchor collects two hits, written 11, while (1,1) itself shows none. The
// upper parts touch no cleared square.
TEST_F(Blasts, BigStonePartsPassTheirHitsToTheAnchor) {
  auto board = makeBoard({"# # #", "X100 X100 #", "X100 X100 #", "0 0 0"});
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c <= 1; ++c) {
      Cell* cell = board->cells[r][c];
      cell->bigstone_type = 1;
      cell->bigstone_row = 1;
      cell->bigstone_col = 0;
      cell->bigstone_anchor = (r == 1 && c == 0) ? 1 : 0;
    }
  board->matchEngine->do_match(true);
  EXPECT_EQ(hitRows(*board), (Rows{". . .", ". . .", "11 . .", "1 1 1"}));

  // An anchor position off the board takes nothing.
  board->matchEngine->of_reset_all_marks();
  // Row 9 does not exist on this four-row board, so the hit passed on by (1,1) is dropped and the
  // anchor keeps the one from (0,0). Without the reset before it, the two hits of the earlier pass
  // would still be in the list.
  board->cells[1][1]->bigstone_row = 9;
  board->matchEngine->do_match(true);
  EXPECT_EQ(board->pendingHits[1][0].hits, Hits{1});
}

TEST_F(Blasts, TheSmallestNonZeroDelayOfTheSourcesWins) {
  //  row 1:  3 C 4      chocolate in the middle, three cleared neighbours
  //  row 0:  # 5 #
  auto board = makeBoard({"# # #", "# # #", "3 C 4", "# 5 #"});
  auto& hits = board->pendingHits;
  hits[1][0].hits = {1};
  hits[1][0].delay = 0.3f;
  hits[1][2].hits = {1};
  hits[1][2].delay = 0.2f;
  hits[0][1].hits = {1};
  // A delay of 0 counts as not set: from 0.3, 0.2 and 0 the chocolate gets 0.2, where a plain
  // minimum would give 0.
  hits[0][1].delay = 0.0f;
  board->matchEngine->do_exp_around_all();
  EXPECT_EQ(hits[1][1].hits, (Hits{1, 1, 1}));
  EXPECT_FLOAT_EQ(hits[1][1].delay, 0.2f);
}

// Of the four neighbours of (1,1) the three moving stones are hit and the chocolate at (1,2) is
// not. M1 is struck here although a match beside it leaves it alone. The result 1 is not the
// number of stones hit.
TEST_F(Blasts, CakeNeighbourHitsMovingStones) {
  auto board = makeBoard({"# # #", "# M1 #", "M X10 Cx2", "# M4x2 #"});
  CellEffect source;
  source.delay = 0.4f;
  EXPECT_EQ(board->matchEngine->do_exp_around_cake(1, 1, source), 1);
  EXPECT_EQ(hitRows(*board), (Rows{". . .", ". 1 .", "1 . .", ". 1 ."}));
  EXPECT_FLOAT_EQ(board->pendingHits[2][1].delay, 0.4f);
  EXPECT_EQ(board->matchEngine->do_exp_around_move_stone(-1, 0, source), 0);
}

// A plain F is struck only with the flags set, and X20x3 takes kind 2 with them and kind 1
// without. The cases set both flags together, so they do not tell the effect of one from the
// other. Wind and holes keep a hit away even with both set.
TEST_F(Blasts, BoosterHitsOnOneCell) {
  struct Case {
    const char* token;
    bool cake, force;
    Hits hits;
  };
  const Case cases[] = {
      {"F", true, true, {1}},        {"F", false, false, {}},     {"Fm", false, false, {1}},
      {"X20x3", true, true, {2}},    {"X20x3", false, false, {1}}, {"X10x2", true, true, {1}},
      {"3", false, false, {1}},      {"3w", true, true, {}},       {"#", true, true, {}},
      {".", false, false, {1}},
  };
  for (const Case& k : cases) {
    auto board = makeBoard({"# # #", "# # #", "# # #", std::string(k.token) + " # #"});
    board->matchEngine->do_clear_cell_by_magic(0, 0, k.cake, k.force);
    EXPECT_EQ(board->pendingHits[0][0].hits, k.hits) << k.token;
  }
  auto board = makeBoard({"# # #", "# # #", "# # #", "3 # #"});
  board->matchEngine->do_clear_cell_by_magic(-1, 0, true, true);
  board->matchEngine->do_clear_cell_by_magic(0, 3, true, true);
  EXPECT_EQ(hitRows(*board).back(), ". . .");
}

class Hint : public candytest::WorldTest {};

TEST_F(Hint, HelpPointsComeFirstWhateverTheBoardHolds) {
  auto board = makeBoard({"# # #", "2 3 3", "1 0 0", "0 2 1"});
  board->helpOn = true;
  // Both squares hold a 3, so swapping them would match nothing: the points are returned as given,
  // not tested as a move.
  board->helpPoints = {{2, 1}, {2, 2}};
  EXPECT_EQ(board->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{2, 1}, {2, 2}}));

  board->helpOn = false;
  board->helpingBooster = "hammer";
  // A single booster point comes back twice, as a pair, while three points come back unchanged.
  board->helpingBoosterPoints = {{3, 0}};
  EXPECT_EQ(board->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{3, 0}, {3, 0}}));
  board->helpingBoosterPoints = {{3, 0}, {3, 1}, {3, 2}};
  EXPECT_EQ(board->matchEngine->of_get_hint_move(), board->helpingBoosterPoints);

  // Without points the board's own first move is shown.
  board->helpingBoosterPoints.clear();
  board->helpPoints.clear();
  // helpOn is set but has no points, and the booster is still named but has none either, so the
  // search of the board takes over and moves the 0 at (0,0) up to complete row 1.
  board->helpOn = true;
  EXPECT_EQ(board->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{0, 0}, {1, 0}}));
}

TEST_F(Hint, RightSwapThenUpwardSwapThenTap) {
  //  row 2:  2 0 3      (0,0) to the right puts its 0 under two more;
  //  row 1:  1 0 0      upwards it completes row 1
  //  row 0:  0 2 1
  auto both = makeBoard({"# # #", "2 0 3", "1 0 0", "0 2 1"});
  EXPECT_EQ(both->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{0, 0}, {0, 1}}));
  auto up = makeBoard({"# # #", "2 3 3", "1 0 0", "0 2 1"});
  EXPECT_EQ(up->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{0, 0}, {1, 0}}));

  // Walls and immovable cells are not offered.
  auto walled = makeBoard({"# # #", "2 3 3", "1v 0 0", "0^ 2 1"});
  // The wall is marked on both squares that share the edge, v on the upper and ^ on the lower. It
  // closes the swap that the same board offered above.
  EXPECT_TRUE(walled->matchEngine->of_get_hint_move().empty());

  // A list with one position means a tap. The line candy stands among holes, so it has nothing to
  // swap with, and a lock takes the tap away too.
  auto tap = makeBoard({"# # #", "# # #", "# 1- #", "# # #"});
  EXPECT_EQ(tap->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{1, 1}}));
  auto lockedTap = makeBoard({"# # #", "# # #", "# 1-L #", "# # #"});
  EXPECT_TRUE(lockedTap->matchEngine->of_get_hint_move().empty());
}

TEST_F(Hint, NoMoveGivesAnEmptyList) {
  std::vector<std::string> rows;
  for (int k = 0; k < 9; ++k) {
    std::string row;
    // Colours step by 2 along a row and by 1 from row to row, modulo 6: 0 2 4 0 2 4, then 1 3 5 1
    // 3 5. Neighbours differ, and no single swap brings three together.
    for (int c = 0; c < 9; ++c) row += std::string(c ? " " : "") + std::to_string((k + 2 * c) % 6);
    rows.push_back(row);
  }
  auto board = makeBoard(rows);
  EXPECT_TRUE(board->matchEngine->of_get_hint_move().empty());
  // One colour bomb anywhere gives a move: the swap from below it comes
  // first.
  board->cells[4][4]->symbol = SYMBOL_COLORLESS;
  board->cells[4][4]->tool = TOOL_SAME;
  // (4,3) could also swap right into the bomb, but the search goes row by row from the bottom, so
  // (3,4) is met first.
  EXPECT_EQ(board->matchEngine->of_get_hint_move(), (std::vector<CellPos>{{3, 4}, {4, 4}}));
}

}  // namespace
