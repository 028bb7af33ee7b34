// The world of the home page and level map tests: the stand-in host, the
// central manager started up on the sample pack (or the test's own assets),
// and helpers to look at what the player sees.
#pragma once

#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/LevelList.h"
#include "engine/Engine.h"
#include "engine/Media.h"
#include "layer/LayerMenu.h"
#include "layer/LayerStageMap.h"
#include "manager/CandyManager.h"
#include "startup/StartupWorld.h"

namespace hometest {

namespace host = candytest::host;

class HomeWorld : public startuptest::StartupWorld {
 protected:
  void TearDown() override {
    // Skeleton sets the home page loaded outlive the test's director otherwise.
    for (void** slot : {&g->skeleton_symbol, &g->skeleton_snowman, &g->skeleton_girl}) {
      if (*slot != nullptr) static_cast<engine::SkeletonData*>(*slot)->release();
      *slot = nullptr;
    }
    g->open_dialogs = 0;
    g->map_visits = 0;
    g->sale_offers = 0;
    StartupWorld::TearDown();
  }

  // Runs a scene as the first one, as the start-up does.
  static void run(engine::Scene* scene) { engine::Director::getInstance()->runWithScene(scene); }
  static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

  static void frames(int count) { engine::test::frames(count); }
  static void seconds(double s) { engine::test::advance(s); }
  static double now() { return engine::now(); }

  static engine::Node* find(engine::Node* root, const std::string& name) { return PUI::of_find_by_name(root, name); }
  static bool visible(engine::Node* root, const std::string& name) {
    engine::Node* node = find(root, name);
    return node != nullptr && node->isVisible();
  }
  static bool enabled(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Button*>(find(root, name));
    return button != nullptr && button->isEnabled();
  }
  static bool tap(engine::Node* root, const std::string& name) { return engine::test::tapNode(find(root, name)); }

  // Runs a new map and lets it build (0.02 s after it enters); null when it
  // has no map layer.
  static LayerStageMap* openMap() {
    engine::Scene* scene = LayerStageMap::createScene();
    run(scene);
    if (running() != scene) frames(1);
    auto* map = dynamic_cast<LayerStageMap*>(scene->getChildByName("layer_long_map_current"));
    if (map == nullptr) return nullptr;
    while (map->panel == nullptr && now() < candytest::kEpoch + 60) frames(1);
    return map;
  }

  static size_t calls(const std::string& method) { return host::callsOf(method).size(); }
  // How many analytics lines sent to the host hold `text`.
  static size_t tracked(const std::string& text) {
    size_t n = 0;
    for (const candytest::HostCall& call : host::callsOf("of_satcic_quenby_track"))
      for (const std::string& arg : call.args)
        if (arg.find(text) != std::string::npos) ++n;
    return n;
  }
  static std::vector<engine::AudioCall> audio(const std::string& op) {
    std::vector<engine::AudioCall> out;
    for (const engine::AudioCall& call : engine::Audio::getInstance()->calls())
      if (call.op == op) out.push_back(call);
    return out;
  }

  // The children of `parent` of one class, in order.
  template <class T>
  static std::vector<T*> children(engine::Node* parent) {
    std::vector<T*> out;
    if (parent == nullptr) return out;
    for (engine::Node* child : parent->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
    return out;
  }
  template <class T>
  static T* layerOf(engine::Scene* scene) {
    std::vector<T*> found = children<T>(scene);
    return found.empty() ? nullptr : found.front();
  }

  // A level list of `count` levels of the sample files (cycled), the first
  // `passed` of them won with `stars` stars and the one after unlocked.
  static void levels(int count, int passed, int stars = 1, const std::string& boss = "") {
    delete g->level_list;
    g->level_list = new LevelList();
    g->level_list->of_init("[level_count]" + std::to_string(count) + "[level_count][boss]" + boss + "[boss]");
    for (int i = 0; i < count; ++i) {
      LevelEntry& e = g->level_list->entries[static_cast<size_t>(i)];
      char name[64];
      std::snprintf(name, sizeof name, "screen/guanqia_001/guanqia_001_%04d.level", i % 15 + 1);
      e.fileName = name;
      e.unlocked = i <= passed;
      e.stars = i < passed ? stars : 0;
      e.bestScore = i < passed ? 1000 : 0;
    }
  }
};

}  // namespace hometest
