// The coin shop and the offer pages: modes, the purchase road over the real
// host, the starter bundle and the offer choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ShopWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "manager/PurchaseState.h"

namespace {

using namespace engine;
using shoptest::Recorder;
namespace host = candytest::host;

// Runs purchases from a tap on a buy button, through the call to the host, to the answer that
// arrives later and is granted by the player data. The fixture puts the mode in g->message before
// make, and the shop takes it from there and clears it. While an answer is awaited the shop is
// locked against further purchases but can be closed. The host's behaviour (failing, silent, slow,
// answering for another product) is set before the tap. The derived SaleOffer fixture tests which
// offer page is picked by a seeded random draw.
class CoinShop : public shoptest::ShopWorld {
 protected:
  DialogBuyCoins* open(const std::string& mode, DialogListener* listener = nullptr) {
    g->message = mode;
    DialogBuyCoins* shop = DialogBuyCoins::make(layer, 999, listener);
    EXPECT_NE(shop, nullptr);
    frames(1);
    return shop;
  }
  static bool progressShown(DialogBuyCoins* shop) {
    return shop->getChildByName("csb_effect_buy_progressing") != nullptr;
  }
  // True at the first enabled button among the 6 price and 7 bundle buttons. A false result
  // therefore proves that all 13 are locked, while a true one proves just that at least one is
  // open.
  static bool anyBuyButtonEnabled(DialogBuyCoins* shop) {
    for (int i = 0; i < 6; ++i)
      if (enabled(shop, "button_buy_price" + std::to_string(i))) return true;
    for (int i = 0; i < 7; ++i)
      if (enabled(shop, "button_buy_bundle" + std::to_string(i))) return true;
    return false;
  }
  // Counts calls that reached the host, so a purchase refused inside the shop leaves it unchanged.
  static size_t buys() { return host::callsOf("of_money_buy1").size(); }
};

TEST_F(CoinShop, ModesOpenTheirPage) {
  struct Case {
    const char* message;
    const char* mode;
    bool counted;
  };
  const Case cases[] = {
      {"buy_coins", "buy_coins", true}, {"noad", "buy_coins", true},         {"buy_role", "buy_coins", true},
      {"", "buy_coins", true},          {"discount_1", "discount_1", false}, {"discount_3", "discount_3", false},
  };
  for (const Case& c : cases) {
    // The counter keeps growing through the loop, so the difference is checked and not the total.
    size_t before = tracked("n_buycoins_dialog");
    DialogBuyCoins* shop = open(c.message);
    EXPECT_EQ(shop->mode, c.mode) << c.message;
    // The message is used up here, unlike in the booster shop, so it cannot choose the page of a
    // later shop.
    EXPECT_EQ(g->message, "");
    EXPECT_EQ(tracked("n_buycoins_dialog") - before, c.counted ? 1u : 0u) << c.message;
    // Offer pages and the full shop are different layouts: the first has the discount button, the
    // second the scroll list, and neither has both.
    bool page = std::string(c.mode) != "buy_coins";
    EXPECT_EQ(PUI::of_find_by_name(shop, "button_buy_discount") != nullptr, page) << c.message;
    EXPECT_EQ(PUI::of_find_by_name(shop, "scrollview_pub_shop") != nullptr, !page) << c.message;
    shop->removeFromParent();
  }
}

TEST_F(CoinShop, ShopHangsFromTheTopAndSpansTheWidth) {
  DialogBuyCoins* shop = open("buy_coins");
  Node* root = shop->closeNode;
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->getScale(), 720.0f / 1080);
  EXPECT_FLOAT_EQ(root->getPositionX(), 0);
  // The scaled root must end at the screen top, 1280. A root 1920 high at scale 2/3 is 1280 tall
  // and would sit at y 0.
  EXPECT_FLOAT_EQ(root->getPositionY(), 1280 - root->getContentSize().height * root->getScale());
  Node* list = PUI::of_find_by_name(shop, "scrollview_pub_shop");
  // The screen's bottom edge in the coordinates of the list's parent. The list reaches from its
  // own position down to that edge, so its height is the distance between the two.
  float bottom = list->getParent()->convertToNodeSpace(Vec2(0, 0)).y;
  EXPECT_FLOAT_EQ(list->getContentSize().height, list->getPositionY() - bottom);
  EXPECT_EQ(text(shop, "label_coin_count_pub"), "100");
  EXPECT_TRUE(visible(shop, "node_package0"));
}

TEST_F(CoinShop, ABoughtPackIsGrantedOnceAndShownOnce) {
  Recorder listener;
  DialogBuyCoins* shop = open("buy_coins", &listener);
  ASSERT_TRUE(tap(shop, "button_buy_price0"));
  EXPECT_EQ(player->buy_attempts, 1);
  auto calls = host::callsOf("of_money_buy1");
  ASSERT_EQ(calls.size(), 1u);
  // The host gets the store's product id, while the shop remembers its own name for it, "buy0099".
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"tamberlux.c.0099"});
  EXPECT_TRUE(shop->buying);
  EXPECT_EQ(shop->product, "buy0099");
  EXPECT_TRUE(progressShown(shop));
  EXPECT_EQ(played("ttllxx_sfx/sound_button_buy.mp3"), 1u);
  // Price, bundle and offer buttons wait for the answer; close does not.
  EXPECT_FALSE(anyBuyButtonEnabled(shop));
  EXPECT_TRUE(enabled(shop, "button_close"));

  answerArrives();
  EXPECT_EQ(player->purchase_state, PurchaseState::bought);
  // The 100 coins at the start plus the pack's 1000.
  EXPECT_EQ(player->coins, 1100);
  EXPECT_FALSE(shop->buying);
  EXPECT_FALSE(progressShown(shop));
  EXPECT_TRUE(anyBuyButtonEnabled(shop));
  EXPECT_EQ(text(shop, "label_coin_count_pub"), "1100");
  EXPECT_EQ(played("ttllxx_sfx/sound_award.mp3"), 1u);
  auto awards = children<DialogAwardShow>(shop);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, "coin_big,1000");
  EXPECT_FALSE(awards[0]->box_open);

  seconds(5);  // the poll has ended: nothing more is shown or granted
  EXPECT_EQ(children<DialogAwardShow>(shop).size(), 1u);
  EXPECT_EQ(player->coins, 1100);
  EXPECT_TRUE(listener.got.empty());  // the shop stays open
  // The shop and the award on top of it are both counted.
  EXPECT_EQ(g->open_dialogs, 2);
}

TEST_F(CoinShop, AFailedPurchaseOnlyEndsTheWait) {
  // Set before the tap, so that the host's answer to this purchase is a failure.
  host::setPurchaseFails(true);
  DialogBuyCoins* shop = open("buy_coins");
  ASSERT_TRUE(tap(shop, "button_buy_price3"));
  answerArrives();
  EXPECT_EQ(player->purchase_state, PurchaseState::failed);
  EXPECT_FALSE(progressShown(shop));
  EXPECT_TRUE(anyBuyButtonEnabled(shop));
  EXPECT_EQ(player->coins, 100);
  EXPECT_TRUE(children<DialogAwardShow>(shop).empty());
  EXPECT_EQ(played("ttllxx_sfx/sound_award.mp3"), 0u);
}

TEST_F(CoinShop, AHostThatNeverAnswersKeepsTheShopWaitingButClosable) {
  host::setPurchaseSilent(true);
  Recorder listener;
  DialogBuyCoins* shop = open("buy_coins", &listener);
  ASSERT_TRUE(tap(shop, "button_buy_bundle2"));
  // A minute without an answer must neither time out nor ask the host again: state, lock and
  // progress effect stay as they were after the tap.
  seconds(60);
  EXPECT_EQ(player->purchase_state, PurchaseState::waiting);
  EXPECT_TRUE(shop->buying);
  EXPECT_TRUE(progressShown(shop));
  EXPECT_FALSE(anyBuyButtonEnabled(shop));
  EXPECT_EQ(buys(), 1u);

  ASSERT_TRUE(tap(shop, "button_close"));
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].from, shop);
  EXPECT_EQ(listener.got[0].action, DialogAction::coin_shop_closed);
  EXPECT_EQ(g->open_dialogs, 0);
  shop->on_close();  // a second close reports nothing and counts nothing
  EXPECT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(g->open_dialogs, 0);
  seconds(2);
  EXPECT_TRUE(children<DialogBuyCoins>(layer).empty());
}

TEST_F(CoinShop, ASecondTapWhilePendingStartsNothing) {
  // Holds the answer back for 200 ms, so that the taps below fall into the wait.
  host::setDelayMillis(200);
  DialogBuyCoins* shop = open("buy_coins");
  ASSERT_TRUE(tap(shop, "button_buy_price0"));
  // The results of these two taps are ignored because the buttons are locked and a tap may well
  // fail. What counts is that the host hears of one purchase.
  tap(shop, "button_buy_price1");
  tap(shop, "button_buy_price0");
  shop->on_buy("buy0499");  // even when reached without the buttons
  EXPECT_EQ(buys(), 1u);
  EXPECT_EQ(player->buy_attempts, 1);
  EXPECT_EQ(shop->product, "buy0099");
  answerArrives();
  EXPECT_EQ(player->coins, 1100);
  EXPECT_EQ(children<DialogAwardShow>(shop).size(), 1u);
  seconds(1);
  EXPECT_EQ(children<DialogAwardShow>(shop).size(), 1u);
}

TEST_F(CoinShop, AnUnknownProductStartsNothing) {
  DialogBuyCoins* shop = open("buy_coins");
  // An unknown name is refused before anything starts: no host call, no attempt counted and no
  // progress effect left on the shop.
  shop->on_buy("buy_everything");
  EXPECT_EQ(buys(), 0u);
  EXPECT_EQ(player->buy_attempts, 0);
  EXPECT_FALSE(progressShown(shop));
}

TEST_F(CoinShop, AnAnswerForAnotherProductIsGrantedButNotShown) {
  // The shop waits for "buy0099" but the host answers with a bigger pack, worth 70000 coins. The
  // wait must still end, or the shop would stay locked.
  host::setPurchaseAnswer("tamberlux.c.4999");
  DialogBuyCoins* shop = open("buy_coins");
  ASSERT_TRUE(tap(shop, "button_buy_price0"));
  answerArrives();
  EXPECT_EQ(player->coins, 70100);  // the player data grants what the host sold
  EXPECT_FALSE(shop->buying);
  EXPECT_FALSE(progressShown(shop));
  EXPECT_TRUE(children<DialogAwardShow>(shop).empty());
}

TEST_F(CoinShop, ABoughtOfferShowsItsBoxedAwardOnTheParentAndCloses) {
  Recorder listener;
  DialogBuyCoins* page = open("discount_2", &listener);
  ASSERT_TRUE(tap(page, "button_buy_discount"));
  EXPECT_EQ(host::callsOf("of_money_buy1")[0].args, std::vector<std::string>{"tamberlux.s2.1999"});
  answerArrives();
  EXPECT_EQ(player->coins, 50100);
  // The award hangs from the layer and not from the page, because the page closes after the sale
  // and would take a child with it.
  auto awards = children<DialogAwardShow>(layer);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, player->buy_points[7].award);
  EXPECT_FALSE(awards[0]->box_open);
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].action, DialogAction::coin_shop_closed);
  EXPECT_EQ(g->open_dialogs, 1);  // only the award is open
}

TEST_F(CoinShop, TheStarterBundleGoesOnceBought) {
  DialogBuyCoins* shop = open("buy_coins");
  Node* panel = PUI::of_find_by_name(shop, "node_pub_panel");
  Vec2 spot = PUI::of_find_by_name(shop, "node_pos_without_top")->getPosition();
  Vec2 start = panel->getPosition();
  // The panel must start away from its goal, or the checks of the slide below would prove nothing.
  ASSERT_NE(start, spot);
  ASSERT_TRUE(tap(shop, "button_buy_bundle0"));
  answerArrives();
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1105"), "true");
  EXPECT_FALSE(visible(shop, "node_package0"));
  EXPECT_NE(panel->getPosition(), spot);  // on its way, 1 s
  // The slide takes 1 s. Half a second in the panel is still short of its goal, and after 1.05 s
  // it must have arrived.
  seconds(0.5);
  EXPECT_NE(panel->getPosition(), spot);
  seconds(0.55);
  EXPECT_EQ(panel->getPosition(), spot);

  shop->removeFromParent();
  // A new shop takes the bundle's sale into account from the start, so its panel stands at the
  // goal at once, without sliding.
  DialogBuyCoins* again = open("buy_coins");
  EXPECT_FALSE(visible(again, "node_package0"));
  EXPECT_EQ(PUI::of_find_by_name(again, "node_pub_panel")->getPosition(), spot);
}

// ---- the offer choice -------------------------------------------------------

class SaleOffer : public CoinShop {
 protected:
  // GoogleTest calls just the most derived SetUp, so the base one has to be called here, and
  // first, to have the world ready for the levels.
  void SetUp() override {
    CoinShop::SetUp();
    levels(30, 11);  // the last unlocked index is 10
  }
  // The page one call opens, or "" when none opens.
  std::string offer(float force) {
    // Comparing the number of shops before and after tells an opened page from a refused offer.
    // The mode is copied before the shop is removed, since removal can destroy it.
    size_t before = children<DialogBuyCoins>(layer).size();
    DialogBuyCoins::of_show_sale_dialog(layer, nullptr, force);
    auto shops = children<DialogBuyCoins>(layer);
    if (shops.size() == before) return "";
    std::string mode = shops.back()->mode;
    shops.back()->removeFromParent();
    return mode;
  }
};

TEST_F(SaleOffer, ChoiceFollowsTheMoneySpent) {
  struct Band {
    float spent;
    float first;   // draws below open "discount_1"
    float second;  // draws below open "discount_2", the rest "discount_3"
  };
  // The limits belong to the lower band: 0.1 still counts as having spent next to nothing, and 9
  // is still in the middle band. The pairs 0.1 and 0.11, and 9 and 9.01, test each side.
  const Band bands[] = {
      {0.0f, 0.6f, 0.8f}, {0.1f, 0.6f, 0.8f}, {0.11f, 0.0f, 0.5f}, {9.0f, 0.0f, 0.5f}, {9.01f, 0.0f, 0.0f},
  };
  for (const Band& band : bands) {
    player->total_spent = band.spent;
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      std::srand(seed);
      float draw = static_cast<float>(std::rand() % 10000) / 10000.0f;
      // With 0.11 spent, a draw of 0.3 is not below 0 but is below 0.5, so it gives "discount_2".
      // With nothing spent the same draw is below 0.6 and gives "discount_1".
      std::string expected = draw < band.first ? "discount_1" : draw < band.second ? "discount_2" : "discount_3";
      std::srand(seed);
      // Without this reset the limit of five offers would refuse the sixth seed.
      g->sale_offers = 0;
      EXPECT_EQ(offer(0.2f), expected) << "spent " << band.spent << " seed " << seed;
      seen.insert(expected);
    }
    // Every page the band allows came up.
    size_t pages = band.second == 0.0f ? 1 : band.first == 0.0f ? 2 : 3;
    // The set holds the expected pages, each already compared with the real one. Its size shows
    // that the 200 seeds reached every page of the band.
    EXPECT_EQ(seen.size(), pages) << band.spent;
  }
}

TEST_F(SaleOffer, AtMostFiveOffersARunUnlessForced) {
  for (int i = 0; i < 5; ++i) EXPECT_NE(offer(0.6f), "") << i;
  EXPECT_EQ(g->sale_offers, 5);
  EXPECT_EQ(offer(0.6f), "");
  EXPECT_EQ(offer(0.2f), "");
  EXPECT_EQ(g->sale_offers, 5);
  // A force of 1 gets past the limit but is still counted, which makes the count 6.
  EXPECT_NE(offer(1.0f), "");
  EXPECT_EQ(g->sale_offers, 6);
}

TEST_F(SaleOffer, NoOfferBelowTheTenthLevel) {
  levels(30, 10);  // last unlocked index 9
  EXPECT_EQ(offer(1.0f), "");
  delete g->level_list;
  // The pointer is cleared after the delete so that the next call sees no list instead of a freed
  // one. Even a forced offer must be refused then, and refusals are not counted.
  g->level_list = nullptr;
  EXPECT_EQ(offer(1.0f), "");
  EXPECT_EQ(g->sale_offers, 0);
}

}  // namespace
