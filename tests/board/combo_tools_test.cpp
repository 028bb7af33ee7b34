// Carrying out each kind of needing record on a small board: the cells it
// hits, the specials the colour-bomb family makes, fish follow-ups,
// footcloth carried from the origin and the obstacle blasts that follow.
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

// 5 x 5 without a match, colours (column + 2 * row) % 5:
//   row 4: 3 4 0 1 2
//   row 3: 1 2 3 4 0
//   row 2: 4 0 1 2 3
//   row 1: 2 3 4 0 1
//   row 0: 0 1 2 3 4
std::unique_ptr<LevelMap> plainBoard() {
  // The strings run from the top row down, so the first is row 4 and cell (0,0) is the first token
  // of the last; the expected hit grids read the same way. Neighbours differ by 1 along a row and
  // by 2 up a column, modulo 5, so no two touching cells share a colour.
  return makeBoard({"3 4 0 1 2", "1 2 3 4 0", "4 0 1 2 3", "2 3 4 0 1", "0 1 2 3 4"}, 5);
}

// Fills in just the kind and origin; a test that needs aims, a target colour, a value or a spared
// origin sets them on the returned record.
ToolNeeding record(ToolNeedType kind, CellPos origin) {
  ToolNeeding r(kind);
  r.origin = origin;
  return r;
}

class ComboToolsTest : public candytest::WorldTest {};

// Each record runs on a fresh plain board, so its grid shows that record's hits alone, with areas
// cut off at the board's edge.
TEST_F(ComboToolsTest, HitsOfEachKind) {
  // In the grids a digit is the hit waiting on a cell and a dot means none: lines leave 3, blasts
  // 4, fish 6.
  struct Case {
    const char* what;
    ToolNeeding rec;
    Rows hits;
  };
  ToolNeeding spare = record(NEED_LINE_ROW, CellPos(2, 2));
  // A line normally hits its own origin too; with this set, (2,2) stays a dot while the other four
  // cells of the row still get their 3.
  spare.spareOrigin = 1;
  ToolNeeding fish = record(NEED_FISH, CellPos(2, 2));
  // (7,7) lies outside the 5 x 5 board and must be dropped without touching memory past the grid,
  // so two hits are expected from three aims.
  fish.aims = {CellPos(0, 0), CellPos(4, 4), CellPos(7, 7)};
  ToolNeeding fish16 = record(NEED_FISH_PLAIN, CellPos(2, 2));
  fish16.aims = {CellPos(3, 1)};
  // The band is the origin's row and one on either side. From row 4 that is rows 3 to 5, cut to 3
  // and 4, and the origin's own column is left out in both.
  ToolNeeding rows7 = record(NEED_BOMB_LINE_ROW, CellPos(4, 2));
  // The same turned round: columns -1 to 1 are cut to 0 and 1, and the origin's row 2 stays unhit.
  ToolNeeding cols8 = record(NEED_BOMB_LINE_COL, CellPos(2, 0));
  // Bombs leave their origin out, unlike a plain line. The big bomb reaches two cells each way:
  // from (1,1) it covers rows and columns -1 to 3, cut to 0 to 3, which makes 16 cells less the
  // origin, so 15 hits.
  const Case cases[] = {
      {"row line", record(NEED_LINE_ROW, CellPos(2, 2)),
       {". . . . .", ". . . . .", "3 3 3 3 3", ". . . . .", ". . . . ."}},
      {"row line, spare origin", spare, {". . . . .", ". . . . .", "3 3 . 3 3", ". . . . .", ". . . . ."}},
      {"column line", record(NEED_LINE_COL, CellPos(2, 2)),
       {". . 3 . .", ". . 3 . .", ". . 3 . .", ". . 3 . .", ". . 3 . ."}},
      {"line + line: only its effect is played", record(NEED_LINE_LINE, CellPos(2, 2)),
       {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}},
      {"bomb in a corner", record(NEED_BOMB, CellPos(0, 0)),
       {". . . . .", ". . . . .", ". . . . .", "4 4 . . .", ". 4 . . ."}},
      {"bomb", record(NEED_BOMB, CellPos(2, 2)),
       {". . . . .", ". 4 4 4 .", ". 4 . 4 .", ". 4 4 4 .", ". . . . ."}},
      {"small blast", record(NEED_BOMB_LITTLE, CellPos(2, 2)),
       {". . . . .", ". . 4 . .", ". 4 . 4 .", ". . 4 . .", ". . . . ."}},
      {"small blast on the edge", record(NEED_BOMB_LITTLE, CellPos(0, 4)),
       {". . . . .", ". . . . .", ". . . . .", ". . . . 4", ". . . 4 ."}},
      {"big bomb", record(NEED_BOMB_BIG, CellPos(2, 2)),
       {"4 4 4 4 4", "4 4 4 4 4", "4 4 . 4 4", "4 4 4 4 4", "4 4 4 4 4"}},
      {"big bomb near a corner", record(NEED_BOMB_BIG, CellPos(1, 1)),
       {". . . . .", "4 4 4 4 .", "4 4 4 4 .", "4 . 4 4 .", "4 4 4 4 ."}},
      {"three rows on the top row", rows7, {"3 3 . 3 3", "3 3 . 3 3", ". . . . .", ". . . . .", ". . . . ."}},
      {"three columns at the left edge", cols8,
       {"3 3 . . .", "3 3 . . .", ". . . . .", "3 3 . . .", "3 3 . . ."}},
      {"colour bomb + colour bomb: the controller's", record(NEED_SAME_SAME, CellPos(2, 2)),
       {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}},
      {"fish", fish, {". . . . 6", ". . . . .", ". . . . .", ". . . . .", "6 . . . ."}},
      {"fish of kind 16", fish16, {". . . . .", ". 6 . . .", ". . . . .", ". . . . .", ". . . . ."}},
      {"wheel: the controller's", record(NEED_WHEEL_BOMB, CellPos(2, 2)),
       {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}},
  };
  for (const Case& c : cases) {
    auto board = plainBoard();
    // The table is const while carrying out a record may change it, as the colour bomb does when
    // it rebuilds its cell list, so each case works on a copy.
    ToolNeeding rec = c.rec;
    // The result is 1 even for kinds that queue no hit here, such as line + line or the wheel, so
    // it can't be used to tell whether a cell was hit.
    EXPECT_EQ(board->matchEngine->do_need_tool_clearing(rec), 1) << c.what;
    EXPECT_EQ(hitRows(*board), c.hits) << c.what;
  }
}

// The empty record is the case where the clearing call returns 0, yet the ending call still
// returns 1 for it.
TEST_F(ComboToolsTest, KindNoneDoesNothing) {
  auto board = plainBoard();
  ToolNeeding none = record(NEED_NONE, CellPos(2, 2));
  EXPECT_EQ(board->matchEngine->do_need_tool_clearing(none), 0);
  EXPECT_EQ(board->of_count_cells_to_clear(), 0);
  EXPECT_EQ(board->matchEngine->do_need_tool_ending(none), 1);
}

// The operations are called directly, past the choice by kind, to show that each checks the kind
// itself and leaves the board alone on a mismatch.
TEST_F(ComboToolsTest, ToolOperationsIgnoreOtherKinds) {
  auto board = plainBoard();
  ToolNeeding line = record(NEED_LINE_ROW, CellPos(2, 2));
  EXPECT_EQ(board->matchEngine->do_tool_same(line), 0);
  EXPECT_EQ(board->matchEngine->do_tool_fish(line), 0);
  EXPECT_EQ(board->matchEngine->do_tool_bomb_line(line), 0);
  EXPECT_EQ(board->of_count_cells_to_clear(), 0);
}

TEST_F(ComboToolsTest, BombLineFiresBothWaysInTwoSteps) {
  // As the board controller runs it: value 1 turns into the other kind with
  // value 2 and runs once more in the next step.
  auto board = plainBoard();
  // Placed in the middle so that neither band is cut: the first step hits rows 1 to 3 without
  // column 2, the second columns 1 to 3 without row 2.
  ToolNeeding rec = record(NEED_BOMB_LINE_ROW, CellPos(2, 2));
  rec.value = 1;
  board->matchEngine->do_need_tool_clearing(rec);
  EXPECT_EQ(hitRows(*board), (Rows{". . . . .", "3 3 . 3 3", "3 3 . 3 3", "3 3 . 3 3", ". . . . ."}));
  // Hits pile up in the pending grid until reset. Without this the second grid would still hold
  // the first step's hits, for instance at (2,1), which the column step must leave alone.
  for (auto& row : board->pendingHits)
    for (CellEffect& e : row) e.of_reset();
  rec.kind = NEED_BOMB_LINE_COL;
  rec.value = 2;
  board->matchEngine->do_need_tool_clearing(rec);
  EXPECT_EQ(hitRows(*board), (Rows{". 3 3 3 .", ". 3 3 3 .", ". . . . .", ". 3 3 3 .", ". 3 3 3 ."}));
}

TEST_F(ComboToolsTest, BlastsFollowTheRecord) {
  // The bomb's hit 4 on (0,1) breaks the chocolate next to it; a stone next
  // to a blast is not broken.
  auto board = makeBoard({"1 2 3 4", "2 X 4 3", "3 4 0 1", "0 1 C 3"});
  // The bomb reaches (0,1), (1,0) and (1,1). The chocolate at (0,2) touches (0,1) and gets hit 1
  // within the same call, while the stone at (2,1) touches (1,1) and gets nothing.
  ToolNeeding bomb = record(NEED_BOMB, CellPos(0, 0));
  board->matchEngine->do_need_tool_clearing(bomb);
  EXPECT_EQ(hitRows(*board), (Rows{". . . .", ". . . .", "4 4 . .", ". 4 1 ."}));
}

TEST_F(ComboToolsTest, ColourBombHitsEveryCellOfItsColourAnew) {
  // Seven cells have colour 2. The two given a hit below, (3,2) and the double-locked (2,0), are
  // skipped, which leaves five.
  auto board = makeBoard({"2 1 2 0", "2LL 0 1 2", "S 2O 0 1", "0 2m 1 2"});
  ToolNeeding rec = record(NEED_SAME, CellPos(1, 0));
  rec.targetColor = 2;
  rec.colorCells = {CellPos(3, 3)};  // stale: the list is made anew
  board->pendingHits[3][2].hits = {HIT_CLEAR};  // already spent: skipped
  board->pendingHits[2][0].hits = {HIT_CLEAR};  // one of two locks: skipped
  EXPECT_EQ(board->matchEngine->do_need_tool_clearing(rec), 1);
  // The order matters as well as the cells: the list is built from row 0 upwards and from left to
  // right within a row.
  const Positions expected = {CellPos(0, 1), CellPos(0, 3), CellPos(1, 1), CellPos(2, 3), CellPos(3, 0)};
  EXPECT_EQ(rec.colorCells, expected);
  for (const CellPos& p : expected) {
    EXPECT_EQ(board->pendingHits[p.row][p.column].hits, std::vector<HitType>{HIT_SAME});
    EXPECT_EQ(board->pendingHits[p.row][p.column].hit_colors, std::vector<int32_t>{2});
  }
  EXPECT_EQ(board->pendingHits[3][2].hits.size(), 1u);

  // The colour aligned with a hit that came before it.
  board->pendingHits[2][0].hits = {HIT_CLEAR, HIT_CLEAR};
  // Clears the first run's colour hits so that these cells can be taken again; the two hits just
  // put on (2,0) stay.
  for (const CellPos& p : expected) board->pendingHits[p.row][p.column].of_reset();
  board->matchEngine->do_tool_same(rec);
  // With two hits waiting for its two locks, (2,0) now accepts the colour hit as its third. The
  // earlier hits had no colour entry, so the list is padded with -1 to keep colour i beside hit i.
  EXPECT_EQ(board->pendingHits[2][0].hit_colors, (std::vector<int32_t>{-1, -1, 2}));

  // No cell of the colour left: nothing happens.
  auto none = plainBoard();
  ToolNeeding gone = record(NEED_SAME, CellPos(2, 2));
  // The plain board holds colours 0 to 4, so 7 matches no cell. The stale entry must still be
  // dropped, and the record still counts as carried out.
  gone.targetColor = 7;
  gone.colorCells = {CellPos(0, 0)};
  EXPECT_EQ(none->matchEngine->do_need_tool_clearing(gone), 1);
  EXPECT_TRUE(gone.colorCells.empty());
  EXPECT_EQ(none->of_count_cells_to_clear(), 0);
}

TEST_F(ComboToolsTest, ColourBombWithBombBySameBombType) {
  // The fields after the type give the state expected of the unlocked cells of the target colour:
  // either a bomb made ready with no hit queued, or an unchanged candy with a colour hit.
  struct Case {
    int type;
    int tool, bombState;
    bool ready;
    std::vector<HitType> hits;
  } cases[] = {
      {3, TOOL_BOMB, BOMB_STATE_FIRED, true, {}},
      {2, TOOL_BOMB, BOMB_STATE_ARMED, true, {}},
      {1, TOOL_NONE, BOMB_STATE_NONE, false, {HIT_SAME}},
      {0, TOOL_NONE, BOMB_STATE_NONE, false, {HIT_SAME}},
  };
  for (const Case& c : cases) {
    auto board = makeBoard({"1 3 1", "3L 0 1", "0 1 3", "S 0 0"});
    board->sameBombType = c.type;
    ToolNeeding rec = record(NEED_SAME_BOMB, CellPos(0, 0));
    rec.targetColor = 3;
    board->matchEngine->do_need_tool_clearing(rec);
    // Colour 3 is also at (2,0), but under a lock, so that cell is checked apart from these two.
    for (const CellPos& p : {CellPos(1, 2), CellPos(3, 1)}) {
      const Cell* cell = board->cells[p.row][p.column];
      EXPECT_EQ(cell->tool, c.tool) << c.type;
      EXPECT_EQ(cell->bomb_state, c.bombState) << c.type;
      EXPECT_EQ(cell->ready, c.ready) << c.type;
      EXPECT_EQ(board->pendingHits[p.row][p.column].hits, c.hits) << c.type;
    }
    // The locked candy is only hit, with the colour.
    const Cell* locked = board->cells[2][0];
    EXPECT_EQ(locked->tool, TOOL_NONE) << c.type;
    EXPECT_FALSE(locked->ready) << c.type;
    EXPECT_EQ(board->pendingHits[2][0].hits, std::vector<HitType>{HIT_SAME}) << c.type;
    EXPECT_EQ(board->pendingHits[2][0].hit_colors, std::vector<int32_t>{3}) << c.type;
  }
}

TEST_F(ComboToolsTest, ColourBombWithLineOrFishMakesSpecials) {
  auto board = makeBoard({"1 3 1", "3L 0 1", "0 1 3", "S 3c 0"});
  ToolNeeding lines = record(NEED_SAME_LINE, CellPos(0, 0));
  lines.targetColor = 3;
  // Draws the expected tools in advance from a known seed. This relies on one draw per special
  // made, in board order, with none spent on the locked cell; an extra or reordered draw in the
  // engine breaks the test without the rule being wrong.
  std::srand(2024);
  const int first_tool = std::rand() % 2 + 1;
  const int second_tool = std::rand() % 2 + 1;
  const int third_tool = std::rand() % 2 + 1;
  // Rewinds the generator so that the engine sees the same three numbers.
  std::srand(2024);
  board->matchEngine->do_need_tool_clearing(lines);
  // Board order: (0,1), (1,2), (3,1); the locked (2,0) is hit instead.
  EXPECT_EQ(board->cells[0][1]->tool, first_tool);
  EXPECT_EQ(board->cells[1][2]->tool, second_tool);
  EXPECT_EQ(board->cells[3][1]->tool, third_tool);
  for (const CellPos& p : {CellPos(0, 1), CellPos(1, 2), CellPos(3, 1)}) {
    EXPECT_TRUE(board->cells[p.row][p.column]->ready);
    EXPECT_TRUE(board->pendingHits[p.row][p.column].hits.empty());
  }
  EXPECT_EQ(board->cells[2][0]->tool, TOOL_NONE);
  EXPECT_EQ(board->pendingHits[2][0].hits, std::vector<HitType>{HIT_SAME});
  // (1,2) is checked because (0,1) starts with a footcloth of its own and would show 1 either way.
  EXPECT_EQ(board->cells[1][2]->footcloth, 0);  // the origin has no footcloth

  // Same layout, but now the origin has the footcloth and (0,1) starts bare, so a cloth on any of
  // the three new fish must come from the origin.
  auto fish = makeBoard({"1 3 1", "3L 0 1", "0 1 3", "Sc 3 0"});
  ToolNeeding fishes = record(NEED_FISH_SAME, CellPos(0, 0));
  fishes.targetColor = 3;
  fish->matchEngine->do_need_tool_clearing(fishes);
  for (const CellPos& p : {CellPos(0, 1), CellPos(1, 2), CellPos(3, 1)}) {
    const Cell* cell = fish->cells[p.row][p.column];
    EXPECT_EQ(cell->tool, TOOL_FISH);
    EXPECT_TRUE(cell->hit_again);
    EXPECT_TRUE(cell->ready);
    EXPECT_EQ(cell->footcloth, 1);  // made from a footcloth origin
  }
  EXPECT_EQ(fish->cells[2][0]->footcloth, 0);  // covered: only hit
  // The covered cell gets no cloth at once; its pending hit carries the flag instead, for when the
  // hit is applied.
  EXPECT_TRUE(fish->pendingHits[2][0].spread_footcloth);
}

// A follow-up is stored on the aimed cell's pending effect, not as a new record, so that a later
// step can turn it into a bomb or line starting there.
TEST_F(ComboToolsTest, FishLeaveFollowUpsOnTheirAims) {
  struct Case {
    ToolNeedType kind;
    ToolNeedType follow;
  } cases[] = {{NEED_FISH, NEED_NONE}, {NEED_FISH_BOMB, NEED_FISH_BOMB}, {NEED_FISH_LINE, NEED_FISH_LINE},
               {NEED_FISH_PLAIN, NEED_NONE}};
  for (const Case& c : cases) {
    auto board = plainBoard();
    ToolNeeding rec = record(c.kind, CellPos(2, 2));
    // (-1,0) is off the board and must be ignored, which the count of one cell to clear confirms.
    rec.aims = {CellPos(1, 3), CellPos(-1, 0)};
    board->matchEngine->do_need_tool_clearing(rec);
    const CellEffect& aim = board->pendingHits[1][3];
    EXPECT_EQ(aim.hits, std::vector<HitType>{HIT_FISH}) << c.kind;
    EXPECT_EQ(aim.follow_kind, c.follow) << c.kind;
    // The follow-up position is the aim itself, not the fish's origin (2,2); kinds without a
    // follow-up leave it at none.
    EXPECT_EQ(aim.follow_pos, c.follow == NEED_NONE ? CellPos::none() : CellPos(1, 3)) << c.kind;
    EXPECT_EQ(board->of_count_cells_to_clear(), 1) << c.kind;
  }
}

TEST_F(ComboToolsTest, FootclothOriginSpreadsToEveryCellTheRecordHits) {
  auto board = plainBoard();
  board->cells[2][2]->footcloth = 1;
  // (0,0) is outside the bomb's reach. Its waiting hit shows that the flag goes to the cells this
  // record hits, not to whatever is pending.
  board->pendingHits[0][0].hits = {HIT_CLEAR};  // hit before: not this record's
  ToolNeeding bomb = record(NEED_BOMB, CellPos(2, 2));
  board->matchEngine->do_need_tool_clearing(bomb);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      // The eight cells around the origin; the origin itself is not hit by its bomb and so gets no
      // flag.
      const bool near = r >= 1 && r <= 3 && c >= 1 && c <= 3 && !(r == 2 && c == 2);
      EXPECT_EQ(board->pendingHits[r][c].spread_footcloth, near) << r << "," << c;
    }
  // The same bomb from a bare origin spreads nothing.
  auto bare = plainBoard();
  // The record is reused unchanged: whether the cloth spreads depends on the board's cell at the
  // origin, not on anything stored in the record.
  bare->matchEngine->do_need_tool_clearing(bomb);
  EXPECT_FALSE(bare->pendingHits[1][1].spread_footcloth);
}

}  // namespace
