// The world of the shop and reward dialog tests: the stand-in host over the
// real JVM, a fresh central manager sized for a 720 x 1280 screen with the
// sound on, and a running scene with a layer to open dialogs on.
#pragma once

#include <string>
#include <vector>

#include "base/DialogBase.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "support/Jvm.h"

namespace shoptest {

namespace host = candytest::host;

// Remembers every result and closes a sender that asks for it.
struct Recorder : DialogListener {
  struct Result {
    DialogBase* from;
    DialogAction action;
  };
  void doDialogAction(DialogBase* from, DialogAction action) override {
    got.push_back({from, action});
    if (from != nullptr) from->of_close();
  }
  std::vector<DialogAction> actions() const {
    std::vector<DialogAction> out;
    for (const Result& r : got) out.push_back(r.action);
    return out;
  }
  std::vector<Result> got;
};

class ShopWorld : public candytest::HostTest {
 protected:
  void SetUp() override {
    candytest::HostTest::SetUp();
    saved_ = g;
    g = new CandyManager();
    player = g->player;
    const float w = 720, h = 1280;
    g->visible_size = engine::Size(w, h);
    g->width_factor = w / 1080;
    g->height_factor = h / 1920;
    g->ui_scale = g->width_factor < g->height_factor ? g->width_factor : g->height_factor;
    g->fit_scale_x = g->fit_scale = w / 480;
    g->usable_height = h;
    g->sound_on = true;
    scene = runEmptyScene();
    layer = engine::Layer::create();
    scene->addChild(layer);
  }
  void TearDown() override {
    candytest::HostTest::TearDown();
    delete g;
    g = saved_;
  }

  static int64_t now() { return static_cast<int64_t>(engine::now()); }

  // A level list of `count` levels, the first `unlocked` of them open.
  static void levels(int count, int unlocked) {
    delete g->level_list;
    g->level_list = new LevelList();
    g->level_list->entries.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) g->level_list->entries[static_cast<size_t>(i)].unlocked = i < unlocked;
  }

  static void frames(int count) { engine::test::frames(count); }
  static void seconds(double s) { engine::test::advance(s); }

  // Taps the node of that name under `root`; false when it is not there.
  static bool tap(engine::Node* root, const std::string& name) {
    return engine::test::tapNode(PUI::of_find_by_name(root, name));
  }
  static bool visible(engine::Node* root, const std::string& name) {
    engine::Node* node = PUI::of_find_by_name(root, name);
    return node != nullptr && node->isVisible();
  }
  static std::string text(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(PUI::of_find_by_name(root, name));
    return label != nullptr ? label->getString() : "<none>";
  }
  static bool enabled(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Button*>(PUI::of_find_by_name(root, name));
    return button != nullptr && button->isEnabled();
  }
  static size_t played(const std::string& file) {
    return engine::Audio::getInstance()->countCalls("playEffect", file);
  }

  // The children of `parent` of one dialog class, in order.
  template <class T>
  static std::vector<T*> children(engine::Node* parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
    return out;
  }

  // How many analytics lines sent to the host hold `text`.
  static size_t tracked(const std::string& text) {
    size_t n = 0;
    for (const candytest::HostCall& call : host::callsOf("of_satcic_quenby_track"))
      for (const std::string& arg : call.args)
        if (arg.find(text) != std::string::npos) ++n;
    return n;
  }

  // The host's purchase answer has reached the callbacks; `pollFrames` more
  // frames hand it to the game and let the shop's 0.1 s poll see it.
  static void answerArrives(int pollFrames = 7) {
    host::awaitIdle();
    frames(pollFrames);
  }

  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;
  PlayerData* player = nullptr;

 private:
  CandyManager* saved_ = nullptr;
};

}  // namespace shoptest
