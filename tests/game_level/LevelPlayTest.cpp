// Every sample level played through the board controller to its result, one
// hinted move at a time, with the play scene's one-second timer and its
// answer to the continue offer (the player gives up) stood in for: the level
// ends won or lost, never stuck, every move has one turn of its own, and
// every lock of the cascade is down again.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "board/LevelList.h"

namespace flowtest {
namespace {

using LevelPlay = LevelWorld;

class SampleLevel : public LevelPlay, public ::testing::WithParamInterface<int> {};

TEST_P(SampleLevel, PlaysToItsEndWithItsLocksDown) {
  const int number = GetParam();
  TurnWatch turns;
  const PlayOutcome out = playSampleLevel(number, 0, [&](PanelGame* board) { turns(board); });
  ASSERT_TRUE(out.ended) << "stuck after " << out.moves << " moves and " << out.frames << " frames: busy "
                         << int(board_->busy) << ", falling " << int(board_->falling) << ", waiting "
                         << board_->is_symbol_waiting() << ", queued effects " << map().needings.size();
  EXPECT_GE(out.moves, 1);
  // The player moves the frame the input comes back.
  EXPECT_EQ(turns.turnsWithoutMove, 0) << "turn ends with the input already back";
  EXPECT_EQ(turns.earlyClears, 0) << "swaps cleared sooner than their own 0.3 s";
  expectLocksDown();
  EXPECT_EQ(board_->finishDone, 1);
  // The dialog is up; whatever was still in the air comes down.
  engine::test::advance(5.0);
  expectLocksDown();
  const LevelEntry& entry = g->level_list->entries[static_cast<size_t>(number - 1)];
  if (out.won) {
    EXPECT_GE(entry.stars, 1);
    EXPECT_EQ(entry.bestScore, g->level_target->progress.score);
  } else {
    EXPECT_EQ(entry.stars, 0);
  }
}

// The pack's level list holds 70 levels (16 to 70 repeat the authored ones).
INSTANTIATE_TEST_SUITE_P(Pack, SampleLevel, ::testing::Range(1, 71));

}  // namespace
}  // namespace flowtest
