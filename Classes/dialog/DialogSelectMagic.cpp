// The level-start dialog: goals, pre-level boosters, the video start gift,
// the treasure run, the snowman panel, the coin bar and the try-booster hint.
#include "dialog/DialogSelectMagic.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "board/LevelTarget.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogBuyMagic.h"
#include "dialog/DialogTreasureShow.h"
#include "dialog/PanelSnowman.h"
#include "engine/Engine.h"
#include "layer/PanelPubInfo.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/SnowmanTask.h"
#include "manager/TreasureTask.h"
#include "manager/VideoState.h"

using namespace engine;

namespace {

// Prepares a level start and lets the player leave it by one of two answers, play or cancel, each
// reported to the listener once. Setup fills the dialog from the shared manager, and the booster
// items keep pointers to this dialog's buttons until it is destroyed. The video button joins the
// play path after a poll has seen the video watched. Shops and the coin bar report back here, and
// the boosters are redrawn afterwards. The treasure offer follows shortly after setup, on top of
// the dialog.
const char* const kFile = "csb/tamber_ui_2021/dialog_selectmagic.csb";
const char* const kTreasureStartFile = "csb/tamber_ui_box_treasure/dialog_box_treasure_start.csb";
const char* const kTreasureStartName = "csbnode_dialog_box_treasure_start";
const char* const kHandFile = "csb/tamber_effect_2021/help_hand_click.csb";
const char* const kHandName = "csb_hand_click";
const char* const kClickSound = "ttllxx_sfx/sound_button_clicked.mp3";
const char* const kVideoPlace = "n_video_select";
// The boosters in the order their buttons are set up and redrawn.
const char* const kBoosters[3] = {"beforebombbomb", "beforesame", "beforelineline"};
// The order the try-booster hint draws from.
const char* const kHintBoosters[3] = {"beforelineline", "beforebombbomb", "beforesame"};
const char* const kTargetLayouts[4] = {"node_one_targets", "node_two_targets", "node_three_targets",
                                       "node_four_targets"};

// The booster of exactly that name (the player data falls back to another).
MagicItem* booster(const std::string& name) {
  if (g->player == nullptr) return nullptr;
  MagicItem* item = g->player->of_get_magic(name);
  return item != nullptr && item->name == name ? item : nullptr;
}

}  // namespace

DialogSelectMagic* DialogSelectMagic::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogSelectMagic>(parent, z, listener);
}

// The dialog owns snowman_panel by plain pointer. on_play and on_close may have deleted it
// already, but they also set it to null, so deleting again here does nothing.
DialogSelectMagic::~DialogSelectMagic() {
  delete snowman_panel;
  snowman_panel = nullptr;
  // The boosters must not keep pointing at buttons of a dialog that is gone.
  for (const char* name : kBoosters) {
    MagicItem* item = booster(name);
    // Clears the pointer only when it still leads to this dialog's own node; a button registered
    // since by another dialog stays in place.
    if (item != nullptr && item->button != nullptr && PUI::of_find_by_name(this, "node_magic_" + item->name) == item->button)
      item->button = nullptr;
  }
}

void DialogSelectMagic::of_init_ui() {
  g->message = "";
  test_taps = 0;
  snowman_panel = nullptr;
  answered = false;
  video_waiting = false;

  of_open_scene(kFile, 80, 100);

  setName("dialog_select_magic_doing");
  if (Node* highlight = PUI::of_find_by_name(this, "panel_important_show")) {
    highlight->setVisible(false);
    // The fading starts while the highlight is still hidden; of_play_auto_selected_hand makes it
    // visible later.
    highlight->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.5f, 100), FadeTo::create(0.5f, 255))));
  }

  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_play", [this] { on_play(); });
  PUI::of_bind_click(this, "button_play_two", [this] { on_play(); });
  PUI::of_bind_click(this, "button_play_video", [this] { on_play_video(); });
#ifdef CANDY_TEST_TAPS
  PUI::of_bind_click(this, "button_set_test_model", [this] { on_test_tap(); });
#endif
  PUI::of_bind_click(this, "button_treasure_map", [this] { of_show_treasure(); });
  const int32_t stage = g->treasure_task ? g->treasure_task->of_get_stage() : 0;
  PUI::of_find_by_name_set_visible(this, "button_treasure_map", stage > 0);
  // At most one box shows: stage 3 shows box 3 alone, stage 0 shows none.
  for (int32_t i = 1; i <= 5; ++i) PUI::of_find_by_name_set_visible(this, "sp_treasure_box" + PF::tostring(i), i == stage);

  PUI::of_find_by_name_textbmfont_set_text(this, "label_level", PF::tostring(g->game_level));

  Node* magics = PUI::of_find_by_name(this, "node_magic");
  for (const char* name : kBoosters) {
    MagicItem* item = booster(name);
    if (item == nullptr) continue;
    Node* node = PUI::of_find_by_name(magics, std::string("node_magic_") + name);
    // The item now points into this dialog's tree. The hint hand searches below this node, so the
    // hint has to come after this loop.
    item->button = node;
    item->button_mode = 2;
    item->of_show_selected();
    const std::string boosterName = name;
    if (node) PUI::of_bind_click(node, "button_magic_for_touch", [this, boosterName] { on_magic(boosterName); });
  }
  of_refresh_magic();

  // Only on a level the player has not won yet.
  if (g->snowman_task && g->snowman_task->is_active() && g->level_list) {
    // Levels count from 1 and entries from 0: level 12 is looked up at index 11. The range check
    // covers levels outside the list.
    const int64_t index = g->game_level - 1;
    const auto& entries = g->level_list->entries;
    if (index >= 0 && index < static_cast<int64_t>(entries.size()) && entries[static_cast<size_t>(index)].bestScore < 1) {
      snowman_panel = new PanelSnowman(this);
      snowman_panel->of_set_stage(g->snowman_task->progress, false);
    }
  }

  of_show_targets();

  if (PanelPubInfo* bar = PanelPubInfo::make(this, 990, this)) {
    bar->of_hide_other();
    bar->of_hide_test_buttons();
    bar->setName("panel_pub_coin");
  }

  // Hints after 3, 6, 9 and so on failures in a row, not after 4 or 5.
  if (g->fails_in_row >= 3 && g->fails_in_row % 3 == 0) {
    const std::string name = kHintBoosters[std::rand() % 3];
    MagicItem* item = booster(name);
    if (item != nullptr && item->count >= 1) of_play_auto_selected_hand(name);
    // The banner shows whether the drawn booster is owned or not.
    g->of_set_ui_by_country(PUI::of_create_message_top(this, "text_tryusemagic"));
  }

  const bool video = g->of_video_can_play(kVideoPlace);
  // A missing player counts as never having paid, and the small margin avoids comparing a float
  // with exactly zero.
  const bool neverPaid = g->player == nullptr || g->player->total_spent <= 0.1f;
  // The layout with the video button needs all three conditions, so it appears from level 11 at
  // the earliest. Exactly one of the two layouts is switched on below.
  const bool twoButtons = video && neverPaid && g->game_level > 10;
  PUI::of_find_by_name_set_visible(this, "node_button_two_pos", twoButtons);
  PUI::of_find_by_name_set_visible(this, "node_button_one_pos", !twoButtons);

  PUI::of_run_after(this, 0.1f, [this] { of_show_treasure_start(); });
}

void DialogSelectMagic::of_refresh_magic() {
  for (const char* name : kBoosters)
    if (MagicItem* item = booster(name)) item->of_refresh_ui();
}

void DialogSelectMagic::of_show_targets() {
  for (const char* layout : kTargetLayouts) PUI::of_find_by_name_set_visible(this, layout, false);
  std::vector<TargetItem*> goals;
  if (g->level_target) goals = g->level_target->of_get_target_list();
  const size_t n = goals.size();
  // One, two or three goals have their own layout; none or four and more the four-goal one.
  Node* layout = PUI::of_find_by_name_set_visible(this, kTargetLayouts[n >= 1 && n <= 3 ? n - 1 : 3], true);
  if (layout != nullptr) {
    // Hides the slots without a goal: with two goals, slots 2, 3 and 4.
    for (size_t i = n; i <= 4; ++i) PUI::of_find_by_name_set_visible(layout, "sp_target_single_" + PF::tostring(i), false);
    for (size_t i = 0; i < n; ++i) {
      Node* slot = PUI::of_find_by_name(layout, "sp_target_single_" + PF::tostring(std::min<size_t>(i, 4)));
      if (slot == nullptr) continue;
      Node* symbol = PUI::of_find_by_name(slot, "node_symbol");
      Node* demo = PUI::of_find_by_name(symbol, "sp_target_single_demo");
      if (symbol && demo) {
        // The picture takes over the demo sprite's position and scale, so the layout file decides
        // where and how large goals appear. The demo is hidden even if the picture cannot be made.
        if (Sprite* picture = Sprite::createWithSpriteFrameName(goals[i]->picture)) {
          picture->setPosition(demo->getPosition());
          picture->setScale(demo->getScaleX());
          symbol->addChild(picture);
        }
        demo->setVisible(false);
      }
      PUI::of_find_by_name_set_visible(slot, "sp_right", false);
      // A goal without a target value shows 0.
      PUI::of_find_by_name_textbmfont_set_text(slot, "label_real", PF::tostring(goals[i]->goal ? *goals[i]->goal : 0));
    }
  }
  // The list is handed back for deletion here, so nothing may read the goals after this line.
  LevelTarget::of_delete_target_list(goals);
}

// Lives are brought up to date before they are checked, so one that has come back in the meantime
// counts. Without player data the level may start. The video path ends here too and so passes the
// same check for lives.
void DialogSelectMagic::on_play() {
  if (answered) return;
  PlayerData* player = g->player;
  if (player) player->of_update_life();
  if (player == nullptr || player->is_life_unlimited() || player->lives >= 1) {
    // Stopped and deleted before the report, because the listener may close this dialog in reply.
    if (snowman_panel) {
      if (snowman_panel->panel) snowman_panel->panel->stopAllActions();
      delete snowman_panel;
      snowman_panel = nullptr;
    }
    if (listener) {
      // Set before the call, so that a tap or a video poll arriving during the report cannot
      // answer a second time.
      answered = true;
      listener->doDialogAction(this, DialogAction::start_level);
      g->play_sound(kClickSound);
    }
    return;
  }
  // No life left: the life shop instead, and the dialog stays.
  DialogBuyLife::make(this, 999);
}

// Unlike on_play, this plays the snowman panel's hiding before deleting it. Without a listener
// nothing is reported and answered stays false.
void DialogSelectMagic::on_close() {
  if (answered) return;
  if (snowman_panel) {
    if (snowman_panel->panel) snowman_panel->panel->stopAllActions();
    snowman_panel->of_play_hide();
    delete snowman_panel;
    snowman_panel = nullptr;
  }
  if (listener) {
    answered = true;
    listener->doDialogAction(this, DialogAction::cancel_start);
  }
  g->play_sound(kClickSound);
}

void DialogSelectMagic::on_play_video() {
  // One request at a time: each poll would start the level.
  if (answered || video_waiting || !g->of_video_can_play(kVideoPlace)) return;
  g->of_video_play(kVideoPlace);
  video_waiting = true;
  of_wait_video_gift();
}

// Polls every 0.1 s while the request is open and stops once the player has answered by another
// button. Any other state frees the video button again.
void DialogSelectMagic::of_wait_video_gift() {
  if (answered || g->player == nullptr) {
    video_waiting = false;
    return;
  }
  const int32_t state = VideoState::settle(g->player->video_state, g->player->video_time, engine::now());
  if (state != VideoState::requested) video_waiting = false;
  if (state == VideoState::watched) {
    // Must be set before on_play, which reports the level start at once. If no life is left,
    // on_play opens the life shop instead and the gift stays set.
    g->start_gift = "start_gift_one";
    on_play();
  } else if (state == VideoState::requested) {
    PUI::of_run_after(this, 0.1f, [this] { of_wait_video_gift(); });
  }
  // Not watched, or never asked: the dialog stays as it is.
}

void DialogSelectMagic::on_test_tap() {
  test_taps += 1;
  // Acts on the twentieth tap alone; earlier and later taps only count.
  if (test_taps != 20) return;
  g->test_win_button = true;
  Node* running = Director::getInstance()->getRunningScene();
  for (const char* name : {"button_test_dis1", "button_test_dis2", "button_test_dis3"})
    PUI::of_find_by_name_set_visible(running, name, true);
}

// A tap on a selected booster takes the selection back, whatever the count. Otherwise an owned
// booster is selected and one with count 0 leads to the shop. The count is not lowered here.
void DialogSelectMagic::on_magic(const std::string& name) {
  MagicItem* item = booster(name);
  if (item == nullptr || !item->allowed_before_level) return;
  if (item->selected) {
    item->selected = false;
    of_refresh_magic();
    return;
  }
  if (Node* hand = PUI::of_find_by_name(this, kHandName)) hand->removeFromParentAndCleanup(true);
  if (item->count < 1) {
    // Tells the shop which booster is meant, so it has to be set before the shop is made.
    g->message = name;
    DialogBuyMagic::make(this, 990, this);
    return;
  }
  item->selected = true;
  of_refresh_magic();
}

// Points a hand at the booster without selecting it; the player still has to tap. The hand goes
// after 3 s, or sooner when on_magic removes it by name.
void DialogSelectMagic::of_play_auto_selected_hand(const std::string& name) {
  MagicItem* item = booster(name);
  if (item == nullptr || !item->allowed_before_level) return;
  Node* at = PUI::of_find_by_name(item->button, "node_hand_effect");
  if (at == nullptr) return;
  if (Node* hand = PUI::of_create_movie_by_csb_repeatforever(at, kHandFile, 0, 0, 1, 1.0f)) {
    hand->setName(kHandName);
    hand->runAction(Sequence::create(DelayTime::create(3.0f), RemoveSelf::create(true)));
  }
  PUI::of_find_by_name_set_visible(this, "panel_important_show", true);
}

void DialogSelectMagic::doDialogAction(DialogBase* from, DialogAction /*action*/) {
  if (from) from->of_close();
  // The booster shop may have sold a pack, the coin bar bought coins.
  of_refresh_magic();
}

void DialogSelectMagic::of_show_treasure() {
  if (g->treasure_task == nullptr || !g->treasure_task->is_active()) return;
  if (DialogTreasureShow* ladder = DialogTreasureShow::create()) {
    ladder->parent = this;
    addChild(ladder, 999);
  }
}

void DialogSelectMagic::of_show_treasure_start() {
  if (g->model != "001" || g->treasure_task == nullptr) return;
  // Clamped before the cast, so a level beyond 32 bits becomes the nearest limit instead of
  // wrapping to an unrelated number.
  const int32_t level = static_cast<int32_t>(std::clamp<int64_t>(g->game_level, INT32_MIN, INT32_MAX));
  if (!g->treasure_task->of_need_start(level)) return;
  Node* offer = PUI::of_create_dialog(this, kTreasureStartFile, 500, g->ui_scale, 100);
  if (offer == nullptr) return;
  g->of_set_ui_by_country(offer);
  offer->setName(kTreasureStartName);
  PUI::of_bind_click(offer, "button_start_treasure", [this] { on_treasure_start(); });
  g->of_track_function("n_treasure_start");
  g->play_sound("ttllxx_sfx/sound_dialog_out.mp3");
}

void DialogSelectMagic::on_treasure_start() {
  if (Node* offer = PUI::of_find_by_name(this, kTreasureStartName)) offer->removeFromParentAndCleanup(true);
  // Has to come before of_show_treasure, which returns without showing anything while the task is
  // not active.
  if (g->treasure_task) g->treasure_task->of_start();
  of_show_treasure();
}

void DialogSelectMagic::on_buy_role() {
  g->message = "buy_role";
  DialogBuyCoins::make(this, 999, nullptr);
}
