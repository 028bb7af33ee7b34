// The match pass: hits of matches, waiting specials, second hits and exits;
// which special each shape creates and on which cell; region sizes;
// footcloth spread; the per-pass resets and the region flood fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/PR.h"
#include "manager/CandyManager.h"
#include "support/BoardText.h"
#include "support/World.h"

using candytest::hitRows;
using candytest::makeBoard;
using candytest::specialRows;
using Rows = std::vector<std::string>;

namespace {

class MatchPass : public candytest::WorldTest {
 protected:
  // The switch lives in the shared g and one test turns it off. TearDown also runs after a failed
  // assertion, so the next test starts with clearing on.
  void TearDown() override {
    g->pub_auto_clear = true;
    candytest::WorldTest::TearDown();
  }
};

// Rows of the combine target of every square: "." for none, else the
// target's row and column.
Rows targetRows(const LevelMap& board) {
  return candytest::boardRows(board, [&](int r, int c) {
    const CellPos p = board.combineTarget[r][c];
    return p.is_none() ? std::string(".") : std::to_string(p.row) + std::to_string(p.column);
  });
}

struct Shape {
  const char* name;
  Rows board;                  // top row first
  Rows specials;               // expected specialToCreate
  std::vector<CellPos> moved;  // the moved list before the pass
};

// In specialToCreate 1 is a row line, 2 a column line, 4 a bomb, 5 a colour bomb and 6 a fish.
// When shapes overlap, five in a line wins over a crossing and a crossing over four in a line, so
// the long L gives one 4 and no 2.
TEST_F(MatchPass, EachShapeCreatesItsSpecialOnItsCell) {
  // Without a moved cell a run puts its special on its last cell, the rightmost in a row or the
  // top one in a column. A moved cell in the run takes precedence, the second when both ends of
  // the move lie in it, but not if it already holds a special: with 0 0- 0 0 and (0,1) moved, the
  // line goes to (0,3).
  const Shape shapes[] = {
      {"three in a row: nothing", {"# # #", "# # #", "# # #", "0 0 0"}, {". . .", ". . .", ". . .", ". . ."}, {}},
      {"four in a row: column line on the last", {"# # # #", "# # # #", "# # # #", "0 0 0 0"},
       {". . . .", ". . . .", ". . . .", ". . . 2"}, {}},
      {"five in a row: colour bomb", {"# # # # #", "# # # # #", "# # # # #", "0 0 0 0 0"},
       {". . . . .", ". . . . .", ". . . . .", ". . . . 5"}, {}},
      {"seven in a row: one colour bomb", {"# # # # # # #", "# # # # # # #", "# # # # # # #", "0 0 0 0 0 0 0"},
       {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . 5"}, {}},
      {"five in a column", {"0 #", "0 #", "0 #", "0 #", "0 #"}, {"5 . .", ". . .", ". . .", ". . .", ". . ."}, {}},
      {"L: bomb on the corner", {"# # #", "0 # #", "0 # #", "0 0 0"}, {". . .", ". . .", ". . .", "4 . ."}, {}},
      {"T: bomb where the stem meets the bar", {"# # #", "0 0 0", "# 0 #", "# 0 #"},
       {". . .", ". 4 .", ". . .", ". . ."}, {}},
      {"plus: bomb in the middle", {"# # #", "# 0 #", "0 0 0", "# 0 #"}, {". . .", ". . .", ". 4 .", ". . ."}, {}},
      {"long L: one bomb, no line", {"# # # #", "0 # # #", "0 # # #", "0 0 0 0"},
       {". . . .", ". . . .", ". . . .", "4 . . ."}, {}},
      {"five with a stem: colour bomb, the stem is spent", {"# # 0 # #", "# # 0 # #", "0 0 0 0 0", "# # # # #"},
       {". . . . .", ". . . . .", ". . . . 5", ". . . . ."}, {}},
      {"square: fish on the lower right", {"# # #", "# # #", "0 0 #", "0 0 #"}, {". . .", ". . .", ". . .", ". 6 ."}, {}},
      {"2 x 3 block: one fish only", {"# # #", "# # #", "0 0 0", "0 0 0"}, {". . .", ". . .", ". . .", ". 6 ."}, {}},
      {"moved cell gets the special", {"# # # #", "# # # #", "# # # #", "0 0 0 0"},
       {". . . .", ". . . .", ". . . .", ". 2 . ."}, {{1, 1}, {0, 1}}},
      {"both cells of the move in the run: the second", {"# # # #", "# # # #", "# # # #", "0 0 0 0"},
       {". . . .", ". . . .", ". . . .", ". . 2 ."}, {{0, 1}, {0, 2}}},
      {"an older move still counts", {"# # # #", "# # # #", "# # # #", "0 0 0 0"},
       {". . . .", ". . . .", ". . . .", "2 . . ."}, {{0, 0}, {3, 3}, {2, 2}}},
      {"a moved special is passed over", {"# # # #", "# # # #", "# # # #", "0 0- 0 0"},
       {". . . .", ". . . .", ". . . .", ". . . 2"}, {{0, 1}}},
      {"the moved plain cell of a square", {"# # #", "# # #", "0 0 #", "0 0 #"}, {". . .", ". . .", ". 6 .", ". . ."},
       {{1, 1}}},
      {"a run of specials only creates nothing", {"# # # #", "# # # #", "# # # #", "0- 0| 0~ 0*"},
       {". . . .", ". . . .", ". . . .", ". . . ."}, {}},
  };
  for (const Shape& s : shapes) {
    auto board = makeBoard(s.board);
    board->matchEngine->movedCells = s.moved;
    board->matchEngine->of_find_matches(false);
    EXPECT_EQ(specialRows(*board), s.specials) << s.name;
  }
}

TEST_F(MatchPass, FourInAColumnMakesARowLineOnTheTopCell) {
  auto board = makeBoard({"0 # #", "0 # #", "0 # #", "0 # #"});
  board->matchEngine->of_find_matches(false);
  EXPECT_EQ(specialRows(*board), (Rows{"1 . .", ". . .", ". . .", ". . ."}));
  EXPECT_EQ(hitRows(*board), (Rows{"1 . .", "1 . .", "1 . .", "1 . ."}));
  // Row 3 is the top of this column, so all four cells point to (3,0), and the region size is kept
  // at that target cell.
  EXPECT_EQ(targetRows(*board), (Rows{"30 . .", "30 . .", "30 . .", "30 . ."}));
  EXPECT_EQ(board->regionSize[3][0], 4);
}

TEST_F(MatchPass, EveryCellOfARunPointsToItsSpecialAndTheRegionCountsThem) {
  auto board = makeBoard({"# # # # # # #", "# # # # # # #", "# # # # # # #", "1 1 1 1 1 1 2"});
  EXPECT_EQ(board->matchEngine->of_find_matches(false), 6);
  EXPECT_EQ(targetRows(*board).back(), "05 05 05 05 05 05 .");
  EXPECT_EQ(board->regionSize[0][5], 6);
  EXPECT_EQ(board->pendingHits[0][0].hit_colors, (std::vector<int32_t>{1}));

  auto block = makeBoard({"# # #", "# # #", "0 0 0", "0 0 0"});
  block->matchEngine->of_find_matches(false);
  EXPECT_EQ(hitRows(*block), (Rows{". . .", ". . .", "1 1 1", "1 1 1"}));
  // Only the four cells of the square point to the fish on (0,1); the third column is hit but has
  // no target. The region size stored at (0,1) still counts all six cells of the block.
  EXPECT_EQ(targetRows(*block), (Rows{". . .", ". . .", "01 01 .", "01 01 ."}));
  EXPECT_EQ(block->regionSize[0][1], 6);
}

// A special is passed over when a straight run places its own, but not at a crossing: the bomb
// goes on (0,0) over the line candy. The column and the row of three share that cell, so the
// region is 3 + 3 - 1 = 5.
TEST_F(MatchPass, BombGoesOnTheCrossingEvenWhenItHoldsASpecial) {
  auto board = makeBoard({"# # #", "0 # #", "0 # #", "0- 0 0"});
  board->matchEngine->of_find_matches(false);
  EXPECT_EQ(specialRows(*board), (Rows{". . .", ". . .", ". . .", "4 . ."}));
  EXPECT_EQ(targetRows(*board), (Rows{". . .", "00 . .", "00 . .", "00 00 00"}));
  EXPECT_EQ(board->regionSize[0][0], 5);
}

// The pass takes ready specials from the top row down and stops at three, so rows 4, 3 and 2 fire
// and the two below wait. With the argument true none of them fires, as the second board shows.
TEST_F(MatchPass, AtMostThreeReadySpecialsFireThePassHighestFirst) {
  auto board = makeBoard({"1-r # #", "2*2r # #", "3~r # #", "4|r # #", "5-r # #"});
  EXPECT_EQ(board->matchEngine->of_find_matches(false), 3);
  EXPECT_EQ(hitRows(*board), (Rows{"1 . .", "1 . .", "1 . .", ". . .", ". . ."}));
  EXPECT_EQ(board->pendingHits[4][0].hit_colors, (std::vector<int32_t>{1}));

  auto held = makeBoard({"1-r # #", "2*2r # #", "3~r # #", "4|r # #"});
  EXPECT_EQ(held->matchEngine->of_find_matches(true), 0);

  // A special that already fired and is no longer clearable waits.
  auto spent = makeBoard({"1-r # #", "# # #", "# # #", "# # #"});
  spent->cells[3][0]->clearable = false;
  EXPECT_EQ(spent->matchEngine->of_find_matches(false), 0);
}

TEST_F(MatchPass, WaitingSpecialInAMatchIsStillCleared) {
  auto board = makeBoard({"# # #", "# # #", "# # #", "0-r 0 0"});
  board->matchEngine->of_find_matches(true);
  EXPECT_EQ(hitRows(*board).back(), "1 1 1");
}

TEST_F(MatchPass, ReadyColourBombWaitsForEveryOtherReadySpecial) {
  // The line on the bottom row is beyond the three of this pass, and still
  // holds the colour bomb back.
  auto board = makeBoard({"Sr # #", "1-r # #", "2-r # #", "3-r # #", "4-r # #"});
  // The colour bomb is in the top row, yet rows 3, 2 and 1 use the three places. With no other
  // ready special it fires, and its hit carries symbol 8 as the colour.
  board->matchEngine->of_find_matches(false);
  EXPECT_EQ(hitRows(*board), (Rows{". . .", "1 . .", "1 . .", "1 . .", ". . ."}));

  auto alone = makeBoard({"Sr # #", "# # #", "# # #", "# # #"});
  EXPECT_EQ(alone->matchEngine->of_find_matches(false), 1);
  EXPECT_EQ(alone->pendingHits[3][0].hit_colors, (std::vector<int32_t>{8}));
}

TEST_F(MatchPass, AtMostOneHundredSecondHits) {
  // Eleven rows of ten candies, no two equal neighbours: only the flags hit.
  std::vector<std::string> rows;
  for (int k = 0; k < 11; ++k) {
    std::string row;
    for (int c = 0; c < 10; ++c) row += std::string(c ? " " : "") + std::to_string((k + 2 * c) % 6) + "h";
    rows.push_back(row);
  }
  auto board = makeBoard(rows);
  // 110 squares carry the flag and rows 10 to 1 use up the limit of 100, so (1,9) is still hit and
  // row 0 is not. A second hit brings no colour, unlike the hit of a match.
  EXPECT_EQ(board->matchEngine->of_find_matches(false), 100);
  // The scan runs from the top row down: the bottom row's last ten wait.
  for (int c = 0; c < 10; ++c) EXPECT_TRUE(board->pendingHits[0][c].hits.empty()) << c;
  EXPECT_EQ(board->pendingHits[1][9].hits, (std::vector<HitType>{1}));
  EXPECT_TRUE(board->pendingHits[1][9].hit_colors.empty());
}

TEST_F(MatchPass, FruitsLeaveOnlyThroughExitsOutsideMoveoil) {
  auto board = makeBoard({"F # #", "Fe # #", "F13e # #", "Fme # #"});
  board->matchEngine->of_find_matches(false);
  EXPECT_EQ(hitRows(*board), (Rows{". . .", "1 . .", "1 . .", ". . ."}));
}

TEST_F(MatchPass, ExcludedCellsNeitherMatchNorCarryRuns) {
  // Counted in, 0n would make a run of four and a column line. Left out, it leaves a plain run of
  // three with no special, and in the middle of a run it cuts the rest into single cells.
  auto board = makeBoard({"# # # #", "# # # #", "# # # #", "0n 0 0 0"});
  board->matchEngine->of_find_matches(false);
  EXPECT_EQ(hitRows(*board).back(), ". 1 1 1");
  EXPECT_EQ(specialRows(*board).back(), ". . . .");
  auto broken = makeBoard({"# # #", "# # #", "# # #", "0 0n 0"});
  EXPECT_EQ(broken->matchEngine->of_find_matches(false), 0);
}

TEST_F(MatchPass, EarlierHitsStayAndCount) {
  auto board = makeBoard({"2 # #", "# # #", "# # #", "0 0 0"});
  board->pendingHits[3][0].hits = {4};
  EXPECT_EQ(board->matchEngine->of_find_matches(false), 4);
  EXPECT_EQ(hitRows(*board), (Rows{"4 . .", ". . .", ". . .", "1 1 1"}));
}

TEST_F(MatchPass, ColoursStayAlignedWithTheHits) {
  auto board = makeBoard({"# # #", "# # #", "# # #", "0 0 0"});
  // These two hits are queued without colours. The match fills their places with -1 before adding
  // its own colour 0, so that hit_colors[i] belongs to hits[i].
  board->pendingHits[0][1].hits = {4, 4};
  board->matchEngine->of_find_matches(false);
  EXPECT_EQ(board->pendingHits[0][1].hits, (std::vector<HitType>{4, 4, 1}));
  EXPECT_EQ(board->pendingHits[0][1].hit_colors, (std::vector<int32_t>{-1, -1, 0}));
}

TEST_F(MatchPass, FootclothSpreadsAlongTheRunsThatTouchIt) {
  // The run covers (0,0) to (0,2) with footcloth only under (0,0), so the other two cells get the
  // spread flag. With four in a row, further down, the new special sets the flag on each cell of
  // its region, (0,0) included.
  auto board = makeBoard({"# # # #", "# # # #", "1 1 # #", "0c 0 0 1c"});
  board->matchEngine->of_find_matches(false);
  auto spread = [&](int r, int c) { return board->pendingHits[r][c].spread_footcloth; };
  EXPECT_FALSE(spread(0, 0));  // its own footcloth does not count
  EXPECT_TRUE(spread(0, 1));
  EXPECT_TRUE(spread(0, 2));
  EXPECT_FALSE(spread(0, 3));  // another colour

  // A new special spreads it over its whole region.
  auto special = makeBoard({"# # # #", "# # # #", "# # # #", "0c 0 0 0"});
  special->matchEngine->of_find_matches(false);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(special->pendingHits[0][c].spread_footcloth) << c;
}

TEST_F(MatchPass, ClearSwitchOffQueuesNothing) {
  g->pub_auto_clear = false;
  auto board = makeBoard({"# # #", "# # #", "# # #", "0 0 0"});
  EXPECT_EQ(board->matchEngine->do_match(), 0);
  EXPECT_EQ(hitRows(*board).back(), ". . .");
  g->pub_auto_clear = true;
  EXPECT_EQ(board->matchEngine->do_match(), 3);
}

TEST_F(MatchPass, DoMatchCountsTheBlastsToo) {
  auto board = makeBoard({"# # #", "# # #", "# C #", "0 0 0"});
  // The count is three matched candies plus one blast on the chocolate at (1,1). Blasts start from
  // hits already queued, so the match pass has to come first.
  EXPECT_EQ(board->matchEngine->do_match(true), 4);
  EXPECT_EQ(hitRows(*board), (Rows{". . .", ". . .", ". 1 .", "1 1 1"}));
}

TEST_F(MatchPass, Resets) {
  auto board = makeBoard({"# # #", "# # #", "0w 1w 2w", "0 0 0"});
  // The mark w sets wind 2, so one square is changed to 1 by hand. of_reset_wind_one clears that 1
  // and leaves the 2 beside it.
  board->cells[1][1]->wind = 1;
  MatchEngine& e = *board->matchEngine;
  e.of_find_matches(false);
  Cell* c = board->cells[0][0];
  c->ready = c->hit_again = c->combined = true;
  c->clearable = false;

  e.of_reset_wind_one();
  EXPECT_EQ(board->cells[1][0]->wind, 2);
  EXPECT_EQ(board->cells[1][1]->wind, 0);

  // This reset also restores the cell flags set by hand above: clearable goes back to true, and
  // ready, hit_again and combined to false.
  e.of_reset_hits();
  EXPECT_TRUE(c->clearable);
  EXPECT_FALSE(c->ready || c->hit_again || c->combined);
  EXPECT_EQ(hitRows(*board).back(), ". . .");
  EXPECT_EQ(specialRows(*board).back(), ". . .");

  e.of_find_matches(false);
  // Three in a row creates no special, so target, special and region size are filled by hand to
  // give the reset something to clear.
  board->combineTarget[0][0] = {0, 2};
  board->specialToCreate[0][2] = 2;
  board->regionSize[0][2] = 3;
  e.of_reset_all_marks();
  EXPECT_EQ(hitRows(*board).back(), ". . .");
  EXPECT_EQ(targetRows(*board).back(), ". . .");
  EXPECT_EQ(board->regionSize[0][2], 0);
  EXPECT_EQ(board->specialToCreate[0][2], 0);
}

TEST_F(MatchPass, PlacementStepAlone) {
  auto board = makeBoard({"# # #", "# # #", "# # #", "0 0 0"});
  MatchEngine& e = *board->matchEngine;
  // A later candidate replaces the chosen cell unless the chosen one was moved and the candidate
  // was not. So the moved (0,1) replaces (0,0) and then holds against (0,2). The entry (5,5) lies
  // off the board and changes nothing here.
  e.movedCells = {{0, 1}, {5, 5}};
  CellPos chosen = CellPos::none();
  e.of_set_combine_position(chosen, {0, 0});
  EXPECT_EQ(chosen, CellPos(0, 0));
  e.of_set_combine_position(chosen, {0, 1});
  EXPECT_EQ(chosen, CellPos(0, 1));
  e.of_set_combine_position(chosen, {0, 2});  // the moved cell stays
  EXPECT_EQ(chosen, CellPos(0, 1));
}

// On random boards of plain candies, of every width up to the largest, the
// pass hits exactly the cells the match test finds matching, and counts them.
TEST_F(MatchPass, HitsExactlyTheMatchingCellsOnEveryBoardSize) {
  struct Size {
    int rows, columns, colours;
  };
  const Size sizes[] = {{9, 9, 5}, {6, 7, 3}, {8, 16, 4}, {5, 23, 3}, {4, 40, 2}, {3, 64, 3}};
  // A fixed seed repeats the same boards from run to run with the same library, so a reported
  // round can be built again.
  std::srand(4711);
  for (const Size& size : sizes) {
    for (int round = 0; round < 30; ++round) {
      Rows rows;
      for (int r = 0; r < size.rows; ++r) {
        std::string line;
        for (int c = 0; c < size.columns; ++c)
          line += std::string(c ? " " : "") + (std::rand() % 12 == 0 ? "#" : std::to_string(std::rand() % size.colours));
        rows.push_back(line);
      }
      auto board = makeBoard(rows, 8);
      MatchEngine& e = *board->matchEngine;
      // The matrix is taken before the pass, so of_match judges each cell by the colours the pass
      // starts from.
      const auto colours = board->of_get_color_matrix();
      e.of_reset_all_marks();
      const int count = e.of_find_matches();
      int matching = 0;
      // The loops use the size of the board itself, as the three-row case is padded to four rows.
      for (int r = 0; r < board->rows; ++r)
        for (int c = 0; c < board->columns; ++c) {
          const bool match = e.of_match(colours, r, c);
          matching += match ? 1 : 0;
          EXPECT_EQ(!board->pendingHits[r][c].hits.empty(), match)
              << size.rows << " x " << size.columns << " round " << round << " at " << r << "," << c;
        }
      EXPECT_EQ(count, matching) << size.rows << " x " << size.columns << " round " << round;
    }
  }
}

TEST(FloodFill, CountsTheRegionInTheOrderReached) {
  //  row 2:  1 1 0
  //  row 1:  0 1 0
  //  row 0:  1 1 1
  const std::vector<std::vector<int32_t>> grid = {{1, 1, 1}, {0, 1, 0}, {1, 1, 0}};
  std::vector<std::vector<int32_t>> marks;
  std::vector<engine::Vec2> out;
  // In the output x holds the row and y the column. The six cells are the whole bottom row, (1,1),
  // (2,1) and (2,0), joined through column 1.
  EXPECT_EQ(PR::of_flood_fill(grid, 0, 0, marks, 3, 3, out), 6);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_FLOAT_EQ(out[0].x, 0.0f);
  EXPECT_FLOAT_EQ(out[0].y, 0.0f);
  // Last in, first out: from (0,1) the right neighbour, pushed after the one
  // above, is taken first.
  EXPECT_FLOAT_EQ(out[1].y, 1.0f);
  EXPECT_FLOAT_EQ(out[2].x, 0.0f);
  EXPECT_FLOAT_EQ(out[2].y, 2.0f);
  EXPECT_FLOAT_EQ(out[3].x, 1.0f);
  EXPECT_FLOAT_EQ(out[3].y, 1.0f);
  // The fill follows the value of its start cell, here 0: (1,2) joins (2,2), while (1,0) stands
  // alone among 1s. marks came in empty and has been given one entry per row.
  EXPECT_EQ(PR::of_flood_fill(grid, 1, 2, marks, 3, 3, out), 2);
  EXPECT_EQ(PR::of_flood_fill(grid, 1, 0, marks, 3, 3, out), 1);
  EXPECT_EQ(marks.size(), 3u);

  // The single entry put in here shows that refused calls neither clear the output nor add to it.
  // Row 3 and column -1 lie outside the grid, and both give 0.
  out = {{7.0f, 7.0f}};
  EXPECT_EQ(PR::of_flood_fill(grid, 3, 0, marks, 3, 3, out), 0);
  EXPECT_EQ(PR::of_flood_fill(grid, 0, -1, marks, 3, 3, out), 0);
  EXPECT_EQ(PR::of_flood_fill(grid, 0, 0, marks, 4, 3, out), 0);  // grid smaller than said
  EXPECT_EQ(out.size(), 1u);
}

}  // namespace
