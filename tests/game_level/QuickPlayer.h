// Every sample level played by the board's hint by a player who moves a few
// frames after the input comes back (the board suite's own sample-level test
// moves in the very frame): no turn ends while the input is with the player,
// every swap waits its own 0.3 s before its first clear, and every lock of
// the cascade comes down. Each suite that includes this instantiates it with
// its own waits: a whole pack played per wait takes a suite's time of its own.
#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "game_level/LevelWorld.h"

namespace flowtest {

// (level, frames the player waits once the input is back)
class QuickPlayer : public LevelWorld, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(QuickPlayer, EveryMoveHasOneTurnAndItsOwnFirstClear) {
  const auto [number, wait] = GetParam();
  TurnWatch turns;
  const PlayOutcome out = playSampleLevel(number, wait, [&](PanelGame* board) { turns(board); });
  ASSERT_TRUE(out.ended) << "stuck after " << out.moves << " moves";
  EXPECT_EQ(turns.turnsWithoutMove, 0) << "turn ends with the input already back";
  EXPECT_EQ(turns.earlyClears, 0) << "swaps cleared sooner than their own 0.3 s";
  expectLocksDown();
  engine::test::advance(5.0);
  expectLocksDown();
}

}  // namespace flowtest
