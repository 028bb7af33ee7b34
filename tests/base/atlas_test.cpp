// Sprite-sheet preload through the resource layer: sheets marked ",e" have
// their picture window restored before decoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "base/ResourceFileUtils.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "Packer.h"
#include "support/World.h"

namespace {

namespace fs = std::filesystem;

// Frames and textures sit in process-wide caches, so both are emptied before and after each test.
// Otherwise has() could answer true for a frame that an earlier test loaded.
class AtlasPreloadTest : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    plain_ = candytest::testAssets() + "/resources/";
    temp_ = candytest::makeTempDir();
    // With an empty name, paths such as the pack folder would turn relative to the working folder.
    ASSERT_FALSE(temp_.empty());
    ResourceFileUtils::install();
  }
  void TearDown() override {
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    // The error_code form keeps a failed removal from throwing during tear-down.
    std::error_code ec;
    fs::remove_all(temp_, ec);
    WorldTest::TearDown();
  }
  void usePack() {
    ASSERT_EQ(candytest::runPacker({plain_, temp_ + "pack"}), 0);
    // The pack becomes the one search folder, so a frame that loads can come from the packed copy
    // alone.
    engine::FileUtils::getInstance()->setSearchPaths({temp_ + "pack"});
  }
  static bool has(const char* frame) { return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frame); }

  std::string plain_;
  std::string temp_;
};

TEST_F(AtlasPreloadTest, PackedSheetsLoadTheirFrames) {
  usePack();
  PUI::of_add_cache("ui/sheet_scrambled,e");
  PUI::of_add_cache("ui/sheet_plain");
  EXPECT_TRUE(has("scr_red.png"));
  EXPECT_TRUE(has("scr_blue.png"));
  EXPECT_TRUE(has("plain_a.png"));
  EXPECT_TRUE(has("plain_b.png"));
}

TEST_F(AtlasPreloadTest, DecodeRestoresThePicture) {
  usePack();
  engine::Texture2D* texture = PUI::of_get_texture_decode("ui/sheet_scrambled.png");
  ASSERT_NE(texture, nullptr);
  // The right size shows that the PNG decoded, which needs the picture window complemented back
  // first.
  EXPECT_EQ(texture->getPixelsWide(), 32);
  EXPECT_EQ(texture->getPixelsHigh(), 16);
}

TEST_F(AtlasPreloadTest, UnflaggedOrWronglyFlaggedPictureAddsNoFrames) {
  // Reads the unpacked folder, where no picture window has been complemented.
  engine::FileUtils::getInstance()->setSearchPaths({plain_});
  // The errors below are expected; they are still captured for contains() while echoing is off.
  engine::logcapture::setEcho(false);
  // A picture stored plain but flagged: complementing it breaks the PNG.
  PUI::of_add_cache("ui/sheet_plain,E");
  EXPECT_FALSE(has("plain_a.png"));
  EXPECT_TRUE(engine::logcapture::contains("does not decode"));
  // A missing picture.
  EXPECT_EQ(PUI::of_get_texture_decode("ui/none.png"), nullptr);
  EXPECT_TRUE(engine::logcapture::contains("missing or empty"));
  engine::logcapture::setEcho(true);
  // A second piece of two letters is no flag: the sheet loads plainly.
  PUI::of_add_cache("ui/sheet_plain,e1");
  EXPECT_TRUE(has("plain_a.png"));
}

}  // namespace
