// Particles, skeletons and the recorded effect nodes.
#include "MediaFixture.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/MotionStreak.h"
#include "engine/ParticleBatchNode.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/TestHooks.h"
#include "engine/Texture2D.h"

namespace candytest {
namespace {

using engine::ParticleSystem;
using engine::ParticleSystemQuad;
using engine::SkeletonAnimation;
using engine::Size;
using engine::Vec2;
namespace test = engine::test;

// Loads effects from fixture files or lists written on the spot, puts them in a running scene and
// moves the test clock forward to see what they do. Particle tests follow a system from its first
// emission to its removal, and skeleton tests follow tracks, queues and listeners. The remaining
// nodes are checked by the state they record, such as shapes, points and drawn names. Timed nodes
// must be in the scene before the clock moves.
class EffectTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    scene = runEmptyScene();
  }
  engine::Scene* scene = nullptr;
};

TEST_F(EffectTest, ParticleListFieldsAreRead) {
  ParticleSystemQuad* p = ParticleSystemQuad::create("media/star_burst.plist");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getTotalParticles(), 20);
  EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
  EXPECT_FLOAT_EQ(p->getLife(), 0.25f);
  // The rate follows from the other fields: 20 particles / 0.25 s of life = 80 a second.
  EXPECT_FLOAT_EQ(p->getEmissionRate(), 80.0f);
  EXPECT_FLOAT_EQ(p->getSpeed(), 100);
  EXPECT_FLOAT_EQ(p->getSpeedVar(), 10);
  EXPECT_EQ(p->getGravity(), Vec2(0, -50));
  EXPECT_EQ(p->getPosVar(), Vec2(4, 2));
  EXPECT_FLOAT_EQ(p->getStartSize(), 16);
  EXPECT_FLOAT_EQ(p->getStartSizeVar(), 2);
  // A marker rather than a size: particles keep the size they started with.
  EXPECT_FLOAT_EQ(p->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
  ASSERT_NE(p->getTexture(), nullptr);
  EXPECT_EQ(p->getTexture()->getPixelsWide(), 8);
}

TEST_F(EffectTest, BrokenParticleListsGiveNull) {
  EXPECT_EQ(ParticleSystemQuad::create("media/absent.plist"), nullptr);
  // Well-formed, but without maxParticles there is no system to build.
  writeFile("empty.plist", "<plist><dict><key>duration</key><real>1</real></dict></plist>");
  EXPECT_EQ(ParticleSystemQuad::create(writable() + "empty.plist"), nullptr);
  // The text ends inside the dictionary, so the parse itself fails.
  writeFile("broken.plist", "<plist><dict><key>maxParticles</key>");
  EXPECT_EQ(ParticleSystemQuad::create(writable() + "broken.plist"), nullptr);
  // A forged total is refused before anything is allocated for it.
  writeFile("huge.plist", "<plist><dict><key>maxParticles</key><integer>2000000000</integer></dict></plist>");
  EXPECT_EQ(ParticleSystemQuad::create(writable() + "huge.plist"), nullptr);
  EXPECT_TRUE(engine::logcapture::contains("huge.plist"));
  // 100000 is also more than a system may have, but it is lowered to kMaxParticles instead of
  // refused.
  writeFile("most.plist", "<plist><dict><key>maxParticles</key><integer>100000</integer></dict></plist>");
  ParticleSystemQuad* most = ParticleSystemQuad::create(writable() + "most.plist");
  ASSERT_NE(most, nullptr);
  EXPECT_EQ(most->getTotalParticles(), ParticleSystem::kMaxParticles);
  // A missing picture is told about; the system still runs.
  writeFile("nopic.plist",
            "<plist><dict><key>maxParticles</key><integer>3</integer><key>textureFileName</key>"
            "<string>gone.png</string></dict></plist>");
  ParticleSystemQuad* p = ParticleSystemQuad::create(writable() + "nopic.plist");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getTexture(), nullptr);
  EXPECT_TRUE(engine::logcapture::contains("gone.png"));
}

// Two equal systems differ only in the auto-remove flag, so the one left in the scene at the end
// shows what the flag does.
TEST_F(EffectTest, FiniteSystemEmitsStopsAndRemovesItselfWhenAsked) {
  ParticleSystemQuad* kept = ParticleSystemQuad::create("media/star_burst.plist");
  ParticleSystemQuad* removed = ParticleSystemQuad::create("media/star_burst.plist");
  removed->setAutoRemoveOnFinish(true);
  scene->addChild(kept);
  scene->addChild(removed);
  test::advance(0.25);  // 80 a second for a quarter second: full
  EXPECT_EQ(removed->getParticleCount(), 20);
  EXPECT_TRUE(removed->isActive());
  // The 0.5 s of emission are over, but particles born in the last 0.25 s are still alive.
  // Inactive therefore does not mean empty, and removal has to wait for the count to reach 0.
  test::advance(0.25);
  EXPECT_FALSE(removed->isActive());
  EXPECT_GT(removed->getParticleCount(), 0);
  test::advance(0.3);  // the last particles die
  EXPECT_EQ(kept->getParticleCount(), 0);
  // From here on the removed system is not touched, as leaving the scene may have freed it.
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_EQ(scene->getChildren()[0], kept);
}

// With no particle ever born, the end has to come from the elapsed duration. A check that waited
// for a last particle to die would leave the node in the scene for good.
TEST_F(EffectTest, FiniteSystemThatEmitsNothingStillEnds) {
  // A lifespan of 0 gives an emission rate of 0; so does an explicit one.
  const char* lists[] = {
      "<plist><dict><key>maxParticles</key><integer>5</integer><key>duration</key><real>0.2</real>"
      "<key>particleLifespan</key><real>0</real></dict></plist>",
      "<plist><dict><key>maxParticles</key><integer>5</integer><key>duration</key><real>0.2</real>"
      "<key>emissionRate</key><real>0</real></dict></plist>",
  };
  for (const char* list : lists) {
    writeFile("silent.plist", list);
    ParticleSystemQuad* p = ParticleSystemQuad::create(writable() + "silent.plist");
    ASSERT_NE(p, nullptr);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    // 0.1 s of the 0.2 s duration: still active although nothing was emitted. The next step brings
    // the time to 0.3 s, past the end.
    test::advance(0.1);
    EXPECT_TRUE(p->isActive()) << list;
    test::advance(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << list;
  }
}

// A duration of -1 means no end. The rate is 10 particles / 1 s of life = 10 a second, so births
// and deaths balance near the total.
TEST_F(EffectTest, EndlessSystemRunsUntilStopped) {
  writeFile("endless.plist",
            "<plist><dict><key>maxParticles</key><integer>10</integer><key>particleLifespan</key>"
            "<real>1</real><key>duration</key><real>-1</real></dict></plist>");
  ParticleSystemQuad* p = ParticleSystemQuad::create(writable() + "endless.plist");
  ASSERT_NE(p, nullptr);
  p->setAutoRemoveOnFinish(true);
  scene->addChild(p);
  test::advance(5.0);
  EXPECT_TRUE(p->isActive());
  EXPECT_GE(p->getParticleCount(), 9);  // one a tenth of a second, each living 1 s
  p->setTotalParticles(3);  // as the effect trimmer does
  // Lowering the total drops the surplus living particles at once instead of letting them die out.
  EXPECT_EQ(p->getParticleCount(), 3);
  p->stopSystem();
  // Stopping only ends emission. The three particles left live at most 1 s more, so after 1.1 s
  // the system is empty and removes itself.
  test::advance(1.1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(EffectTest, ParticleBatchNeedsItsPicture) {
  EXPECT_EQ(engine::ParticleBatchNode::create("media/absent.png"), nullptr);
  auto* batch = engine::ParticleBatchNode::create("media/star.png");
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getTexture()->getPixelsHigh(), 8);
}

TEST_F(EffectTest, SkeletonFileGivesSkinsAnimationsAndBounds) {
  SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("media/hero.json", "media/hero.atlas", 0.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), Size(60, 80));
  EXPECT_FLOAT_EQ(s->getAnimationDuration("win"), 2.0f);
  // -1 marks an unknown name, since 0 is a length an animation can really have.
  EXPECT_FLOAT_EQ(s->getAnimationDuration("nope"), -1.0f);
  EXPECT_TRUE(s->setSkin("red"));
  // A failed change leaves the skin chosen before in place, as the next line checks.
  EXPECT_FALSE(s->setSkin("blue"));
  EXPECT_EQ(s->getSkin(), "red");
  EXPECT_EQ(s->getSkeletonData()->getAtlasFile(), "media/hero.atlas");
  // An unknown animation gives no entry and leaves the track empty, so callers must be ready for
  // null.
  EXPECT_EQ(s->setAnimation(0, "nope", true), nullptr);
  EXPECT_EQ(s->getCurrentAnimationName(), "");
}

TEST_F(EffectTest, BrokenSkeletonFilesGiveNull) {
  EXPECT_EQ(SkeletonAnimation::createWithJsonFile("media/absent.json", "x.atlas"), nullptr);
  // Apart from the first, these are valid JSON with a wrong type or value in one place: a list
  // where an object belongs, a number as a skin name, a length given as text or below zero. Each
  // one must fail the whole load, not just the bad entry.
  const char* bad[] = {
      "not json",
      "[]",
      "{\"skins\": \"default\"}",
      "{\"skins\": [1]}",
      "{\"animations\": []}",
      "{\"animations\": {\"a\": 1}}",
      "{\"animations\": {\"a\": {\"duration\": \"1\"}}}",
      "{\"animations\": {\"a\": {\"duration\": -2}}}",
      "{\"skeleton\": {\"width\": \"wide\"}}",
  };
  for (const char* text : bad) {
    writeFile("bad.json", text);
    EXPECT_EQ(SkeletonAnimation::createWithBinaryFile(writable() + "bad.json", "x.atlas"), nullptr) << text;
  }
}

// The listeners write one shared log, so the test checks the order of the calls across animations
// and not only their number.
TEST_F(EffectTest, SkeletonTrackPlaysItsQueueOnTheClock) {
  SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("media/hero.json", "media/hero.atlas");
  ASSERT_NE(s, nullptr);
  scene->addChild(s);
  std::vector<std::string> log;
  s->setStartListener([&](SkeletonAnimation::TrackEntry* e) { log.push_back("start " + e->animation); });
  s->setCompleteListener([&](SkeletonAnimation::TrackEntry* e) { log.push_back("complete " + e->animation); });
  s->setEndListener([&](SkeletonAnimation::TrackEntry* e) { log.push_back("end " + e->animation); });

  s->setAnimation(0, "jump", false);
  // A delay of 0 waits for the entry before it: win starts once jump has completed and ended.
  s->addAnimation(0, "win", false, 0);
  s->addAnimation(0, "idle", true, 0.5f);  // half a second after win starts
  EXPECT_EQ(s->getCurrentAnimationName(), "jump");
  EXPECT_EQ(s->getQueuedCount(), 2u);
  test::advance(0.5);
  EXPECT_EQ(s->getCurrentAnimationName(), "win");
  test::advance(0.5);
  EXPECT_EQ(s->getCurrentAnimationName(), "idle");
  // Idle loops, so it reports a completion for each pass and stays current without starting again.
  test::advance(2.0);
  EXPECT_EQ(s->getCurrentAnimationName(), "idle");
  // Win lasts 2 s but is replaced after half a second, so it gets an end without a complete. Code
  // that waits for a complete would miss such a cut.
  EXPECT_EQ(log, (std::vector<std::string>{"start jump", "complete jump", "end jump", "start win",
                                           "end win", "start idle", "complete idle", "complete idle"}));
  // Setting an animation drops the queue.
  s->addAnimation(0, "jump", false);
  s->setAnimation(0, "win", false);
  EXPECT_EQ(s->getQueuedCount(), 0u);
  // Longer than the 2 s of win. With nothing queued, the finished entry stays current and reports
  // itself complete instead of clearing the track.
  test::advance(3.0);
  EXPECT_EQ(s->getCurrentAnimationName(), "win");
  EXPECT_TRUE(s->getCurrent()->isComplete());
}

// Both listener actions happen while the skeleton is still inside its own update: the first
// replaces the entry being reported, the second takes the node off the scene. The update must cope
// with either one.
TEST_F(EffectTest, CompleteListenerMayChooseTheNextAnimationOrRemoveTheNode) {
  SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("media/hero.json", "media/hero.atlas");
  ASSERT_NE(s, nullptr);
  scene->addChild(s);
  int completes = 0;
  s->setCompleteListener([&](SkeletonAnimation::TrackEntry* e) {
    ++completes;
    // Jump's completion starts blink, and blink's completion takes the other branch, which makes
    // two calls in all.
    if (e->animation == "jump") s->setAnimation(0, "blink", false);
    else s->removeFromParentAndCleanup(true);
  });
  s->setAnimation(0, "jump", false);
  test::advance(1.0);
  EXPECT_EQ(completes, 2);
  // Checked through the scene, because the skeleton may be gone by now.
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Two nodes play from one data object. The test holds its own reference from createFromFile and
// gives it back at the end, so removing both nodes must not destroy the data.
TEST_F(EffectTest, SharedSkeletonDataOutlivesItsNodes) {
  engine::SkeletonData* data = engine::SkeletonData::createFromFile("media/hero.json", "media/hero.atlas");
  ASSERT_NE(data, nullptr);
  SkeletonAnimation* a = SkeletonAnimation::createWithData(data);
  SkeletonAnimation* b = SkeletonAnimation::createWithData(data);
  scene->addChild(a);
  scene->addChild(b);
  a->setAnimation(0, "idle", true);
  b->setAnimation(1, "win", false);
  // Tracks belong to the node, not to the shared data: win on track 1 of one node does not show on
  // the other.
  EXPECT_EQ(a->getCurrentAnimationName(1), "");
  EXPECT_EQ(b->getCurrentAnimationName(1), "win");
  scene->removeAllChildren();
  test::frame();
  EXPECT_TRUE(data->hasAnimation("idle"));
  data->release();
}

TEST_F(EffectTest, ClippingDrawingStreaksAndCanvasesKeepTheirState) {
  auto* stencil = engine::DrawNode::create();
  Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // One call records one shape with its four corners, filled in white with a red border of width
  // 1.
  stencil->drawPolygon(square, 4, engine::Color4F::WHITE, 1, engine::Color4F::RED);
  stencil->drawDot(Vec2(5, 5), 2, engine::Color4F::BLUE);
  ASSERT_EQ(stencil->getShapes().size(), 2u);
  EXPECT_EQ(stencil->getShapes()[0].kind, engine::DrawNode::ShapeKind::POLYGON);
  EXPECT_EQ(stencil->getShapes()[0].points.size(), 4u);
  EXPECT_FLOAT_EQ(stencil->getShapes()[1].radius, 2);

  auto* clip = engine::ClippingNode::create(stencil);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  scene->addChild(clip);
  EXPECT_EQ(clip->getStencil(), stencil);
  // The stencil was never added to the scene itself. It starts and stops running together with its
  // clipping node.
  EXPECT_TRUE(stencil->isRunning());
  EXPECT_TRUE(clip->isInverted());
  clip->removeFromParentAndCleanup(true);
  EXPECT_FALSE(stencil->isRunning());
  stencil->clear();
  EXPECT_TRUE(stencil->getShapes().empty());

  // Points fade after 0.5 s, and a new one is recorded only when it lies at least 3 away from the
  // last.
  auto* streak = engine::MotionStreak::create(0.5f, 3, 10, engine::Color3B::WHITE, "media/star.png");
  ASSERT_NE(streak, nullptr);
  ASSERT_NE(streak->getTexture(), nullptr);
  scene->addChild(streak);
  streak->setPosition(Vec2(0, 0));
  test::frame();
  streak->setPosition(Vec2(1, 0));  // closer than the minimum segment
  test::frame();
  streak->setPosition(Vec2(10, 0));
  test::frame();
  // The points are x = 0 and x = 10; the step to x = 1 was dropped.
  EXPECT_EQ(streak->getPoints().size(), 2u);
  test::advance(1.0);
  EXPECT_EQ(streak->getPoints().size(), 1u);  // only the newest, the old ones faded

  // A canvas without width cannot be created and gives null.
  EXPECT_EQ(engine::RenderTexture::create(0, 10), nullptr);
  auto* canvas = engine::RenderTexture::create(64, 32);
  ASSERT_NE(canvas, nullptr);
  // Draws between here and end() are recorded by count and by node name, which is why the star
  // gets a name first.
  canvas->beginWithClear(0, 0, 0, 1);
  auto* star = engine::Sprite::create("media/star.png");
  star->setName("sp_star");
  canvas->draw(star);
  canvas->end();
  EXPECT_EQ(canvas->getDrawCount(), 1);
  EXPECT_EQ(canvas->getDrawnNames(), std::vector<std::string>{"sp_star"});
  EXPECT_EQ(canvas->getSprite()->getContentSize(), Size(64, 32));
}

}  // namespace
}  // namespace candytest
