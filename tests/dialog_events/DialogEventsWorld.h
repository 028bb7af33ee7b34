// The world of the event dialog tests: the stand-in host over the real JVM,
// a fresh central manager (its own player data, tasks and level list) on a
// 720 x 1280 screen at UI scale 1, a running scene with a layer to open
// dialogs on, the snowman skeleton loaded, and a listener that records.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/DialogBase.h"
#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "board/LevelTarget.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TreasureTask.h"
#include "support/Jvm.h"

namespace dialogtest {

// What a screen hears from the dialogs it opened. Closes a sender, as every
// listener of the game does, unless told not to.
struct Recorder : DialogListener {
  void doDialogAction(DialogBase* from, DialogAction action) override {
    got.emplace_back(from, action);
    if (onAction) onAction(from, action);
    if (from != nullptr && closeSender) from->of_close();
  }
  std::vector<DialogAction> actions() const {
    std::vector<DialogAction> out;
    for (const auto& [from, action] : got) out.push_back(action);
    return out;
  }
  std::vector<std::pair<DialogBase*, DialogAction>> got;
  std::function<void(DialogBase*, DialogAction)> onAction;
  bool closeSender = true;
};

class DialogEventsTest : public candytest::HostTest {
 protected:
  void SetUp() override {
    candytest::HostTest::SetUp();
    saved_ = g;
    g = new CandyManager();
    g->visible_size = engine::Size(720, 1280);
    g->ui_scale = 1.0f;
    g->width_factor = 720.0f / 1080.0f;
    g->sound_on = true;
    g->open_dialogs = 0;
    g->model = "001";
    g->language = "en";
    g->game_level = 12;
    g->level_list = new LevelList();
    g->level_list->of_init("[level_count]60[level_count]");
    g->level_target = new LevelTarget("");
    skeleton_ = engine::SkeletonData::createFromFile("spine/snowman.skel", "spine/snowman.atlas");
    g->skeleton_snowman = skeleton_;
    scene = runEmptyScene();
    layer = engine::Layer::create();
    scene->addChild(layer);
  }

  void TearDown() override {
    // Scenes (and the dialogs in them) go before the manager they read.
    candytest::HostTest::TearDown();
    delete g;
    g = saved_;
    if (skeleton_) skeleton_->release();
  }

  static void frames(int count) { engine::test::frames(count); }
  static void advance(double seconds) { engine::test::advance(seconds); }

  static engine::Node* find(engine::Node* root, const std::string& name) { return PUI::of_find_by_name(root, name); }
  static bool visible(engine::Node* root, const std::string& name) {
    engine::Node* node = find(root, name);
    return node != nullptr && node->isVisible();
  }
  // Shown on screen: the node and every ancestor visible.
  static bool shown(engine::Node* root, const std::string& name) {
    engine::Node* node = find(root, name);
    return node != nullptr && node->isVisibleInTree();
  }
  static std::string text(engine::Node* root, const std::string& name) {
    engine::Node* node = find(root, name);
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(node)) return label->getString();
    if (auto* plain = dynamic_cast<engine::ui::Text*>(node)) return plain->getString();
    return "<none>";
  }
  static bool enabled(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Widget*>(find(root, name));
    return button != nullptr && button->isEnabled();
  }
  // Taps a button as the player would: only a shown, enabled one can be hit.
  static bool press(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Widget*>(find(root, name));
    if (button == nullptr || !button->isVisibleInTree() || !button->isEnabled()) return false;
    return engine::test::tapNode(button);
  }
  static size_t played(const std::string& file) {
    return engine::Audio::getInstance()->countCalls("playEffect", file);
  }
  // The dialogs of a kind directly on a parent.
  template <class T>
  static std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> out;
    if (parent == nullptr) return out;
    for (engine::Node* child : parent->getChildren())
      if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
    return out;
  }
  // A dialog without a factory, opened the way the play scene and the bar do:
  // created, then given its listener and parent and added.
  template <class T>
  T* openDirect(DialogListener* listener, int z) {
    T* dialog = T::create();
    dialog->listener = listener;
    dialog->parent = layer;
    layer->addChild(dialog, z);
    return dialog;
  }
  bool onLayer(engine::Node* node) const {
    for (engine::Node* child : layer->getChildren())
      if (child == node) return true;
    return false;
  }
  // The timeline running on a node; null once a single play has ended.
  static engine::Timeline* timelineOn(engine::Node* node) { return engine::Timeline::getRunningTimeline(node); }
  static int64_t now() { return PF::now_seconds(); }

  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;

 private:
  CandyManager* saved_ = nullptr;
  engine::SkeletonData* skeleton_ = nullptr;
};

}  // namespace dialogtest
