// Touch claiming and priority, keys, and the test injection helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/World.h"

using namespace engine;

namespace {

// Each box logs its name and the phase it hears into heard, so a test puts boxes under a point,
// injects touches through the test helpers and compares the whole sequence. Comparing the full
// list checks the silent boxes too: a listener called out of turn shows up as an extra entry.
// scene must point at the running scene whenever box is called without a parent.
class Input : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scene = runEmptyScene();
  }

  // A 100x100 box at (x, y) whose listener records what it hears and
  // claims touches inside it.
  Node* box(const std::string& name, float x, float y, int z = 0, Node* parent = nullptr, bool swallow = true) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(Size(100, 100));
    n->setPosition(x, y);
    (parent ? parent : scene)->addChild(n, z);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // Logged before the hit test, so a box that refuses a touch still leaves its "began". The
    // bounding box lies in the parent's space, hence the conversion through the parent and not
    // through the node.
    l->onTouchBegan = [this, n](Touch* t, Event*) {
      heard.push_back(n->getName() + " began");
      return n->getBoundingBox().containsPoint(n->getParent()->convertToNodeSpace(t->getLocation()));
    };
    l->onTouchMoved = [this, n](Touch*, Event*) { heard.push_back(n->getName() + " moved"); };
    l->onTouchEnded = [this, n](Touch*, Event*) { heard.push_back(n->getName() + " ended"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    return n;
  }

  // Lets tests give design coordinates: the injection helpers take view points, whose y runs the
  // other way.
  static Vec2 view(float x, float y) { return test::viewPointFor(Vec2(x, y)); }

  Scene* scene = nullptr;
  std::vector<std::string> heard;
};

TEST_F(Input, ViewPointsAreFlippedIntoDesignCoordinates) {
  Vec2 seen;
  Node* n = box("n", 0, 0);
  auto* l = EventListenerTouchOneByOne::create();
  // The touch lands at y 1280 - 30 = 1250, outside the 100-unit box, so the box's own listener
  // refuses it and this one is reached whichever is asked first.
  l->onTouchBegan = [&](Touch* t, Event*) {
    seen = t->getLocation();
    return false;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  test::touchDown(Vec2(10, 30));
  EXPECT_EQ(seen, Vec2(10, 1250));
  EXPECT_EQ(test::viewPointFor(Vec2(10, 1250)), Vec2(10, 30));
}

TEST_F(Input, TopmostClaimerGetsTheTouchAndTheRestOfItsPhases) {
  box("low", 0, 0, 0);
  box("high", 50, 50, 1);
  box("later", 50, 50, 0);  // same z as low, added later: above low, below high
  // All three boxes cover (60, 60). high claims and swallows, so the other two are not even asked.
  test::touchDown(view(60, 60));
  test::touchMove(view(70, 70));
  test::touchUp(view(70, 70));
  EXPECT_EQ(heard, (std::vector<std::string>{"high began", "high moved", "high ended"}));
}

TEST_F(Input, RefusedTouchFallsThroughToTheNextListener) {
  box("under", 0, 0, 0);
  box("over", 200, 200, 1);  // topmost but not under the finger
  test::touchDown(view(10, 10));
  test::touchUp(view(10, 10));
  EXPECT_EQ(heard, (std::vector<std::string>{"over began", "under began", "under ended"}));
}

TEST_F(Input, NonSwallowingClaimerLetsOthersClaimToo) {
  box("under", 0, 0, 0);
  box("over", 0, 0, 1, nullptr, false);
  test::tap(view(10, 10));
  EXPECT_EQ(heard, (std::vector<std::string>{"over began", "under began", "over ended", "under ended"}));
}

TEST_F(Input, ChildrenAboveParentsAndNegativeZBelow) {
  Node* parent = box("parent", 0, 0, 0);
  box("child", 0, 0, 0, parent);
  box("behind", 0, 0, -1, parent);
  test::touchDown(view(10, 10));
  EXPECT_EQ(heard, (std::vector<std::string>{"child began"}));
  // Ends the first gesture before the log is cleared, so that its "child ended" cannot leak into
  // the second.
  test::touchUp(view(10, 10));
  heard.clear();
  parent->getChildByName("child")->setVisible(false);
  parent->removeChildByName("child");
  test::touchDown(view(10, 10));
  EXPECT_EQ(heard, (std::vector<std::string>{"parent began"}));
}

TEST_F(Input, ListenersOfRemovedOrLeftNodesHearNothing) {
  Node* a = box("a", 0, 0);
  Node* b = box("b", 0, 0);
  b->removeFromParent();
  Node* kept = box("kept", 0, 0);
  // The extra reference keeps the node alive once its parent lets go. Leaving without cleanup is
  // the harder case: the node still exists but is no longer in the scene, and being alive must not
  // be enough to hear a touch.
  kept->retain();
  kept->removeFromParentAndCleanup(false);
  test::tap(view(10, 10));
  EXPECT_EQ(heard, (std::vector<std::string>{"a began", "a ended"}));
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenersForTarget(a).size(), 1u);
  kept->release();
}

// The order touches are offered in is worked out once and kept; every change
// of the tree between two touches must show in the next one.
TEST_F(Input, OrderFollowsTheTreeFromOneTouchToTheNext) {
  Node* low = box("low", 0, 0, 0);
  Node* high = box("high", 0, 0, 1);
  // Each call is a complete tap, so no claim carries over to the next, and the front entry is
  // whoever was asked first.
  auto firstToHear = [this] {
    heard.clear();
    test::tap(view(10, 10));
    return heard.empty() ? std::string() : heard.front();
  };
  EXPECT_EQ(firstToHear(), "high began");
  low->setLocalZOrder(2);
  EXPECT_EQ(firstToHear(), "low began");
  Node* top = box("top", 0, 0, 3);
  EXPECT_EQ(firstToHear(), "top began");
  top->removeFromParent();
  EXPECT_EQ(firstToHear(), "low began");
  // Moved under another parent: drawn with it, above or below.
  low->retain();
  // Without cleanup the listener outlives the move, as the last check on low needs. Under a parent
  // at z -1, the 2 that low was given no longer lifts it over high at 1.
  low->removeFromParentAndCleanup(false);
  Node* under = Node::create();
  scene->addChild(under, -1);
  under->addChild(low);
  low->release();
  EXPECT_EQ(firstToHear(), "high began");
  high->removeFromParent();
  EXPECT_EQ(firstToHear(), "low began");
  // A new scene with nodes where the old ones were.
  Director::getInstance()->replaceScene(Scene::create());
  test::frame();
  // The scene is swapped during the frame above, so the fixture's pointer must be renewed before
  // box adds to it.
  scene = Director::getInstance()->getRunningScene();
  box("fresh", 0, 0);
  EXPECT_EQ(firstToHear(), "fresh began");
}

TEST_F(Input, ClaimerRemovedMidTouchIsNotCalledAgain) {
  Node* n = box("n", 0, 0);
  test::touchDown(view(10, 10));
  // The callbacks hold n as a bare pointer, so a phase delivered after this could reach a node
  // already destroyed.
  n->removeFromParent();
  test::touchMove(view(20, 20));
  test::touchUp(view(20, 20));
  EXPECT_EQ(heard, (std::vector<std::string>{"n began"}));
}

TEST_F(Input, TapNodeHitsTheCentreWhateverTheTransform) {
  Node* holder = Node::create();
  holder->setPosition(300, 400);
  holder->setScale(2.0f);
  scene->addChild(holder);
  // With its anchor in the middle, the target's centre is (20, 30) in the holder, so (300 + 2 *
  // 20, 400 + 2 * 30) = (340, 460) in the scene, and the rotation turns about that point.
  // elsewhere covers 0 to 100 and cannot claim it.
  Node* target = box("target", 20, 30, 0, holder);
  target->setAnchorPoint(Vec2(0.5f, 0.5f));
  target->setRotation(30);
  box("elsewhere", 0, 0);
  EXPECT_TRUE(test::tapNode(target));
  EXPECT_EQ(heard.back(), "target ended");
  heard.clear();
  EXPECT_FALSE(test::pressButton("target"));  // tapped, but a plain node never clicks
  EXPECT_EQ(heard.back(), "target ended");
  EXPECT_FALSE(test::pressButton("nobody"));
  EXPECT_TRUE(engine::logcapture::contains("nobody"));
  EXPECT_FALSE(test::tapNode(nullptr));
}

TEST_F(Input, FindNodeIsDepthFirst) {
  Node* a = Node::create();
  a->setName("a");
  Node* deep = Node::create();
  deep->setName("x");
  a->addChild(deep);
  Node* shallow = Node::create();
  shallow->setName("x");
  scene->addChild(a);
  scene->addChild(shallow);
  // The search finishes the first child's subtree before going on to its sibling, so the nested x
  // wins although another x is a direct child of the scene.
  EXPECT_EQ(test::findNode(scene, "x"), deep);
  EXPECT_EQ(test::findNode(scene, "none"), nullptr);
  EXPECT_EQ(scene->getChildByName("x"), shallow);
}

TEST_F(Input, KeysReachListenersTopmostFirstUntilStopped) {
  std::vector<std::string> keys;
  auto listen = [&](const std::string& name, int z, bool stop) {
    Node* n = Node::create();
    scene->addChild(n, z);
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [&keys, name, stop](int code, Event* e) {
      keys.push_back(name + ":" + std::to_string(code));
      if (stop) e->stopPropagation();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  };
  listen("page", 0, false);
  listen("dialog", 5, false);
  test::sendKey(EventKeyboard::KEY_BACK);
  EXPECT_EQ(keys, (std::vector<std::string>{"dialog:6", "page:6"}));
  keys.clear();
  listen("top", 9, true);
  test::sendKey(7);
  EXPECT_EQ(keys, (std::vector<std::string>{"top:7"}));
}

}  // namespace

namespace {

TEST_F(Input, ListenerMayRemoveItsNodesParentInsideItsCallback) {
  Node* panel = Node::create();
  scene->addChild(panel);
  Node* button = Node::create();
  panel->addChild(button);
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  // Removes the button, and with it the listener whose callback is running, so the dispatcher has
  // to cope with its list shrinking in mid-dispatch. The claim above is unconditional because the
  // button is given no size to hit.
  l->onTouchEnded = [panel](Touch*, Event*) { panel->removeFromParent(); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
  test::tap(view(10, 10));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
  test::frame();
  test::tap(view(10, 10));
}

}  // namespace

namespace {

// The play scene measures swipes in view space: the start and the previous
// location in view points stay as the finger first and last touched.
TEST_F(Input, TouchKeepsItsStartAndPreviousLocationInView) {
  std::vector<Vec2> starts, previous, current;
  Node* n = box("n", 0, 0);
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    // When a touch begins, its previous location equals its start; after that it trails by one
    // move: (15, 40) is previous only when (25, 60) is current.
    starts.push_back(t->getStartLocationInView());
    previous.push_back(t->getPreviousLocationInView());
    return true;
  };
  l->onTouchMoved = [&](Touch* t, Event*) {
    starts.push_back(t->getStartLocationInView());
    previous.push_back(t->getPreviousLocationInView());
    current.push_back(t->getLocationInView());
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  test::touchDown(Vec2(10, 30));
  test::touchMove(Vec2(15, 40));
  test::touchMove(Vec2(25, 60));
  test::touchUp(Vec2(25, 60));
  EXPECT_EQ(starts, (std::vector<Vec2>{Vec2(10, 30), Vec2(10, 30), Vec2(10, 30)}));
  EXPECT_EQ(previous, (std::vector<Vec2>{Vec2(10, 30), Vec2(10, 30), Vec2(15, 40)}));
  EXPECT_EQ(current, (std::vector<Vec2>{Vec2(15, 40), Vec2(25, 60)}));
  // The next touch starts afresh.
  starts.clear();
  test::touchDown(Vec2(300, 400));
  EXPECT_EQ(starts, (std::vector<Vec2>{Vec2(300, 400)}));
  test::touchUp(Vec2(300, 400));
}

}  // namespace
