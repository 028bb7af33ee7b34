// The charge stone's ring and special icon sit inside its decoration movie,
// not on the sprite itself: the refresh and the release must find them there.
#include "MovesWorld.h"

#include "engine/ProgressTimer.h"

namespace movestest {
namespace {

using ChargeReview = MovesWorld;

TEST_F(ChargeReview, RingInsideTheStoneMovieFillsAsTheChargeArrives) {
  board({"2 1 3", "0 4 1", "X40@0x3 4 2", "2 3 4"});
  map().chargeNeed = 4;
  cell(1, 0).charge_tool = TOOL_BOMB;
  board_->of_init_symbol_single(1, 0);
  SpriteSymbol* stone = sprite(1, 0);
  ASSERT_NE(stone, nullptr);
  auto* ring = dynamic_cast<engine::ProgressTimer*>(engine::test::findNode(stone, "bar_charge_circle_gaming"));
  ASSERT_NE(ring, nullptr) << "the sample stone movie has its ring";
  EXPECT_FLOAT_EQ(ring->getPercentage(), 50.0f);

  // A cleared candy of the stone's colour charges it; the ring shows it once
  // the candy has flown in.
  map().pendingHits[2][0].add_hit(HIT_CLEAR, 0);
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(cell(1, 0).stone_layers, 2);
  engine::test::advance(1.0);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 75.0f);
}

TEST_F(ChargeReview, ReleasedStoneSpinsItsSpecialIcon) {
  board({"2 1 3", "0 4 1", "X40@0x1 4 2", "2 3 4"});
  cell(1, 0).charge_tool = TOOL_LINE_ROW;
  board_->of_init_symbol_single(1, 0);
  SpriteSymbol* stone = sprite(1, 0);
  ASSERT_NE(stone, nullptr);
  engine::Node* icon = engine::test::findNode(stone, "charge_tool_gaming");
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(board_->do_charge_stone_release());
  const double t0 = engine::now();
  runUntil(t0, 1.2 + kFrame);
  EXPECT_NEAR(icon->getScaleX(), 1.1f, 0.01f) << "1 s wait, then up to 1.3 and down to 1.1";
  runUntil(t0, 1.7);
  EXPECT_NEAR(icon->getRotation(), 180.0f, 8.0f) << "half way through its turn";
}

}  // namespace
}  // namespace movestest
