// Rewards of a won level on the finish dialog: the success-box gift, the
// treasure box reached, the rate prompt, the little-building stage and its
// award, the star award box with its flying star, the photo piece and the
// sale for a poor player.
#include <algorithm>

#include "base/PF.h"
#include "base/PUI.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogPhotoPiece.h"
#include "dialog/DialogRate.h"
#include "dialog/PanelSnowman.h"
#include "engine/Engine.h"
#include "game/LayerGame.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/DailyTask.h"
#include "manager/PlayerData.h"
#include "manager/SnowmanTask.h"
#include "manager/TreasureTask.h"

using namespace engine;

namespace {

// Carries a won level through its rewards. The gift and treasure pages come first and both end in
// of_init_ui_succ, which builds the win page; the building stage, star box, photo piece and sale
// prompt belong to what follows. Awards are granted to the player before they are shown, so a page
// or dialog that fails to open costs nothing. The text to show travels through g->message, which
// is set just before the dialog is made. Pages are found again by node name, and delayed steps
// check on firing whether they still apply.
const char* const kTreasureGetFile = "csb/tamber_ui_box_treasure/dialog_box_treasure_get.csb";
const char* const kSuccBoxGiftFile = "csb/tamber_ui_2021/dialog_succ_box_gift.csb";
const char* const kBoxIconFile = "csb/tamber_ui_2021/node_task_succ_box_icon.csb";
const char* const kStarFile = "csb/tamber_effect_2021/ani_win_star_add.csb";
const char* const kParticleFile = "csb/tamber_effect_2021/ani_win_particle.csb";
const char* const kBoxShowSound = "ttllxx_sfx/sound_gift_boxshow.mp3";

// Names the root so that the click handlers can find the page again under the play scene without
// keeping a pointer. Null is passed on, and each caller then has to continue without the page.
Node* open_page(Node* game, const char* file, int32_t z, int32_t openEnd, const char* name) {
  Node* root = dialogbind::open_page(game, file, z, openEnd);
  if (root != nullptr) root->setName(name);
  return root;
}

// Null without an achievement task, so callers test the result before reading it.
AchieveItem* current_star_tier() {
  return g->achieve_task != nullptr ? g->achieve_task->of_get_current("star") : nullptr;
}

// The current star tier when it is reached and not yet given, else null:
// asked at the moment of giving, not when a reveal was scheduled.
AchieveItem* ready_star_tier() {
  AchieveItem* tier = current_star_tier();
  if (tier == nullptr || tier->claimed) return nullptr;
  const int64_t count = AchieveTask::of_load_key(AchieveTask::kFirstWinKey);
  // The larger bound keeps this in step with the bar in of_refresh_award_box. With tierStart 6 and
  // target 10, a count of 9 gives null and 10 gives the tier; with a target below tierStart,
  // reaching tierStart is enough, just as the bar then needs one star.
  return count >= std::max(tier->target, tier->tierStart) ? tier : nullptr;
}

// Marks the pending reveal on the box node, so that a later refresh can find it and not start a
// second one, or cancel it.
constexpr int kRevealTag = 0x5b0c;

std::string box_button(int32_t index) { return "button_box" + PF::tostring(index); }

}  // namespace

// Exact matches only: progress 6 selects box 1, while 5 and 7 select none, so a box reacts on the
// win that lands on it and not on later ones.
int32_t DialogFinish::of_get_building_box(int64_t progress) {
  if (progress == 2) return 0;
  if (progress == 6) return 1;
  if (progress == 12) return 2;
  return -1;
}

// ---- success-box gift -----------------------------------------------------------

void DialogFinish::of_show_succ_box() {
  // Success boxes exist for model "001" alone. The tier's target must equal the level just won, so
  // a later level does not pick up a box that was passed by.
  if (g->model == "001" && g->achieve_task != nullptr) {
    g->achieve_task->of_load_all(g->game_level);
    AchieveItem* tier = g->achieve_task->of_get_current("succ_box");
    if (tier != nullptr && tier->target == g->game_level && !tier->claimed) {
      g->of_get_achieve_award(tier);
      of_show_succ_box_gift(tier);
      // The win page waits here; on_succ_box_gift_closed builds it once the gift is done.
      return;
    }
  }
  of_init_ui_succ();
}

void DialogFinish::of_show_succ_box_gift(AchieveItem* tier) {
  Node* gift = open_page(game, kSuccBoxGiftFile, 900, 105, kSuccBoxGiftName);
  // The text is copied because it is needed only at the claim, when the tier is no longer at hand.
  succBoxAward = tier != nullptr ? tier->awardText : "";
  if (gift == nullptr) {
    // Granted already; without its page the win page follows at once.
    of_init_ui_succ();
    return;
  }
  PUI::of_bind_click(gift, "button_clame", [this] { on_succ_box_gift_claim(); });
  g->play_sound(kBoxShowSound);
}

void DialogFinish::on_succ_box_gift_claim() {
  // The gift page stays in place under the award dialog, so its button could be pressed again; the
  // flag lets one press through.
  if (succBoxClaimed) return;
  succBoxClaimed = true;
  // Only the panel is hidden. The root stays until on_succ_box_gift_closed removes it.
  if (Node* gift = PUI::of_find_by_name(game, kSuccBoxGiftName)) PUI::of_find_by_name_set_visible(gift, "panel_pub", false);
  g->message = "ONLY_SHOW:" + succBoxAward;
  awardTag = "succ_box";
  DialogAwardShow::make(game, 999, this);
}

// Goes on to the win page even if the gift node is already gone, so one closing must lead to one
// call.
void DialogFinish::on_succ_box_gift_closed() {
  if (Node* gift = PUI::of_find_by_name(game, kSuccBoxGiftName)) gift->removeFromParentAndCleanup(true);
  of_init_ui_succ();
}

// ---- treasure box reached ---------------------------------------------------------

void DialogFinish::of_show_treasure_get() {
  Node* box = open_page(game, kTreasureGetFile, 999, 100, kTreasureGetName);
  if (box == nullptr) {
    of_init_ui_succ();
    return;
  }
  PUI::of_bind_click(box, "button_close_treasure", [this] { on_treasure_get_close(); });
  const int32_t stage = g->treasure_task != nullptr ? g->treasure_task->of_get_stage() : 0;
  // Shows the picture of the stage reached and hides the others: stage 3 leaves node_box3 alone
  // visible, and stage 0 leaves none.
  for (int32_t i = 1; i <= 5; ++i) PUI::of_find_by_name_set_visible(box, "node_box" + PF::tostring(i), i == stage);
  g->play_sound(kBoxShowSound);
}

void DialogFinish::on_treasure_get_close() {
  Node* box = PUI::of_find_by_name(game, kTreasureGetName);
  // The win page is built once, by the close that removes the box.
  if (box == nullptr) return;
  box->removeFromParentAndCleanup(true);
  of_init_ui_succ();
}

// ---- rate prompt ----------------------------------------------------------------------

void DialogFinish::of_rate() {
  // The prompt has no listener, so its answer does not come back here; a player who has already
  // left is not asked.
  if (is_page_left()) return;
  DialogRate::make(game, 999, nullptr);
}

// ---- little building ----------------------------------------------------------------

void DialogFinish::of_play_building_stage() {
  SnowmanTask* task = g->snowman_task;
  // A replayed level neither moves the building on nor pays for it.
  if (task == nullptr || !task->is_active() || !g->first_pass || game == nullptr) return;
  buildingAward = task->of_pass_level();
  // Paid at once, although of_show_building_award shows it only when the player moves on. An empty
  // string means this step has no award.
  if (!buildingAward.empty() && g->player != nullptr) g->player->of_award_by_string(buildingAward);
  // The panel is owned here, so an earlier one is deleted before its pointer is overwritten. The
  // new one reads progress after of_pass_level, so it shows the stage of this win.
  delete snowmanPanel;
  snowmanPanel = new PanelSnowman(game);
  snowmanPanel->of_set_stage(task->progress, true);
  const int32_t box = of_get_building_box(task->progress);
  if (box < 0) return;
  if (Node* button = PUI::of_find_by_name(snowmanPanel->panel, box_button(box))) {
    // Pulses without end between scale 1.6 and 1.3, 0.4 seconds a round, to point out the box this
    // win has reached.
    button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 1.6f), ScaleTo::create(0.2f, 1.3f), nullptr)));
  }
}

void DialogFinish::of_show_building_award() {
  PUI::of_node_set_visible(page, false);
  // With nothing to show, the way out continues directly; otherwise the award dialog opens with
  // this object as its listener.
  if (snowmanPanel == nullptr || buildingAward.empty() || g->model != "001") {
    of_go_next();
    return;
  }
  const int32_t box = g->snowman_task != nullptr ? of_get_building_box(g->snowman_task->progress) : -1;
  if (box >= 0) {
    // Timed on the play scene, as the page has just been hidden. The panel is tested again because
    // it may be gone when the 0.6 seconds are over.
    PUI::of_run_after(game, 0.6f, [this, box] {
      if (snowmanPanel == nullptr) return;
      PUI::of_find_by_name_set_visible(snowmanPanel->panel, box_button(box), false);
      snowmanPanel->on_box(box);
    });
  }
  g->message = "NEED_BOX_TOUCH:ONLY_SHOW:" + buildingAward;
  awardTag = "building_award";
  DialogAwardShow::make(game, 999, this);
}

// ---- star award box -------------------------------------------------------------------

void DialogFinish::of_init_award_box() {
  PUI::of_bind_click(page, "button_open_box", [this] { on_open_award_box(); });
  PUI::of_play_node_csb_action(page, "node_award_box", kBoxIconFile, true);
  // Must come before the win is counted below: the box first shows the old count, and the star's
  // arrival refreshes it to the new one. With tierStart 1, target 5 and 3 stars so far, the page
  // opens on 3 of 5 and turns to 4 when the star lands.
  const bool notFull = of_refresh_award_box();
  if (g->first_pass) {
    AchieveTask::of_add_key(AchieveTask::kFirstWinKey);
    // No star flies to a box that was already full, hidden or missing, though the win still
    // counts. The timer sits on the page and ends with it.
    if (notFull) PUI::of_run_after(page, 1.2f, [this] { of_play_star_to_award_box(); });
    // Timed on the play scene and not on the page, so that the piece is still given if the player
    // leaves within the second.
    PUI::of_run_after(game, 1.0f, [this] { of_give_photo_piece(); });
  }
  PUI::of_run_after(game, 1.0f, [this] { of_show_sale_if_poor(); });
}

// False covers a full box, a claimed tier and a missing box or tier alike, so it does not by
// itself mean that an award is ready.
bool DialogFinish::of_refresh_award_box() {
  Node* box = PUI::of_find_by_name(page, "node_award_box");
  AchieveItem* tier = current_star_tier();
  if (box == nullptr || tier == nullptr) return false;
  if (tier->claimed) {
    box->setVisible(false);
    return false;
  }
  const int64_t count = AchieveTask::of_load_key(AchieveTask::kFirstWinKey);
  // Counts within the tier, with tierStart as its first star. For tierStart 6 and target 10,
  // needed is 5: a count of 5 shows 0, 7 shows 2 and 10 shows 5.
  const int64_t shown = count < tier->tierStart ? 0 : count - tier->tierStart + 1;
  // At least 1, since the percentage divides by it.
  const int64_t needed = std::max<int64_t>(1, tier->target - tier->tierStart + 1);
  if (auto* bar = dynamic_cast<ui::LoadingBar*>(PUI::of_find_by_name(box, "loadingbar_progress")))
    bar->setPercent(static_cast<float>(shown) * 100.0f / static_cast<float>(needed));
  PUI::of_find_by_name_textbmfont_set_text(box, "label_current", PF::tostring(shown));
  PUI::of_find_by_name_textbmfont_set_text(box, "label_needed", PF::tostring(needed));
  Node* open = PUI::of_find_by_name(box, "button_open_box");
  const bool notFull = shown < needed;
  // A box with room, or one whose open button is already out, is set at once; only the change from
  // closed to full takes the delayed way below.
  if (notFull || (open != nullptr && open->isVisible())) {
    // A reveal still pending from an earlier full state must not open a box that has room again.
    if (notFull) box->stopAllActionsByTag(kRevealTag);
    PUI::of_find_by_name_set_visible(box, "sp_box_normal_status", notFull);
    PUI::of_node_set_visible(open, !notFull);
    return notFull;
  }
  // Just filled: the open button takes the closed box's place a moment later,
  // once, and only if the tier is still the one to give by then.
  if (box->getActionByTag(kRevealTag) != nullptr) return false;
  // The delay runs on the box itself, so it ends with the node and the captured pointer is valid
  // whenever it fires.
  Action* reveal = PUI::of_run_after(box, 1.0f, [box] {
    if (ready_star_tier() == nullptr) return;
    PUI::of_find_by_name_set_visible(box, "sp_box_normal_status", false);
    PUI::of_find_by_name_set_visible(box, "button_open_box", true);
  });
  if (reveal != nullptr) reveal->setTag(kRevealTag);
  return false;
}

void DialogFinish::of_play_star_to_award_box() {
  Node* start = PUI::of_find_by_name(page, "node_pos_sp_start1");
  Node* from = PUI::of_find_by_name(page, "node_win_effect");
  if (start == nullptr || from == nullptr) return;
  // Converts the win effect's origin through world space into the start node's own space. The star
  // thus begins at the effect and flies to (0, 0), the place of the start node.
  const Vec2 at = start->convertToNodeSpace(from->convertToWorldSpace(Vec2(0, 0)));
  Node* star = PUI::of_create_movie_by_csb_retain(start, kStarFile, at.x, at.y, 9, 2.2f);
  if (star == nullptr) return;
  // Hop, shrink and turn share the same 1.2 seconds; the callback comes after all three, so the
  // box changes only once the star has landed.
  star->runAction(Sequence::create(
      Spawn::create(EaseQuadraticActionIn::create(JumpTo::create(1.2f, Vec2(0, 0), 50.0f, 1)),
                    ScaleTo::create(1.2f, 0.5f), RotateBy::create(1.2f, 360.0f), nullptr),
      CallFunc::create([this] { on_star_reached_award_box(); }), nullptr));
}

void DialogFinish::on_star_reached_award_box() {
  g->play_sound("ttllxx_sfx/sound_awardbox_addstar.mp3");
  if (Node* start = PUI::of_find_by_name(page, "node_pos_sp_start1"))
    PUI::of_create_movie_by_csb_once(start, kParticleFile, 0, 0, 10, 0.5f);
  // Now includes the win counted in of_init_award_box, and starts the delayed reveal if that star
  // filled the box.
  of_refresh_award_box();
}

void DialogFinish::on_open_award_box() {
  g->of_adjust_event_time("n_open_succbox");
  // Only a reached tier not yet given: a button left showing (all tiers
  // claimed, or the next tier not reached) gives nothing.
  AchieveItem* tier = ready_star_tier();
  if (tier == nullptr) {
    of_refresh_award_box();
    return;
  }
  // Copied before the grant, so the dialog's text does not depend on what granting does to the
  // tier.
  const std::string award = tier->awardText;
  g->of_get_achieve_award(tier);
  of_refresh_award_box();
  g->message = "NEED_BOX_TOUCH:ONLY_SHOW:" + award;
  DialogAwardShow::make(game, 999, this);
}

// ---- photo piece and sale ---------------------------------------------------------------

void DialogFinish::of_give_photo_piece() {
  if (g->photo_task == nullptr || game == nullptr) return;
  const int64_t day = DailyTask::of_get_day_number();
  int32_t id = -1;
  int32_t piece = -1;
  // A false result means no piece this time. Otherwise id and piece have been filled in, and both
  // go into the message as one pair: id 3 with piece 7 gives "3,7".
  if (!g->photo_task->of_get_award_piece(g->model, "001", static_cast<int32_t>(day % 10000),
                                         static_cast<int32_t>(g->game_level), 5, id, piece))
    return;
  // The piece is the player's either way; only its notice waits for the page.
  if (is_page_left()) return;
  g->message = PF::tostring(id) + "," + PF::tostring(piece);
  DialogPhotoPiece::make(game, 998, nullptr);
}

void DialogFinish::of_show_sale_if_poor() {
  if (is_page_left()) return;
  // 899 coins bring the sale and 900 do not; without player data there is no offer.
  if (g->player != nullptr && g->player->coins < 900) DialogBuyCoins::of_show_sale_dialog(game, nullptr, 0.1f);
}
