// The launcher's whole game. Every step waits, frame by frame, for what a
// player would wait for (the loading bar, the map settling, a dialog's
// buttons taking touches) and then taps the button on screen.
#include "GameDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "PlayDriver.h"
#include "base/DialogBase.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogSelectMagic.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TestHooks.h"
#include "engine/ui/Button.h"
#include "game/LayerGame.h"
#include "layer/LayerMenu.h"
#include "layer/LayerStageMap.h"
#include "layer/PanelPubInfo.h"
#include "manager/CandyManager.h"

namespace desktop {
namespace {

constexpr int kSecond = 60;
// No screen of the road takes longer than this before its next tap.
constexpr int kScreenLimit = 120 * kSecond;

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

template <class T>
T* layer_of(engine::Node* parent) {
  if (parent == nullptr) return nullptr;
  for (engine::Node* child : parent->getChildren())
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

// Shown on screen: the node and every parent visible.
bool shown(const engine::Node* node) {
  for (; node != nullptr; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

// Taps the button of that name under `root` when a player could: shown and enabled.
bool press(engine::Node* root, const std::string& name) {
  auto* button = dynamic_cast<engine::ui::Button*>(PUI::of_find_by_name(root, name));
  if (button == nullptr || !shown(button) || !button->isEnabled()) return false;
  return engine::test::tapNode(button);
}

// Closes the topmost counted dialog on `layer` (offers, awards, shops) by its
// close button; true when one was there.
bool close_top_dialog(engine::Node* layer) {
  DialogBase* top = nullptr;
  for (engine::Node* child : layer->getChildren()) {
    auto* dialog = dynamic_cast<DialogBase*>(child);
    if (dialog == nullptr || dynamic_cast<PanelPubInfo*>(child) != nullptr) continue;
    if (dynamic_cast<DialogSelectMagic*>(child) != nullptr) continue;
    if (top == nullptr || child->getLocalZOrder() >= top->getLocalZOrder()) top = dialog;
  }
  if (top == nullptr) return false;
  // A dialog inside it (a shop from the award) comes first.
  if (close_top_dialog(top)) return true;
  press(top, "button_close");
  return true;
}

// Runs frames until `done` holds, at most `limit` frames; false when it never did.
template <class Done>
bool wait_for(Done done, int limit = kScreenLimit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine::test::frame();
  }
  return done();
}

// Frames a player waits after a tap before tapping again.
constexpr int kTapPause = kSecond / 2;

// One tap on what the finish screen shows on top: a dialog over it, the
// video gift box, the treasure or gift-box page, then the page itself
// (close back to the map after a win, retry after a loss).
bool tap_finish(LayerGame* layer, bool passed) {
  if (close_top_dialog(layer)) return true;
  if (engine::Node* box = PUI::of_find_by_name(layer, DialogFinish::kVideoBoxName)) return press(box, "button_close");
  if (engine::Node* box = PUI::of_find_by_name(layer, DialogFinish::kTreasureGetName))
    return press(box, "button_close_treasure");
  if (engine::Node* gift = PUI::of_find_by_name(layer, DialogFinish::kSuccBoxGiftName)) return press(gift, "button_clame");
  DialogFinish* finish = layer->finish;
  if (finish == nullptr || finish->page == nullptr) return false;
  return press(finish->page, passed ? "button_close" : "button_retry");
}

struct Road {
  std::FILE* out;
  std::FILE* err;
  int played = 0;
  int won = 0;

  bool stuck(const char* what) {
    std::fprintf(err, "candy: stuck %s\n", what);
    return false;
  }

  // The home page: the preload, then play.
  bool home() {
    LayerMenu* menu = layer_of<LayerMenu>(running());
    if (menu == nullptr) return stuck("before the home page");
    std::fprintf(out, "screen: home page, loading %.0f sounds and %.0f sprite sheets\n", menu->sound_total,
                 menu->picture_total);
    const double start = engine::now();
    if (!wait_for([&] { return menu->root != nullptr && shown(PUI::of_find_by_name(menu->root, "button_play")); }))
      return stuck("on the home page's loading bar");
    std::fprintf(out, "home page: loaded in %.1f s, play\n", engine::now() - start);
    press(menu->root, "button_play");
    return true;
  }

  // The level map once built; the index of the level its marker stands on.
  int arrive(LayerStageMap* map) {
    if (!wait_for([&] { return map->panel != nullptr; })) return stuck("while the level map builds"), -1;
    LevelList* list = g->level_list;
    const int next = std::min(list->of_get_last_passed() + 1, list->of_get_last_unlocked());
    std::fprintf(out, "screen: level map, %d of %zu levels won, next level %d%s\n", list->of_get_last_passed() + 1,
                 list->entries.size(), next + 1, map->busy ? " (the marker walks to it)" : "");
    return next;
  }

  // The level map: waits for it to settle, closes an offer, taps the marker's level.
  bool map(LayerStageMap* map) {
    const int next = arrive(map);
    if (next < 0) return false;
    // The walk, the music and the sale check are over after a few seconds.
    const int settle = static_cast<int>(3.5 * kSecond);
    for (int i = 0; i < settle || map->busy; ++i) {
      if (i > kScreenLimit) return stuck("while the marker walks");
      engine::test::frame();
    }
    while (close_top_dialog(map)) {
      std::fprintf(out, "level map: offer closed\n");
      if (!wait_for([&] { return g->open_dialogs <= 0; }, 5 * kSecond)) return stuck("closing an offer on the map");
    }
    if (next < 0 || static_cast<size_t>(next) >= map->buttons.size() || map->buttons[static_cast<size_t>(next)] == nullptr)
      return stuck("with no button for the next level on the map");
    engine::test::tapNode(map->buttons[static_cast<size_t>(next)]);

    DialogSelectMagic* start = nullptr;
    if (!wait_for([&] { return (start = layer_of<DialogSelectMagic>(map)) != nullptr; }, 5 * kSecond))
      return stuck("tapping the next level on the map");
    std::fprintf(out, "screen: level-start dialog, level %lld\n", static_cast<long long>(g->game_level));
    engine::Scene* before = running();
    // The buttons take touches once the dialog has opened; after a tap the
    // player waits for it to work.
    int wait = 0;
    if (!wait_for([&] {
          if (running() != before) return true;
          if (wait > 0) return --wait, false;
          if (layer_of<DialogSelectMagic>(map) == start && (press(start, "button_play") || press(start, "button_play_two")))
            wait = kTapPause;
          return false;
        }))
      return stuck("on the level-start dialog");
    return true;
  }

  // The play scene to its result, then the finish dialog.
  bool game(LayerGame* layer) {
    const long level = static_cast<long>(g->game_level);
    std::fprintf(out, "screen: play scene, level %ld\n", level);
    bool passed = false;
    if (playRunningLevel(level, out, &passed) != 0) return stuck("in the play scene");
    ++played;
    if (passed) ++won;
    std::fprintf(out, "screen: finish dialog, level %ld %s\n", level, passed ? "won" : "lost");
    // The last level lost ends on its fail page: a retry would be another level.
    if (played >= levels && !passed) return true;
    // Won: back to the map by the close button. Lost: the fail page's retry.
    engine::Scene* scene = running();
    int wait = 0;
    if (!wait_for([&] {
          if (running() != scene) return true;
          if (wait > 0) return --wait, false;
          if (tap_finish(layer, passed)) wait = kTapPause;
          return false;
        }))
      return stuck("on the finish dialog");
    return true;
  }

  int levels = 0;
};

}  // namespace

std::string whyNotStarted(long level) {
  const size_t count = g->level_list != nullptr ? g->level_list->entries.size() : 0;
  if (level < 1 || static_cast<size_t>(level) > count)
    return "the pack has " + std::to_string(count) + " levels";
  const std::string& file = g->level_list->entries[static_cast<size_t>(level - 1)].fileName;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (!files->isFileExist(file)) return "its file " + file + " is missing";
  const std::string text = files->getStringFromFile(file);
  if (text.empty()) return "its file " + file + " cannot be read or is empty";
  return "its file " + file + " holds no level";
}

int playGame(int levels, std::FILE* out, std::FILE* err) {
  Road road{out, err};
  road.levels = levels;
  // The scene last dealt with; the next one is made while it still runs.
  engine::Scene* handled = running();
  if (!road.home()) return 1;
  bool lastWon = false;
  while (road.played < levels) {
    // The next screen comes a second after the tap that leaves one.
    if (!wait_for([&] {
          return running() != handled && (layer_of<LayerStageMap>(running()) != nullptr ||
                                          layer_of<LayerGame>(running()) != nullptr);
        }))
      return road.stuck("between screens"), 1;
    handled = running();
    if (LayerStageMap* map = layer_of<LayerStageMap>(running())) {
      if (!road.map(map)) return 1;
    } else if (LayerGame* game = layer_of<LayerGame>(running())) {
      const int before = road.won;
      if (!road.game(game)) return 1;
      lastWon = road.won > before;
    }
  }
  // A won last level goes back to the map, where the next run starts.
  if (lastWon) {
    if (!wait_for([&] { return running() != handled && layer_of<LayerStageMap>(running()) != nullptr; }))
      return road.stuck("leaving the finish dialog"), 1;
    if (road.arrive(layer_of<LayerStageMap>(running())) < 0) return 1;
  }
  const LevelList* list = g->level_list;
  std::fprintf(out, "played %d levels: %d won, %d lost; saved state: %d levels won, next level %d\n", road.played,
               road.won, road.played - road.won, list != nullptr ? list->of_get_last_passed() + 1 : 0,
               list != nullptr ? list->of_get_next_level() + 1 : 1);
  return 0;
}

}  // namespace desktop
