// Information bar: coins, lives, spin timer, the star award box and the event
// buttons, redrawn every 0.2 s; the dialogs it opens report back through it.
#include "layer/PanelPubInfo.h"

#include "base/PF.h"
#include "base/Saturated.h"
#include "board/LevelList.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogPhotoCollect.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogTiger.h"
#include "dialog/DialogTreasureShow.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/TreasureTask.h"

using namespace engine;

namespace {

const char* const kLayout = "csb/tamber_ui_2021/panel_ui_pub_info.csb";
const char* const kBoxIcon = "csb/tamber_ui_2021/node_task_succ_box_icon.csb";
// The order matters: of_init_ui stores the place of the i-th name as slot i, and of_refresh hands
// the slots out again in this same order.
const char* const kEventButtons[] = {"button_competition", "button_treasure", "button_discount_show"};
const char* const kTestModes[] = {"discount_1", "discount_2", "discount_3"};
// Marks the pending reveal of the open button, so the 0.2 s refresh does not
// queue another one while it waits.
constexpr int kRevealTag = 7103;

// Where a tier stands: counts got and needed from the tier's start.
struct BoxProgress {
  // Runs from -1 upwards; -1 means the star count is still below the tier's start.
  int64_t got = 0;
  int64_t need = 0;
};

// With a tier from 20 to 30 and 25 stars, got is 5 and need is 10. Because need is never negative
// and got may be -1, a tier whose start has not been reached can never count as reached, even when
// its need is 0.
BoxProgress box_progress(const AchieveItem* tier) {
  int64_t stars = AchieveTask::of_load_key(AchieveTask::kFirstWinKey);
  BoxProgress progress;
  progress.got = Saturated::sub(stars, tier->tierStart);
  if (progress.got < 0) progress.got = -1;
  progress.need = Saturated::sub(tier->target, tier->tierStart);
  if (progress.need < 0) progress.need = 0;
  return progress;
}

}  // namespace

// init() runs before the listener and the parent are stored, so nothing in of_init_ui may rely on
// them. With a null parent the bar is attached to nothing, and the caller must retain it or add it
// somewhere.
PanelPubInfo* PanelPubInfo::make(Node* parent, int32_t z, DialogListener* listener) {
  auto* bar = new (std::nothrow) PanelPubInfo();
  if (bar == nullptr) return nullptr;
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  bar->bar_listener = listener;
  bar->bar_parent = parent;
  if (parent != nullptr) parent->addChild(bar, z);
  return bar;
}

bool PanelPubInfo::init() {
  // Not a counted dialog: no layer or dialog start-up, no dialog sound.
  if (g->achieve_task != nullptr) {
    // The tasks are loaded for the level after the last unlocked one: 12 unlocked gives 13, and no
    // level list gives 1. This comes before of_init_ui, whose first refresh already asks for the
    // current star tier.
    int64_t last = g->level_list != nullptr ? g->level_list->of_get_last_unlocked() : 0;
    g->achieve_task->of_load_all(Saturated::add(last, 1));
  }
  of_init_ui();
  return true;
}

void PanelPubInfo::of_init_ui() {
  root = SceneFile::createNode(kLayout);
  // Without a layout the bar stays empty and the timer never starts; the refresh methods test root
  // for this case.
  if (root == nullptr) return;
  g->of_set_ui_by_country(root);
  root->setScale(g->width_factor);
  addChild(root);

  // The usable height is a screen measure while root is scaled, so it has to be converted, and
  // only after setScale. With root at the origin, a height of 1000 and a width_factor of 2 give y
  // 500.
  if (Node* up = PUI::of_find_by_name(root, "node_pos_up"))
    up->setPositionY(root->convertToNodeSpace(Vec2(0, g->usable_height)).y);

  PUI::of_bind_click(root, "button_add_coin_pub", [this] { on_add_coin(); });
  PUI::of_bind_click(root, "button_add_life_pub", [this] { on_add_life(); });
  PUI::of_bind_click(root, "button_spin", [this] { on_spin(); });
  PUI::of_bind_click(root, "button_discount_show", [this] { on_discount(); });
  PUI::of_bind_click(root, "button_competition", [this] { on_competition(); });
  PUI::of_bind_click(root, "button_treasure", [this] { on_treasure(); });
  PUI::of_bind_click(root, "button_open_box", [this] { on_open_box(); });
  PUI::of_bind_click(root, "button_photoes", [this] { on_photoes(); });

  // The original places must be recorded before the first of_refresh, which moves these buttons.
  // Recorded later, the slots would hold places that were already shifted.
  for (size_t i = 0; i < event_slots.size(); ++i)
    if (Node* button = PUI::of_find_by_name(root, kEventButtons[i])) event_slots[i] = button->getPosition();

  of_refresh();
  of_refresh_award_box();
  PUI::of_play_node_csb_action(root, "node_award_box", kBoxIcon, true);
  of_timing();

  std::string settings = FileUtils::getInstance()->getStringFromFile("config/apple_setting");
  // The test buttons are bound in either case, but they show only when the setting file has
  // unlock_all as "true" or the global test flag is on.
  bool tests = PF::key_format(settings, "unlock_all") == "true" || g->test_win_button;
  for (int i = 0; i < 3; ++i) {
    std::string mode = kTestModes[i];
    std::string name = "button_test_dis" + std::to_string(i + 1);
    PUI::of_bind_click(root, name, [this, mode] { of_test(mode); });
    PUI::of_find_by_name_set_visible(root, name, tests);
  }
}

// Each run queues the next one and then redraws, so one call keeps the chain going. A second call
// from elsewhere would start a second chain beside it.
void PanelPubInfo::of_timing() {
  PUI::of_run_after(this, 0.2f, [this] { of_timing(); });
  of_refresh();
}

void PanelPubInfo::of_refresh_coin() {
  if (root == nullptr || g->player == nullptr) return;
  PUI::of_find_by_name_textbmfont_set_text(root, "label_coin_count_pub", PF::tostring(g->player->coins));
}

// The amount is ignored: the label is redrawn from the player's coins, so the caller has to change
// those first.
void PanelPubInfo::of_add_coin_show(int64_t) { of_refresh_coin(); }

void PanelPubInfo::of_refresh() {
  if (root == nullptr) return;
  of_refresh_coin();
  of_refresh_award_box();
  PlayerData* player = g->player;
  if (player != nullptr) {
    // Runs before the life labels are written, so they show the state after the update.
    player->of_update_life();
    // Unlimited life shows the letter T in place of a count.
    PUI::of_find_by_name_textbmfont_set_text(root, "label_life_count_pub",
                                             player->is_life_unlimited() ? "T" : PF::tostring(player->lives));
    PUI::of_find_by_name_textbmfont_set_text(root, "label_life_time_pub",
                                             player->of_get_life_second_string(g->language));
    PUI::of_find_by_name_textbmfont_set_text(root, "label_spin_time", player->of_get_spin_time_string());
    PUI::of_find_by_name_set_visible(root, "button_discount_show", player->is_discount_on());
    PUI::of_find_by_name_textbmfont_set_text(root, "label_discount_left", player->of_get_discount_time_string());
  }

  if (Node* competition = PUI::of_find_by_name(root, "button_competition")) {
    // Hidden first and shown again only in state 1. Both happen within one call, so no frame is
    // drawn in between, and the slot loop below sees the final visibility.
    competition->setVisible(false);
    RankTask* rank = g->rank_task;
    if (rank != nullptr) {
      if (rank->state == 1) {
        competition->setVisible(true);
        // While seconds remain the countdown shows; from 0 on it gives way to sp_collect. As left
        // is a whole number, exactly one of the two is visible.
        int64_t left = Saturated::sub(rank->endTime, PF::now_seconds());
        PUI::of_find_by_name_textbmfont_set_text(competition, "label_competition_left_time",
                                                 PF::time_text(left > 0 ? left : 0));
        PUI::of_find_by_name_set_visible(competition, "label_competition_left_time", left > 0);
        PUI::of_find_by_name_set_visible(competition, "sp_collect", left < 1);
      }
      PUI::of_find_by_name_textbmfont_set_text(competition, "label_competition_score", PF::tostring(rank->myScore));
    }
  }

  if (Node* treasure = PUI::of_find_by_name(root, "button_treasure")) {
    treasure->setVisible(false);
    if (g->treasure_task != nullptr && g->treasure_task->is_active()) {
      treasure->setVisible(true);
      PUI::of_find_by_name_textbmfont_set_text(treasure, "label_treasure_left_time_button",
                                               g->treasure_task->of_get_time_left());
    }
  }

  // The visible event buttons close ranks from the first slot on.
  size_t slot = 0;
  // Visibility must be settled before this loop. If only the treasure button is hidden, the
  // competition button takes slot 0 and the discount button slot 1, leaving no gap.
  for (const char* name : kEventButtons) {
    Node* button = PUI::of_find_by_name(root, name);
    if (button == nullptr || !button->isVisible()) continue;
    button->setPosition(event_slots[slot++]);
  }
}

void PanelPubInfo::of_refresh_award_box() {
  if (root == nullptr || g->achieve_task == nullptr) return;
  Node* box = PUI::of_find_by_name(root, "node_award_box");
  if (box == nullptr) return;
  AchieveItem* tier = g->achieve_task->of_get_current("star");
  if (tier == nullptr) return;
  // A claimed tier hides the whole box, and the bar and labels keep their last values.
  if (tier->claimed) {
    box->setVisible(false);
    return;
  }
  // The bar and both labels count one higher than the progress values. With got 5 and need 10 they
  // show 6 of 11, about 54.5 percent; got -1 shows 0. The extra one also keeps the divisor at 1 or
  // more when need is 0.
  BoxProgress p = box_progress(tier);
  if (auto* bar = dynamic_cast<ui::LoadingBar*>(PUI::of_find_by_name(box, "loadingbar_progress")))
    bar->setPercent(static_cast<float>(static_cast<double>(p.got + 1) * 100.0 / static_cast<double>(p.need + 1)));
  PUI::of_find_by_name_textbmfont_set_text(box, "label_current", PF::tostring(Saturated::add(p.got, 1)));
  PUI::of_find_by_name_textbmfont_set_text(box, "label_needed", PF::tostring(Saturated::add(p.need, 1)));

  Node* closed = PUI::of_find_by_name(box, "sp_box_normal_status");
  Node* open = PUI::of_find_by_name(box, "button_open_box");
  bool reached = p.got >= p.need;
  // The first refresh that finds the tier reached starts a one-second delay, after which the open
  // button replaces the closed box. Refreshes during that second stop at the tag test. Once the
  // button is visible, this branch is skipped.
  if (reached && open != nullptr && !open->isVisible()) {
    if (open->getActionByTag(kRevealTag) != nullptr) return;  // already on its way
    Action* show = Sequence::create(DelayTime::create(1.0f), Show::create());
    show->setTag(kRevealTag);
    open->runAction(show);
    if (closed != nullptr) closed->runAction(Sequence::create(DelayTime::create(1.0f), Hide::create()));
    return;
  }
  if (closed != nullptr) closed->setVisible(!reached);
  if (open != nullptr) {
    // If the tier is no longer reached, a pending reveal has to be cancelled, or the button would
    // still appear when its delay ends.
    open->stopAllActionsByTag(kRevealTag);
    open->setVisible(reached);
  }
}

// Whatever the action was, the dialog is closed and the listener is told award_shown. It gets null
// as the sender because the dialog has already been closed. The refresh comes last, so changes
// made by the listener show at once.
void PanelPubInfo::doDialogAction(DialogBase* from, DialogAction) {
  if (from != nullptr) from->of_close();
  if (bar_listener != nullptr) bar_listener->doDialogAction(nullptr, DialogAction::award_shown);
  of_refresh();
}

void PanelPubInfo::on_add_coin() {
  g->of_adjust_event_time("n_open_shop");
  // g->message is one shared field that the other openers also write, so it is set right before
  // the dialog is made.
  g->message = "buy_coins";
  DialogBuyCoins::make(bar_parent, 999, this);
  if (g->player != nullptr) {
    // The count is saved at once, and the saturated add keeps it from wrapping at its limit.
    g->player->shop_open_count = Saturated::add(g->player->shop_open_count, 1);
    g->player->of_save();
  }
}

// No listener is passed, so the bar is not called back here; new lives appear with the next timed
// refresh.
void PanelPubInfo::on_add_life() { DialogBuyLife::make(bar_parent, 999); }

void PanelPubInfo::on_spin() {
  DialogTiger::make(this, 999, this);
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  g->of_adjust_event_time("n_open_spin");
}

void PanelPubInfo::on_discount() {
  // Single precision, as the money spent is kept: 9.99 spent is the top page.
  bool big = g->player != nullptr && g->player->total_spent >= 9.99f;
  g->message = big ? "discount_3" : "discount_2";
  DialogBuyCoins::make(this, 999, this);
}

void PanelPubInfo::on_competition() {
  g->message = "from_panelcoinpub";
  DialogRankResult::make(this, 999, this);
}

void PanelPubInfo::on_treasure() {
  // The task may have ended since the last refresh, with the button still on screen, so it is
  // checked again at the click.
  if (g->treasure_task == nullptr || !g->treasure_task->is_active()) return;
  DialogBase::of_make<DialogTreasureShow>(this, 999, nullptr);
}

void PanelPubInfo::on_open_box() {
  g->of_adjust_event_time("n_open_succbox");
  if (g->achieve_task == nullptr) return;
  AchieveItem* tier = g->achieve_task->of_get_current("star");
  if (tier == nullptr) return;
  // Only a reached tier not yet given: the button may still be showing while
  // a refresh is on its way.
  BoxProgress progress = box_progress(tier);
  if (tier->claimed || progress.got < progress.need) return;
  // Copied before the award is given, so the message carries this tier's text whatever that call
  // does to the tier.
  const std::string award = tier->awardText;
  // The award is given before the dialog opens, so it does not depend on how the dialog is closed.
  // The redraw after it brings the box up to date at once.
  g->of_get_achieve_award(tier);
  of_refresh_award_box();
  g->message = "NEED_BOX_TOUCH:ONLY_SHOW:" + award;
  DialogAwardShow::make(this, 999, this);
}

void PanelPubInfo::on_photoes() {
  DialogPhotoCollect::make(this, 999, nullptr);
  g->of_track_function("n_photo_open_from_map");
}

// The mode is one of kTestModes and goes into the same shared message field that on_discount uses.
void PanelPubInfo::of_test(const std::string& mode) {
  g->message = mode;
  DialogBuyCoins::make(this, 999, this);
}

void PanelPubInfo::of_hide_other() {
  if (root != nullptr) PUI::of_find_by_name_set_visible(root, "node_other", false);
}

// Call it after init, which sets the visibility of these buttons. The timed refresh does not touch
// them, so they stay hidden.
void PanelPubInfo::of_hide_test_buttons() {
  if (root == nullptr) return;
  for (int i = 1; i <= 3; ++i) PUI::of_find_by_name_set_visible(root, "button_test_dis" + std::to_string(i), false);
}
