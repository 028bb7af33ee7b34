// Timing of delays, calls and sequences on the virtual clock, and what
// removal does to pending actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/CountedNode.h"
#include "support/World.h"

using namespace engine;

namespace {

// Pins down in which frame actions fire, using a virtual clock that moves 1/60 s per frame and
// never by itself. Tests start actions on a node of a running scene, step frames or seconds, and
// compare call counts, positions and frame numbers. This helper gives the virtual seconds since
// the clock's starting point. Later parts add small action subclasses that record their updates,
// and tables that run composites and easing curves through the same checks.
double elapsed() { return now() - candytest::kEpoch; }
// The clock gains under a grid step per frame over plain frame time.
constexpr double kClockSlack = 1e-4;

class ActionTiming : public candytest::WorldTest {
 protected:
  // The node has to be in the running scene, since actions of a node outside it do not advance.
  void SetUp() override {
    WorldTest::SetUp();
    scene = runEmptyScene();
    node = Node::create();
    scene->addChild(node);
  }
  Scene* scene = nullptr;
  Node* node = nullptr;
};

using Counted = candytest::CountedNode;

TEST_F(ActionTiming, ClockStartsAtEpochAndIsConstantWithinAFrame) {
  EXPECT_DOUBLE_EQ(now(), candytest::kEpoch);
  double seen = 0;
  node->runAction(CallFunc::create([&] { seen = now(); }));
  test::frame();
  EXPECT_NEAR(elapsed(), 1.0 / 60.0, kClockSlack);
  // The time read inside the action equals the time read after the frame, so the clock moves
  // before actions step and then stands still.
  EXPECT_DOUBLE_EQ(seen, now());
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);
  EXPECT_EQ(test::advance(0.1), 6);
  // advance returns the number of frames it ran, rounded up: 0.18 s is 10.8 frames, so 11.
  EXPECT_EQ(test::advance(0.18), 11);
}

TEST_F(ActionTiming, CallRunsInTheFrameAfterItWasStarted) {
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  // Starting an action does not step it; even an instant call waits for a frame.
  EXPECT_EQ(calls, 0);
  test::frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  test::frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, ActionStartedInsideAFrameWaitsForTheNext) {
  std::vector<uint64_t> frames;
  auto frameNo = [] { return Director::getInstance()->getTotalFrames(); };
  // Started from a main-thread task (step 3) and from an action (step 4).
  Director::getInstance()->getScheduler()->performFunctionInMainThread([&] {
    node->runAction(CallFunc::create([&] { frames.push_back(frameNo()); }));
  });
  node->runAction(CallFunc::create([&] {
    node->runAction(CallFunc::create([&] { frames.push_back(frameNo()); }));
  }));
  test::frame();
  EXPECT_TRUE(frames.empty());
  test::frame();
  // Both inner calls were started during frame 1, one before the actions stepped and one while
  // they did, yet both run in frame 2.
  EXPECT_EQ(frames, (std::vector<uint64_t>{2, 2}));
}

TEST_F(ActionTiming, DelayCompletesInTheFrameItsTimeIsReached) {
  struct Case {
    float delay;
    int frames;
  };
  // The expected frame is the delay times 60, so 0.25 s gives 15; a delay of 0 still takes one
  // frame.
  for (Case c : {Case{0.1f, 6}, Case{0.5f, 30}, Case{1.0f / 60.0f, 1}, Case{0.0f, 1}, Case{0.25f, 15}}) {
    SCOPED_TRACE(c.delay);
    int fired = 0;
    node->runAction(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { ++fired; }), nullptr));
    // Stops one frame short, to show that the call does not come early. For a single-frame case
    // this runs no frames at all.
    test::frames(c.frames - 1);
    EXPECT_EQ(fired, 0);
    test::frame();
    EXPECT_EQ(fired, 1);
    node->stopAllActions();
  }
}

TEST_F(ActionTiming, CallsDueInOneFrameRunInStartOrder) {
  std::vector<std::string> order;
  Node* other = Node::create();
  scene->addChild(other);
  // Different nodes and different delays that all end in frame 6.
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { order.push_back("a"); }), nullptr));
  // 0.09 s is 5.4 frames and 0.095 s is 5.7, so both round up to frame 6, where 0.1 s ends as
  // well. The order there follows the start of the actions, not their due times: "a" comes before
  // "b" although "b" is due earlier.
  other->runAction(Sequence::create(DelayTime::create(0.09f), CallFunc::create([&] { order.push_back("b"); }), nullptr));
  node->runAction(Sequence::create(DelayTime::create(0.095f), CallFunc::create([&] { order.push_back("c"); }), nullptr));
  // Started last but without a delay, so it runs alone in frame 1.
  other->runAction(CallFunc::create([&] { order.push_back("first"); }));
  test::frames(5);
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  test::frame();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "b", "c"}));
}

TEST_F(ActionTiming, SequenceCarriesLeftoverTimeSoChainsDoNotDrift) {
  // 0.035 s is 2.1 frames: each step alone would round up, the chain must not.
  std::vector<double> at;
  std::vector<FiniteTimeAction*> steps;
  // Twelve delays are due after 0.42 s in total. If each were rounded up to 3 frames, the chain
  // would take 0.6 s.
  for (int i = 0; i < 12; ++i) {
    steps.push_back(DelayTime::create(0.035f));
    steps.push_back(CallFunc::create([&] { at.push_back(elapsed()); }));
  }
  node->runAction(Sequence::create(steps));
  test::advance(1.0);
  ASSERT_EQ(at.size(), 12u);
  for (size_t i = 0; i < at.size(); ++i) {
    double due = 0.035 * static_cast<double>(i + 1);
    // The small tolerance absorbs float rounding. A call may come up to one frame after its due
    // time, however long the chain before it.
    EXPECT_GE(at[i] + 1e-6, due) << i;
    EXPECT_LT(at[i], due + 1.0 / 60.0) << i;
  }
  // Nested sequences and repeats carry it too.
  at.clear();
  node->runAction(Repeat::create(
      Sequence::create(DelayTime::create(0.035f), CallFunc::create([&] { at.push_back(elapsed()); }), nullptr), 10));
  // No frame has run since the repeat was started, so this is its start time.
  double start = elapsed();
  test::advance(1.0);
  ASSERT_EQ(at.size(), 10u);
  // Ten rounds are due at 0.35 s; rounding each one up would end at 0.5 s and fail here.
  EXPECT_LT(at[9] - start, 0.35 + 1.0 / 60.0);
  EXPECT_GE(at[9] - start + 1e-6, 0.35);
}

TEST_F(ActionTiming, MoveReachesItsTargetExactlyAndSpawnEndsWithTheLongest) {
  node->setPosition(10, 20);
  node->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(110, 220)), FadeOut::create(0.25f),
                                ScaleTo::create(1.0f, 2.0f), nullptr));
  test::advance(0.25);
  // Halfway through the move, x is 10 + 100 / 2 = 60, while the shorter fade has already finished.
  EXPECT_NEAR(node->getPositionX(), 60.0f, 0.5f);
  EXPECT_EQ(node->getOpacity(), 0);
  test::advance(0.25);
  // Compared exactly: the last step has to land on the target itself, without error summed up over
  // the steps.
  EXPECT_EQ(node->getPosition(), Vec2(110, 220));
  // The spawn counts as one action and stays until its longest member, the scale, ends at 1 s.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  test::advance(0.5);
  EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatForeverKeepsGoingUntilStoppedByTag) {
  int ticks = 0;
  Action* forever = node->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; }), nullptr)));
  // runAction returns the action it was given, so the tag can still be set after the start.
  forever->setTag(7);
  test::advance(1.0);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(node->getActionByTag(7), forever);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  test::advance(1.0);
  EXPECT_EQ(ticks, 10);
}

TEST_F(ActionTiming, RemovalWithCleanupCancelsPendingCallsOfTheWholeSubtree) {
  Node* child = Node::create();
  node->addChild(child);
  int calls = 0;
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
  child->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
  child->scheduleOnce([&](float) { ++calls; }, 0.1f, "later");
  // One frame gets the actions and the timer under way, so the removal cancels work in progress.
  test::frame();
  node->removeFromParent();
  test::advance(0.5);
  EXPECT_EQ(calls, 0);
  // Counts the whole manager, so an action left on the child would show up too.
  EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RemovalWithoutCleanupPausesActionsUntilTheNodeReturns) {
  // The scene's reference goes with the removal, so the test holds its own until the node is added
  // back.
  node->retain();
  int calls = 0;
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
  test::advance(0.05);
  node->removeFromParentAndCleanup(false);
  test::advance(0.5);
  EXPECT_EQ(calls, 0);
  scene->addChild(node);
  node->release();
  // 0.05 s before the removal and 0.05 s after the return make up the 0.1 s delay; the 0.5 s
  // outside the scene does not count.
  test::advance(0.05);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, NodeMayRemoveItselfOrItsParentInsideItsOwnCallback) {
  Counted* self = Counted::create();
  node->addChild(self);
  int after = 0;
  // Removing the node stops its own sequence in mid-step, so the second call must not run even
  // though it is due in the same frame.
  self->runAction(Sequence::create(CallFunc::create([&] { self->removeFromParent(); }),
                                   CallFunc::create([&] { ++after; }), nullptr));
  Counted* parent = Counted::create();
  Counted* kid = Counted::create();
  parent->addChild(kid);
  scene->addChild(parent);
  // Here the running node is not removed itself but goes along with its parent.
  kid->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { parent->removeFromParent(); }),
                                  nullptr));
  Counted* removed = Counted::create();
  scene->addChild(removed);
  removed->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(), nullptr));
  EXPECT_EQ(Counted::alive, 4);
  test::advance(0.1);
  EXPECT_EQ(after, 0);
  // All four nodes must be freed, not just detached; a leftover reference from an action would
  // keep the count above 0.
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(node->getChildrenCount(), 0u);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionTiming, ActionsOfANodeOutsideTheSceneWait) {
  Node* loose = Node::create();
  loose->retain();
  loose->runAction(MoveBy::create(0.1f, Vec2(100, 0)));
  // Twice the move's length passes without effect. Once the node is in the scene, the move still
  // needs its full 0.1 s.
  test::advance(0.2);
  EXPECT_EQ(loose->getPositionX(), 0.0f);
  scene->addChild(loose);
  loose->release();
  test::advance(0.1);
  EXPECT_EQ(loose->getPositionX(), 100.0f);
}

TEST_F(ActionTiming, TimeScaleSpeedsActionsButNotTheClock) {
  Director::getInstance()->getScheduler()->setTimeScale(2.0f);
  bool done = false;
  node->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { done = true; }), nullptr));
  // At double speed, 0.1 s of clock time covers the 0.2 s delay.
  test::advance(0.1);
  EXPECT_TRUE(done);
  EXPECT_NEAR(elapsed(), 0.1, kClockSlack);
}

TEST_F(ActionTiming, StoppedDirectorRunsNoFrames) {
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  Director::getInstance()->stopAnimation();
  // While the director is stopped, advance neither runs frames nor moves the clock; the pending
  // call is kept and runs in the first frame after the restart.
  test::advance(1.0);
  EXPECT_EQ(calls, 0);
  EXPECT_DOUBLE_EQ(now(), candytest::kEpoch);
  Director::getInstance()->startAnimation();
  test::frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, ReversesUndoAndToActionsHaveNone) {
  node->setPosition(50, 50);
  auto* there = MoveBy::create(0.1f, Vec2(30, -20));
  // The second half moves by (-30, 20), so the node ends where it began.
  node->runAction(Sequence::create(there, there->reverse(), nullptr));
  test::advance(0.2);
  EXPECT_TRUE(node->getPosition().equals(Vec2(50, 50)));
  EXPECT_EQ(MoveTo::create(0.1f, Vec2())->reverse(), nullptr);
  // One member without a reverse makes the reverse of the whole sequence null, not a sequence with
  // a step missing.
  EXPECT_EQ(Sequence::create(DelayTime::create(1.0f), MoveTo::create(1, Vec2()), nullptr)->reverse(), nullptr);
}

TEST_F(ActionTiming, BlinkPutsVisibilityBackAndShowHidePlaceAct) {
  node->runAction(Blink::create(0.5f, 3));
  // Three blinks in 0.5 s take about 0.167 s each, hidden in the first half; 0.05 s falls into the
  // first hidden part.
  test::advance(0.05);
  EXPECT_FALSE(node->isVisible());
  test::advance(0.45);
  EXPECT_TRUE(node->isVisible());
  node->runAction(Sequence::create(Hide::create(), Place::create(Vec2(5, 6)), nullptr));
  // Both actions are instant, so one frame is enough for the two.
  test::frame();
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), Vec2(5, 6));
}

TEST_F(ActionTiming, ProgressToMovesThePercentage) {
  Node* sprite = Node::create();
  sprite->setContentSize(Size(40, 10));
  ProgressTimer* bar = ProgressTimer::create(sprite);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getContentSize(), Size(40, 10));
  scene->addChild(bar);
  bar->setPercentage(20);
  bar->runAction(ProgressTo::create(0.5f, 70));
  test::advance(0.25);
  // Halfway from 20 to 70 is 45.
  EXPECT_NEAR(bar->getPercentage(), 45.0f, 1.0f);
  test::advance(0.25);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 70.0f);
  // Values above 100 are cut to 100.
  bar->setPercentage(150);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
  // A missing sprite still gives a usable timer, just one without a sprite.
  ProgressTimer* empty = ProgressTimer::create(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getSprite(), nullptr);
}

// A game's own interval action: the subclassing surface must be enough.
class Counter : public ActionInterval {
 public:
  // Follows the engine's ownership pattern: the new action is autoreleased, and whoever runs it
  // keeps it alive. The vector is borrowed and must outlive the action and its clones, which write
  // to the same one.
  static Counter* create(float d, std::vector<float>* seen) {
    auto* c = new Counter();
    c->initWithDuration(d);
    c->seen_ = seen;
    c->autorelease();
    return c;
  }
  void update(float t) override { seen_->push_back(t); }
  Counter* clone() const override { return create(duration_, seen_); }
  // Recording has no direction, so the reverse is simply another copy.
  Counter* reverse() const override { return clone(); }

 private:
  std::vector<float>* seen_ = nullptr;
};

// A delay of the game's own that does something in update.
class CountingDelay : public DelayTime {
 public:
  static CountingDelay* create(float duration, int* updates) {
    auto* d = new CountingDelay();
    d->initWithDuration(duration);
    d->updates_ = updates;
    d->autorelease();
    return d;
  }
  // A plain delay has nothing to do in update, but a subclass may, so a sequence must not skip
  // this call.
  void update(float) override { ++*updates_; }

 private:
  int* updates_ = nullptr;
};

TEST_F(ActionTiming, DelaysInASequenceWaitAndASubclassedDelayIsStillUpdated) {
  int updates = 0;
  int calls = 0;
  node->runAction(Sequence::create(DelayTime::create(0.05f), CountingDelay::create(0.05f, &updates),
                                   CallFunc::create([&] { ++calls; }), DelayTime::create(0.05f),
                                   CallFunc::create([&] { ++calls; }), nullptr));
  // The counting delay starts (at its time 0) in the frame the first ends.
  test::frames(2);
  EXPECT_EQ(updates, 0);
  // Frame 3 ends the first delay and gives the counting delay its update at time 0. Frames 4 to 6
  // add three more, making 4, and the first call fires as it ends. The last delay takes frames 7
  // to 9.
  test::frames(1);
  EXPECT_EQ(updates, 1);
  test::frames(3);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(calls, 1);
  test::frames(2);
  EXPECT_EQ(calls, 1);
  test::frames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(ActionTiming, SubclassedIntervalSeesTimeFromNearZeroToOne) {
  std::vector<float> seen;
  node->runAction(Counter::create(0.05f, &seen));
  test::advance(0.1);
  // 0.05 s is three frames, with updates at 1/3, 2/3 and 1. The three further frames run here must
  // add none.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 1.0f / 3.0f, 1e-4);
  EXPECT_FLOAT_EQ(seen[2], 1.0f);
}

}  // namespace

namespace {

TEST_F(ActionTiming, InstantCompositesFireInTheirFirstStep) {
  struct Case {
    const char* name;
    // Builds the action around the counting callback, so one loop can check all the rows.
    std::function<Action*(std::function<void()>)> make;
    std::vector<int> perFrame;  // calls seen after each of three frames
  };
  auto call = [](std::function<void()> f) { return CallFunc::create(f); };
  const Case cases[] = {
      {"repeat of a call", [&](auto f) { return Repeat::create(call(f), 3); }, {3, 3, 3}},
      {"forever of a call", [&](auto f) { return RepeatForever::create(Sequence::create(call(f), nullptr)); },
       {1, 2, 3}},
      {"sequence of calls", [&](auto f) { return Sequence::create(call(f), call(f), nullptr); }, {2, 2, 2}},
      {"spawn with a call", [&](auto f) { return Spawn::create(call(f), DelayTime::create(1.0f), nullptr); },
       {1, 1, 1}},
      {"stop inside the first call",
       [&](auto f) {
         // The first call stops the node's actions, its own sequence included, so the second call
         // never runs and the count stays at 1.
         return Sequence::create(call([this, f] {
                                   f();
                                   node->stopAllActions();
                                 }),
                                 call(f), nullptr);
       },
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    node->runAction(c.make([&calls] { ++calls; }));
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
      // An endless loop of no duration must run one round per frame, giving 1, 2, 3; going on
      // while time is left would never return. A finite repeat does its three rounds at once.
      test::frame();
      seen.push_back(calls);
    }
    EXPECT_EQ(seen, c.perFrame);
    // Clears what is still running, such as the endless repeat, so it cannot count into the next
    // row.
    node->stopAllActions();
  }
}

TEST_F(ActionTiming, SameActionCannotRunTwice) {
  Action* move = node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
  // Starting an action that is already running is ignored; a null action is handed back as null.
  node->runAction(move);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace

namespace {

// Curves that leave 0..1 must bend a composite's time too: its last action
// overshoots like a lone one, and what waits for the end waits for it.
TEST_F(ActionTiming, EasedCompositesOvershootAndEndOnlyAtTheirEnd) {
  struct Wrap {
    const char* name;
    // Wraps an action in the curve under test.
    std::function<ActionInterval*(ActionInterval*)> ease;
    bool overshoots;
  };
  // Each inner action lasts 0.5 s, ends at x = 100 and makes its last call at its end, so one set
  // of checks fits them all.
  struct Inner {
    const char* name;
    std::function<ActionInterval*(std::function<void()>)> make;
  };
  const Wrap curves[] = {
      {"back out", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); }, true},
      {"back in-out", [](ActionInterval* a) -> ActionInterval* { return EaseBackInOut::create(a); }, true},
      {"elastic out", [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a); }, true},
      {"sine out", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }, false},
  };
  const Inner inners[] = {
      {"sequence",
       [](auto f) { return Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), CallFunc::create(f), nullptr); }},
      {"spawn",
       [](auto f) {
         return Spawn::create(MoveTo::create(0.5f, Vec2(100, 0)),
                              Sequence::create(DelayTime::create(0.5f), CallFunc::create(f), nullptr), nullptr);
       }},
      {"repeat",
       [](auto f) {
         return Repeat::create(Sequence::create(MoveBy::create(0.25f, Vec2(50, 0)), CallFunc::create(f), nullptr),
                               2);
       }},
  };
  for (const Wrap& w : curves) {
    for (const Inner& in : inners) {
      SCOPED_TRACE(std::string(w.name) + " of a " + in.name);
      node->setPosition(0, 0);
      std::vector<uint64_t> calls;
      // The frame counter runs on across the rows, so calls are numbered from this row's start.
      const uint64_t start = Director::getInstance()->getTotalFrames();
      node->runAction(w.ease(in.make([&] { calls.push_back(Director::getInstance()->getTotalFrames() - start); })));
      float furthest = 0.0f;
      for (int i = 0; i < 30; ++i) {
        test::frame();
        furthest = std::max(furthest, node->getPositionX());
      }
      ASSERT_FALSE(calls.empty());
      // An overshooting curve passes the end value well before its time is up. The last call must
      // still come in frame 30, at 0.5 s.
      EXPECT_EQ(calls.back(), 30u);
      // The furthest x goes beyond 100 exactly for the curves marked as overshooting; the small
      // margin keeps rounding from counting as overshoot.
      EXPECT_EQ(w.overshoots, furthest > 100.0f + 1e-3f) << furthest;
      EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
      EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
  }
}

}  // namespace
