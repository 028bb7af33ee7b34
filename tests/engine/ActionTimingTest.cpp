// Timing of delays, calls and sequences on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/World.h"

using namespace engine;

namespace {

class ActionTiming : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scene = runEmptyScene();
    node = Node::create();
    scene->addChild(node);
  }
  Scene* scene = nullptr;
  Node* node = nullptr;
};

TEST_F(ActionTiming, ClockStartsAtEpochAndIsConstantWithinAFrame) {
  EXPECT_DOUBLE_EQ(now(), candytest::kEpoch);
  test::frame();
  EXPECT_NEAR(now() - candytest::kEpoch, 1.0 / 60.0, 1e-6);
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);
}

TEST_F(ActionTiming, CallRunsInTheFrameAfterItWasStarted) {
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  test::frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, DelayCompletesInTheFrameItsTimeIsReached) {
  std::vector<double> at;
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { at.push_back(now()); }), nullptr));
  test::frames(5);
  EXPECT_TRUE(at.empty());
  test::frame();
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0] - candytest::kEpoch, 0.1, 1e-6);
}

}  // namespace
