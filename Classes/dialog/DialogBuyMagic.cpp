// Booster shop: one pack of one booster for coins.
#include "dialog/DialogBuyMagic.h"

#include <cstdlib>

#include "base/PF.h"
#include "base/Saturated.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "layer/PanelPubInfo.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"

using namespace engine;

namespace {

// Sells packs of one booster, whose name arrives through g->message. of_init_ui copies the name,
// price and pack size into the dialog, and on_buy works from those copies, looking the booster up
// again before it changes anything. A purchase saves the player, tells the listener and replays
// the icon effects while the shop stays open. The random offer takes the same road: it puts a name
// in g->message and calls make.
const char* const kFile = "csb/tamber_ui_2021/dialog_buy_magic.csb";

// The booster of exactly that name; the player data's lookup would hand back
// its first booster for an unknown name and sell the wrong thing.
MagicItem* find_booster(const std::string& name) {
  if (g->player == nullptr) return nullptr;
  for (MagicItem* item : g->player->magic_items)
    if (item != nullptr && !item->name.empty() && item->name == name) return item;
  return nullptr;
}

}  // namespace

DialogBuyMagic* DialogBuyMagic::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogBuyMagic>(parent, z, listener);
}

void DialogBuyMagic::of_show_buymagic_dialog(Node* parent, DialogListener* listener, float chance) {
  // The draw runs from 0 to 0.9999 in steps of 0.0001. A chance of 0.2 wins for the 2000 values 0
  // to 1999, 0 never wins and 1 always does.
  float draw = static_cast<float>(std::rand() % 10000) / 10000.0f;
  if (!(chance > draw)) return;
  static const char* const kOffered[] = {"beforelineline", "beforebombbomb", "beforesame"};
  // The name has to be in place before make, because of_init_ui reads it from there.
  g->message = kOffered[std::rand() % 3];
  make(parent, 999, listener);
  g->sale_offers += 1;
}

void DialogBuyMagic::of_init_ui() {
  // A copy is needed because on_buy overwrites g->message with "buy_coins" when it opens the coin
  // shop.
  magic_name = g->message;
  // With no such booster the price and pack stay 0, the buy button is disabled and on_buy returns
  // without selling.
  MagicItem* item = find_booster(magic_name);
  if (item != nullptr) {
    magic_price = item->price;
    magic_pack = item->pack;
  }

  of_open_scene(kFile, 80, 100);

  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  ui::Widget* buy = PUI::of_bind_click(this, "button_buy", [this] { on_buy(); });
  if (item == nullptr) {
    engine::log("DialogBuyMagic: no booster named \"%s\"; nothing to sell", PF::clean_record_text(magic_name).c_str());
    if (buy != nullptr) buy->setEnabled(false);
  }

  if (g->player != nullptr)
    for (MagicItem* booster : g->player->magic_items)
      if (booster != nullptr)
        if (Node* icon = PUI::of_find_by_name(this, "icon_" + booster->name))
          icon->setVisible(booster->name == magic_name);

  PUI::of_find_by_name_textbmfont_set_text(this, "label_price", PF::tostring(magic_price));
  dialogbind::turn_sunlight(this);

  if (PanelPubInfo* bar = PanelPubInfo::make(this, 99, nullptr)) {
    bar->of_hide_other();
    bar->of_hide_test_buttons();
    // on_buy finds the bar again by this name to refresh its coin count.
    bar->setName("panel_pub_coin");
  }
}

void DialogBuyMagic::on_close() {
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  // With a listener, closing is left to it; without one the dialog has to close itself.
  if (listener != nullptr)
    listener->doDialogAction(this, DialogAction::booster_shop_closed);
  else
    of_close();
}

void DialogBuyMagic::on_buy() {
  // A fresh lookup means no booster pointer has to stay valid between opening the dialog and a
  // tap.
  MagicItem* item = find_booster(magic_name);
  if (item == nullptr || g->player == nullptr) return;
  PlayerData* player = g->player;
  if (player->coins < magic_price) {
    g->message = "buy_coins";
    DialogBuyCoins::make(this, 999, nullptr);
    return;
  }
  item->count = Saturated::add(item->count, magic_pack);
  player->coins = Saturated::sub(player->coins, magic_price);
  // Saving after both changes keeps the added boosters and the spent coins together in one save.
  player->of_save();
  g->play_sound("ttllxx_sfx/sound_buy_magic.mp3");
  if (g->track_manager != nullptr) g->track_manager->of_track_money1_use(magic_name, magic_pack, magic_price);
  // The null sender matters: listeners such as DialogContinue close any sender they are given,
  // which would shut the shop after one pack.
  if (listener != nullptr) listener->doDialogAction(nullptr, DialogAction::booster_bought);

  if (Node* icon = PUI::of_find_by_name(this, "icon_" + magic_name)) {
    // Quick repeat purchases would otherwise stack several of these effects under the icon.
    if (Node* previous = icon->getChildByName("node_eff_tool_buy_below")) previous->removeFromParentAndCleanup(true);
    Size size = icon->getContentSize();
    float x = size.width / 2;
    float y = size.height / 2;
    if (Node* below =
            PUI::of_create_movie_by_csb_once(icon, "csb/tamber_effect_2021/ani_magic/eff_tool_buy_below.csb", x, y, -1, 1))
      below->setName("node_eff_tool_buy_below");
    PUI::of_create_movie_by_csb_once(icon, "csb/tamber_effect_2021/ani_magic/eff_tool_buy_above.csb", x, y, 1, 1);
  }
  // A jump with zero displacement hops 20 units up and lands where it began.
  if (Node* count = PUI::of_find_by_name(this, "sp_count")) count->runAction(JumpBy::create(0.3f, Vec2(0, 0), 20, 1));
  if (auto* bar = dynamic_cast<PanelPubInfo*>(getChildByName("panel_pub_coin"))) bar->of_refresh_coin();
}
