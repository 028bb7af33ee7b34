// The effect details the board and the dialogs use: particle pictures and
// systems added again, skeleton loops of any length and their queues, the
// streak's blending, the texture alias switch and filled shapes.
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/DrawNode.h"
#include "engine/MotionStreak.h"
#include "engine/ParticleBatchNode.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace candytest {
namespace {

using engine::ParticleSystemQuad;
using engine::Rect;
using engine::SkeletonAnimation;
using engine::Vec2;
namespace test = engine::test;

class EffectDetailTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    scene = runEmptyScene();
  }
  // A skeleton with one animation of the given length, from text.
  SkeletonAnimation* skeletonWith(const std::string& animation, const std::string& duration) {
    writeFile("one.json", "{\"skeleton\": {\"width\": 10, \"height\": 10}, \"skins\": [\"default\"], "
                          "\"animations\": {\"" + animation + "\": {\"duration\": " + duration + "}, "
                          "\"idle\": {\"duration\": 1.0}}}");
    SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(writable() + "one.json", "one.atlas");
    if (s) scene->addChild(s);
    return s;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(EffectDetailTest, ParticleTakesAFramesRectangleOfItsBatchPicture) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("media/stars.plist");
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("star_big");
  ASSERT_NE(frame, nullptr);
  auto* batch = engine::ParticleBatchNode::create("media/star.png");
  ASSERT_NE(batch, nullptr);
  auto* system = ParticleSystemQuad::create("media/star_burst.plist");
  ASSERT_NE(system, nullptr);
  system->setTextureWithRect(batch->getTexture(), frame->getRect());
  EXPECT_EQ(system->getTexture(), batch->getTexture());
  EXPECT_EQ(system->getTextureRect(), frame->getRect());
  // The whole picture again: the rectangle is the texture's.
  engine::Texture2D* whole = engine::TextureCache::getInstance()->addImage("media/red_4x2.png");
  ASSERT_NE(whole, nullptr);
  system->setTexture(whole);
  EXPECT_EQ(system->getTextureRect(), Rect(Vec2::ZERO, whole->getContentSize()));
  system->setTextureWithRect(nullptr, frame->getRect());
  EXPECT_EQ(system->getTexture(), nullptr);
  EXPECT_EQ(system->getTextureRect(), Rect());
}

// A system taken off with cleanup and added again emits, ends and leaves
// its parent as a fresh one does.
TEST_F(EffectDetailTest, SystemAddedAgainAfterCleanupRunsAndRemovesItself) {
  auto* system = ParticleSystemQuad::create("media/star_burst.plist");
  ASSERT_NE(system, nullptr);
  system->setAutoRemoveOnFinish(true);
  system->retain();
  scene->addChild(system);
  test::frames(2);
  system->removeFromParentAndCleanup(true);
  system->resetSystem();
  auto* holder = engine::Node::create();
  scene->addChild(holder);
  holder->addChild(system);
  system->release();
  test::frames(3);
  EXPECT_GT(system->getParticleCount(), 0);
  test::advance(1.0);  // 0.5 s of emission, 0.25 s of life
  EXPECT_EQ(holder->getChildrenCount(), 0u);
}

// A looping animation far shorter than a frame finishes each step at once
// instead of counting billions of passes.
TEST_F(EffectDetailTest, TinyLoopFinishesItsStepAtOnce) {
  for (const char* duration : {"5e-19", "1e-9", "0"}) {
    SCOPED_TRACE(duration);
    SkeletonAnimation* s = skeletonWith("jump", duration);
    ASSERT_NE(s, nullptr);
    int completes = 0;
    s->setCompleteListener([&](SkeletonAnimation::TrackEntry*) { ++completes; });
    s->setAnimation(0, "jump", true);
    s->update(1.0f);
    s->update(1000.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(s->getCurrentAnimationName(), "jump");
    s->removeFromParent();
  }
}

// A long step over a short loop counts every pass but tells the listener
// only a few; a one-shot entry completes once.
TEST_F(EffectDetailTest, LongStepCountsPassesWithoutCallingForEach) {
  SkeletonAnimation* s = skeletonWith("spin", "0.01");
  ASSERT_NE(s, nullptr);
  int completes = 0;
  s->setCompleteListener([&](SkeletonAnimation::TrackEntry*) { ++completes; });
  s->setAnimation(0, "spin", true);
  s->update(100.0f);
  EXPECT_EQ(s->getCurrent()->completedPasses, 10000);
  EXPECT_GE(completes, 1);
  EXPECT_LE(completes, 8);
  // Frame by frame, a pass shorter than a frame is told each time it ends.
  completes = 0;
  s->setAnimation(0, "spin", true);
  test::frames(6);  // 0.1 s: ten passes
  EXPECT_EQ(s->getCurrent()->completedPasses, 10);
  EXPECT_EQ(completes, 10);
  s->setAnimation(0, "idle", false);
  s->update(50.0f);
  EXPECT_EQ(s->getCurrent()->completedPasses, 1);
  // A huge step saturates instead of wrapping.
  s->setAnimation(0, "spin", true);
  s->update(3.0e38f);
  EXPECT_GT(s->getCurrent()->completedPasses, 0);
}

TEST_F(EffectDetailTest, QueuedAnimationNamesComeNextFirst) {
  SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("media/hero.json", "media/hero.atlas");
  ASSERT_NE(s, nullptr);
  scene->addChild(s);
  EXPECT_TRUE(s->getQueuedAnimationNames().empty());
  s->setAnimation(0, "jump", false);
  s->addAnimation(0, "win", false);
  s->addAnimation(0, "idle", true);
  s->addAnimation(1, "blink", false);  // another track: on at once, nothing queued
  EXPECT_EQ(s->getQueuedAnimationNames(), (std::vector<std::string>{"win", "idle"}));
  EXPECT_TRUE(s->getQueuedAnimationNames(1).empty());
  EXPECT_TRUE(s->getQueuedAnimationNames(7).empty());
  test::advance(0.5);
  EXPECT_EQ(s->getCurrentAnimationName(), "win");
  EXPECT_EQ(s->getQueuedAnimationNames(), (std::vector<std::string>{"idle"}));
}

TEST_F(EffectDetailTest, StreakKeepsItsBlendAndTextureKeepsItsSampling) {
  auto* streak = engine::MotionStreak::create(0.13f, 10, 60, engine::Color3B(255, 255, 0), "media/star.png");
  ASSERT_NE(streak, nullptr);
  EXPECT_FALSE(streak->isBlendAdditive());
  EXPECT_EQ(streak->getBlendFunc(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
  streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
  EXPECT_TRUE(streak->isBlendAdditive());
  EXPECT_EQ(streak->getBlendFunc().src, 0x0302u);
  EXPECT_EQ(streak->getBlendFunc().dst, 1u);
  streak->setBlendFunc(1, 0x0303);
  EXPECT_EQ(streak->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);

  engine::Texture2D* texture = streak->getTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->isAntiAlias());
  texture->setAliasTexParameters();
  EXPECT_FALSE(texture->isAntiAlias());
  // The cache hands out the same texture: the switch holds for its users.
  EXPECT_FALSE(engine::TextureCache::getInstance()->addImage("media/star.png")->isAntiAlias());
  texture->setAntiAliasTexParameters();
  EXPECT_TRUE(texture->isAntiAlias());
}

TEST_F(EffectDetailTest, FilledRectanglesAndDiscsAreRecorded) {
  auto* draw = engine::DrawNode::create();
  draw->drawSolidRect(Vec2(10, 20), Vec2(110, 70), engine::Color4F::WHITE);
  draw->drawSolidCircle(Vec2(50, 60), 40, 0, 50, engine::Color4F::WHITE);
  draw->drawDot(Vec2(5, 5), 3, engine::Color4F::RED);
  const auto& shapes = draw->getShapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].kind, engine::DrawNode::ShapeKind::SOLID_RECT);
  ASSERT_GE(shapes[0].points.size(), 2u);
  EXPECT_EQ(shapes[0].points.front(), Vec2(10, 20));
  EXPECT_EQ(shapes[0].fill.r, 1.0f);
  EXPECT_EQ(shapes[1].kind, engine::DrawNode::ShapeKind::SOLID_CIRCLE);
  EXPECT_EQ(shapes[1].points.front(), Vec2(50, 60));
  EXPECT_FLOAT_EQ(shapes[1].radius, 40);
  EXPECT_EQ(shapes[2].kind, engine::DrawNode::ShapeKind::DOT);
  draw->clear();
  EXPECT_TRUE(draw->getShapes().empty());
}

}  // namespace
}  // namespace candytest
