// The information bar: its texts, the event-button slots, the star award box
// and where each button's dialog opens.
#include <gtest/gtest.h>

#include "ShopWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogPhotoCollect.h"
#include "dialog/DialogTiger.h"
#include "dialog/DialogTreasureShow.h"
#include "layer/PanelPubInfo.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/RankTask.h"
#include "manager/TreasureTask.h"

namespace {

using namespace engine;
using shoptest::Recorder;

// Puts the information bar on a layer, changes the player, the tasks or the saved files behind it,
// and lets a quarter of a second pass so that its periodic refresh picks the change up. The bar
// also stands between dialogs and its owner: it is the listener of dialogs it opens, and it
// reports their end to its own listener without a sender. Some dialogs open on the bar and others
// on its parent, so each test looks for children on the right node.
class PubInfo : public shoptest::ShopWorld {
 protected:
  PanelPubInfo* open(DialogListener* listener = nullptr) {
    PanelPubInfo* made = PanelPubInfo::make(layer, 99, listener);
    EXPECT_NE(made, nullptr);
    return made;
  }
  static Vec2 at(Node* bar, const std::string& name) { return PUI::of_find_by_name(bar, name)->getPosition(); }
  // Writes the stored number of first wins. A bar that is already open shows it after its next
  // refresh, not at once.
  void starCount(int64_t n) { writeFile(AchieveTask::kFirstWinKey, std::to_string(n)); }
  // Makes a run that is under way: it began 10 s ago and ends in two hours. Without it the
  // treasure handler opens nothing.
  void treasureRuns() {
    g->treasure_task->startTime = now() - 10;
    g->treasure_task->endTime = now() + 7200;
  }
  // The named node must exist and be a LoadingBar, since the result of the cast is used without a
  // check.
  static float percent(Node* bar) {
    return dynamic_cast<ui::LoadingBar*>(PUI::of_find_by_name(bar, "loadingbar_progress"))->getPercent();
  }
  Recorder listener;
};

TEST_F(PubInfo, IsNotACountedDialogAndSitsOnTheUsableTop) {
  PanelPubInfo* bar = open(&listener);
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_dialog_out.mp3"), 0u);
  EXPECT_EQ(bar->bar_parent, layer);
  EXPECT_EQ(bar->bar_listener, &listener);
  // The owner's listener is kept in bar_listener, while the listener field inherited from the
  // dialog side stays null.
  EXPECT_EQ(bar->listener, nullptr);
  ASSERT_NE(bar->root, nullptr);
  EXPECT_FLOAT_EQ(bar->root->getScale(), 720.0f / 1080);
  // The position is in the unscaled layout: the screen height of 1280 divided by the scale of 2/3
  // gives 1920.
  EXPECT_NEAR(at(bar, "node_pos_up").y, 1920, 0.01);
  EXPECT_EQ(text(bar, "label_coin_count_pub"), "100");
  // The sample settings keep the test offers hidden.
  EXPECT_FALSE(visible(bar, "button_test_dis2"));
  // Set before a second bar is made; the test buttons are then looked for on that new one.
  g->test_win_button = true;
  PanelPubInfo* tests = open();
  for (const char* name : {"button_test_dis1", "button_test_dis2", "button_test_dis3"}) EXPECT_TRUE(visible(tests, name));
  ASSERT_TRUE(tap(tests, "button_test_dis1"));
  auto pages = children<DialogBuyCoins>(tests);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->mode, "discount_1");
}

TEST_F(PubInfo, LivesSpinAndDiscountTexts) {
  PanelPubInfo* bar = open();
  EXPECT_EQ(text(bar, "label_life_count_pub"), "5");
  EXPECT_EQ(text(bar, "label_life_time_pub"), "F");
  EXPECT_EQ(text(bar, "label_spin_time"), "R");
  EXPECT_FALSE(visible(bar, "button_discount_show"));

  player->unlimited_end = now() + 100;
  // A spin just taken starts a wait of 7200 s, shown as 2:00:00. The other texts follow the same
  // form: 100 s is 1:40, and 3700 s is 1:01:40.
  player->spin_time = now();
  player->discount_end = now() + 3700;
  seconds(0.25);
  EXPECT_EQ(text(bar, "label_life_count_pub"), "T");
  EXPECT_EQ(text(bar, "label_life_time_pub"), "1:40");
  EXPECT_EQ(text(bar, "label_spin_time"), "2:00:00");
  EXPECT_TRUE(visible(bar, "button_discount_show"));
  EXPECT_EQ(text(bar, "label_discount_left"), "1:01:40");

  // Regenerated lives are counted by the refresh itself.
  player->unlimited_end = 0;
  player->lives = 3;
  // Exactly 900 s back, the time one life takes, so 3 becomes 4.
  player->life_time = now() - 900;
  seconds(0.25);
  EXPECT_EQ(text(bar, "label_life_count_pub"), "4");
}

TEST_F(PubInfo, VisibleEventButtonsTakeTheSlotsInOrder) {
  PanelPubInfo* bar = open();
  // The slot positions are copied before any refresh, so the checks compare against places that
  // the layout cannot have changed.
  const auto slots = bar->event_slots;
  ASSERT_NE(slots[0], slots[1]);
  treasureRuns();
  player->discount_end = now() + 600;
  // Several refreshes in a row must give the same places. A layout that started from the buttons'
  // current positions could drift.
  for (int i = 0; i < 3; ++i) {
    seconds(0.25);
    EXPECT_FALSE(visible(bar, "button_competition"));
    EXPECT_EQ(at(bar, "button_treasure"), slots[0]);
    EXPECT_EQ(at(bar, "button_discount_show"), slots[1]);
  }
  // The competition button comes first in the order, so when it appears the other two move on by
  // one slot each.
  g->rank_task->state = 1;
  g->rank_task->endTime = now() + 600;
  seconds(0.25);
  EXPECT_TRUE(visible(bar, "button_competition"));
  EXPECT_EQ(at(bar, "button_competition"), slots[0]);
  EXPECT_EQ(at(bar, "button_treasure"), slots[1]);
  EXPECT_EQ(at(bar, "button_discount_show"), slots[2]);
}

TEST_F(PubInfo, CompetitionTimeAndScore) {
  PanelPubInfo* bar = open();
  g->rank_task->state = 1;
  g->rank_task->myScore = 42;
  struct Case {
    int64_t left;
    const char* text;
    bool shown;
  };
  // The time turns to hours at 3600 s. At 0 the competition is already over, so the collect
  // picture replaces the time there just as it does at -5.
  const Case cases[] = {{3600, "1:00:00", true}, {3599, "59:59", true}, {1, "0:01", true}, {0, "", false}, {-5, "", false}};
  for (const Case& c : cases) {
    g->rank_task->endTime = now() + c.left;
    // Refreshes directly instead of waiting, so that the clock does not move on and the case with
    // 1 s left stays exact.
    bar->of_refresh();
    EXPECT_EQ(visible(bar, "label_competition_left_time"), c.shown) << c.left;
    EXPECT_EQ(visible(bar, "sp_collect"), !c.shown) << c.left;
    if (c.shown) {
      EXPECT_EQ(text(bar, "label_competition_left_time"), c.text) << c.left;
    }
    EXPECT_EQ(text(bar, "label_competition_score"), "42");
  }
}

TEST_F(PubInfo, StarBoxFillsAndOpensOnceReached) {
  starCount(0);
  PanelPubInfo* bar = open(&listener);
  // The first tier runs from 1 to 3 first wins.
  EXPECT_EQ(text(bar, "label_current"), "0");
  EXPECT_EQ(text(bar, "label_needed"), "3");
  EXPECT_FLOAT_EQ(percent(bar), 0.0f);
  EXPECT_TRUE(visible(bar, "sp_box_normal_status"));
  EXPECT_FALSE(visible(bar, "button_open_box"));
  // The button is hidden, so the handler is called directly and must check for itself that the
  // tier has been reached.
  bar->on_open_box();  // not reached: nothing is given
  // The starting value is read after the refused call, so the later check counts just the opening
  // that succeeds.
  const size_t opened = tracked("n_open_succbox");
  EXPECT_EQ(player->coins, 100);
  EXPECT_TRUE(children<DialogAwardShow>(bar).empty());

  starCount(2);
  seconds(0.25);
  EXPECT_EQ(text(bar, "label_current"), "2");
  // 2 of the 3 wins needed is two thirds, about 66.67 percent.
  EXPECT_NEAR(percent(bar), 200.0f / 3, 0.001);

  starCount(3);
  seconds(0.25);
  EXPECT_EQ(text(bar, "label_current"), "3");
  EXPECT_EQ(text(bar, "label_needed"), "3");
  EXPECT_FLOAT_EQ(percent(bar), 100.0f);
  EXPECT_FALSE(visible(bar, "button_open_box"));
  // A full bar does not show the open box at once. The button is still hidden 0.75 s later and
  // appears within the next 0.3 s.
  seconds(0.75);
  EXPECT_FALSE(visible(bar, "button_open_box"));
  EXPECT_TRUE(visible(bar, "sp_box_normal_status"));
  seconds(0.3);
  EXPECT_TRUE(visible(bar, "button_open_box"));
  EXPECT_FALSE(visible(bar, "sp_box_normal_status"));

  ASSERT_TRUE(tap(bar, "button_open_box"));
  // The 100 coins at the start plus the tier's 50. The coins are granted when the box is opened;
  // the award dialog just shows them, so the amount is still 150 after it has ended.
  EXPECT_EQ(player->coins, 150);  // the tier's award, once
  EXPECT_TRUE(g->achieve_task->list_star[0]->claimed);
  auto awards = children<DialogAwardShow>(bar);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, "coin_little,50");
  EXPECT_FALSE(awards[0]->box_open);
  EXPECT_EQ(tracked("n_open_succbox"), opened + 1);
  // The next tier (4 to 6) shows at once.
  EXPECT_EQ(text(bar, "label_current"), "0");
  EXPECT_EQ(text(bar, "label_needed"), "3");

  // The award's end reaches the bar's own listener as 19, with no sender.
  frames(31);
  // The award is ended by two taps on the same button, and its end is reported within the 2 frames
  // that follow.
  ASSERT_TRUE(tap(awards[0], "button_close"));
  ASSERT_TRUE(tap(awards[0], "button_close"));
  frames(2);
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].from, nullptr);
  EXPECT_EQ(listener.got[0].action, DialogAction::award_shown);
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(player->coins, 150);
}

TEST_F(PubInfo, EveryTierClaimedHidesTheBox) {
  // All six tiers are marked as claimed before the bar is made. With 100 wins stored, a lack of
  // wins cannot be what hides the box.
  writeFile("achieve_star.saved", "true,true,true,true,true,true");
  starCount(100);
  PanelPubInfo* bar = open();
  EXPECT_FALSE(visible(bar, "node_award_box"));
  bar->on_open_box();
  EXPECT_EQ(player->coins, 100);
  EXPECT_TRUE(children<DialogAwardShow>(bar).empty());
}

TEST_F(PubInfo, CoinButtonOpensTheShopOnTheParentAndPassesItsEndOn) {
  PanelPubInfo* bar = open(&listener);
  ASSERT_TRUE(tap(bar, "button_add_coin_pub"));
  // The shop opens beside the bar on the layer, yet the bar is its listener. That is how the bar
  // learns of the closing and can pass it on.
  auto shops = children<DialogBuyCoins>(layer);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->mode, "buy_coins");
  EXPECT_EQ(shops[0]->listener, bar);
  EXPECT_EQ(player->shop_open_count, 1);
  EXPECT_EQ(tracked("n_open_shop"), 1u);
  // Changed while the shop is open, so the label must show the new amount once the shop has
  // closed.
  player->coins = 777;
  frames(121);
  ASSERT_TRUE(tap(shops[0], "button_close"));
  EXPECT_EQ(g->open_dialogs, 0);  // closed once
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].from, nullptr);
  EXPECT_EQ(listener.got[0].action, DialogAction::award_shown);
  EXPECT_EQ(text(bar, "label_coin_count_pub"), "777");
}

TEST_F(PubInfo, DiscountPageByMoneySpent) {
  PanelPubInfo* bar = open();
  // The discount button shows just while a discount runs, so the time is set before the taps.
  player->discount_end = now() + 600;
  seconds(0.25);
  // The limit here is 9.99, and 9.99 itself already gives "discount_3". The amount is changed
  // after the bar was made, so the page must be chosen at the tap.
  const std::pair<float, const char*> cases[] = {{9.99f, "discount_3"}, {9.98f, "discount_2"}, {0.0f, "discount_2"}};
  for (const auto& [spent, mode] : cases) {
    player->total_spent = spent;
    ASSERT_TRUE(tap(bar, "button_discount_show"));
    auto pages = children<DialogBuyCoins>(bar);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->mode, mode) << spent;
    pages[0]->removeFromParent();
  }
}

TEST_F(PubInfo, OtherButtonsOpenTheirDialogs) {
  PanelPubInfo* bar = open();
  ASSERT_TRUE(tap(bar, "button_add_life_pub"));
  auto lifeShops = children<DialogBuyLife>(layer);
  ASSERT_EQ(lifeShops.size(), 1u);
  // The shop is modal: the bar answers again once it is closed.
  seconds(1.5);
  ASSERT_TRUE(tap(lifeShops[0], "button_close"));
  seconds(1.5);
  EXPECT_TRUE(children<DialogBuyLife>(layer).empty());

  ASSERT_TRUE(tap(bar, "button_spin"));
  auto wheels = children<DialogTiger>(bar);
  ASSERT_EQ(wheels.size(), 1u);
  EXPECT_EQ(wheels[0]->listener, bar);
  EXPECT_EQ(tracked("n_open_spin"), 1u);
  // Removed so that the wheel does not stand in the way of the taps on the bar below.
  wheels[0]->removeFromParent();

  bar->on_treasure();  // no run: nothing
  EXPECT_TRUE(children<DialogTreasureShow>(bar).empty());
  treasureRuns();
  seconds(0.25);
  ASSERT_TRUE(tap(bar, "button_treasure"));
  EXPECT_EQ(children<DialogTreasureShow>(bar).size(), 1u);

  bar->on_photoes();
  EXPECT_EQ(tracked("n_photo_open_from_map"), 1u);
}

TEST_F(PubInfo, AsACoinBarOnlyTheCoinsShow) {
  PanelPubInfo* bar = open();
  // These two calls turn the full bar into the plain coin bar: what lies under node_other goes,
  // and the coin label stays.
  bar->of_hide_other();
  bar->of_hide_test_buttons();
  EXPECT_FALSE(visible(bar, "node_other"));
  EXPECT_TRUE(visible(bar, "label_coin_count_pub"));
  player->coins = 12345;
  // The label must show the player's real amount, 12345. The 5 passed in is not added on top,
  // which would give 12350.
  bar->of_add_coin_show(5);
  EXPECT_EQ(text(bar, "label_coin_count_pub"), "12345");
}

}  // namespace
