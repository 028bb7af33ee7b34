// The world of the user-interface tests: a running scene with a layer to put
// nodes on, a 720 x 1280 manager screen and the sound switch on.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "support/World.h"

namespace candytest {

class UiWorld : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scene = runEmptyScene();
    layer = engine::Layer::create();
    scene->addChild(layer);
    g->visible_size = engine::Size(720, 1280);
    g->sound_on = true;
    g->open_dialogs = 0;
    g->sound_times.clear();
  }

  void TearDown() override {
    g->sound_times.clear();
    WorldTest::TearDown();
  }

  // Serves the fixed paths some widgets load from the ui fixture folder first.
  static void searchUiFixturesFirst() {
    engine::FileUtils::getInstance()->setSearchPaths(
        {testAssets() + "/ui", testAssets(), sampleAssets()});
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }

  // Advances the clock by whole frames of 1/60 s.
  static void frames(int count) { engine::test::frames(count); }

  static size_t effectsPlayed(const std::string& file) {
    return engine::Audio::getInstance()->countCalls("playEffect", file);
  }

  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;
};

}  // namespace candytest
