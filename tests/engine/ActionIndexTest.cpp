// Finding and removing actions by their target while actions step: what a
// node runs stays right when actions stop themselves, other nodes' actions
// or their own target in the middle of a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/CountedNode.h"
#include "support/World.h"

using namespace engine;

namespace {

class ActionIndex : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scene = runEmptyScene();
    for (int i = 0; i < 4; ++i) {
      Node* n = Node::create();
      n->setName("n" + std::to_string(i));
      scene->addChild(n);
      nodes.push_back(n);
    }
  }
  ActionManager* manager() { return Director::getInstance()->getActionManager(); }
  // A long move under a tag, to count and find.
  static Action* tagged(Node* n, int tag) {
    Action* a = MoveBy::create(10.0f, Vec2(10, 0));
    a->setTag(tag);
    n->runAction(a);
    return a;
  }

  Scene* scene = nullptr;
  std::vector<Node*> nodes;
};

using Counted = candytest::CountedNode;

TEST_F(ActionIndex, TagsAreFoundPerTargetOldestFirst) {
  Action* a1 = tagged(nodes[0], 1);
  tagged(nodes[1], 1);
  Action* a1b = tagged(nodes[0], 1);
  Action* a2 = tagged(nodes[0], 2);
  EXPECT_EQ(nodes[0]->getActionByTag(1), a1);
  EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 3u);
  nodes[0]->stopActionByTag(1);
  EXPECT_EQ(nodes[0]->getActionByTag(1), a1b);
  EXPECT_EQ(manager()->getActionsOfTarget(nodes[0]), (std::vector<Action*>{a1b, a2}));
  nodes[0]->stopAllActionsByTag(1);
  EXPECT_EQ(nodes[0]->getActionByTag(1), nullptr);
  EXPECT_EQ(nodes[0]->getActionByTag(2), a2);
  EXPECT_NE(nodes[1]->getActionByTag(1), nullptr);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionIndex, AnActionStoppedAndRunAgainRunsFromItsStart) {
  Action* move = MoveBy::create(0.1f, Vec2(60, 0));
  move->retain();
  nodes[0]->runAction(move);
  nodes[0]->runAction(move);  // already running: ignored
  EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 1u);
  test::frames(3);
  nodes[0]->stopAction(move);
  EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 0u);
  nodes[0]->setPosition(0, 0);
  nodes[0]->runAction(move);
  test::advance(0.2);
  EXPECT_FLOAT_EQ(nodes[0]->getPosition().x, 60.0f);
  EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 0u);
  move->release();
}

// An action that counts its steps and never ends.
class StepCounter : public Action {
 public:
  static StepCounter* make(int* steps) {
    auto* made = new StepCounter(steps);
    made->autorelease();
    return made;
  }
  bool isDone() const override { return false; }
  void step(float) override { ++*steps_; }
  Action* clone() const override { return make(steps_); }
  Action* reverse() const override { return nullptr; }

 private:
  explicit StepCounter(int* steps) : steps_(steps) {}
  int* steps_;
};

// Each row: a call run right after the counter of node `stopper` stops every
// action of the listed nodes in the middle of the frame.
struct MidFrameStop {
  const char* what;
  int stopper;
  std::vector<int> stopped;
};

TEST_F(ActionIndex, StopsFromInsideAStepLeaveTheRestRunning) {
  const std::vector<MidFrameStop> cases = {
      {"its own target, the call among them", 1, {1}},
      {"a node stepped later in the frame", 1, {3}},
      {"a node stepped earlier in the frame", 2, {0}},
      {"several nodes", 0, {0, 2, 3}},
  };
  for (const MidFrameStop& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> steps(nodes.size(), 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->stopAllActions();
      nodes[i]->runAction(StepCounter::make(&steps[i]));
      if (static_cast<int>(i) != c.stopper) continue;
      nodes[i]->runAction(CallFunc::create([this, &c] {
        for (int k : c.stopped) nodes[static_cast<size_t>(k)]->stopAllActions();
      }));
    }
    test::frames(3);
    for (size_t i = 0; i < nodes.size(); ++i) {
      const int k = static_cast<int>(i);
      const bool stopped = std::find(c.stopped.begin(), c.stopped.end(), k) != c.stopped.end();
      // A stopped node stepped once if its counter came before the call.
      const int expected = !stopped ? 3 : (k <= c.stopper ? 1 : 0);
      EXPECT_EQ(steps[i], expected) << nodes[i]->getName();
      EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), stopped ? 0u : 1u) << nodes[i]->getName();
    }
  }
}

TEST_F(ActionIndex, AnActionThatRemovesAndFreesItsTargetLetsTheOthersRun) {
  Counted::alive = 0;
  Counted* doomed = Counted::create();
  scene->addChild(doomed);
  doomed->runAction(MoveBy::create(5.0f, Vec2(1, 0)));
  doomed->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(), nullptr));
  doomed->runAction(MoveBy::create(5.0f, Vec2(0, 1)));
  nodes[2]->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  test::advance(0.1);
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 1u);
  test::advance(1.0);
  EXPECT_FLOAT_EQ(nodes[2]->getPosition().x, 60.0f);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionIndex, ACallThatLetsGoOfItsOwnNodeKeepsItUntilTheStepEnds) {
  // The call takes the node out of the scene, so only its actions hold it,
  // and stops them all, its own sequence among them; the node and the
  // sequence are still used after that inside the same step.
  for (bool alsoAfter : {false, true}) {
    SCOPED_TRACE(alsoAfter ? "an action after the call" : "the call last");
    Counted::alive = 0;
    Counted* n = Counted::create();
    scene->addChild(n);
    int aliveInCall = -1;
    bool stoppedInCall = false;
    Sequence* seq = nullptr;
    seq = Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                             n->removeFromParentAndCleanup(false);
                             n->stopAllActions();
                             n->setPosition(3, 4);
                             aliveInCall = Counted::alive;
                             stoppedInCall = seq->isStopped();
                           }),
                           DelayTime::create(1.0f), nullptr);
    n->runAction(seq);
    if (alsoAfter) n->runAction(MoveBy::create(5.0f, Vec2(1, 0)));
    test::advance(0.1);
    EXPECT_EQ(aliveInCall, 1);
    EXPECT_TRUE(stoppedInCall);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionIndex, ANodeHeldOnlyByItsActionsStopsThemAllAndGoes) {
  for (bool byTag : {false, true}) {
    SCOPED_TRACE(byTag ? "by tag" : "all");
    Counted::alive = 0;
    Counted* n = Counted::create();
    scene->addChild(n);
    for (int i = 0; i < 3; ++i) tagged(n, 7);
    n->removeFromParentAndCleanup(false);  // its actions stay
    test::frame();                          // the pool lets go of it
    ASSERT_EQ(Counted::alive, 1);
    if (byTag) n->stopAllActionsByTag(7);
    else n->stopAllActions();
    EXPECT_EQ(Counted::alive, 0);
  }
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionIndex, ReplacedActionsOnManyNodesEndExactlyOnce) {
  // Hundreds of nodes whose action is replaced again and again, as a
  // board's candies land: only the last action of each node may end.
  std::vector<Node*> cells;
  std::vector<int> ended(300, 0);
  for (size_t i = 0; i < ended.size(); ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    cells.push_back(n);
  }
  for (int frame = 0; frame < 30; ++frame) {
    for (size_t i = static_cast<size_t>(frame % 3); i < cells.size(); i += 3) {
      cells[i]->stopAllActions();
      int* count = &ended[i];
      cells[i]->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([count] { ++*count; }), nullptr));
    }
    test::frame();
  }
  for (Node* n : cells) EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), cells.size());
  test::advance(1.5);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(ended, std::vector<int>(cells.size(), 1));
}

}  // namespace
