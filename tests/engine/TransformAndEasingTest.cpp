// Node transforms and the easing curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "support/World.h"

using namespace engine;

namespace {

// Checks node geometry, opacity, child order and the easing curves against values worked out by
// hand. The geometry tests build small trees and read them at once, with no scene or frame. The
// easing tests run a wrapped move on a node in a scene and step frames until it ends, since only a
// running action shows that the last step lands exactly on the target. One parameterised test is
// repeated for each curve in the list near the end.
class Transform : public candytest::WorldTest {};

TEST_F(Transform, ChildPositionIsFromTheParentsLowerLeftWhateverTheAnchor) {
  for (Vec2 anchor : {Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(1, 1)}) {
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    parent->setAnchorPoint(anchor);
    parent->setPosition(400, 300);
    Node* child = Node::create();
    child->setPosition(10, 20);
    parent->addChild(child);
    // The parent's lower-left corner is its position less anchor times size. For an anchor of
    // (0.5, 0.5) that is (300, 250), which puts the child at (310, 270).
    Vec2 corner(400 - anchor.x * 200, 300 - anchor.y * 100);
    EXPECT_TRUE(child->convertToWorldSpace(Vec2()).equals(corner + Vec2(10, 20)));
    EXPECT_TRUE(parent->getBoundingBox().origin.equals(corner));
  }
}

TEST_F(Transform, WorldAndNodeSpaceWithScaleAndRotation) {
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2.0f);
  parent->setRotation(90);  // clockwise: node +x points down the screen
  Node* child = Node::create();
  child->setPosition(10, 0);
  parent->addChild(child);
  // The child's 10 units are doubled by the scale and turned to point down, so it lands 20 below
  // the parent at (100, 80).
  EXPECT_TRUE(child->convertToWorldSpace(Vec2()).equals(Vec2(100, 80), 1e-3f));
  EXPECT_TRUE(parent->convertToNodeSpace(Vec2(100, 80)).equals(Vec2(10, 0), 1e-3f));
  for (Vec2 p : {Vec2(0, 0), Vec2(3, -7), Vec2(250, 125)}) {
    EXPECT_TRUE(child->convertToNodeSpace(child->convertToWorldSpace(p)).equals(p, 1e-3f));
  }
  Node* scaled = Node::create();
  scaled->setContentSize(Size(50, 20));
  scaled->setAnchorPoint(Vec2(0.5f, 0.5f));
  scaled->setPosition(100, 100);
  scaled->setScale(2.0f, 3.0f);
  // The size is 50 * 2 by 20 * 3, or 100 by 60, and the centre anchor puts the corner half of that
  // below and left of (100, 100). A quarter turn then swaps width and height.
  EXPECT_EQ(scaled->getBoundingBox(), Rect(50, 70, 100, 60));
  scaled->setRotation(90);
  Rect turned = scaled->getBoundingBox();
  EXPECT_NEAR(turned.size.width, 60, 1e-3);
  EXPECT_NEAR(turned.size.height, 100, 1e-3);
}

TEST_F(Transform, ScenesAndLayersIgnoreTheirAnchor) {
  Layer* layer = Layer::create();
  layer->setPosition(10, 10);
  Node* child = Node::create();
  layer->addChild(child);
  // The layer is as large as the visible area, so a nonzero anchor, if it counted, would push the
  // child far from (10, 10).
  EXPECT_TRUE(child->convertToWorldSpace(Vec2()).equals(Vec2(10, 10)));
}

TEST_F(Transform, OpacityCascadesOnlyWhenAsked) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  child->setOpacity(255);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  // Turned on after both opacities were set, and still takes effect at once: 255 scaled by 128 /
  // 255 shows as 128.
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(Transform, HierarchyRulesAndChildrenOrder) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  parent->addChild(a, 5, "a");
  parent->addChild(b, -2, 9);
  // getChildren keeps the order of adding, while the draw order sorts by z, so -2 comes before 5.
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{a, b}));
  EXPECT_EQ(parent->getChildrenInDrawOrder(), (std::vector<Node*>{b, a}));
  EXPECT_EQ(parent->getChildByTag(9), b);
  EXPECT_EQ(parent->getChildByName("a"), a);
  Node* other = Node::create();
  other->addChild(a);  // already has a parent: refused
  EXPECT_EQ(a->getParent(), parent);
  a->addChild(parent);  // a cycle: refused
  EXPECT_EQ(parent->getParent(), nullptr);
  parent->addChild(nullptr);
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(Transform, GLProgramRecordIsHeldByANode) {
  GLProgram* p = GLProgram::createWithByteArrays("void main(){}", "void main(){}");
  ASSERT_NE(p, nullptr);
  // Locations are bound before link(), which is when OpenGL applies them. The 2 expected below is
  // the one bound for the texture coordinate.
  p->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
  p->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
  EXPECT_TRUE(p->link());
  EXPECT_EQ(p->getAttribLocation("a_texCoord"), 2);
  EXPECT_EQ(p->getAttribLocation("a_missing"), -1);
  Node* n = Node::create();
  n->setGLProgram(p);
  EXPECT_EQ(n->getGLProgram(), p);
  // Missing files still give a program object that keeps the file names. The failure shows up in
  // the log, not as a null.
  GLProgram* missing = GLProgram::createWithFilenames("no/such.vsh", "no/such.fsh");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getVertexFile(), "no/such.vsh");
  EXPECT_TRUE(engine::logcapture::contains("no/such.vsh"));
}

struct Curve {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  std::string name;
  std::function<ActionInterval*(ActionInterval*)> wrap;
};

class Easing : public candytest::WorldTest, public ::testing::WithParamInterface<Curve> {};

TEST_P(Easing, StartsAtTheStartAndEndsExactlyAtTheEnd) {
  Scene* scene = runEmptyScene();
  Node* n = Node::create();
  scene->addChild(n);
  n->setPosition(0, 0);
  // The cast is unchecked, so each wrap function must return an ActionEase.
  auto* eased = static_cast<ActionEase*>(GetParam().wrap(MoveTo::create(0.5f, Vec2(100, 0))));
  ASSERT_NE(eased, nullptr);
  EXPECT_NEAR(eased->ease(0.0f), 0.0f, 1e-5);
  EXPECT_NEAR(eased->ease(1.0f), 1.0f, 1e-5);
  EXPECT_FLOAT_EQ(eased->getDuration(), 0.5f);
  EXPECT_NE(eased->clone(), nullptr);
  EXPECT_EQ(eased->reverse(), nullptr);  // MoveTo has no reverse
  // From here the node's run keeps the action alive. It may be gone once the move ends, so it is
  // not read after the advance.
  n->runAction(eased);
  test::advance(0.5);
  // Compared exactly, not nearly: elastic and bounce curves too must finish on the target.
  EXPECT_EQ(n->getPositionX(), 100.0f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  EXPECT_NE(GetParam().wrap(MoveBy::create(1, Vec2(1, 1)))->reverse(), nullptr);
}

// One class name supplies both the test name, through #T, and the create call.
#define CURVE(T) Curve{#T, [](ActionInterval* a) -> ActionInterval* { return T::create(a); }}
INSTANTIATE_TEST_SUITE_P(
    All, Easing,
    ::testing::Values(CURVE(EaseSineIn), CURVE(EaseSineOut), CURVE(EaseSineInOut), CURVE(EaseQuadraticActionIn),
                      CURVE(EaseQuadraticActionOut), CURVE(EaseQuadraticActionInOut), CURVE(EaseCubicActionIn),
                      CURVE(EaseCubicActionOut), CURVE(EaseCubicActionInOut), CURVE(EaseBackIn),
                      CURVE(EaseBackOut), CURVE(EaseBackInOut), CURVE(EaseElasticIn), CURVE(EaseElasticOut),
                      CURVE(EaseElasticInOut), CURVE(EaseBounceIn), CURVE(EaseBounceOut),
                      CURVE(EaseBounceInOut)),
    [](const ::testing::TestParamInfo<Curve>& info) { return info.param.name; });
#undef CURVE

TEST_F(Transform, EasedMoveOvershootsAndSettlesOnTheTarget) {
  Scene* scene = runEmptyScene();
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(EaseBackOut::create(MoveTo::create(0.6f, Vec2(100, 0))));
  float furthest = 0;
  // 36 frames are the whole 0.6 s. The peak has to be sampled each frame, because the end position
  // alone would not show the overshoot.
  for (int i = 0; i < 36; ++i) {
    test::frame();
    furthest = std::max(furthest, n->getPositionX());
  }
  EXPECT_GT(furthest, 100.0f);
  EXPECT_EQ(n->getPositionX(), 100.0f);
}

TEST(EasingCurves, ShapesAtTheMiddle) {
  EXPECT_NEAR(easing::quadIn(0.5f), 0.25f, 1e-6);
  EXPECT_NEAR(easing::quadOut(0.5f), 0.75f, 1e-6);
  EXPECT_NEAR(easing::cubicInOut(0.5f), 0.5f, 1e-6);
  EXPECT_NEAR(easing::sineInOut(0.5f), 0.5f, 1e-6);
  EXPECT_LT(easing::backIn(0.2f), 0.0f);  // pulls back first
  EXPECT_GT(easing::backOut(0.8f), 1.0f);  // overshoots
  // 1 / 2.75 is where the first fall touches the end value, long before the curve is over.
  EXPECT_NEAR(easing::bounceOut(1.0f / 2.75f), 1.0f, 1e-5);
}

}  // namespace
