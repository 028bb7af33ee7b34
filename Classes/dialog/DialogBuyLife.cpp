// Life shop: a full refill for coins, with the life timer.
#include "dialog/DialogBuyLife.h"

#include "base/PF.h"
#include "base/Saturated.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"

using namespace engine;

namespace {

// Sells a full set of lives for coins and keeps its own display current while open. of_init_ui
// binds the buttons and starts of_timing, whose repeating timer redraws through of_show. Both
// of_show and on_buy call of_update_life before they judge the lives, and both judge them with
// lives_unneeded, so the visible buttons and the purchase follow one rule. A purchase ends in
// on_close, the same road as the two close buttons.
const char* const kFile = "csb/tamber_ui_2021/dialog_buy_life.csb";

// Nothing to buy: lives full or unlimited.
bool lives_unneeded(PlayerData* player) { return player->lives >= player->max_lives || player->is_life_unlimited(); }

}  // namespace

DialogBuyLife* DialogBuyLife::make(Node* parent, int32_t z) {
  return DialogBase::of_make<DialogBuyLife>(parent, z, nullptr);
}

void DialogBuyLife::of_init_ui() {
  of_open_scene(kFile, 80, 100);
  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_close_unneed", [this] { on_close(); });
  PUI::of_bind_click(this, "button_buy", [this] { on_buy(); });
  dialogbind::turn_sunlight(this);
  of_timing();
}

void DialogBuyLife::on_close() {
  // A purchase and both close buttons end here; the flag keeps a second call from closing again or
  // repeating the sound.
  if (closed_) return;
  closed_ = true;
  of_close();
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
}

void DialogBuyLife::on_buy() {
  PlayerData* player = g->player;
  if (player == nullptr || closed_) return;
  player->of_update_life();
  // The buy button may still show for up to one refresh after a life came in.
  if (lives_unneeded(player)) {
    // Redrawing at once swaps the buy button for the close button without waiting for the timer,
    // and no coins are taken.
    of_show();
    return;
  }
  // Exactly 900 coins are enough and leave 0; with 899 the coin shop opens over this dialog, which
  // stays open.
  if (player->coins < kPrice) {
    g->message = "buy_coins";
    DialogBuyCoins::make(this, 999, nullptr);
    return;
  }
  player->coins = Saturated::sub(player->coins, kPrice);
  player->lives = player->max_lives;
  player->of_update_life();
  player->of_save();
  on_close();
  if (g->track_manager != nullptr) g->track_manager->of_track_money1_use("buy_life", 1, kPrice);
}

void DialogBuyLife::of_timing() {
  // The timer is armed outside of_show, so it keeps running even when of_show returns early for
  // want of a player.
  PUI::of_run_after(this, 0.2f, [this] { of_timing(); });
  of_show();
}

void DialogBuyLife::of_show() {
  PlayerData* player = g->player;
  if (player == nullptr) return;
  player->of_update_life();
  bool unlimited = player->is_life_unlimited();
  bool unneeded = lives_unneeded(player);
  PUI::of_find_by_name_set_visible(this, "sp_text_unlimited", unlimited);
  PUI::of_find_by_name_set_visible(this, "button_close_unneed", unneeded);
  PUI::of_find_by_name_set_visible(this, "sp_text_unneed", unneeded);
  PUI::of_find_by_name_set_visible(this, "sp_text_nextlife", !unneeded);
  PUI::of_find_by_name_set_visible(this, "button_buy", !unneeded);
  PUI::of_find_by_name_textbmfont_set_text(this, "label_life_count", unlimited ? "T" : PF::tostring(player->lives));
  PUI::of_find_by_name_textbmfont_set_text(this, "label_life_time", player->of_get_life_second_string(g->language));
}
