// Continue offer: prices by offer, the coin continue, the jump, free coins,
// the hidden video continue and giving up.
#include "dialog/DialogContinue.h"

#include "base/PF.h"
#include "base/PUI.h"
#include "base/Saturated.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"
#include "manager/VideoState.h"

using namespace engine;

namespace {

// Offers the ways on from a failed level and lets one of them through at a time. of_init_ui takes
// the fail key from g->message and fixes the prices and gift; a coin continue or a jump then takes
// the coins, saves and reports to the listener. Videos are followed by polling their state every
// 0.1 s. The busy flag ties the roads together: it is raised once an answer is under way, and the
// other handlers check it. The leaving confirmation and other children answer through
// doDialogAction.
const char* const kFile = "csb/tamber_ui_2021/dialog_continue.csb";
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
const char* const kFreeCoinsPlace = "n_video_goon_freecoin";
const char* const kVideoPlace = "n_video_goon";

}  // namespace

DialogContinue* DialogContinue::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogContinue>(parent, z, listener);
}

// A first offer to a new player costs 600 to continue and 1500 to jump; once both have been bought
// before, it costs 900 and 1800. From the second offer of a level the flags no longer matter:
// count 2 gives 1200 and 2400 with the bomb.
DialogContinue::Offer DialogContinue::of_get_offer(bool continuedBefore, bool jumpedBefore, int32_t continueCount) {
  if (continueCount >= 3) return {1500, 3000, "goon_bomb"};
  if (continueCount == 2) return {1200, 2400, "goon_bomb"};
  // A player who never bought one gets the lower first price.
  return {continuedBefore ? 900 : 600, jumpedBefore ? 1800 : 1500, ""};
}

void DialogContinue::of_init_ui() {
  busy = false;
  videoContinueShown = 0;
  // Kept in a member because g->message is reused later, for the gift and for the award text.
  failKey = g->message;
  // An empty read means the flag was never written; on_continue_coin and on_jump write "true"
  // after their first payment.
  const Offer offer = of_get_offer(!PF::read_string(kContinuedKey).empty(), !PF::read_string(kJumpedKey).empty(),
                                   g->continue_count);
  continuePrice = offer.continuePrice;
  jumpPrice = offer.jumpPrice;
  gift = offer.gift;

  Node* root = of_open_scene(kFile, 80, 100);
  // The name lets doDialogAction find the page again and hide it.
  if (root != nullptr) root->setName(kNodeName);
  PUI::of_bind_click(this, "button_close", [this] { on_exit(); });
  PUI::of_bind_click(this, "button_freecoins", [this] { on_free_coins(); });
  PUI::of_bind_click(this, "button_goon_video", [this] { on_continue_video(); });
  PUI::of_bind_click(this, "button_goon_coin", [this] { on_continue_coin(); });
  PUI::of_bind_click(this, "button_jump", [this] { on_jump(); });
  PUI::of_find_by_name_set_visible(this, "button_freecoins", g->of_video_can_play(kFreeCoinsPlace));
  PUI::of_find_by_name_set_visible(this, "button_goon_video", videoContinueShown == 1);
  PUI::of_find_by_name_set_visible(this, "button_goon_coin", true);
  PUI::of_find_by_name_textbmfont_set_text(this, "label_continue_price", PF::tostring(continuePrice));
  PUI::of_find_by_name_textbmfont_set_text(this, "label_jump_price", PF::tostring(jumpPrice));
  // The three comparisons exclude one another, so one title and its matching coin picture show; an
  // unknown key shows none of them.
  const bool moves = failKey == "fail_moves_out";
  const bool time = failKey == "fail_time_out";
  const bool bug = failKey == "fail_bug_escape";
  PUI::of_find_by_name_set_visible(this, "sp_title_outmove", moves);
  PUI::of_find_by_name_set_visible(this, "sp_coin_5m", moves);
  PUI::of_find_by_name_set_visible(this, "sp_title_outtime", time);
  PUI::of_find_by_name_set_visible(this, "sp_coin_20s", time);
  PUI::of_find_by_name_set_visible(this, "sp_title_bug_escape", bug);
  PUI::of_find_by_name_set_visible(this, "sp_coin_killbug", bug);
  PUI::of_find_by_name_set_visible(this, "goon_bomb_gift", gift == "goon_bomb");
  dialogbind::turn_sunlight(this);

  g->of_track_function("n_event_goon_dialog");

  // A level the configuration marks for a sale after so many fails in a row
  // forces the offer at its first continue; otherwise the shop may offer one.
  float force = 0.2f;
  for (const std::vector<int32_t>& row : g->gift_bag_need_fail_times) {
    if (row.size() < 2) continue;
    // The fail count must match exactly: a row of 12 and 3 forces the offer on level 12 at three
    // fails in a row, not at two or four.
    if (row[0] == g->game_level && row[1] == g->fails_in_row && g->continue_count <= 1) {
      force = 1.0f;
      break;
    }
  }
  DialogBuyCoins::of_show_sale_dialog(this, nullptr, force);
}

bool DialogContinue::is_confirming() { return DialogBase::of_find_open<DialogConfirmExitTreasure>(this) != nullptr; }

void DialogContinue::send(DialogAction action) {
  if (listener != nullptr) listener->doDialogAction(this, action);
}

void DialogContinue::of_open_coin_shop() { DialogBuyCoins::make(this, 9, nullptr); }

void DialogContinue::on_continue_coin() {
  // The busy test stops a second tap from paying twice during the half second before the listener
  // is told.
  if (busy || is_confirming()) return;
  g->of_track_function("n_event_goon_coin_click");
  PlayerData* player = g->player;
  if (player == nullptr) return;
  // Too few coins changes nothing here: busy stays false, so the player can buy coins and tap
  // again.
  if (player->coins < continuePrice) {
    of_open_coin_shop();
    return;
  }
  player->coins = Saturated::sub(player->coins, continuePrice);
  player->of_save();
  g->of_track_function("goon_coin");
  if (g->track_manager != nullptr) {
    g->track_manager->of_track_money1_use("goon_coin", 1, continuePrice);
    g->track_manager->of_add_magic_used("goon_coin");
  }
  // This raises the first price of later dialogs from 600 to 900; the prices already shown here
  // stay.
  PF::write_string(kContinuedKey, "true");
  busy = true;
  on_wait();
  g->play_sound(kClick);
}

// Runs in two passes, with continue_wait as the marker. The first pass finds 0, sets 1 and
// schedules the second; that one finds 1, resets it to 0, saves and reports the continue.
void DialogContinue::on_wait() {
  PlayerData* player = g->player;
  if (player == nullptr) return;
  if (player->continue_wait < 1) {
    player->continue_wait = 1;
    PUI::of_run_after(this, 0.5f, [this] { on_wait(); });
    return;
  }
  player->continue_wait = 0;
  player->of_save();
  // The action carries no data of its own, so the gift travels in g->message and has to be set
  // before the send. It is empty on a first offer.
  g->message = gift;
  send(DialogAction::continue_play);
}

void DialogContinue::on_jump() {
  if (busy || is_confirming()) return;
  g->of_track_function("n_event_goon_jump_click");
  PlayerData* player = g->player;
  if (player == nullptr) return;
  if (player->coins < jumpPrice) {
    of_open_coin_shop();
    return;
  }
  player->coins = Saturated::sub(player->coins, jumpPrice);
  player->of_save();
  g->of_track_function("goon_jump");
  PF::write_string(kJumpedKey, "true");
  if (g->track_manager != nullptr) {
    g->track_manager->of_track_money1_use("goon_jump", 1, jumpPrice);
    g->track_manager->of_add_magic_used("goon_jump");
  }
  // Raised before the send, so a further tap cannot pay or give up while the listener handles the
  // jump.
  busy = true;
  send(DialogAction::skip_level);
}

void DialogContinue::on_exit() {
  // A paid continue or jump is on its way to the play scene: giving up now
  // would lose the coins and end the level under it.
  if (busy) return;
  const int32_t stage = g->treasure_task != nullptr ? g->treasure_task->of_get_stage() : 0;
  // With no treasure box at stake the level is given up at once; otherwise the player is asked
  // first, and this dialog is the listener for the answer.
  if (stage <= 0) {
    busy = true;
    send(DialogAction::give_up);
    g->play_sound(kClick);
    return;
  }
  DialogConfirmExitTreasure::make(this, 999, this);
}

void DialogContinue::of_give_up() {
  // The dialog closes now: a free-coins video still out must not pay or open
  // its award on it while it goes.
  busy = true;
  // The listener closes the dialog as its sender, so it closes itself only when there is nobody to
  // tell.
  if (listener != nullptr) listener->doDialogAction(this, DialogAction::give_up);
  else of_close();
  g->play_sound(kClick);
}

void DialogContinue::doDialogAction(DialogBase* from, DialogAction action) {
  // The child is closed whatever it answered. After confirm_no nothing else happens, and the offer
  // can be used as before.
  if (from != nullptr) from->of_close();
  // A paid continue or jump on its way is not given up behind the player.
  if (action != DialogAction::confirm_yes || busy) return;
  // The player accepts losing the treasure run.
  PUI::of_find_by_name_set_visible(this, kNodeName, false);
  of_give_up();
}

void DialogContinue::on_free_coins() {
  if (busy) return;
  // Hidden before the check, and not shown again by this dialog, so the free coins can be tried
  // once per offer.
  PUI::of_find_by_name_set_visible(this, "button_freecoins", false);
  // Asked again because a video that could play when the dialog opened may be gone by the time of
  // the tap.
  if (!g->of_video_can_play(kFreeCoinsPlace)) return;
  g->of_video_play(kFreeCoinsPlace);
  of_wait_free_coins_video();
}

void DialogContinue::of_wait_free_coins_video() {
  // Ends the polling once a continue, a jump or giving up has begun; a video finishing later then
  // pays nothing.
  if (busy) return;
  const int32_t state = dialogbind::video_state();
  if (state == VideoState::requested) {
    PUI::of_run_after(this, 0.1f, [this] { of_wait_free_coins_video(); });
    return;
  }
  if (state != VideoState::watched || g->player == nullptr) return;  // the button stays hidden
  g->player->coins = Saturated::add(g->player->coins, kFreeCoins);
  // The coins are added and saved before the award dialog opens, so the payment does not depend on
  // it.
  g->player->of_save();
  g->message = "ONLY_SHOW:coin_big," + PF::tostring(kFreeCoins);
  DialogAwardShow::make(this, 999, nullptr);
}

void DialogContinue::on_continue_video() {
  if (busy) return;
  // Shuts the coin, jump, free-coins and exit roads while the video is out. A video that was not
  // watched lowers the flag again in of_wait_continue_video.
  busy = true;
  g->of_video_play(kVideoPlace);
  of_wait_continue_video();
  PUI::of_find_by_name_set_visible(this, "button_goon_video", false);
}

void DialogContinue::of_wait_continue_video() {
  const int32_t state = dialogbind::video_state();
  if (state == VideoState::requested) {
    PUI::of_run_after(this, 0.1f, [this] { of_wait_continue_video(); });
    return;
  }
  if (state != VideoState::watched) {
    PUI::of_find_by_name_set_visible(this, "button_goon_video", false);
    // The other buttons work again, while the video button stays hidden.
    busy = false;
    return;
  }
  if (g->player != nullptr) {
    // Leaves the marker at 0, as on_wait does after a coin continue.
    g->player->continue_wait = 0;
    g->player->of_save();
  }
  g->message = gift;
  if (listener == nullptr) return;
  g->continue_count += 1;
  listener->doDialogAction(this, DialogAction::continue_play);
  if (g->track_manager != nullptr) g->track_manager->of_add_magic_used("goon_video");
}
