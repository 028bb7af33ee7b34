// Swaps played through the touch handler: refused, accepted, a double tap, a
// lone special fired by one tap, and the swipe direction rule.
#include "MovesWorld.h"

#include "game/PanelUp.h"

namespace movestest {
namespace {

using Swap = MovesWorld;

// No swap on this board makes a match.
const std::initializer_list<std::string> kDeadBoard = {"0 1 2", "1 2 0", "2 0 1", "0 1 2"};

// The swap goes out through the touch handler and is followed on the clock from t0. A refusal has
// to leave symbols, moves and moveMade alone, and it still holds the busy lock for 0.5 s.
TEST_F(Swap, RefusedSwapChangesNothingAndUnlocksAfterHalfASecond) {
  board(kDeadBoard);
  // Asks the match engine first, so the refusal below is known to come from the rules and not from
  // a swipe that missed its cells.
  ASSERT_EQ(map().matchEngine->of_get_action(0, 0, 0, 1), EXCHANGE_NONE);
  const std::vector<std::string> before = symbols();
  const double t0 = engine::now();
  swipe(0, 0, 0, 1);
  EXPECT_EQ(board_->busy, 1);
  EXPECT_TRUE(board_->selection.empty());
  EXPECT_EQ(symbols(), before);
  EXPECT_EQ(g->moves_left, 20);
  EXPECT_EQ(board_->moveMade, 0);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_no_swap.mp3"), 1u);
  // There and back: 0.15 s each way.
  SpriteSymbol* touched = sprite(0, 0);
  ASSERT_NE(touched, nullptr);
  // At the turning point the sprite need only be within 15% of a cell of the neighbour's centre,
  // since a frame seldom falls exactly on 0.15 s.
  runUntil(t0, 0.15);
  EXPECT_LT(touched->getPosition().distance(centre(0, 1)), 0.15f * board_->cellWidth);
  runUntil(t0, 0.3 + kFrame);
  EXPECT_EQ(touched->getPosition(), centre(0, 0));
  // The lock outlasts the 0.3 s of movement by another 0.2 s, so it is checked one frame before
  // and one frame after 0.5 s.
  runUntil(t0, 0.5 - kFrame);
  EXPECT_EQ(board_->busy, 1);
  runUntil(t0, 0.5 + kFrame);
  EXPECT_EQ(board_->busy, 0) << "input is back 0.5 s after a refused swap";
  EXPECT_EQ(symbols(), before);
}

TEST_F(Swap, AcceptedSwapExchangesAtOnceCountsTheMoveAndClearsAfterPointThree) {
  // Rows are written top first, but cell() and sprite() count them from the bottom: the last
  // string is row 0. Swapping the 1 at (0, 1) with the 0 above it turns row 0 into 0 0 0, which is
  // the match.
  board({"3 4 5",
         "4 5 3",
         "1 0 2",
         "0 1 0"});
  // Taken before the swipe, so the later checks follow the same two sprite objects wherever the
  // board files them.
  SpriteSymbol* low = sprite(0, 1);
  SpriteSymbol* high = sprite(1, 1);
  ASSERT_TRUE(low && high);
  const double t0 = engine::now();
  swipe(0, 1, 1, 1);
  // Contents and sprites trade places at once; the sprites glide for 0.18 s.
  EXPECT_EQ(cell(0, 1).symbol, 0);
  EXPECT_EQ(cell(1, 1).symbol, 1);
  EXPECT_EQ(sprite(0, 1), high);
  EXPECT_EQ(sprite(1, 1), low);
  EXPECT_EQ(g->moves_left, 19);
  EXPECT_EQ(g->moves_used, 1);
  EXPECT_EQ(board_->busy, 1);
  EXPECT_EQ(board_->moveMade, 1);
  EXPECT_TRUE(board_->selection.empty());
  runUntil(t0, 0.18 + kFrame);
  EXPECT_EQ(high->getPosition(), centre(0, 1));
  EXPECT_EQ(low->getPosition(), centre(1, 1));

  // The glide ended at 0.18 s, yet the match must stay in the board data until the clear step at
  // 0.3 s.
  runUntil(t0, 0.3 - kFrame);
  EXPECT_EQ(cell(0, 0).symbol, 0) << "nothing is cleared before the clear step";
  runUntil(t0, 0.3 + kFrame);
  EXPECT_EQ(symbols()[3], ". . .") << "the first clear step empties the row";
  EXPECT_NEAR(soundTime("ttllxx_sfx/sound_clear_box.mp3") - t0, 0.3, kFrame + 1e-6);
  EXPECT_EQ(g->level_target->clearSteps, 1);
  // Three cells went in one step: 3 * 20 = 60.
  EXPECT_EQ(g->level_target->progress.score, 3 * 20) << "plain candies score 20 per clear step";
  EXPECT_EQ(board_->falling, 0);
  runUntil(t0, 0.3 + 0.5 + kFrame);
  EXPECT_EQ(board_->falling, 1) << "the fall starts 0.5 s after a step whose cleared candies push their neighbours";
}

// The warning looks at the count after the swap. 5 left becomes 4 and warns, 6 becomes 5 and stays
// silent, and a level with moves_total 0 stays silent even at 2 left.
TEST_F(Swap, MovesWarningFromFourMovesLeftOnMoveLevelsOnly) {
  struct Case {
    int total, left, time;
    bool warns;
  };
  for (const Case k : {Case{20, 5, 0, true}, Case{20, 6, 0, false}, Case{0, 3, 60, false}}) {
    board({"3 4 5", "4 5 3", "1 0 2", "0 1 0"});
    // Every round gets a panel of its own. It is deleted and the pointer set to null at the end,
    // so the delete at the top of the next round has nothing to free twice.
    delete layer_->panelUp;
    layer_->panelUp = new PanelUp(layer_);
    g->moves_total = k.total;
    g->moves_left = k.left;
    g->time_total = g->time_left = k.time;
    swipe(0, 1, 1, 1);
    EXPECT_EQ(g->moves_left, k.left - 1);
    EXPECT_EQ(sounds("ttllxx_sfx/sound_warn_move.mp3"), k.warns ? 1u : 0u) << k.total << " " << k.left;
    delete layer_->panelUp;
    layer_->panelUp = nullptr;
  }
}

// With 2 added moves the swap takes one of those and leaves moves_left at 20, while moves_used
// still goes up by one.
TEST_F(Swap, AddedMovesAreSpentFirst) {
  board({"3 4 5", "4 5 3", "1 0 2", "0 1 0"});
  g->moves_added = 2;
  swipe(0, 1, 1, 1);
  EXPECT_EQ(g->moves_added, 1);
  EXPECT_EQ(g->moves_left, 20);
  EXPECT_EQ(g->moves_used, 1);
}

// The first press selects and the second, flagged as a double tap, fires. No time passes between
// them, so t0 serves as the start of both.
TEST_F(Swap, DoubleTapFiresALineInPlace) {
  board({"3 4 5 3",
         "4 5 3 4",
         "1 0- 2 1",
         "0 1 0 2"});
  const double t0 = engine::now();
  press(1, 1);
  EXPECT_EQ(board_->busy, 0) << "a line with a useful neighbour swap is only selected";
  ASSERT_EQ(board_->selection.size(), 1u);
  press(1, 1, true);
  EXPECT_EQ(board_->busy, 1);
  EXPECT_EQ(g->moves_left, 19);
  EXPECT_EQ(cell(1, 1).tool, TOOL_LINE_ROW) << "a tap exchanges nothing";
  // The clear runs in two passes: at 0.3 s only the special's own cell is empty, at 0.5 s the
  // whole of row 1. The row above must still be in place then, as nothing has fallen yet.
  runUntil(t0, 0.3 + kFrame);
  EXPECT_EQ(cell(1, 1).symbol, SYMBOL_EMPTY);
  EXPECT_EQ(cell(1, 0).symbol, 1) << "the row waits for the next pass";
  runUntil(t0, 0.5 + kFrame);
  EXPECT_EQ(symbols()[2], ". . . .") << "the row line's pass follows 0.2 s later";
  EXPECT_EQ(symbols()[1], "4 5 3 4");
}

TEST_F(Swap, LoneSpecialFiresOnOneTap) {
  // The line special at (1, 1) has an X on all four sides. That is the difference from the double
  // tap board, where the first press only selected.
  board({"1 2 3",
         "2 X 1",
         "X 0- X",
         "3 X 2"});
  const double t0 = engine::now();
  press(1, 1);
  EXPECT_EQ(board_->busy, 1) << "no neighbour can be swapped with it, so the touch fires it";
  EXPECT_EQ(g->moves_left, 19);
  runUntil(t0, 0.3 + kFrame);
  EXPECT_EQ(cell(1, 1).symbol, SYMBOL_EMPTY);
}

TEST_F(Swap, TouchingAnotherCandySelectsItInstead) {
  board(kDeadBoard);
  press(0, 0);
  ASSERT_EQ(board_->selection, std::vector<CellPos>{CellPos(0, 0)});
  engine::test::advance(0.1);  // the same sound is not repeated within 0.05 s
  // (2, 2) is not a neighbour of (0, 0), so the second press can't be taken as a swap and the
  // selection moves over.
  press(2, 2);
  EXPECT_EQ(board_->selection, std::vector<CellPos>{CellPos(2, 2)});
  EXPECT_EQ(sounds("ttllxx_sfx/sound_switch.mp3"), 2u);
  EXPECT_EQ(board_->busy, 0);
}

TEST_F(Swap, TinySwipeInsideTheCellDropsTheSelection) {
  board(kDeadBoard);
  press(1, 1);
  // 0.04 of a cell is too short to count as a swipe. A movement of 0.3 cells, also inside the
  // cell, does count in the SwipeDirection cases, so the limit lies between the two.
  board_->do_touch_apptype_1(touchAt(centre(1, 1) + engine::Vec2(0.04f, 0.0f) * board_->cellWidth), true, false);
  EXPECT_TRUE(board_->selection.empty());
  EXPECT_EQ(board_->busy, 0);
}

TEST_F(Swap, BlockedCellShakesAndKeepsTheSelection) {
  board({"0 1 2", "1 2 0", "2 0 1", "0 1L 2"});
  // The sound is the one a refused swap plays, but here busy stays 0: input is not locked for half
  // a second.
  press(0, 1);
  EXPECT_TRUE(board_->selection.empty());
  EXPECT_EQ(sounds("ttllxx_sfx/sound_no_swap.mp3"), 1u);
  EXPECT_EQ(board_->busy, 0);
}

TEST_F(Swap, WallBetweenTwoCellsDropsTheSwap) {
  // The mark after the 1 puts the wall on the right side of (0, 1). Unlike a refused swap, this
  // one neither locks the board nor raises swapCount.
  board({"3 4 5", "4 5 3", "1 0 2", "0 1> 0"});
  swipe(0, 1, 0, 2);
  EXPECT_EQ(board_->busy, 0);
  EXPECT_EQ(g->moves_left, 20);
  EXPECT_EQ(board_->swapCount, 0);
}

TEST_F(Swap, NoTouchWithoutMovesLeft) {
  // The same board and swipe are accepted elsewhere, so only the 0 moves left can be what stops
  // it.
  board({"3 4 5", "4 5 3", "1 0 2", "0 1 0"});
  g->moves_left = 0;
  swipe(0, 1, 1, 1);
  EXPECT_EQ(cell(0, 1).symbol, 1);
  EXPECT_EQ(board_->busy, 0);
}

// A plain candy (colour 0) in the middle with a line special on every side:
// every swap acts, so the chosen neighbour shows where the candy went.
struct Direction {
  float dx, dy;  // swipe end from the centre of (1, 1), in cells
  int row, col;  // the neighbour taken
};

// Runs the one test body below once for each Direction, each time in a fresh world.
class SwipeDirection : public MovesWorld, public ::testing::WithParamInterface<Direction> {};

TEST_P(SwipeDirection, PicksTheNeighbourByTheLargerMovement) {
  const Direction d = GetParam();
  // The neighbours carry four different colours: 3 right, 2 left, 1 above, 4 below. The plain 0
  // can therefore turn up only in the cell that was really chosen.
  board({"3 4 5",
         "4 1- 3",
         "2- 0 3-",
         "5 4- 2"});
  press(1, 1);
  // The offset is given in cells and scaled to board units. Positive y leads to a higher row:
  // (0.6, 1.0) moves further up than sideways and ends in (2, 1).
  const engine::Vec2 end = centre(1, 1) + engine::Vec2(d.dx, d.dy) * board_->cellWidth;
  board_->do_touch_apptype_1(touchAt(end), true, false);
  EXPECT_EQ(cell(d.row, d.col).symbol, 0);
  // The special that was there has left for the middle cell, so its line tool must not stay behind
  // with the plain candy.
  EXPECT_EQ(cell(d.row, d.col).tool, TOOL_NONE);
  EXPECT_EQ(board_->busy, 1);
}

// A tie goes to the horizontal neighbour. In the last case the finger stops 0.3 cells from the
// centre, short of the edge at 0.5, and still takes the cell above.
INSTANTIATE_TEST_SUITE_P(Swap, SwipeDirection,
                         ::testing::Values(Direction{1.0f, 1.0f, 1, 2},     // exact diagonal: horizontal
                                           Direction{-1.0f, -1.0f, 1, 0},   // exact diagonal: horizontal
                                           Direction{1.0f, -1.0f, 1, 2},
                                           Direction{-1.0f, 1.0f, 1, 0},
                                           Direction{0.6f, 1.0f, 2, 1},     // mostly up
                                           Direction{-0.6f, -1.0f, 0, 1},   // mostly down
                                           Direction{1.0f, 0.6f, 1, 2},
                                           Direction{0.0f, 0.3f, 2, 1}));   // inside the cell, upwards

}  // namespace
}  // namespace movestest
