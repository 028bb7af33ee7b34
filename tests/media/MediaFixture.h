// The media suites' world: the fresh-world fixture plus empty picture, frame
// and animation caches, and helpers to read fixture bytes.
#pragma once

#include <string>
#include <vector>

#include "engine/AnimationCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/World.h"

namespace candytest {

class MediaTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dropCaches();
  }
  void TearDown() override {
    WorldTest::TearDown();
    dropCaches();
  }
  static void dropCaches() {
    engine::SpriteFrameCache::destroyInstance();
    engine::AnimationCache::destroyInstance();
    engine::TextureCache::destroyInstance();
  }
  static std::vector<unsigned char> fixtureBytes(const std::string& name);
};

}  // namespace candytest
