// The clear step of one move: every special-with-special swap with the cells
// it hits and the records it leaves, the changes some pairs make to their
// cells, the ordinary swap and the tap, footcloth spread and the line waves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/LevelMap.h"
#include "support/BoardText.h"
#include "support/World.h"

using candytest::hitRows;
using candytest::makeBoard;

namespace {

using Rows = std::vector<std::string>;
using Positions = std::vector<CellPos>;

std::string at(CellPos p) { return "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ")"; }

// One record as a line: kind, origin, colour, then what else it carries.
std::string describe(const ToolNeeding& r) {
  // Kind, origin and colour are printed for every record, the rest only when it differs from its
  // empty value (0, a negative colour, an empty list). An expected line without "aims" therefore
  // also checks that the record has none. Lists appear as their size, which keeps the randomly
  // picked fish aims out of the comparison.
  std::string s = std::to_string(r.kind) + " " + at(r.origin) + " colour " + std::to_string(r.color);
  if (r.value != 0) s += " value " + std::to_string(r.value);
  if (r.fishColor >= 0) s += " fish " + std::to_string(r.fishColor);
  if (!r.aims.empty()) s += " aims " + std::to_string(r.aims.size());
  if (r.targetColor >= 0) s += " target " + std::to_string(r.targetColor);
  if (!r.colorCells.empty()) s += " cells " + std::to_string(r.colorCells.size());
  return s;
}

Rows records(const LevelMap& board) {
  Rows out;
  for (const ToolNeeding& r : board.needings) out.push_back(describe(r));
  return out;
}

// Walks from row 0 upward and left to right, so expected lists must keep that order: (2,2) before
// (2,3) or (3,2).
Positions flagged(const LevelMap& board) {
  Positions out;
  for (int r = 0; r < board.rows; ++r)
    for (int c = 0; c < board.columns; ++c)
      if (board.cells[r][c]->combined) out.push_back(CellPos(r, c));
  return out;
}

// A 5 x 5 board of colours (column + 2 * row) % 5, which holds no match:
//   row 4: 3 4 0 1 2
//   row 3: 1 2 3 4 0
//   row 2: 4 0 1 2 3
//   row 1: 2 3 4 0 1
//   row 0: 0 1 2 3 4
// with the given tokens put at the given cells.
std::unique_ptr<LevelMap> pairBoard(CellPos a, const std::string& ta, CellPos b, const std::string& tb) {
  // Runs from row 4 down because makeBoard takes the top row first, while row 0 is the bottom one.
  // Cell (2,2) gets (2 + 4) % 5 = 1 unless a token replaces it. If a and b are the same cell, tb
  // wins.
  Rows rows;
  for (int r = 4; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < 5; ++c) {
      std::string token = std::to_string((c + 2 * r) % 5);
      if (CellPos(r, c) == a) token = ta;
      if (CellPos(r, c) == b) token = tb;
      line += (c ? " " : "") + token;
    }
    rows.push_back(line);
  }
  return makeBoard(rows, 5);
}

class ComboClearTest : public candytest::WorldTest {};

// The centre of the 5 x 5 board, so that a 3 x 3 blast around it or around either neighbour still
// fits on the board.
const CellPos kFirst(2, 2);
const CellPos kRight(2, 3);
const CellPos kAbove(3, 2);

TEST_F(ComboClearTest, EverySpecialPair) {
  // Each colour stands once in every row of the plain board, five cells in all. The first token
  // keeps colour 1 and the token on the right colour 2 in most cases, so a colour-bomb record
  // normally lists 5 cells; 4 means that the partner itself was left out.
  struct Case {
    const char* what;
    ExchangeType type;
    std::string first, second;
    CellPos secondAt;
    int sameBombType;
    // Top row first, with every hit queued on a cell written side by side. In line + line, "13" at
    // (2,2) is the cell's own hit 1 followed by hit 3 from the row wave, which starts at (2,3) and
    // passes over it. The origin (2,3) keeps only its hit 1.
    Rows hits;
    Rows records;
    // Cells whose combined flag is set after the clear. This need not be both: a colour bomb with
    // a candy flags only the colour bomb, and two fish flag only the first.
    Positions flagged;
  } cases[] = {
      {"line + line", 2, "1-", "2|", kRight, 0,
       {". . . 3 .", ". . . 3 .", "3 3 13 1 3", ". . . 3 .", ". . . 3 ."},
       {"3 (2,3) colour 2"}, {kFirst, kRight}},
      {"bomb + bomb", 3, "1*", "2*", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."}, {}, {}},
      {"line + bomb, across", 4, "1-", "2*", kRight, 0,
       {". . . . .", ". . 4 4 4", ". . 4 4 4", ". . 4 4 4", ". . . . ."},
       {"7 (2,3) colour 1 value 1"}, {kFirst, kRight}},
      {"bomb + line, up", 4, "1*", "3|", kAbove, 0,
       {". 4 4 4 .", ". 4 4 4 .", ". 4 4 4 .", ". . . . .", ". . . . ."},
       {"8 (3,2) colour 3 value 1"}, {kFirst, kAbove}},
      {"colour + colour bomb", 5, "1", "S", kRight, 0,
       {". . . . .", ". . . . .", ". . . 1 .", ". . . . .", ". . . . ."},
       {"9 (2,3) colour 1 target 1 cells 5"}, {kRight}},
      {"colour bomb + colour", 5, "S", "2", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
       {"9 (2,2) colour 2 target 2 cells 5"}, {kFirst}},
      {"colour bomb + line", 6, "S", "2-", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
       {"10 (2,2) colour 2 target 2 cells 5"}, {kFirst}},
      {"line + colour bomb", 6, "1-", "S", kRight, 0,
       {". . . . .", ". . . . .", ". . . 1 .", ". . . . .", ". . . . ."},
       {"10 (2,3) colour 1 target 1 cells 5"}, {kRight}},
      {"colour bomb + bomb, bombs made", 7, "S", "2*", kRight, 3,
       {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
       {"11 (2,2) colour 2 target 2 cells 5"}, {kFirst}},
      {"colour bomb + bomb, second colour bomb", 7, "S", "2*", kRight, 1,
       {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
       {"11 (2,2) colour 2 target 2 cells 4"}, {kFirst}},
      {"colour bomb + colour bomb", 8, "S", "S", kRight, 0,
       {". . . . .", ". . . . .", ". . 9 9 .", ". . . . .", ". . . . ."}, {}, {kFirst, kRight}},
      {"colour bomb + fish", 9, "S", "2~", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
       {"17 (2,2) colour 2 target 2 cells 4"}, {kFirst}},
      {"line + fish", 10, "1-", "2~", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."},
       {"15 (2,3) colour 2 fish 2 aims 1", "5 (2,3) colour 2"}, {kFirst, kRight}},
      {"fish + bomb", 11, "1~", "2*", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."},
       {"14 (2,3) colour 1 fish 1 aims 1", "5 (2,3) colour 1"}, {kFirst, kRight}},
      {"fish + fish", 12, "1~", "2~", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 7 .", ". . . . .", ". . . . ."},
       {"4 (2,3) colour 0"}, {kFirst}},
      {"colour + wheel", 13, "1", "W", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."}, {}, {}},
      {"wheel + line", 14, "W", "2-", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."}, {}, {}},
      {"bomb + wheel", 15, "1*", "W", kAbove, 0,
       {". . . . .", ". . 1 . .", ". . 1 . .", ". . . . .", ". . . . ."}, {}, {}},
      {"colour bomb + wheel", 16, "S", "W", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."}, {}, {}},
      {"wheel + fish", 17, "W", "3~", kAbove, 0,
       {". . . . .", ". . 1 . .", ". . 1 . .", ". . . . .", ". . . . ."}, {}, {}},
      {"wheel + wheel", 18, "W", "W", kRight, 0,
       {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."}, {}, {}},
  };
  for (const Case& c : cases) {
    // A fresh board for each case, as a clear changes cells as well as queueing hits and records.
    auto board = pairBoard(kFirst, c.first, c.secondAt, c.second);
    // Has to be set before do_clear, which reads it for a colour bomb swapped with a bomb: variant
    // 1 lists 4 colour cells, variant 3 lists 5.
    board->sameBombType = c.sameBombType;
    const int count = board->matchEngine->do_clear(kFirst, c.secondAt, c.type);
    EXPECT_EQ(hitRows(*board), c.hits) << c.what;
    EXPECT_EQ(records(*board), c.records) << c.what;
    EXPECT_EQ(flagged(*board), c.flagged) << c.what;
    EXPECT_EQ(count, board->of_count_cells_to_clear()) << c.what;
    // A wheel swap leaves no record in either list at this stage; its outcome is kept in the wheel
    // cell's mode and direction, which WheelsPointAtTheirPartner checks.
    EXPECT_TRUE(board->wheelNeedings.empty()) << c.what;
    // The moved cells keep the order of the arguments, first cell before second.
    EXPECT_EQ(board->matchEngine->movedCells, (Positions{kFirst, c.secondAt})) << c.what;
  }
}

TEST_F(ComboClearTest, PairsChangeTheirCells) {
  // Bomb + bomb: both big bombs.
  auto bombs = pairBoard(kFirst, "1*", kRight, "2*");
  bombs->matchEngine->do_clear(kFirst, kRight, EXCHANGE_BOMB_BOMB);
  EXPECT_EQ(bombs->cells[2][2]->bomb_state, BOMB_STATE_BIG_ARMED);
  EXPECT_EQ(bombs->cells[2][3]->bomb_state, BOMB_STATE_BIG_ARMED);

  // Line + bomb: both lose their special.
  auto line_bomb = pairBoard(kFirst, "1-", kRight, "2*");
  line_bomb->matchEngine->do_clear(kFirst, kRight, EXCHANGE_LINE_BOMB);
  EXPECT_EQ(line_bomb->cells[2][2]->tool, TOOL_NONE);
  EXPECT_EQ(line_bomb->cells[2][3]->tool, TOOL_NONE);

  // Colour bomb + bomb of the plain variant: the bomb becomes a second,
  // ready colour bomb that the record's colour cells leave out.
  auto same_bomb = pairBoard(kFirst, "S", kRight, "2*");
  same_bomb->sameBombType = 1;
  same_bomb->matchEngine->do_clear(kFirst, kRight, EXCHANGE_SAME_BOMB);
  const Cell* second = same_bomb->cells[2][3];
  EXPECT_EQ(second->symbol, SYMBOL_COLORLESS);
  EXPECT_EQ(second->tool, TOOL_SAME);
  EXPECT_TRUE(second->ready);
  // Ready but not clearable: the new colour bomb waits for its own turn and must not be taken as
  // an ordinary target meanwhile.
  EXPECT_FALSE(second->clearable);
  ASSERT_EQ(same_bomb->needings.size(), 1u);
  // Colour 2 lies where (column + 2 * row) % 5 is 2: (0,2), (1,0), (2,3), (3,1) and (4,4). The
  // swapped bomb at (2,3) has lost its colour by the time the list is made, so four remain.
  EXPECT_EQ(same_bomb->needings[0].colorCells,
            (Positions{CellPos(0, 2), CellPos(1, 0), CellPos(3, 1), CellPos(4, 4)}));
  // With the bomb-making variants the bomb stays as it was.
  auto same_bomb2 = pairBoard(kFirst, "S", kRight, "2*");
  same_bomb2->sameBombType = 2;
  same_bomb2->matchEngine->do_clear(kFirst, kRight, EXCHANGE_SAME_BOMB);
  EXPECT_EQ(same_bomb2->cells[2][3]->tool, TOOL_BOMB);
  EXPECT_EQ(same_bomb2->cells[2][3]->symbol, 2);
}

// Row 0 is the last string, so the pair sits in the third one. Of the 12 squares, 2 are the pair
// and 3 cannot be cleared, which leaves 7. The plain stone at (0,0) counts among them.
TEST_F(ComboClearTest, TwoColourBombsListTheBoardColumnByColumn) {
  auto board = makeBoard({"1 2 F12", "2 Sw 3", "S S 4", "X 4 #"});
  board->matchEngine->do_clear(CellPos(1, 0), CellPos(1, 1), EXCHANGE_SAME_SAME);
  // This pair has a record of its own on the board rather than an entry in needings. The reference
  // is read only before the next do_clear, which overwrites what it refers to.
  const ToolNeeding& r = *board->sameSameRecord;
  EXPECT_EQ(r.kind, NEED_SAME_SAME);
  // The origin is the second argument of do_clear, and the first argument goes into second.
  // Swapping the arguments below therefore moves the origin to (1,0).
  EXPECT_EQ(r.origin, CellPos(1, 1));
  EXPECT_EQ(r.second, CellPos(1, 0));
  EXPECT_EQ(r.third, CellPos(1, 1));
  // Clearable: not the two, not the fruit, the hole or the wind cell.
  EXPECT_EQ(r.boardCells, (Positions{CellPos(0, 0), CellPos(2, 0), CellPos(3, 0), CellPos(0, 1), CellPos(3, 1),
                                     CellPos(1, 2), CellPos(2, 2)}));
  EXPECT_TRUE(board->needings.empty());
  // The next pair of colour bombs overwrites the record.
  board->matchEngine->do_clear(CellPos(1, 1), CellPos(1, 0), EXCHANGE_SAME_SAME);
  EXPECT_EQ(board->sameSameRecord->origin, CellPos(1, 0));
  // Still 7 and not 14: the cell list is replaced, not added to.
  EXPECT_EQ(board->sameSameRecord->boardCells.size(), 7u);
}

TEST_F(ComboClearTest, WheelsPointAtTheirPartner) {
  struct Case {
    ExchangeType type;
    std::string first, second;
    CellPos secondAt;
    CellPos wheel;
    // The mode follows the partner: 0 colour, 1 line, 2 colour bomb, 4 bomb, 5 fish, and 3 for
    // another wheel below. The direction is seen from the wheel: 1 right, 2 down, 3 left, 4 up. A
    // wheel at (2,3) with its partner at (2,2) thus gets 3.
    int mode, dir;
  } cases[] = {
      {13, "1", "W", kRight, kRight, 0, 3},   {13, "W", "2", kRight, kFirst, 0, 1},
      {14, "W", "3-", kAbove, kFirst, 1, 4},  {15, "1*", "W", kAbove, kAbove, 4, 2},
      {16, "S", "W", kRight, kRight, 2, 3},   {17, "W", "2~", kRight, kFirst, 5, 1},
  };
  for (const Case& c : cases) {
    auto board = pairBoard(kFirst, c.first, c.secondAt, c.second);
    board->matchEngine->do_clear(kFirst, c.secondAt, c.type);
    const Cell* wheel = board->cells[c.wheel.row][c.wheel.column];
    EXPECT_EQ(wheel->wheel_mode, c.mode) << c.type;
    EXPECT_EQ(wheel->wheel_dir, c.dir) << c.type;
  }
  // Two wheels point at each other: across 1 and 3, upright 4 and 2.
  auto across = pairBoard(kFirst, "W", kRight, "W");
  across->matchEngine->do_clear(kFirst, kRight, EXCHANGE_WHEEL_WHEEL);
  EXPECT_EQ(across->cells[2][2]->wheel_dir, 1);
  EXPECT_EQ(across->cells[2][3]->wheel_dir, 3);
  EXPECT_EQ(across->cells[2][2]->wheel_mode, 3);
  EXPECT_EQ(across->cells[2][3]->wheel_mode, 3);
  auto upright = pairBoard(kFirst, "W", kAbove, "W");
  upright->matchEngine->do_clear(kFirst, kAbove, EXCHANGE_WHEEL_WHEEL);
  EXPECT_EQ(upright->cells[2][2]->wheel_dir, 4);
  EXPECT_EQ(upright->cells[3][2]->wheel_dir, 2);
}

TEST_F(ComboClearTest, OrdinarySwapAndTap) {
  // A tap on a line queues only hit 1 on it.
  auto tap = pairBoard(kFirst, "1-", kRight, "2");
  // The same cell given twice is a tap. The line's wave is not fired here, so one cell is hit and
  // no record is made.
  EXPECT_EQ(tap->matchEngine->do_clear(kFirst, kFirst, EXCHANGE_NORMAL), 1);
  EXPECT_EQ(hitRows(*tap), (Rows{". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."}));
  EXPECT_TRUE(tap->needings.empty());

  // A moved line that matches nothing still fires; the partner with
  // footcloth gives it the spread flag.
  auto lone = pairBoard(kFirst, "1-", kRight, "2c");
  EXPECT_EQ(lone->matchEngine->do_clear(kFirst, kRight, EXCHANGE_NORMAL), 1);
  EXPECT_EQ(lone->pendingHits[2][2].hits, std::vector<HitType>{HIT_CLEAR});
  EXPECT_TRUE(lone->pendingHits[2][2].spread_footcloth);
  // The flag goes to the cell that fires, not to the partner that brought the footcloth.
  EXPECT_FALSE(lone->pendingHits[2][3].spread_footcloth);

  // A match: the moved special is hit once, by the match.
  auto match = makeBoard({"0 1 2 3", "4 0 1 2", "3 3 4- 0", "1 2 3 4"}, 5);
  EXPECT_EQ(match->matchEngine->do_clear(CellPos(1, 2), CellPos(1, 2), EXCHANGE_NORMAL), 1);  // tap first
  match->cells[1][2]->symbol = 3;  // now 3 3 3- in row 1
  // The new move drops the hit queued by the tap, or (1,2) would show two hits. Cell (0,2) is
  // colour 3 as well, but column 2 holds only two in a row there, so just the three cells of row 1
  // count.
  EXPECT_EQ(match->matchEngine->do_clear(CellPos(1, 2), CellPos(0, 2), EXCHANGE_NORMAL), 3);
  EXPECT_EQ(hitRows(*match), (Rows{". . . .", ". . . .", "1 1 1 .", ". . . ."}));
}

TEST_F(ComboClearTest, RefusedAndOddMoves) {
  auto board = pairBoard(kFirst, "1-", kRight, "2-");
  // Leftovers of an earlier move, planted to tell two kinds of refusal apart: an early return
  // leaves the record, the hit and the ready flag alone, while the start of a new move wipes all
  // three.
  board->needings.push_back(ToolNeeding(NEED_BOMB));
  board->pendingHits[0][0].hits = {HIT_CLEAR};
  board->cells[0][0]->ready = true;

  // Nothing, or a cell off the board: nothing changes.
  EXPECT_EQ(board->matchEngine->do_clear(kFirst, kRight, EXCHANGE_NONE), 0);
  EXPECT_EQ(board->matchEngine->do_clear(kFirst, CellPos(2, 5), EXCHANGE_LINE_LINE), 0);
  EXPECT_EQ(board->matchEngine->do_clear(CellPos(-1, -1), kRight, EXCHANGE_LINE_LINE), 0);
  EXPECT_EQ(board->needings.size(), 1u);
  EXPECT_EQ(board->pendingHits[0][0].hits.size(), 1u);
  EXPECT_TRUE(board->matchEngine->movedCells.empty());

  // An unknown code still starts a new move, then does nothing.
  EXPECT_EQ(board->matchEngine->do_clear(kFirst, kRight, 19), 0);
  EXPECT_TRUE(board->needings.empty());
  EXPECT_TRUE(board->pendingHits[0][0].hits.empty());
  EXPECT_FALSE(board->cells[0][0]->ready);
  EXPECT_EQ(board->matchEngine->movedCells.size(), 2u);
  EXPECT_EQ(board->matchEngine->do_clear(kFirst, kRight, -4), 0);

  // Handlers called alone refuse cells off the board.
  EXPECT_EQ(board->matchEngine->do_clear_line_line(kFirst, CellPos(9, 9)), 0);
  EXPECT_EQ(board->matchEngine->do_clear_wheel_pub(CellPos(-1, 0), kFirst, EXCHANGE_WHEEL_LINE), 0);
  EXPECT_EQ(board->matchEngine->do_tool_line_row(CellPos(5, 0), true), 0);
  EXPECT_EQ(board->matchEngine->do_tool_line_col(CellPos(0, -1), true), 0);
}

TEST_F(ComboClearTest, CombinationOnFootclothSpreadsToEveryHitCell) {
  auto board = pairBoard(kFirst, "1-", kRight, "2|c");
  board->matchEngine->do_clear(kFirst, kRight, EXCHANGE_LINE_LINE);
  // The first cell began without footcloth and gains it from its partner, so it does not matter
  // which of the two brings it.
  EXPECT_EQ(board->cells[2][2]->footcloth, 1);
  EXPECT_EQ(board->cells[2][3]->footcloth, 1);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(board->pendingHits[r][c].spread_footcloth, !board->pendingHits[r][c].hits.empty()) << r << c;

  // Without footcloth on either cell nothing spreads.
  auto bare = pairBoard(kFirst, "1-", kRight, "2|");
  bare->cells[0][3]->footcloth = 1;  // on the wave's path, below the second cell
  bare->matchEngine->do_clear(kFirst, kRight, EXCHANGE_LINE_LINE);
  EXPECT_EQ(bare->cells[2][2]->footcloth, 0);
  // The row wave hits (2,0) too, but met no footcloth on its way there.
  EXPECT_FALSE(bare->pendingHits[2][0].spread_footcloth);
  EXPECT_TRUE(bare->pendingHits[0][3].spread_footcloth);  // the wave's own run
}

TEST_F(ComboClearTest, LineWaveSpreadsFootclothOutwardAndSetsDelays) {
  // Origin at column 4 of a 9-wide row; footcloth at columns 2 and 6.
  auto board = makeBoard({"0 1 2 3 4 0 1 2 3", "1 2 3 4 0 1 2 3 4", "2 3 4 0 1 2 3 4 0",
                          "3 4 0c 1 2 3 4c 0 1"}, 5);
  // With false the origin is not hit itself. The two halves of the wave run separately, and each
  // starts to spread only at the first footcloth it meets, so columns 3 and 5, next to the origin,
  // stay without the flag.
  ASSERT_EQ(board->matchEngine->do_tool_line_row(CellPos(0, 4), false), 1);
  std::string spread;
  for (int c = 0; c < 9; ++c) spread += board->pendingHits[0][c].spread_footcloth ? 'F' : '.';
  EXPECT_EQ(spread, "FFF...FFF");
  EXPECT_TRUE(board->pendingHits[0][4].hits.empty());
  EXPECT_EQ(hitRows(*board)[3], "3 3 3 3 . 3 3 3 3");
  // Waves travel at 0.03 s a cell after the first 0.1 s.
  EXPECT_NEAR(board->pendingHits[0][8].delay, 0.02f, 1e-5);
  EXPECT_NEAR(board->pendingHits[0][0].delay, 0.02f, 1e-5);
  EXPECT_NEAR(board->pendingHits[0][5].delay, 0.0f, 1e-6);

  // The origin's own footcloth starts nothing; hit self hits it.
  board->cells[0][2]->footcloth = 0;
  board->cells[0][6]->footcloth = 0;
  board->cells[0][4]->footcloth = 1;
  // The waves are called directly, without the new-move reset that do_clear makes, so the effects
  // of the row wave are emptied by hand before the column wave is checked.
  for (auto& row : board->pendingHits)
    for (CellEffect& e : row) e.of_reset();
  board->matchEngine->do_tool_line_col(CellPos(0, 4), true);
  EXPECT_EQ(board->pendingHits[0][4].hits, std::vector<HitType>{HIT_LINE});
  EXPECT_FALSE(board->pendingHits[0][4].spread_footcloth);
  EXPECT_FALSE(board->pendingHits[3][4].spread_footcloth);
  EXPECT_EQ(hitRows(*board), (Rows{". . . . 3 . . . .", ". . . . 3 . . . .", ". . . . 3 . . . .",
                                   ". . . . 3 . . . ."}));
}

TEST_F(ComboClearTest, WaveHitsSquaresThatAreNotPlayable) {
  auto board = makeBoard({"0 1 2", "1 2 3", "# # 4", "2 3 4"});
  board->matchEngine->do_tool_line_row(CellPos(1, 2), true);
  // Index 2 from the top is row 1 of this four-row board. The two holes get hit 3 like the candy,
  // so whoever handles the queued hits must expect them on squares that hold nothing.
  EXPECT_EQ(hitRows(*board)[2], "3 3 3");
}

}  // namespace
