// Coin flights follow the curve their random draws give, in the draw order
// the game has always used, and run the caller's end step once on landing,
// also when the coin picture is missing.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsWorld.h"
#include "engine/Easing.h"

namespace effectstest {
namespace {

using engine::Vec2;
using engine::test::advance;
using engine::test::FRAME;

float cubic(float a, float b, float c, float d, float t) {
  const float u = 1.0f - t;
  return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

struct Path {
  Vec2 from, c1, c2, to;
  float delay = 0.0f;
  float duration = 0.0f;
  bool eased = false;
  int spinStart = 0;

  Vec2 at(float elapsed) const {
    float t = std::clamp((elapsed - delay) / duration, 0.0f, 1.0f);
    if (eased) t = engine::easing::sineIn(t);
    return Vec2(cubic(from.x, c1.x, c2.x, to.x, t), cubic(from.y, c1.y, c2.y, to.y, t));
  }
};

// The path of one coin from the seeded generator: the spin start, then r1..r5.
Path expectedPath(Vec2 from, Vec2 to, bool arc) {
  std::srand(kSeed);
  Path p;
  p.spinStart = std::rand() % 10;
  float r[6];
  for (int i = 1; i <= 5; ++i) r[i] = static_cast<float>(std::rand() % 10000) / 10000.0f;
  std::srand(kSeed);
  p.from = from;
  p.to = to;
  if (arc) {
    const float u = (r[1] < 0.5f ? 1.0f : -1.0f) * (r[2] * 80.0f + 60.0f);
    p.c1 = Vec2(from.x + u, from.y + r[4] * 60.0f - 200.0f);
    p.c2 = Vec2(to.x + r[3] * 10.0f + u, from.y + (to.y - from.y) * 0.618f + r[5] * 60.0f);
    p.duration = 1.5f * from.distance(to) / 480.0f + 0.8f;
    p.delay = 0.3f;
    p.eased = true;
  } else {
    p.c1 = Vec2(from.x - 50.0f, from.y - 0.1f * (to.y - from.y));
    p.c2 = Vec2(to.x - 20.0f, from.y + 0.618f * (to.y - from.y));
    p.duration = 0.5f;
  }
  return p;
}

class CoinFlight : public EffectsWorld {
 protected:
  void SetUp() override {
    EffectsWorld::SetUp();
    parent_ = engine::Node::create();
    scene_->addChild(parent_);
  }

  // Time since the flight started: each action first steps a frame after it was run.
  double elapsed_ = 0.0;
  void step(double seconds) { elapsed_ += FRAME * advance(seconds); }

  engine::FiniteTimeAction* counter() {
    return engine::CallFunc::create([this] { ++landed_; });
  }

  // The coin is the parent's sprite at z 999.
  engine::Sprite* coin() const {
    for (engine::Node* child : parent_->getChildren())
      if (child->getLocalZOrder() == 999) return dynamic_cast<engine::Sprite*>(child);
    return nullptr;
  }
  engine::Node* trail(bool streak) const {
    for (engine::Node* child : parent_->getChildren()) {
      const bool isStreak = dynamic_cast<engine::MotionStreak*>(child) != nullptr;
      const bool isSparkle = dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
      if ((streak && isStreak) || (!streak && isSparkle)) return child;
    }
    return nullptr;
  }

  engine::Node* parent_ = nullptr;
  int landed_ = 0;
};

TEST_F(CoinFlight, ArcFollowsTheDrawnCurve) {
  const Vec2 from(100.0f, 200.0f);
  const Vec2 to(600.0f, 1100.0f);
  const Path p = expectedPath(from, to, true);
  BoardEffects::of_play_coin_add_one(parent_, from, to, counter(), true);
  engine::Sprite* c = coin();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->getScale(), 0.5f);
  ASSERT_NE(trail(true), nullptr);
  ASSERT_NE(trail(false), nullptr);
  EXPECT_TRUE(dynamic_cast<engine::MotionStreak*>(trail(true))->isBlendAdditive());
  // It spins from its drawn start frame.
  step(FRAME);
  EXPECT_EQ(c->getSpriteFrameName(), "effect_coin_turn" + std::to_string(p.spinStart) + ".png");

  for (float share : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(share);
    step(p.delay + share * p.duration - elapsed_);
    // Within one frame of the expected point on the curve.
    const Vec2 now = c->getPosition();
    float best = 1e9f;
    for (int k = -1; k <= 1; ++k) best = std::min(best, now.distance(p.at(static_cast<float>(elapsed_ + k * FRAME))));
    EXPECT_LT(best, 0.5f) << now.x << "," << now.y;
    EXPECT_EQ(trail(true)->isVisible(), share > 0.2f);
    EXPECT_EQ(trail(false)->isVisible(), share > 0.6f);
  }
  EXPECT_EQ(landed_, 0);
  step(p.delay + p.duration - elapsed_ + 2 * FRAME);
  EXPECT_EQ(landed_, 1);
  EXPECT_LT(c->getPosition().distance(to), 0.01f);
  EXPECT_NEAR(c->getScale(), 0.25f, 1e-4f);
  step(0.1 + 2 * FRAME);
  EXPECT_EQ(coin(), nullptr) << "the coin leaves 0.1 s after landing";
  EXPECT_EQ(trail(true), nullptr);
  EXPECT_EQ(trail(false), nullptr);
  EXPECT_EQ(landed_, 1);
}

TEST_F(CoinFlight, StraightFlightTakesHalfASecondWithoutDelay) {
  const Vec2 from(360.0f, 300.0f);
  const Vec2 to(200.0f, 1000.0f);
  const Path p = expectedPath(from, to, false);
  BoardEffects::of_play_coin_add_one(parent_, from, to, counter(), false);
  engine::Sprite* c = coin();
  ASSERT_NE(c, nullptr);
  step(0.25);
  float best = 1e9f;
  for (int k = -1; k <= 1; ++k) best = std::min(best, c->getPosition().distance(p.at(static_cast<float>(elapsed_ + k * FRAME))));
  EXPECT_LT(best, 0.5f);
  EXPECT_EQ(c->getNumberOfRunningActions(), 1u) << "no spin without the arc";
  step(0.25 + 2 * FRAME);
  EXPECT_EQ(landed_, 1);
}

TEST_F(CoinFlight, MissingCoinPictureStillRunsTheEndStepOnTime) {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("effect_coin_turn0.png");
  const Vec2 from(100.0f, 200.0f);
  const Vec2 to(600.0f, 1100.0f);
  const Path p = expectedPath(from, to, true);
  BoardEffects::of_play_coin_add_one(parent_, from, to, counter(), true);
  EXPECT_EQ(coin(), nullptr);
  step(p.delay + p.duration - 2 * FRAME);
  EXPECT_EQ(landed_, 0);
  step(4 * FRAME);
  EXPECT_EQ(landed_, 1);
  // Without a parent there is nothing to fly on and nothing breaks.
  BoardEffects::of_play_coin_add_one(nullptr, from, to, nullptr, true);
}

using CoinJump = EffectsWorld;

TEST_F(CoinJump, AtMostTenCoinsJumpToTheirDrawnSpots) {
  PanelGame* b = board({"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"});
  const std::vector<float> r = unitDraws(10);
  b->effects->of_play_coin_jump(2, 1, 1, 25);
  const auto coins = spritesOf(b->effectLayer, "coin2.png");
  ASSERT_EQ(coins.size(), 10u);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_coin.mp3"), 1u);
  advance(0.5 - 2 * FRAME);
  const Vec2 centre = b->of_cell_center(1, 1);
  for (size_t i = 0; i < coins.size(); ++i) {
    // Near the end of its jump each coin is close to its own landing spot.
    const Vec2 spot(centre.x + (r[i] - 0.5f) * 128.0f, centre.y + 30.0f);
    EXPECT_NEAR(coins[i]->getPositionX(), spot.x, 6.0f) << i;
  }
  advance(4 * FRAME);
  EXPECT_TRUE(spritesOf(b->effectLayer, "coin2.png").empty());
}

}  // namespace
}  // namespace effectstest
