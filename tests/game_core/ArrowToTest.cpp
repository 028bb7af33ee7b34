// The curved flight: along its cubic curve to the end point, facing its
// motion plus the angle offset, inside sequences and under easings, and
// carrying moves made by other actions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "game/ArrowTo.h"
#include "support/World.h"

namespace coretest {
namespace {

using engine::BezierConfig;
using engine::Vec2;
using engine::test::FRAME;

class CurvedFlight : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scene_ = runEmptyScene();
    fish_ = engine::Node::create();
    fish_->setPosition(100.0f, 100.0f);
    scene_->addChild(fish_);
  }
  static BezierConfig curve(Vec2 c1, Vec2 c2, Vec2 end) { return BezierConfig{c1, c2, end}; }

  engine::Scene* scene_ = nullptr;
  engine::Node* fish_ = nullptr;
};

TEST_F(CurvedFlight, InsideASequenceEndsExactlyAtTheEndPoint) {
  // A straight curve to the right: the fish faces along it, turned by the offset.
  ArrowTo* flight = ArrowTo::create(0.5f, curve(Vec2(200, 100), Vec2(300, 100), Vec2(400, 100)), 90.0f);
  ASSERT_NE(flight, nullptr);
  bool ended = false;
  fish_->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), flight,
                                            engine::CallFunc::create([&] { ended = true; })));
  engine::test::advance(0.1);
  EXPECT_EQ(fish_->getPosition(), Vec2(100, 100));
  engine::test::advance(0.25);
  EXPECT_GT(fish_->getPositionX(), 100.0f);
  EXPECT_LT(fish_->getPositionX(), 400.0f);
  EXPECT_FLOAT_EQ(fish_->getPositionY(), 100.0f);
  EXPECT_FLOAT_EQ(fish_->getRotation(), 90.0f);
  engine::test::advance(0.25 + FRAME);
  EXPECT_TRUE(ended);
  EXPECT_EQ(fish_->getPosition(), Vec2(400, 100));
}

TEST_F(CurvedFlight, UnderAnEasingFollowsTheSameCurve) {
  ArrowTo* flight = ArrowTo::create(0.6f, curve(Vec2(120, 50), Vec2(280, 50), Vec2(300, 100)), 0.0f);
  fish_->runAction(engine::EaseSineIn::create(flight));
  // Sine-in starts slowly: after a fifth of the time the fish is behind where
  // the plain flight would be.
  engine::test::advance(0.12);
  const float eased = fish_->getPositionX();
  EXPECT_GT(eased, 100.0f);
  const float u = 0.2f;
  const float plain = 100.0f + 3 * u * (1 - u) * (1 - u) * 20.0f + 3 * u * u * (1 - u) * 180.0f + u * u * u * 200.0f;
  EXPECT_LT(eased, plain);
  engine::test::advance(0.5);
  EXPECT_EQ(fish_->getPosition(), Vec2(300, 100));
}

// Control points below a straight path (as the fish use): the fish first
// turns downward, then up into the end point.
TEST_F(CurvedFlight, DipsBelowThenRisesIntoTheEnd) {
  fish_->runAction(ArrowTo::create(0.8f, curve(Vec2(140, 50), Vec2(360, 50), Vec2(400, 100)), 90.0f));
  engine::test::advance(0.1);
  EXPECT_LT(fish_->getPositionY(), 100.0f);
  EXPECT_GT(fish_->getRotation(), 90.0f);  // heading down-right: clockwise past the offset
  engine::test::advance(0.65);
  EXPECT_LT(fish_->getRotation(), 90.0f);  // heading up-right
  engine::test::advance(0.1);
  EXPECT_EQ(fish_->getPosition(), Vec2(400, 100));
}

TEST_F(CurvedFlight, AMoveByAnotherActionAddsToTheFlight) {
  fish_->runAction(ArrowTo::create(0.5f, curve(Vec2(150, 100), Vec2(250, 100), Vec2(300, 100)), 0.0f));
  // Something else lifts the fish by 40 halfway.
  fish_->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f), engine::CallFunc::create([this] {
    fish_->setPosition(fish_->getPosition() + Vec2(0, 40));
  })));
  engine::test::advance(0.5 + FRAME);
  EXPECT_NEAR(fish_->getPositionX(), 300.0f, 1e-3);
  EXPECT_NEAR(fish_->getPositionY(), 140.0f, 1e-3);
}

TEST_F(CurvedFlight, StandingStillKeepsTheLastRotation) {
  fish_->setRotation(33.0f);
  fish_->runAction(ArrowTo::create(0.3f, curve(Vec2(100, 100), Vec2(100, 100), Vec2(100, 100)), 90.0f));
  engine::test::advance(0.3 + FRAME);
  EXPECT_FLOAT_EQ(fish_->getRotation(), 33.0f);
  EXPECT_EQ(fish_->getPosition(), Vec2(100, 100));
}

TEST_F(CurvedFlight, CloneFliesWithTheSameOffsetAndHasNoReverse) {
  ArrowTo* flight = ArrowTo::create(0.4f, curve(Vec2(100, 150), Vec2(100, 250), Vec2(100, 300)), 45.0f);
  fish_->runAction(flight);
  engine::test::advance(0.2);
  ArrowTo* copy = flight->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(flight->reverse(), nullptr);
  engine::Node* other = engine::Node::create();
  other->setPosition(100.0f, 100.0f);
  scene_->addChild(other);
  other->runAction(copy);
  engine::test::advance(0.2);
  // Straight up: the engine turns clockwise, so up is offset - 90.
  EXPECT_FLOAT_EQ(other->getRotation(), 45.0f - 90.0f);
  EXPECT_FLOAT_EQ(copy->angleOffset, 45.0f);
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.4f);
}

}  // namespace
}  // namespace coretest
