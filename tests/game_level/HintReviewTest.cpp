// The idle hint on a player who never moves: every hint is one more wiggle on
// the same candies, and the candies' record of started actions stays as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelWorld.h"
#include "game/SpriteSymbol.h"

namespace flowtest {
namespace {

using HintReview = LevelWorld;

TEST_F(HintReview, RepeatedHintsKeepOneHintTagPerCandy) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 0 2", "3 4 0"});
  for (int hint = 0; hint < 20; ++hint) {
    for (int tick = 0; tick < 7; ++tick) board->of_play_hint();
    engine::test::advance(1.3);
  }
  int hinted = 0;
  for (const auto& row : board->symbolSprites) {
    for (const SpriteSymbol* s : row) {
      if (s == nullptr) continue;
      const auto n = std::count(s->tags.begin(), s->tags.end(), SpriteSymbol::TAG_HINT);
      EXPECT_LE(n, 1);
      hinted += n > 0;
    }
  }
  EXPECT_EQ(hinted, 2);
}

}  // namespace
}  // namespace flowtest
