// The fresh-world fixture.
#include "support/World.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#if __has_include("engine/Media.h")
#include "engine/AnimationCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
// Set only where the media header exists; without it dropMediaCaches() has an empty body and
// resetEngine() still builds.
#define CANDY_HAVE_MEDIA 1
#endif

namespace candytest {

std::string testAssets() { return CANDY_TEST_ASSETS; }
std::string sampleAssets() { return CANDY_SAMPLE_ASSETS; }

// mkdtemp writes the generated name over the X's in place, so it needs the mutable buffer of
// pattern. The result ends with "/" so that file names can be appended directly; a failure gives
// an empty string.
std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "candy-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) + "/" : std::string();
}

namespace {

// The media caches hold textures and frames of the last test's files.
void dropMediaCaches() {
#ifdef CANDY_HAVE_MEDIA
  engine::AnimationCache::destroyInstance();
  engine::SpriteFrameCache::destroyInstance();
  engine::TextureCache::destroyInstance();
#endif
}

}  // namespace

void resetEngine() {
  engine::Director::resetForTest(kEpoch);
  dropMediaCaches();
  // Fetched after the reset above, so the new view goes to the fresh director and not to the
  // discarded one.
  auto* director = engine::Director::getInstance();
  auto* view = engine::GLView::createWithRect("candy-test", engine::Rect(0, 0, kDesignWidth, kDesignHeight));
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_WIDTH);
  director->setOpenGLView(view);
  engine::GLView::resetGLContextAttrs();
  engine::Application::resetForTest();
  engine::Audio::resetForTest();
  engine::AutoreleasePool::getInstance()->clear();
}

void WorldTest::SetUp() {
  resetEngine();
  engine::FileUtils::setInstance(nullptr);
  auto* files = engine::FileUtils::getInstance();
  writable_ = makeTempDir();
  // A fatal failure here skips the test body, but TearDown() still runs, with writable_ empty.
  ASSERT_FALSE(writable_.empty());
  files->setWritablePath(writable_);
  files->setSearchPaths({testAssets(), sampleAssets()});
  files->purgeCachedEntries();
  // A fixed seed makes std::rand() give the same sequence in every test, whatever ran before.
  std::srand(12345);
  engine::logcapture::clear();
}

void WorldTest::TearDown() {
  // The director goes first: node destructors still reach its parts.
  engine::Director::resetForTest(kEpoch);
  dropMediaCaches();
  engine::AutoreleasePool::getInstance()->clear();
  engine::Audio::resetForTest();
  // With an error_code remove_all reports failure instead of throwing, and a folder that can't be
  // deleted doesn't fail the test.
  std::error_code ec;
  if (!writable_.empty()) std::filesystem::remove_all(writable_, ec);
  // The current instance still has the deleted folder as its writable path, so it is dropped too.
  engine::FileUtils::setInstance(nullptr);
}

void WorldTest::writeFile(const std::string& name, const std::string& content) const {
  std::ofstream out(writable_ + name, std::ios::binary);
  out << content;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string WorldTest::readFile(const std::string& name) const {
  std::ifstream in(writable_ + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

engine::Scene* WorldTest::runEmptyScene() {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  return scene;
}

}  // namespace candytest
