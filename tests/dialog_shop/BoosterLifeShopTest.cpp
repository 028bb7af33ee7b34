// The booster shop and the life shop: selling at the price exactly and one
// coin short, the coin shop instead, and what each shows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ShopWorld.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogBuyMagic.h"
#include "engine/Log.h"
#include "layer/PanelPubInfo.h"
#include "manager/MagicItem.h"

namespace {

using namespace engine;
using shoptest::Recorder;

// Opens each shop on a shared test layer, moves its clock by frames or seconds, taps buttons by
// name and reads the outcome from the player, the node texts and the open-dialog count. The
// booster shop learns what to sell from g->message, so that is set before make, and its reports
// land in the fixture's Recorder. The life shop takes no message and has no listener. Where a
// button is disabled or hidden, the test calls on_buy directly, so the handler's own guard is
// checked too.
class BoosterShop : public shoptest::ShopWorld {
 protected:
  DialogBuyMagic* open(const std::string& booster) {
    g->message = booster;
    DialogBuyMagic* shop = DialogBuyMagic::make(layer, 990, &listener);
    EXPECT_NE(shop, nullptr);
    return shop;
  }
  // Looks at direct children of the booster's icon only. The icon must exist in the shop, as the
  // lookup result is used without a check.
  static size_t belowEffects(Node* shop, const std::string& booster) {
    size_t n = 0;
    for (Node* child : PUI::of_find_by_name(shop, "icon_" + booster)->getChildren())
      n += child->getName() == "node_eff_tool_buy_below" ? 1 : 0;
    return n;
  }
  Recorder listener;
};

TEST_F(BoosterShop, ShowsTheSoldBoosterItsPriceAndACoinBar) {
  DialogBuyMagic* shop = open("beforesame");
  EXPECT_EQ(g->message, "beforesame");  // read and left there
  EXPECT_EQ(shop->magic_name, "beforesame");
  EXPECT_EQ(shop->magic_price, 1000);
  EXPECT_EQ(shop->magic_pack, 3);
  // One comparison covers both directions: the sold booster's icon must be visible and the other
  // five hidden.
  for (const char* name : {"hammer", "bomb", "same", "beforelineline", "beforesame", "beforebombbomb"})
    EXPECT_EQ(visible(shop, std::string("icon_") + name), std::string(name) == "beforesame") << name;
  EXPECT_EQ(text(shop, "label_price"), "1000");
  auto* bar = dynamic_cast<PanelPubInfo*>(shop->getChildByName("panel_pub_coin"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getLocalZOrder(), 99);
  EXPECT_FALSE(visible(bar, "node_other"));
  EXPECT_FALSE(visible(bar, "button_test_dis1"));
  EXPECT_EQ(text(bar, "label_coin_count_pub"), "100");
  EXPECT_EQ(g->open_dialogs, 1);  // the bar is not a counted dialog
}

TEST_F(BoosterShop, ExactlyThePriceBuysAPackAndTheShopStays) {
  player->coins = 1200;
  DialogBuyMagic* shop = open("hammer");
  // 81 frames are 1.35 s at 60 frames a second, which lets the shop finish opening before the tap.
  frames(81);
  ASSERT_TRUE(tap(shop, "button_buy"));
  EXPECT_EQ(player->coins, 0);
  EXPECT_EQ(player->of_get_magic("hammer")->count, 4);
  // A fresh PlayerData loaded from storage shows that the purchase was saved and not just changed
  // in memory. The count goes from 1 to 4 because a pack holds 3.
  PlayerData saved;
  saved.of_load();
  EXPECT_EQ(saved.of_get_magic("hammer")->count, 4);
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].from, nullptr);
  EXPECT_EQ(listener.got[0].action, DialogAction::booster_bought);
  EXPECT_EQ(played("ttllxx_sfx/sound_buy_magic.mp3"), 1u);
  EXPECT_EQ(tracked("money1_use"), 1u);
  EXPECT_EQ(text(shop->getChildByName("panel_pub_coin"), "label_coin_count_pub"), "0");
  EXPECT_EQ(belowEffects(shop, "hammer"), 1u);
  EXPECT_EQ(g->open_dialogs, 1);

  // A second pack replaces the effect below instead of stacking it.
  player->coins = 1200;
  ASSERT_TRUE(tap(shop, "button_buy"));
  EXPECT_EQ(player->of_get_magic("hammer")->count, 7);
  EXPECT_EQ(belowEffects(shop, "hammer"), 1u);

  ASSERT_TRUE(tap(shop, "button_close"));
  // Two purchases and the closing make three reports, so the closing is at index 2. A purchase
  // reports no sender, while the closing names the shop.
  ASSERT_EQ(listener.got.size(), 3u);
  EXPECT_EQ(listener.got[2].from, shop);
  EXPECT_EQ(listener.got[2].action, DialogAction::booster_shop_closed);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(BoosterShop, OneCoinShortOpensTheCoinShop) {
  // One below the bomb's price of 1500. The refusal must leave coins and count alone and report
  // nothing to the listener.
  player->coins = 1499;
  DialogBuyMagic* shop = open("bomb");
  frames(81);
  ASSERT_TRUE(tap(shop, "button_buy"));
  EXPECT_EQ(player->coins, 1499);
  EXPECT_EQ(player->of_get_magic("bomb")->count, 1);
  EXPECT_TRUE(listener.got.empty());
  // The coin shop is a child of the booster shop, not of the layer, so the booster shop is still
  // there beneath it.
  auto shops = children<DialogBuyCoins>(shop);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->mode, "buy_coins");
  EXPECT_EQ(shops[0]->getLocalZOrder(), 999);
}

TEST_F(BoosterShop, ANameOfNoBoosterSellsNothing) {
  player->coins = 5000;
  DialogBuyMagic* shop = open("rocket");
  EXPECT_FALSE(enabled(shop, "button_buy"));
  EXPECT_TRUE(engine::logcapture::contains("rocket"));
  // The disabled button cannot be tapped, so the handler is called directly. It must refuse by
  // itself, and without sending the player to the coin shop.
  shop->on_buy();
  EXPECT_EQ(player->coins, 5000);
  for (MagicItem* item : player->magic_items) EXPECT_EQ(item->count, 1) << item->name;
  EXPECT_TRUE(listener.got.empty());
  EXPECT_TRUE(children<DialogBuyCoins>(shop).empty());
}

TEST_F(BoosterShop, TheRandomOfferNamesABeforeLevelBoosterWhenTheChanceWins) {
  const char* const offered[] = {"beforelineline", "beforebombbomb", "beforesame"};
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // Forecasts the call by taking the same draws in the same order: first the chance, then the
    // booster. Seeding again below restarts the sequence for the real call. An extra or reordered
    // rand() in the dialog would break the match.
    std::srand(seed);
    float draw = static_cast<float>(std::rand() % 10000) / 10000.0f;
    const char* booster = offered[std::rand() % 3];
    std::srand(seed);
    g->sale_offers = 0;
    DialogBuyMagic::of_show_buymagic_dialog(layer, &listener, 0.5f);
    auto shops = children<DialogBuyMagic>(layer);
    // The offer wins when the chance is strictly above the draw, which runs from 0.0000 to 0.9999.
    // With 0.5 a draw of 0.4999 opens the shop and 0.5000 does not. A chance of 0 loses even to a
    // draw of 0.
    if (0.5f > draw) {
      ASSERT_EQ(shops.size(), 1u) << seed;
      EXPECT_EQ(shops[0]->magic_name, booster);
      EXPECT_EQ(shops[0]->listener, &listener);
      EXPECT_EQ(g->sale_offers, 1);
      // Removed so that the next seed finds just the shop it opened itself.
      shops[0]->removeFromParent();
    } else {
      EXPECT_TRUE(shops.empty()) << seed;
      EXPECT_EQ(g->sale_offers, 0);
    }
  }
  DialogBuyMagic::of_show_buymagic_dialog(layer, &listener, 0.0f);  // a chance of 0 never wins
  EXPECT_TRUE(children<DialogBuyMagic>(layer).empty());
}

// Fixture for the life shop. Its open() also runs the 81 opening frames, so a test that sets
// life_time beforehand is already 1.35 s past it at the first check.
class LifeShop : public shoptest::ShopWorld {
 protected:
  DialogBuyLife* open() {
    DialogBuyLife* shop = DialogBuyLife::make(layer);
    EXPECT_NE(shop, nullptr);
    frames(81);
    return shop;
  }
  // Compares addresses and never reads through node, so it can be asked about a shop that has
  // already been destroyed.
  bool onLayer(Node* node) const {
    for (Node* child : layer->getChildren())
      if (child == node) return true;
    return false;
  }
};

TEST_F(LifeShop, ExactlyTheLifePriceRefillsAndCloses) {
  player->lives = 2;
  player->life_time = now();
  // Exactly the price of a refill. The refill sets lives to the full 5, whatever the number
  // before; here it adds 3.
  player->coins = 900;
  DialogBuyLife* shop = open();
  EXPECT_EQ(shop->getLocalZOrder(), 999);
  EXPECT_EQ(shop->listener, nullptr);
  EXPECT_TRUE(visible(shop, "button_buy"));
  EXPECT_TRUE(visible(shop, "sp_text_nextlife"));
  EXPECT_FALSE(visible(shop, "button_close_unneed"));
  EXPECT_EQ(text(shop, "label_life_count"), "2");
  EXPECT_EQ(text(shop, "label_life_time"), player->of_get_life_second_string(g->language));
  ASSERT_TRUE(tap(shop, "button_buy"));
  EXPECT_EQ(player->coins, 0);
  EXPECT_EQ(player->lives, 5);
  // The dialog count drops with the tap itself, while the node may stay on the layer until its
  // closing has run. That is why the node is checked a second later.
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(tracked("buy_life"), 1u);
  seconds(1);
  EXPECT_FALSE(onLayer(shop));
}

TEST_F(LifeShop, OneCoinShortOpensTheCoinShop) {
  player->lives = 0;
  player->life_time = now();
  player->coins = 899;
  // The coin shop picks its page from g->message, so the life shop has to replace this value
  // before opening it.
  g->message = "discount_1";  // a leftover must not pick the page
  DialogBuyLife* shop = open();
  ASSERT_TRUE(tap(shop, "button_buy"));
  EXPECT_EQ(player->coins, 899);
  EXPECT_EQ(player->lives, 0);
  auto shops = children<DialogBuyCoins>(shop);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->mode, "buy_coins");
}

TEST_F(LifeShop, FullOrUnlimitedLivesSellNothing) {
  player->coins = 5000;
  DialogBuyLife* shop = open();
  EXPECT_TRUE(visible(shop, "button_close_unneed"));
  EXPECT_TRUE(visible(shop, "sp_text_unneed"));
  EXPECT_FALSE(visible(shop, "button_buy"));
  EXPECT_FALSE(visible(shop, "sp_text_nextlife"));
  EXPECT_FALSE(visible(shop, "sp_text_unlimited"));
  EXPECT_EQ(text(shop, "label_life_count"), "5");
  // The buy button is hidden at 5 lives, so the handler is called directly and must take no coins.
  shop->on_buy();
  EXPECT_EQ(player->coins, 5000);

  // Unlimited time wins over the number of lives: with 1 life left the count shows "T" and there
  // is still nothing to buy.
  player->lives = 1;
  player->unlimited_end = now() + 600;
  seconds(0.25);  // the next refresh
  EXPECT_EQ(text(shop, "label_life_count"), "T");
  EXPECT_TRUE(visible(shop, "sp_text_unlimited"));
  EXPECT_TRUE(visible(shop, "button_close_unneed"));
  // 600 s were set and 0.25 s have passed, so a second that has begun to run still counts as
  // whole.
  EXPECT_EQ(text(shop, "label_life_time"), "10:00");
  shop->on_buy();
  EXPECT_EQ(player->coins, 5000);
  EXPECT_EQ(g->open_dialogs, 1);

  ASSERT_TRUE(tap(shop, "button_close_unneed"));
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_button_clicked.mp3"), 1u);
}

TEST_F(LifeShop, TheTimerFollowsTheNextLife) {
  player->lives = 3;
  player->life_time = now();
  DialogBuyLife* shop = open();
  EXPECT_EQ(text(shop, "label_life_time"), "14:59");  // 900 s less the 1.35 s opened
  // Puts the last life 899 s back, 1 s short of the 900 s a life takes. The next 1.2 s cross that
  // mark, and the open shop must show 4 without being reopened.
  player->life_time = now() - 899;
  seconds(1.2);
  EXPECT_EQ(text(shop, "label_life_count"), "4");
}

}  // namespace
