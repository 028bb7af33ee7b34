// A swap moves the cells' contents even where a candy has no sprite (its
// pictures failed to load): the match rules have already read the swap.
#include "MovesWorld.h"

namespace movestest {
namespace {

using SwapReview = MovesWorld;

TEST_F(SwapReview, ContentsTradePlacesWhenOneCandyHasNoSprite) {
  board({"3 4 5",
         "4 5 3",
         "1 0 2",
         "0 1 0"});
  SpriteSymbol* low = sprite(0, 1);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(sprite(1, 1), nullptr);
  sprite(1, 1)->removeFromParentAndCleanup(true);
  board_->symbolSprites[1][1] = nullptr;

  const double t0 = engine::now();
  swipe(0, 1, 1, 1);
  EXPECT_EQ(cell(0, 1).symbol, 0);
  EXPECT_EQ(cell(1, 1).symbol, 1);
  EXPECT_EQ(sprite(1, 1), low) << "the sprite that exists goes with its candy";
  EXPECT_EQ(sprite(0, 1), nullptr);
  runUntil(t0, 0.18 + kFrame);
  EXPECT_EQ(low->getPosition(), centre(1, 1));
  runUntil(t0, 0.3 + kFrame);
  EXPECT_EQ(symbols()[3], ". . .") << "the match the swap made is cleared";
}

}  // namespace
}  // namespace movestest
