// Circular motion: a fixed angle per frame, clockwise from the top.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "UiWorld.h"
#include "base/CircleBy.h"

namespace {

using namespace engine;
using candytest::UiWorld;

using CircleByTest = UiWorld;

Vec2 onCircle(const Vec2& centre, float radius, float degrees) {
  float a = degrees * std::numbers::pi_v<float> / 180;
  return Vec2(centre.x + radius * std::sin(a), centre.y + radius * std::cos(a));
}

TEST_F(CircleByTest, SixDegreesPerFrameForOneSecond) {
  Director::getInstance()->setAnimationInterval(1.0 / 60);
  Node* node = Node::create();
  layer->addChild(node);
  CircleBy* circle = CircleBy::create(1.0f, Vec2(100, 200), 50);
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->step * 180 / std::numbers::pi_v<float>, 6.0f, 1e-4f);
  node->runAction(circle);

  frames(1);
  EXPECT_TRUE(node->getPosition().equals(onCircle(Vec2(100, 200), 50, 6), 1e-3f));
  frames(14);
  EXPECT_TRUE(node->getPosition().equals(onCircle(Vec2(100, 200), 50, 90), 1e-3f));  // right of the centre
  frames(15);
  EXPECT_TRUE(node->getPosition().equals(onCircle(Vec2(100, 200), 50, 180), 1e-3f));  // below it
  frames(60);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // The turn ends back at the top.
  EXPECT_TRUE(node->getPosition().equals(Vec2(100, 250), 1e-2f));
}

TEST_F(CircleByTest, ShorterThanAFrameTurnsInOneStep) {
  for (float duration : {0.0f, 0.01f}) {
    Node* node = Node::create();
    layer->addChild(node);
    CircleBy* circle = CircleBy::create(duration, Vec2(0, 0), 10);
    ASSERT_NE(circle, nullptr);
    node->runAction(circle);
    frames(1);
    EXPECT_TRUE(node->getPosition().equals(Vec2(0, 10), 1e-3f)) << duration;
    EXPECT_TRUE(std::isfinite(node->getPositionX()));
  }
}

TEST_F(CircleByTest, CloneStartsAfresh) {
  CircleBy* circle = CircleBy::create(2.0f, Vec2(1, 2), 3);
  circle->n = 40;
  CircleBy* copy = circle->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
  EXPECT_FLOAT_EQ(copy->radius, 3.0f);
  EXPECT_EQ(copy->centre, Vec2(1, 2));
  EXPECT_FLOAT_EQ(copy->n, 1.0f);
  EXPECT_EQ(circle->reverse(), nullptr);
}

}  // namespace
