// The in-level boosters used through the touch handler: each clears after
// its own delay, is spent once, and is refused where it cannot act.
#include "MovesWorld.h"

#include "manager/DailyTask.h"
#include "manager/MagicItem.h"

namespace movestest {
namespace {

using Booster = MovesWorld;

// The top row comes first, so cell(1, 2) is the 0 in "2 3 0 1". Each colour stands once in every
// row and column, so nothing lines up before a booster acts.
const std::initializer_list<std::string> kBoard = {"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"};

// Selects the booster for the next press. The count is left as the world set it up: 3, as the
// refused presses below show.
MagicItem* arm(const std::string& name) {
  MagicItem* item = g->player->of_get_magic(name);
  item->selected = true;
  item->allowed_in_level = true;
  return item;
}

TEST_F(Booster, HammerClearsOneCellAfterPointEight) {
  board(kBoard);
  MagicItem* hammer = arm("hammer");
  const int64_t used = g->daily_task->boostersUsed;
  // Taken before the press, so the delay is measured from the touch itself.
  const double t0 = engine::now();
  press(1, 2);
  EXPECT_EQ(board_->busy, 1);
  EXPECT_FALSE(hammer->selected);
  EXPECT_EQ(hammer->count, 2);
  EXPECT_EQ(g->daily_task->boostersUsed, used + 1);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1206"), "1");
  EXPECT_EQ(g->moves_left, 20) << "a booster is not a move";
  runUntil(t0, 0.8 - kFrame);
  // 0 is a candy colour here, not an empty cell: the candy still stands one frame before the delay
  // ends.
  EXPECT_EQ(cell(1, 2).symbol, 0);
  runUntil(t0, 0.8 + kFrame);
  // Read one frame after the clear, while the 3 and 2 above the gap have not dropped yet.
  EXPECT_EQ(symbols(), (std::vector<std::string>{"0 1 2 3", "1 2 3 0", "2 3 . 1", "3 0 1 2"}));
  EXPECT_EQ(sounds("ttllxx_sfx/sound_magic_hammer.mp3"), 1u);
}

TEST_F(Booster, BombClearsItsRowAndColumnAfterOnePointFive) {
  board(kBoard);
  arm("bomb");
  const double t0 = engine::now();
  press(1, 2);
  runUntil(t0, 1.5 - kFrame);
  EXPECT_EQ(symbols(), std::vector<std::string>(kBoard));
  runUntil(t0, 1.5 + kFrame);
  // Row 1 and column 2 cross at the touched cell, so seven cells are emptied, not eight.
  EXPECT_EQ(symbols(), (std::vector<std::string>{"0 1 . 3", "1 2 . 0", ". . . .", "3 0 . 2"}));
}

TEST_F(Booster, SameClearsEveryCandyOfTheColourAfterTheBeams) {
  board(kBoard);
  arm("same");
  const double t0 = engine::now();
  press(1, 2);  // colour 0
  EXPECT_EQ(board_->busy, 1);
  engine::test::frame();
  EXPECT_EQ(cell(1, 2).symbol, SYMBOL_EMPTY) << "the touched candy goes first, the beams start from it";
  EXPECT_EQ(board_->waitLock, 1) << "the colour pass starts at once and holds the board";
  runUntil(t0, 1.0);
  const std::vector<std::string> waiting = {"0 1 2 3", "1 2 3 0", "2 3 . 1", "3 0 1 2"};
  board_->do_clear(EXCHANGE_NORMAL);  // a clear step during the pause does nothing
  // The gap at (1, 2) stays open although candies stand above it: neither a clear step nor a fall
  // gets through the pause.
  EXPECT_EQ(symbols(), waiting);
  runUntil(t0, 1.7 - kFrame);
  EXPECT_EQ(symbols(), waiting);
  runUntil(t0, 1.7 + 2 * kFrame);
  EXPECT_EQ(board_->waitLock, 0);
  // The other three 0s, at (3, 0), (2, 3) and (0, 1), go together at the end of the pause.
  EXPECT_EQ(symbols(), (std::vector<std::string>{". 1 2 3", "1 2 3 .", "2 3 . 1", "3 . 1 2"}));
}

TEST_F(Booster, RefusedWhereItCannotAct) {
  board({"0 1 2 3", "1 2 3 0", "2 . 0 1", "3 0 X40 2"});
  MagicItem* hammer = arm("hammer");
  press(1, 1);  // empty, no jelly
  press(0, 2);  // charge stone
  EXPECT_TRUE(hammer->selected);
  EXPECT_EQ(hammer->count, 3);
  EXPECT_EQ(board_->busy, 0);
  // Cell (2, 2) holds a plain 3, which a press could hammer, so only the swipe makes the
  // difference here.
  board_->do_touch_apptype_1(touchAt(centre(2, 2)), true, false);  // a swipe never uses a booster
  EXPECT_TRUE(hammer->selected);
  EXPECT_EQ(board_->busy, 0);
  // Deselected by hand, because the refused hammer is still armed and the next press is meant for
  // the other booster.
  hammer->selected = false;
  MagicItem* same = arm("same");
  press(1, 1);  // no colour to take
  EXPECT_TRUE(same->selected);
  EXPECT_EQ(same->count, 3);
}

// The counterpart of the refused press on an empty cell: jelly alone gives the hammer something to
// clear.
TEST_F(Booster, HammerOnJellyWithoutCandyIsAccepted) {
  board({"0 1 2 3", "1 2 3 0", "2 .j 0 1", "3 0 1 2"});
  arm("hammer");
  const double t0 = engine::now();
  press(1, 1);
  EXPECT_EQ(board_->busy, 1);
  runUntil(t0, 0.8 + kFrame);
  EXPECT_EQ(cell(1, 1).jelly, 0);
}

}  // namespace
}  // namespace movestest

namespace movestest {
namespace {

TEST_F(Booster, HammerDrivesAGhostAway) {
  board({"0 1 2 3", "1 2 3 0", "2 M1 0 1", "3 0 1 2"});
  ASSERT_TRUE(cell(1, 1).is_ghost());
  arm("hammer");
  press(1, 1);
  // No frame runs between the press and this check, so the ghost does not wait for the hammer's
  // 0.8 s.
  EXPECT_EQ(cell(1, 1).symbol, SYMBOL_EMPTY) << "the ghost leaves at once";
  EXPECT_EQ(board_->busy, 1);
}

using FallStart = MovesWorld;

TEST_F(FallStart, WaitsForFlightsInTheAir) {
  board(pattern(4, 4));
  board_->animationLock = 1;
  board_->do_down_start();
  EXPECT_EQ(board_->falling, 0);
  // Long enough for several retries, each of which must find the lock still held.
  engine::test::advance(0.2);
  EXPECT_EQ(board_->falling, 0);
  // do_down_start is not called again: the fall that follows comes from the retry its first call
  // left waiting.
  board_->do_unlock_animation();
  const double t0 = engine::now();
  runUntil(t0, 0.05 + kFrame);
  EXPECT_EQ(board_->falling, 1) << "the fall retries every 0.05 s";
}

}  // namespace
}  // namespace movestest
