// The bottom panel: booster buttons with their busy and tutorial gates, the
// charge ring and its pointer, and the in-level video gift box.
#include "game/PanelDown.h"

#include <algorithm>
#include <string>

#include "base/PUI.h"
#include "board/ExchangeType.h"
#include "board/LevelMap.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyMagic.h"
#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Timeline.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"
#include "manager/VideoState.h"

using namespace engine;

namespace {

// Each name serves twice: as the key for the player's booster lookup and as the suffix of the
// scene node, so "bomb" drives "node_magic_bomb". A name added here gets a button and a click
// handler, but on_magic arms it only if its own list of names also has it.
const char* const kBoosters[] = {"hammer", "bomb", "same"};
const char* const kVideoPlace = "n_video_gaming_box";
const char* const kVideoButton = "button_video_box_gaming";
constexpr int kPointerTag = 88002;

// Folds a null game and a game without a board into one null, so callers have a single pointer to
// test.
PanelGame* boardOf(LayerGame* game) { return game != nullptr ? game->board : nullptr; }

// The item belongs to the player's data, not to this panel, so what is written to it here stays
// after the panel is gone.
MagicItem* booster(const std::string& name) {
  return g != nullptr && g->player != nullptr ? g->player->of_get_magic(name) : nullptr;
}

}  // namespace

PanelDown::PanelDown(LayerGame* owner) : game(owner) {
  of_init();
  of_refresh();
}

// Expiring life_ comes first, so a pending video poll finds its weak copy dead. The rest undoes
// what of_init bound, while the retained root still keeps the nodes reachable.
PanelDown::~PanelDown() {
  life_.reset();
  if (root == nullptr) return;
  for (const char* name : kBoosters) {
    MagicItem* item = booster(name);
    Node* ours = PUI::of_find_by_name(root, std::string("node_magic_") + name);
    // Detaches a booster only if it still points at this panel's node. If another panel has
    // already put its own button there, that link is left alone.
    if (item == nullptr || ours == nullptr || item->button != ours) continue;
    // The click handlers capture this, so they are replaced before the object goes away.
    PUI::of_bind_click(ours, "button_magic_for_touch", nullptr);
    item->button = nullptr;  // the booster must not keep a button of a screen that is gone
  }
  PUI::of_bind_click(root, kVideoButton, nullptr);
  // Pairs with the retain in of_init, which does not happen when root is null.
  root->release();
}

void PanelDown::of_init() {
  root = game != nullptr ? PUI::of_find_by_name(game, "node_panel_down") : nullptr;
  if (root == nullptr) return;  // a play layer without its scene file shows nothing
  // Holds root until the destructor, even if the scene lets go of it sooner, because the
  // destructor still searches it by name.
  root->retain();

  for (const char* name : kBoosters)
    if (MagicItem* item = booster(name)) item->button = PUI::of_find_by_name(root, std::string("node_magic_") + name);
  for (const char* name : kBoosters)
    if (MagicItem* item = booster(name)) item->button_mode = 1;
  for (const char* name : kBoosters)
    if (MagicItem* item = booster(name)) item->of_show_selected();
  // A booster whose node was not found has a null button from the first loop and gets no handler.
  for (const char* name : kBoosters) {
    MagicItem* item = booster(name);
    if (item == nullptr || item->button == nullptr) continue;
    const std::string key = name;
    PUI::of_bind_click(item->button, "button_magic_for_touch", [this, key] { on_magic(key); });
  }

  of_init_charge();
  of_refresh();

  PUI::of_bind_click(root, kVideoButton, [this] { on_video_box(); });
  // The gift button starts disabled, and on_video_box disables it again on each tap.
  PUI::of_find_by_name_set_enable(root, kVideoButton, false);
  if (Node* parent = PUI::of_find_by_name(root, "node_spine_parent")) {
    if (SkeletonAnimation* box = SkeletonAnimation::createWithFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas", 1.0f)) {
      box->setPosition(0, 0);
      box->setAnimation(0, "act_normal", true);
      box->setName("spine_lihe_panel_down");
      parent->addChild(box);
    }
    parent->setVisible(false);
  }
}

void PanelDown::of_refresh() {
  for (const char* name : kBoosters)
    if (MagicItem* item = booster(name)) item->of_refresh_ui();
  of_refresh_charge();
}

void PanelDown::on_pause() {
  if (game != nullptr) game->do_pause();
}

// A tap passes the gates, then does one of three things: disarms the booster if it is already
// armed, opens the shop if none are left, or arms it. Nothing is spent here, as count is only
// read.
void PanelDown::on_magic(const std::string& name) {
  PanelGame* board = boardOf(game);
  // Not before play starts: its start would give the input back under a shop.
  if (game == nullptr || board == nullptr || board->busy != 0 || game->started == 0) return;
  LevelMap* map = g->level_map;
  const std::string tutorial = map != nullptr ? map->helpingBooster : "";
  // A tutorial booster stays usable while the tutorial overlay blocks the rest.
  if (tutorial.empty() ? !game->is_tool_usable() : name != tutorial) return;

  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  MagicItem* item = booster(name);
  if (item == nullptr) return;

  // During a tutorial a second tap does not disarm: it falls through and arms the booster again,
  // so the player cannot step out of the lesson this way.
  if (item->selected && tutorial.empty()) {
    item->selected = false;
    board->selection.clear();
    of_refresh();
    return;
  }
  if (item->count < 1) {
    g->message = item->name;
    game->playing = 0;  // the play scene restarts input when the shop reports back
    DialogBuyMagic::make(game, 900, game);
    // Ends the tutorial, so the next tap is judged by is_tool_usable and no longer by the
    // booster's name.
    if (map != nullptr) map->helpingBooster.clear();
    board->of_help_refresh();
    return;
  }
  // Disarming all before arming one keeps at most one booster armed: with the hammer armed, a tap
  // on the bomb leaves only the bomb selected.
  if (name == "same" || name == "bomb" || name == "hammer") {
    for (const char* other : kBoosters)
      if (MagicItem* each = booster(other)) each->selected = false;
    item->selected = true;
    of_refresh();
  }
  if (!tutorial.empty()) board->of_help_refresh();
}

// Writes through kind: of_init_charge passes the player's charge_tool itself, so a value such as 3
// gives "wheel.png" and also leaves 7 in the player data. Kind 1 with colour 2 gives "row2.png";
// kinds 5 and 7 ignore the colour.
std::string PanelDown::of_get_charge_tool_picture(int32_t& kind, int32_t colour) {
  const std::string c = std::to_string(colour);
  switch (kind) {
    case 1: return "row" + c + ".png";
    case 2: return "col" + c + ".png";
    case 4: return "bomb" + c + ".png";
    case 5: return "same.png";
    case 6: return "fish" + c + ".png";
    default: kind = 7; return "wheel.png";
  }
}

void PanelDown::of_init_charge() {
  PlayerData* player = g != nullptr ? g->player : nullptr;
  Node* charge = PUI::of_find_by_name(root, "node_charge_down");
  if (player == nullptr || charge == nullptr) return;
  firePointer = PUI::of_find_by_name(charge, "node_fire_progress");
  // Only hides the ring; everything below is still built, so later refreshes find their nodes.
  if (!player->charge_use) charge->setVisible(false);

  if (Timeline* frame = SceneFile::createTimeline("csb/tamber_ui_2021/ui_charge_frame_down.csb")) {
    charge->runAction(frame);
    frame->gotoFrameAndPlay(0, true);
  }

  if (Node* tool = PUI::of_find_by_name(charge, "node_tool")) {
    const std::string picture = of_get_charge_tool_picture(player->charge_tool, player->charge_color);
    if (Sprite* icon = Sprite::createWithSpriteFrameName(picture)) {
      icon->setPosition(0, 0);
      icon->setName("charge_tool_pub_down");
      icon->setVisible(false);
      tool->addChild(icon, 1);
    } else {
      log("PanelDown: charge tool picture %s is missing", picture.c_str());
    }
  }

  Node* bar = PUI::of_find_by_name(charge, "node_bar");
  if (Node* demo = PUI::of_find_by_name(bar, "sp_charge_progressbar_demo")) {
    // Removing the sprite from its parent may drop the last reference to it, so one is held until
    // the progress timer has been created from it.
    demo->retain();
    demo->removeFromParentAndCleanup(false);
    chargeBar = ProgressTimer::create(demo);
    demo->release();
    if (chargeBar != nullptr) {
      chargeBar->setType(ProgressTimer::Type::RADIAL);
      chargeBar->setPosition(0, 0);
      chargeBar->setMidpoint(Vec2(0.5f, 0.5f));
      chargeBar->setPercentage(0.0f);
      bar->addChild(chargeBar, 1);
    }
  }

  if (Node* effect = PUI::of_find_by_name(charge, "node_effect")) {
    PUI::of_create_movie_by_csb_repeatforever(effect, "csb/tamber_effect_2021/ani_juneng_daiji.csb", 0, 0, 1, 0.3f);
    const char* const fly = "csb/tamber_effect_2021/ani_juneng_fly.csb";
    if (Node* full = PUI::of_create_movie_by_csb_repeatforever(effect, fly, 0, 0, 1, 0.38f)) {
      // of_refresh_charge finds this effect again by name, so the two strings must match.
      full->setName("juneng_effect_full");
      full->setVisible(false);
    }
  }
  of_refresh_charge();
}

// Moves the ring and the pointer to the player's current charge over 0.2 seconds. A charge_need
// below 1 returns early, which also keeps the division from meeting zero.
void PanelDown::of_refresh_charge() {
  PlayerData* player = g != nullptr ? g->player : nullptr;
  if (player == nullptr || player->charge_need < 1) return;
  // 30 of 40 gives 75 percent and turns the pointer to 270 degrees; 50 of 40 is capped at 100, one
  // full turn of 360.
  const float percent =
      std::min(100.0f, static_cast<float>(player->charge_progress) * 100.0f / static_cast<float>(player->charge_need));
  if (chargeBar != nullptr) {
    // Stopping by tag ends just the previous fill, so two fills never pull the bar towards
    // different values.
    chargeBar->stopActionByTag(kChargeTag);
    Action* fill = ProgressTo::create(0.2f, percent);
    fill->setTag(kChargeTag);
    chargeBar->runAction(fill);
  }
  if (firePointer != nullptr) {
    firePointer->stopActionByTag(kPointerTag);
    Action* turn = RotateTo::create(0.2f, percent * 3.6f);
    turn->setTag(kPointerTag);
    firePointer->runAction(turn);
    firePointer->setVisible(percent > 0.0f);
  }
  if (Node* full = PUI::of_find_by_name(root, "juneng_effect_full"))
    full->setVisible(player->charge_progress >= player->charge_need);
}

void PanelDown::on_video_box() {
  // Disabled before the video starts, so a second tap cannot ask for another one while the poll
  // runs.
  PUI::of_find_by_name_set_enable(root, kVideoButton, false);
  if (PanelGame* board = boardOf(game)) board->videoBox.buttonShowing = 0;
  g->of_video_play(kVideoPlace);
  of_wait_video_box();
}

// Reschedules itself every kVideoPoll seconds while the state stays requested. After that it
// either grants the gift or offers the button again.
void PanelDown::of_wait_video_box() {
  PlayerData* player = g != nullptr ? g->player : nullptr;
  if (player == nullptr || root == nullptr) return;
  const int32_t state = VideoState::settle(player->video_state, player->video_time, engine::now());
  if (state == VideoState::requested) {
    std::weak_ptr<int> alive = life_;
    PUI::of_run_after(root, kVideoPoll, [this, alive] {
      // The test must come before the call, since this may already be destroyed when the delay
      // ends.
      if (!alive.expired()) of_wait_video_box();
    });
    return;
  }
  PanelGame* board = boardOf(game);
  if (state == VideoState::watched) {
    if (board != nullptr && board->winComplete != 0) {
      // Too late for specials: the gift is paid in coins.
      player->coins += 100;
      player->of_save();
      g->message = "ONLY_SHOW:coin_big,100";
      DialogAwardShow::make(game, 999, nullptr);
      PUI::of_find_by_name_set_visible(root, kVideoButton, false);
    } else if (board != nullptr) {
      board->stageDone.giftBoxPending = 1;
      // An idle board needs a clear step to get its cascade going and reach the stage that reads
      // the flag; on a busy board only the flag is set.
      if (board->busy == 0) board->do_clear(EXCHANGE_NONE);
      if (g->track_manager != nullptr) g->track_manager->of_add_magic_used("ad_gaming_box_tool");
    }
    return;
  }
  // Reached when the video ended without counting as watched. The button returns only if another
  // video can play, and is enabled again to undo what on_video_box did.
  const bool can = g->of_video_can_play(kVideoPlace);
  if (Node* button = PUI::of_find_by_name_set_visible(root, kVideoButton, can))
    if (auto* widget = dynamic_cast<ui::Widget*>(button)) widget->setEnabled(true);
}
