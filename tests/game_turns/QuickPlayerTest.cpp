// Every sample level played by the board's hint by players who move a few
// frames after the input comes back (the sample-level test of the board's
// own suite moves in the very frame): no turn ends while the input is with
// the player, every swap waits its own 0.3 s before its first clear, and
// every lock of the cascade comes down. A suite of its own, as it plays the
// whole pack twice over.
#include <gtest/gtest.h>

#include <tuple>

#include "game_level/LevelWorld.h"

namespace flowtest {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Pack, QuickPlayer, ::testing::Combine(::testing::Range(1, 71), ::testing::Values(2, 20)));

}  // namespace
}  // namespace flowtest
