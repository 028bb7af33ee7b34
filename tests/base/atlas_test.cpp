// Sprite-sheet preload through the resource layer: sheets marked ",e" have
// their picture window restored before decoding.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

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
#include "support/World.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int pack(const std::string& from, const std::string& to) {
  std::string exe = (fs::read_symlink("/proc/self/exe").parent_path() / "pack_assets").string();
  std::vector<std::string> all = {exe, from, to};
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AtlasPreloadTest : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    plain_ = candytest::testAssets() + "/resources/";
    temp_ = candytest::makeTempDir();
    ASSERT_FALSE(temp_.empty());
    ResourceFileUtils::install();
  }
  void TearDown() override {
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    std::error_code ec;
    fs::remove_all(temp_, ec);
    WorldTest::TearDown();
  }
  void usePack() {
    ASSERT_EQ(pack(plain_, temp_ + "pack"), 0);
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
  EXPECT_EQ(texture->getPixelsWide(), 32);
  EXPECT_EQ(texture->getPixelsHigh(), 16);
}

TEST_F(AtlasPreloadTest, UnflaggedOrWronglyFlaggedPictureAddsNoFrames) {
  engine::FileUtils::getInstance()->setSearchPaths({plain_});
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
