// Sprite sheets, sprites, batches and sprite-frame animations.
#include "MediaFixture.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace candytest {
namespace {

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

using SpriteTest = MediaTest;

// Loads sprite sheets into the frame cache and checks what sprites, batches and animations make of
// them. The fixture empties the frame, animation and picture caches around each test, so a test
// sees just the sheets it loads itself. From there frames go by name from the cache into sprites
// or animations, and a missing name or picture gives null or leaves the sprite as it was. Frames
// are shared and counted by reference, so the tests on unused frames drain the autorelease pool
// before they ask what is still held.
TEST_F(SpriteTest, SheetFramesKeepRectRotationOffsetAndSourceSize) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("media/sheet.plist");
  // The blue candy is the telling row: stored turned, and trimmed from 18 x 32 to 16 x 30, with an
  // offset of (1, -1) for the trimmed part. The other two have equal stored and source sizes and
  // no offset.
  struct Case {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size source;
  } cases[] = {
      {"candy_red.png", Rect(0, 0, 32, 32), false, Vec2(0, 0), Size(32, 32)},
      {"candy_blue.png", Rect(32, 0, 16, 30), true, Vec2(1, -1), Size(18, 32)},
      {"candy_green.png", Rect(48, 0, 16, 16), false, Vec2(0, 0), Size(16, 16)},
  };
  for (const Case& c : cases) {
    SpriteFrame* frame = cache->getSpriteFrameByName(c.name);
    ASSERT_NE(frame, nullptr) << c.name;
    EXPECT_EQ(frame->getRect(), c.rect) << c.name;
    EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
    EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
    EXPECT_EQ(frame->getOriginalSize(), c.source) << c.name;
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64) << c.name;
  }
  // The unreadable entry is skipped and told about, the rest still load.
  EXPECT_FALSE(cache->hasSpriteFrame("broken.png"));
  EXPECT_TRUE(engine::logcapture::contains("1 unreadable frames skipped"));
  // One unreadable entry does not spoil the sheet: it still counts as loaded.
  EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("media/sheet.plist"));
}

// A second sheet with another layout has to end up as the same kind of frames, including names
// that merely point to another frame.
TEST_F(SpriteTest, SheetOfOtherLayoutsWithAliases) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("media/stars.plist");
  SpriteFrame* small = cache->getSpriteFrameByName("star_small");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->getOriginalSize(), Size(6, 6));
  // Compared as pointers: the alias yields the same frame object, not a copy with equal fields.
  EXPECT_EQ(cache->getSpriteFrameByName("star_tiny"), small);
  SpriteFrame* big = cache->getSpriteFrameByName("star_big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->getRect(), Rect(0, 0, 8, 8));
  EXPECT_EQ(big->getTexture()->getPixelsWide(), 8);
}

// The caller's picture wins over the one the sheet names. The last check shows that the sheet's
// own picture is not even loaded, so no memory goes to a picture nobody draws.
TEST_F(SpriteTest, SheetWithAGivenTextureUsesIt) {
  engine::Texture2D* star = engine::TextureCache::getInstance()->addImage("media/star.png");
  ASSERT_NE(star, nullptr);
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("media/sheet.plist", star);
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("candy_red.png");
  ASSERT_NE(frame, nullptr);
  // The star picture is just 8 pixels wide while this frame is 32, so the frames are taken over
  // without being fitted to the given picture.
  EXPECT_EQ(frame->getTexture(), star);
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("media/sheet.png"), nullptr);
}

// Four failures are tried on one cache: a picture that is missing, text that breaks off, a file
// that is absent, and a null texture. The count of zero at the end covers them together.
TEST_F(SpriteTest, BrokenSheetsAddNothing) {
  // The frame entry here is complete and readable; what fails is the picture. Frames without a
  // picture must not get into the cache.
  writeFile("no_picture.plist",
            "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
            "<string>{{0,0},{1,1}}</string></dict></dict><key>metadata</key><dict>"
            "<key>textureFileName</key><string>gone.png</string></dict></dict></plist>");
  writeFile("garbage.plist", "<plist><dict><key>frames</key>");
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile(writable() + "no_picture.plist");
  cache->addSpriteFramesWithFile(writable() + "garbage.plist");
  cache->addSpriteFramesWithFile("media/absent.plist");
  // The cast gives the null a type, so the call goes to the overload taking a texture. The sheet
  // loads well elsewhere, so the null alone is what stops it here.
  cache->addSpriteFramesWithFile("media/sheet.plist", static_cast<engine::Texture2D*>(nullptr));
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
  EXPECT_TRUE(engine::logcapture::contains("gone.png"));
}

// Removing by file has to take away both the frames and the mark that the file is loaded. If the
// mark stayed, loading the sheet again could be skipped and the frames would stay missing.
TEST_F(SpriteTest, RemovingASheetsFramesAllowsLoadingItAgain) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("media/sheet.plist");
  cache->addSpriteFramesWithFile("media/stars.plist");
  cache->removeSpriteFramesFromFile("media/sheet.plist");
  EXPECT_FALSE(cache->hasSpriteFrame("candy_red.png"));
  // Frames of the other sheet stay, so the removal goes by file and does not empty the cache.
  EXPECT_TRUE(cache->hasSpriteFrame("star_big"));
  EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("media/sheet.plist"));
  cache->addSpriteFramesWithFile("media/sheet.plist");
  EXPECT_TRUE(cache->hasSpriteFrame("candy_red.png"));
}

TEST_F(SpriteTest, RemoveUnusedFramesKeepsFramesInUse) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("media/sheet.plist");
  Sprite* sprite = Sprite::createWithSpriteFrameName("candy_blue.png");
  ASSERT_NE(sprite, nullptr);
  // Without this hold, clearing the pool on the next step would destroy the sprite, and its frame
  // would count as unused.
  sprite->retain();
  // References waiting in the pool would make frames look used. After the drain, the holders left
  // are the cache and the sprite.
  engine::AutoreleasePool::getInstance()->clear();
  cache->removeUnusedSpriteFrames();
  EXPECT_TRUE(cache->hasSpriteFrame("candy_blue.png"));
  EXPECT_FALSE(cache->hasSpriteFrame("candy_red.png"));
  // Drops the last hold on the sprite, so the blue frame has no user left and goes in the second
  // round.
  sprite->release();
  // A frame known under two names goes too once nothing else holds it.
  cache->addSpriteFramesWithFile("media/stars.plist");
  engine::AutoreleasePool::getInstance()->clear();
  cache->removeUnusedSpriteFrames();
  EXPECT_FALSE(cache->hasSpriteFrame("star_small"));
  EXPECT_FALSE(cache->hasSpriteFrame("star_tiny"));
  // Zero covers the blue candy from the first sheet as well, which had survived the first round
  // because of the sprite.
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

// The factories answer a missing file, an unknown frame name and a null argument alike with null,
// so callers need a single check.
TEST_F(SpriteTest, SpritesFromFilesAndFramesAreNullWhenMissing) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("media/sheet.plist");
  EXPECT_EQ(Sprite::create("media/absent.png"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);

  Sprite* fromFile = Sprite::create("media/red_4x2.png");
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->getContentSize(), Size(4, 2));
  EXPECT_EQ(fromFile->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // The sprite reports the full path found through the search paths, not the short name it was
  // created with.
  EXPECT_EQ(fromFile->getTextureFile(), testAssets() + "/media/red_4x2.png");

  Sprite* fromFrame = Sprite::createWithSpriteFrameName("candy_blue.png");
  ASSERT_NE(fromFrame, nullptr);
  EXPECT_EQ(fromFrame->getContentSize(), Size(18, 32));  // the untrimmed size
  EXPECT_EQ(fromFrame->getSpriteFrameName(), "candy_blue.png");
  EXPECT_TRUE(fromFrame->isTextureRectRotated());
}

TEST_F(SpriteTest, ChangingThePictureKeepsTheOldOneWhenTheNewIsMissing) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("media/sheet.plist");
  Sprite* sprite = Sprite::createWithSpriteFrameName("candy_red.png");
  ASSERT_NE(sprite, nullptr);
  // The size follows the frame: from 32 x 32 for the red candy to 16 x 16 for the green one.
  sprite->setSpriteFrame("candy_green.png");
  EXPECT_EQ(sprite->getSpriteFrameName(), "candy_green.png");
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
  // An unknown frame name and, below, a missing picture file leave the sprite's picture alone. A
  // wrong name therefore keeps the old picture on screen rather than a blank.
  sprite->setSpriteFrame("no_such_frame");
  EXPECT_EQ(sprite->getSpriteFrameName(), "candy_green.png");
  sprite->setTexture("media/absent.png");
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
  sprite->setTexture("media/star.png");
  EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
  // A picture set from a file belongs to no sheet, so the former frame and its name are cleared
  // along with the change to 8 x 8.
  EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getSpriteFrameName(), "");
}

// A game sprite whose own init() uses the frame initialiser, as the game's
// candy sprite does.
class FrameSprite : public Sprite {
 public:
  // Construction and init() are separate steps because init() can fail. On failure the object is
  // deleted and null returned; on success the pool owns it, so the caller has to retain it or add
  // it to a parent to keep it.
  static FrameSprite* create() {
    auto* s = new FrameSprite();
    if (s->init()) {
      s->autorelease();
      return s;
    }
    delete s;
    return nullptr;
  }
  // Succeeds only while the sheet is loaded; without it the name is unknown, init() gives false
  // and create() gives null.
  bool init() override { return initWithSpriteFrameName("candy_red.png"); }
};

// If the frame initialiser called the virtual init() in turn, the two would call each other until
// the stack ran out. Getting a sprite of 32 x 32 shows that it does not.
TEST_F(SpriteTest, SubclassInitMayCallTheFrameInitialiser) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("media/sheet.plist");
  FrameSprite* sprite = FrameSprite::create();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
}

// A batch draws from one picture, so a missing one gives null instead of an empty batch.
TEST_F(SpriteTest, BatchNodeNeedsItsPicture) {
  EXPECT_EQ(engine::SpriteBatchNode::create("media/absent.png"), nullptr);
  auto* batch = engine::SpriteBatchNode::create("media/sheet.png", 10);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getTexture()->getPixelsWide(), 64);
  EXPECT_EQ(batch->getCapacity(), 10);
}

// Two frames of 0.1 s shown twice run for 0.4 s. The steps below look at the start, at the change
// of frame, at the start of the second loop and after the end.
TEST_F(SpriteTest, AnimateShowsEachFrameForItsDelayAndRestoresTheFirst) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("media/sheet.plist");
  engine::Scene* scene = runEmptyScene();
  Sprite* sprite = Sprite::createWithSpriteFrameName("candy_green.png");
  ASSERT_NE(sprite, nullptr);
  scene->addChild(sprite);
  engine::Animation* animation = engine::Animation::createWithSpriteFrames(
      {cache->getSpriteFrameByName("candy_red.png"), cache->getSpriteFrameByName("candy_blue.png")},
      0.1f, 2);
  ASSERT_NE(animation, nullptr);
  // The duration covers one loop, 2 x 0.1 s, and leaves the loop count of 2 out.
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
  // Without this the sprite would keep the last frame shown, the blue candy, instead of going back
  // to the green one it had before.
  animation->setRestoreOriginalFrame(true);
  engine::AnimationCache::getInstance()->addAnimation(animation, "blink");
  EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("blink"), animation);
  sprite->runAction(engine::Animate::create(animation));

  engine::test::frame();  // the first step: frame 0 shows at once
  EXPECT_EQ(sprite->getSpriteFrameName(), "candy_red.png");
  engine::test::advance(0.1);
  EXPECT_EQ(sprite->getSpriteFrameName(), "candy_blue.png");
  engine::test::advance(0.1);  // the second loop starts over
  EXPECT_EQ(sprite->getSpriteFrameName(), "candy_red.png");
  // Brings the total past 0.4 s with some room to spare, so the action has ended and left the
  // sprite.
  engine::test::advance(0.25);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(sprite->getSpriteFrameName(), "candy_green.png");
  EXPECT_EQ(engine::Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace candytest
