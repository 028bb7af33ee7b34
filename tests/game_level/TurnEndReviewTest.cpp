// The time-over call that waits for a busy board: once the level's result is
// decided some other way it stops waiting, and it never ends a level whose
// time was given back by a bought continue.
#include <gtest/gtest.h>

#include "LevelWorld.h"

namespace flowtest {
namespace {

using TurnEndReview = LevelWorld;

const std::initializer_list<std::string> kPlayable = {"1 2 3", "4 5 1", "0 0 2", "3 4 0"};

// Time runs out during a cascade whose turn end then loses to a timer bomb;
// the player buys a continue, which gives time back: the waiting time-over
// call must not lose the level for lack of time.
TEST_F(TurnEndReview, WaitingTimeOverLetsABoughtContinuePlayOn) {
  PanelGame* board = play(kPlayable, kFarGoal, 0, 60);
  g->time_left = 0;
  board->busy = 1;
  board->do_time_over();  // the play scene's timer, while the board is busy
  board->do_finish_fail(FAIL_TIMER_BOMB);
  engine::test::advance(1.05);
  EXPECT_EQ(g->message, "fail_moves_out");
  const int fails = g->fails_in_row;

  // The continue the play scene grants on a timed level.
  board->mayFail = 1;
  board->busy = 0;
  board->timeOverHandled = 0;
  g->time_left = 21;
  engine::test::advance(1.0);
  EXPECT_EQ(board->mayFail, 1);
  EXPECT_EQ(board->timeOverHandled, 0);
  EXPECT_EQ(g->fails_in_row, fails);
  EXPECT_EQ(played("ttllxx_sfx/sound_time_over.mp3"), 0u);
}

// Time runs out during the cascade that wins: the win plays its own bonus and
// the waiting call neither re-arms for ever nor starts a second win.
TEST_F(TurnEndReview, WaitingTimeOverStopsOnceTheLevelIsWon) {
  PanelGame* board = play(kPlayable, "[target_score]10[target_score]", 0, 60);
  g->level_target->of_add_score(100);
  g->time_left = 0;
  board->busy = 1;
  board->do_time_over();
  board->finished = 1;
  engine::test::advance(0.5);
  board->busy = 0;  // whatever releases the board later
  engine::test::advance(0.5);
  EXPECT_EQ(board->timeOverHandled, 0);
  EXPECT_EQ(board->winComplete, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_time_over.mp3"), 0u);
}

}  // namespace
}  // namespace flowtest
