// The launcher's whole game. Every step waits, frame by frame and for a
// bounded time, for what a player would wait for (the loading bar, the map
// settling, a dialog's buttons taking touches) and then taps the button on
// screen. A step that can make no progress ends the run with one line naming
// the screen and why.
#include "GameDriver.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "PlayDriver.h"
#include "RunLog.h"
#include "base/DialogBase.h"
#include "base/PF.h"
#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogBuyMagic.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogPhotoCollect.h"
#include "dialog/DialogPhotoPiece.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogRankStart.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogSevenDay.h"
#include "dialog/DialogSnowmanStart.h"
#include "dialog/DialogTiger.h"
#include "dialog/DialogTreasureShow.h"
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
#include "manager/PlayerData.h"

namespace desktop {
namespace {

constexpr int kSecond = 60;
// No screen of the road takes longer than this before its next tap.
constexpr int kScreenLimit = 120 * kSecond;
// Frames a player waits after a tap before tapping again.
constexpr int kTapPause = kSecond / 2;
// A dialog answered goes within this; a dialog opening shows its buttons within it.
constexpr int kDialogLimit = 10 * kSecond;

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

// Runs frames until `done` holds, at most `limit` frames; false when it never did.
template <class Done>
bool wait_for(Done done, int limit = kScreenLimit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine::test::frame();
  }
  return done();
}

// The buttons that answer a dialog as a player who wants to go on does, the
// first one shown and enabled first.
const char* const kAnswers[] = {"button_continue", "button_collect", "button_clame", "button_close_treasure",
                                "button_close_unneed", "button_close"};

// The dialog a player sees on top under `root`: the last of the highest z
// among the counted dialogs, or one inside it. The information bar is part
// of the screen.
DialogBase* top_dialog(engine::Node* root) {
  DialogBase* top = nullptr;
  for (engine::Node* child : root->getChildren()) {
    auto* dialog = dynamic_cast<DialogBase*>(child);
    if (dialog == nullptr || dynamic_cast<PanelPubInfo*>(child) != nullptr) continue;
    if (top == nullptr || child->getLocalZOrder() >= top->getLocalZOrder()) top = dialog;
  }
  if (top == nullptr) return nullptr;
  DialogBase* inner = top_dialog(top);
  return inner != nullptr ? inner : top;
}

// Answers the dialog through the first of its answer buttons that takes a
// tap; the button's name, or "" when none does yet.
std::string answer(DialogBase* dialog) {
  for (const char* name : kAnswers)
    if (press(dialog, name)) return name;
  return std::string();
}

// The button the patient player taps on `dialog`, or "" when none takes a
// tap yet; `said` is the line to print for it ("" for the usual "closed").
std::string answer(DialogBase* dialog, std::string& said) {
  said.clear();
  if (auto* offer = dynamic_cast<DialogContinue*>(dialog)) {
    // A continue is bought when the coins reach; else the player gives up.
    const PlayerData* player = g->player;
    const int64_t price = offer->continuePrice;
    const int64_t coins = player != nullptr ? player->coins : 0;
    const bool buy = coins >= price;
    if (!press(dialog, buy ? "button_goon_coin" : "button_close")) return std::string();
    said = "continue offered (" + offer->failKey + "): " +
           (buy ? "bought for " + std::to_string(price) + " coins, " + std::to_string(coins - price) + " coins left"
                : std::string("given up"));
    return buy ? "button_goon_coin" : "button_close";
  }
  // Giving up the continue ends the treasure run; the player accepts.
  if (dynamic_cast<DialogConfirmExitTreasure*>(dialog) != nullptr) return press(dialog, "button_yes") ? "button_yes" : "";
  return answer(dialog);
}

}  // namespace

bool answerDialogs(engine::Node* root, const char* screen, std::FILE* out, std::string& why) {
  // An answer may lead to another screen, which releases this one with `root`.
  engine::Scene* scene = running();
  auto gone = [&](const engine::Node* dialog) { return running() != scene || !inTree(root, dialog); };
  for (int answered = 0; answered < 50; ++answered) {
    if (running() != scene) return true;
    DialogBase* dialog = top_dialog(root);
    if (dialog == nullptr) return true;
    const std::string words = dialogWords(dialog);
    if (auto* start = dynamic_cast<DialogSelectMagic*>(dialog)) {
      if (!playFromLevelStart(dialog->getParent(), start, out, why)) return false;
      if (!wait_for([&] { return gone(dialog); }, kDialogLimit)) {
        why = "the level-start dialog stays after its play";
        return false;
      }
      continue;
    }
    std::string button;
    std::string said;
    // A dialog takes touches once it has opened.
    if (!wait_for([&] { return gone(dialog) || !(button = answer(dialog, said)).empty(); }, kDialogLimit)) {
      why = "the " + words + " shows no button to answer it";
      return false;
    }
    if (button.empty()) continue;  // it went by itself
    if (!said.empty() && !quiet()) std::fprintf(out, "%s\n", said.c_str());
    // Gone, or it opened one of its own (an award) that is answered next.
    if (!wait_for([&] { return gone(dialog) || top_dialog(root) != dialog; }, kDialogLimit)) {
      why = "the " + words + " stays after its " + button + " was tapped";
      return false;
    }
    if (said.empty() && !quiet())
      std::fprintf(out, "%s: %s %s\n", screen, words.c_str(), gone(dialog) ? "closed" : "answered");
  }
  why = "dialogs keep opening";
  return false;
}

namespace {

// One tap on what the finish screen shows on top: a dialog over it, the
// video gift box, the treasure or gift-box page, then the page itself
// (close back to the map after a win, retry after a loss).
bool tap_finish(LayerGame* layer, bool passed) {
  if (DialogBase* top = top_dialog(layer)) return !answer(top).empty();
  if (engine::Node* box = PUI::of_find_by_name(layer, DialogFinish::kVideoBoxName)) return press(box, "button_close");
  if (engine::Node* box = PUI::of_find_by_name(layer, DialogFinish::kTreasureGetName))
    return press(box, "button_close_treasure");
  if (engine::Node* gift = PUI::of_find_by_name(layer, DialogFinish::kSuccBoxGiftName)) return press(gift, "button_clame");
  DialogFinish* finish = layer->finish;
  if (finish == nullptr || finish->page == nullptr) return false;
  return press(finish->page, passed ? "button_close" : "button_retry");
}

// The reason a screen did not come, with the file the game could not read.
std::string with_unread_file(std::string why) {
  const RunLog* log = RunLog::current();
  if (log != nullptr && !log->lastUnreadFile().empty()) why += " (the game logged \"" + log->lastUnreadFile() + "\")";
  return why;
}

struct Road {
  std::FILE* out;
  std::FILE* err;
  int levels = 0;
  int played = 0;
  int won = 0;

  bool stuck(const std::string& where, const std::string& why) {
    std::fprintf(err, "candy: stuck %s: %s\n", where.c_str(), why.c_str());
    return false;
  }

  // The home page: the preload, then play.
  bool home() {
    LayerMenu* menu = layer_of<LayerMenu>(running());
    if (menu == nullptr) return stuck("before the home page", with_unread_file("no home page runs"));
    std::fprintf(out, "screen: home page, loading %.0f sounds and %.0f sprite sheets\n", menu->sound_total,
                 menu->picture_total);
    const double start = engine::now();
    if (!wait_for([&] { return menu->root != nullptr && shown(PUI::of_find_by_name(menu->root, "button_play")); }))
      return stuck("on the home page", with_unread_file("its loading bar never ends"));
    std::fprintf(out, "home page: loaded in %.1f s of game time, play\n", engine::now() - start);
    if (!press(menu->root, "button_play")) return stuck("on the home page", "its play button takes no tap");
    return true;
  }

  // The level map once built; the index of the level its marker stands on.
  int arrive(LayerStageMap* map) {
    if (!wait_for([&] { return map->panel != nullptr; }))
      return stuck("on the level map", with_unread_file("it is never built")), -1;
    LevelList* list = g->level_list;
    const int next = std::min(list->of_get_last_passed() + 1, list->of_get_last_unlocked());
    const int won = list->of_get_last_passed() + 1;
    std::fprintf(out, "screen: level map, %d of %zu level%s won, next level %d%s\n", won, list->entries.size(),
                 list->entries.size() == 1 ? "" : "s", next + 1, map->busy ? " (the marker walks to it)" : "");
    return next;
  }

  // The level map: waits for it to settle, answers its offers, taps the marker's level.
  bool map(LayerStageMap* map) {
    const int next = arrive(map);
    if (next < 0) return false;
    // The walk, the music and the sale check are over after a few seconds.
    const int settle = static_cast<int>(3.5 * kSecond);
    for (int i = 0; i < settle || map->busy; ++i) {
      if (i > kScreenLimit) return stuck("on the level map", "the marker never stops walking");
      engine::test::frame();
    }
    std::string why;
    engine::Scene* here = running();
    if (!answerDialogs(map, "level map", out, why)) return stuck("on the level map", why);
    if (running() != here) return true;  // an answer left the map
    if (static_cast<size_t>(next) >= map->buttons.size() || map->buttons[static_cast<size_t>(next)] == nullptr)
      return stuck("on the level map", "no button for level " + std::to_string(next + 1));
    engine::test::tapNode(map->buttons[static_cast<size_t>(next)]);

    const std::string level = "level " + std::to_string(next + 1);
    DialogSelectMagic* start = nullptr;
    if (!wait_for([&] { return (start = layer_of<DialogSelectMagic>(map)) != nullptr; }, 5 * kSecond)) {
      const bool started = g->level_map != nullptr;
      return stuck("on the level map", started ? "a tap on " + level + " opens no level-start dialog"
                                               : level + " cannot start: " + whyNotStarted(next + 1));
    }
    std::fprintf(out, "screen: level-start dialog, level %lld\n", static_cast<long long>(g->game_level));
    // A board with no square to play on is said before the player taps play.
    if (std::string problem = whyNoPlay(next + 1); !problem.empty())
      return stuck("on the level-start dialog", level + " cannot start: " + problem);
    engine::Scene* before = running();
    if (!playFromLevelStart(map, start, out, why)) return stuck("on the level-start dialog", why);
    if (!wait_for([&] { return running() != before; }))
      return stuck("on the level-start dialog",
                   with_unread_file(level + " took the play but its play scene never came"));
    return true;
  }

  // The play scene to its result, then the finish dialog.
  bool game(LayerGame* layer) {
    const long level = static_cast<long>(g->game_level);
    std::fprintf(out, "screen: play scene, level %ld\n", level);
    // The home page's play starts the next level without a level-start dialog.
    if (std::string problem = whyNoPlay(level); !problem.empty())
      return stuck("in the play scene of level " + std::to_string(level),
                   "level " + std::to_string(level) + " cannot start: " + problem);
    bool passed = false;
    std::string why;
    if (playRunningLevel(level, out, &passed, &why) != 0)
      return RunLog::saveFailed() ? false : stuck("in the play scene of level " + std::to_string(level), why);
    ++played;
    if (passed) ++won;
    std::fprintf(out, "screen: finish dialog, level %ld %s\n", level, passed ? "won" : "lost");
    // The last level lost ends on its fail page: a retry would be another level.
    if (played >= levels && !passed) return true;
    // Won: back to the map by the close button. Lost: the fail page's retry.
    engine::Scene* scene = running();
    int wait = 0;
    int taps = 0;
    if (!wait_for([&] {
          if (running() != scene || RunLog::saveFailed()) return true;
          if (wait > 0) return --wait, false;
          if (tap_finish(layer, passed)) wait = kTapPause, ++taps;
          return false;
        }))
      return stuck("on the finish dialog", taps == 0 ? "it shows no button to go on" : "its buttons lead nowhere");
    return true;
  }
};

// Why no map and no play scene followed the screen `left`.
std::string next_screen_problem(const engine::Scene* left) {
  const LevelList* list = g->level_list;
  // A level the home page's play or a retry could not start leaves no board.
  if (g->level_map == nullptr && list != nullptr && !list->entries.empty()) {
    const long level = list->of_get_next_level() + 1;  // what the play and a retry start
    return "level " + std::to_string(level) + " cannot start: " + whyNotStarted(level);
  }
  return running() == left ? "the screen after it never came" : "a screen that is neither the map nor a level came";
}

}  // namespace

bool press(engine::Node* root, const std::string& name) {
  auto* button = dynamic_cast<engine::ui::Button*>(PUI::of_find_by_name(root, name));
  if (button == nullptr || !shown(button) || !button->isEnabled()) return false;
  return engine::test::tapNode(button);
}

bool inTree(const engine::Node* root, const engine::Node* node) {
  if (root == node) return true;
  if (root == nullptr) return false;
  for (const engine::Node* child : root->getChildren())
    if (inTree(child, node)) return true;
  return false;
}

std::string dialogWords(const DialogBase* dialog) {
  struct Words {
    const std::type_info& type;
    const char* words;
  };
  static const Words kWords[] = {
      {typeid(DialogSelectMagic), "level-start dialog"},
      {typeid(DialogBuyCoins), "coin shop"},
      {typeid(DialogBuyLife), "life shop"},
      {typeid(DialogBuyMagic), "booster shop"},
      {typeid(DialogAwardShow), "award"},
      {typeid(DialogContinue), "continue offer"},
      {typeid(DialogConfirmExitTreasure), "treasure-run confirmation"},
      {typeid(DialogPhotoCollect), "photo collection"},
      {typeid(DialogPhotoPiece), "photo piece notice"},
      {typeid(DialogRankStart), "rank event notice"},
      {typeid(DialogRankResult), "rank result"},
      {typeid(DialogRate), "rating request"},
      {typeid(DialogSevenDay), "seven-day reward"},
      {typeid(DialogSnowmanStart), "snowman event notice"},
      {typeid(DialogTiger), "spin wheel"},
      {typeid(DialogTreasureShow), "treasure notice"},
  };
  if (dialog == nullptr) return "dialog";
  for (const Words& w : kWords)
    if (typeid(*dialog) == w.type) return w.words;
  return "dialog";
}

bool playFromLevelStart(engine::Node* parent, DialogSelectMagic* start, std::FILE* out, std::string& why) {
  PlayerData* player = g->player;
  // The play replaces the screen, which releases `parent` with the dialog.
  engine::Scene* scene = running();
  int wait = 0;
  const bool done = wait_for(
      [&] {
        if (running() != scene || !inTree(parent, start) || start->answered) return true;
        if (wait > 0) return --wait, false;
        DialogBuyLife* shop = layer_of<DialogBuyLife>(start);
        if (shop == nullptr) {
          if (press(start, "button_play") || press(start, "button_play_two")) wait = kTapPause;
          return false;
        }
        if (player == nullptr) return false;
        // The life shop: the player is out of lives.
        if (player->coins >= DialogBuyLife::kPrice && press(shop, "button_buy")) {
          if (!quiet()) std::fprintf(out, "life shop: %lld lives bought for %lld coins, %lld coins left\n",
                       static_cast<long long>(player->lives), static_cast<long long>(DialogBuyLife::kPrice),
                       static_cast<long long>(player->coins));
          wait = kTapPause;
          return false;
        }
        if (player->coins >= DialogBuyLife::kPrice || !press(shop, "button_close")) return false;
        const int64_t next = std::max<int64_t>(player->life_time + player->life_seconds - PF::now_seconds(), 0);
        if (!quiet()) std::fprintf(out, "out of lives: %lld of %lld, %lld coins; the next life comes in %s of game time, waiting\n",
                     static_cast<long long>(player->lives), static_cast<long long>(player->max_lives),
                     static_cast<long long>(player->coins), PF::time_text(next).c_str());
        // The player waits on the game clock, with the dialog open, and plays again.
        const double from = engine::now();
        const int limit = static_cast<int>((next + 2) * kSecond);
        wait_for([&] { return PF::now_seconds() >= player->life_time + player->life_seconds; }, limit);
        if (!quiet()) std::fprintf(out, "a life came back after %.0f s of game time\n", engine::now() - from);
        wait = kTapPause;
        return false;
      },
      // Long enough for a life to come back.
      static_cast<int>((player != nullptr ? player->life_seconds : 0) * kSecond) + kScreenLimit);
  if (!done) why = "its play button never started the level";
  return done;
}

std::string whyNotStarted(long level) {
  const size_t count = g->level_list != nullptr ? g->level_list->entries.size() : 0;
  if (level < 1 || static_cast<size_t>(level) > count)
    return "the pack has " + std::to_string(count) + " level" + (count == 1 ? "" : "s");
  const std::string& file = g->level_list->entries[static_cast<size_t>(level - 1)].fileName;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (!files->isFileExist(file)) return "its file " + file + " is missing";
  const std::string text = files->getStringFromFile(file);
  if (text.empty()) return "its file " + file + " cannot be read or is empty";
  return "its file " + file + " holds no level";
}

std::string whyNoPlay(long level) {
  const LevelMap* map = g->level_map;
  if (map != nullptr)
    for (int32_t r = 0; r < map->rows; ++r)
      for (int32_t c = 0; c < map->columns; ++c)
        if (map->cells[r][c] != nullptr && map->cells[r][c]->map == 1) return std::string();
  const std::string file = g->level_list->entries[static_cast<size_t>(level - 1)].fileName;
  return "its file " + file + " holds no square to play on";
}

int playGame(int levels, std::FILE* out, std::FILE* err) {
  Road road{out, err};
  road.levels = levels;
  // The scene last dealt with; the next one is made while it still runs.
  engine::Scene* handled = running();
  if (!road.home()) return 1;
  bool lastWon = false;
  while (road.played < levels) {
    if (RunLog::saveFailed()) break;
    // The next screen comes a second after the tap that leaves one.
    if (!wait_for([&] {
          return running() != handled && (layer_of<LayerStageMap>(running()) != nullptr ||
                                          layer_of<LayerGame>(running()) != nullptr);
        }))
      return road.stuck("between screens", with_unread_file(next_screen_problem(handled))), 1;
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
  if (lastWon && !RunLog::saveFailed()) {
    if (!wait_for([&] { return running() != handled && layer_of<LayerStageMap>(running()) != nullptr; }))
      return road.stuck("on the finish dialog", with_unread_file("its close button never led to the map")), 1;
    if (road.arrive(layer_of<LayerStageMap>(running())) < 0) return 1;
  }
  const LevelList* list = g->level_list;
  std::fprintf(out, "played %d level%s: %d won, %d lost\n", road.played, road.played == 1 ? "" : "s", road.won,
               road.played - road.won);
  printClosing(out);
  if (RunLog::saveFailed()) return 1;  // main says it; the state is not called saved
  const int wonLevels = list != nullptr ? list->of_get_last_passed() + 1 : 0;
  std::fprintf(out, "saved state: %d level%s won, next level %d\n", wonLevels, wonLevels == 1 ? "" : "s",
               list != nullptr ? list->of_get_next_level() + 1 : 1);
  return 0;
}

}  // namespace desktop
