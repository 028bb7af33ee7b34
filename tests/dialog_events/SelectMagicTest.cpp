// The level-start dialog: goals, layouts, boosters and their hint, play and
// close, the video start gift, the treasure run, the snowman panel and the
// test taps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DialogEventsWorld.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogBuyMagic.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogTreasureShow.h"
#include "dialog/PanelSnowman.h"
#include "layer/PanelPubInfo.h"
#include "manager/VideoState.h"

namespace {

using namespace dialogtest;
using engine::Node;
namespace host = candytest::host;

// Opens the level-start dialog under different player, level and event states and checks what it
// shows and what it reports. Each test sets the state before opening, since layout, hint, treasure
// button and snowman panel are chosen as the dialog is built; a new state is tried by removing the
// dialog and opening another. Presses then lead either to the listener, to a shop placed on the
// dialog, or to the host for a video. Delayed results, such as the video's answer and the treasure
// offer, appear only after frames have run.
const char* const kBoosters[3] = {"beforebombbomb", "beforesame", "beforelineline"};
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";

// Gives each test a player who may use the three boosters before a level and a recorder that notes
// the dialog's answers. The helpers look up nodes by name below a given node.
class SelectMagic : public DialogEventsTest {
 protected:
  void SetUp() override {
    DialogEventsTest::SetUp();
    for (const char* name : kBoosters) g->player->of_get_magic(name)->allowed_before_level = true;
    // Six frame names cut from the same test picture, so the goal pictures can be created without
    // the game's own images.
    for (const char* frame : {"f0.png", "f1.png", "f2.png", "f3.png", "f4.png", "f5.png"})
      engine::SpriteFrameCache::getInstance()->addSpriteFrame(
          engine::SpriteFrame::create("ui/picture_40x20.png", engine::Rect(0, 0, 40, 20)), frame);
  }
  DialogSelectMagic* open() { return DialogSelectMagic::make(layer, 999, &listener); }
  static MagicItem* item(const std::string& name) { return g->player->of_get_magic(name); }
  // The three boosters use the same names for their inner nodes, so a button or label has to be
  // searched below its own booster.
  static Node* boosterNode(Node* dialog, const std::string& name) { return find(dialog, "node_magic_" + name); }
  static bool hand(Node* dialog) { return find(dialog, "csb_hand_click") != nullptr; }
  // The message bar exists only when the hint was given, so its absence also counts as no banner.
  static bool banner(Node* dialog) {
    Node* top = find(dialog, "panel_message_top_pub");
    return top != nullptr && visible(top, "text_tryusemagic");
  }
  // Gives the first n goals the amounts 10, 20, 30 and so on and clears the rest. goals(3) sets
  // 10, 20 and 30 and leaves three zeros, which the dialog does not show.
  void goals(int n) {
    // The goal amounts are separate fields; the pointers let the loop reach them by index.
    int64_t* counts[6] = {&g->level_target->goal.s0, &g->level_target->goal.s1, &g->level_target->goal.s2,
                          &g->level_target->goal.s3, &g->level_target->goal.s4, &g->level_target->goal.s5};
    for (int i = 0; i < 6; ++i) *counts[i] = i < n ? 10 * (i + 1) : 0;
  }

  // A member, so it outlives the frames a test runs after opening: the dialog keeps using it until
  // it answers.
  Recorder listener;
};

TEST_F(SelectMagic, OpensNamedWithLevelBarAndHiddenPulsingHighlight) {
  DialogSelectMagic* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getName(), "dialog_select_magic_doing");
  EXPECT_EQ(text(dialog, "label_level"), "12");
  auto bars = childrenOf<PanelPubInfo>(dialog);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0]->getName(), "panel_pub_coin");
  EXPECT_EQ(bars[0]->getLocalZOrder(), 990);
  EXPECT_EQ(bars[0]->bar_listener, dialog);

  Node* highlight = find(dialog, "panel_important_show");
  EXPECT_FALSE(highlight->isVisible());
  advance(0.5);
  // The pulse runs even while the panel is hidden: down to 100 in half a second and back to 255 in
  // the next. The margin of 3 allows for the time step of a frame.
  EXPECT_NEAR(highlight->getOpacity(), 100, 3);
  advance(0.5);
  EXPECT_NEAR(highlight->getOpacity(), 255, 3);
  advance(0.5);
  EXPECT_NEAR(highlight->getOpacity(), 100, 3);
}

TEST_F(SelectMagic, GoalLayoutsByCount) {
  const char* const layouts[4] = {"node_one_targets", "node_two_targets", "node_three_targets", "node_four_targets"};
  // Index by goal count: one to three goals have their own layout, four or more share the last,
  // and with no goals the last is shown with empty slots.
  const int expectedLayout[7] = {3, 0, 1, 2, 3, 3, 3};
  for (int n = 0; n <= 6; ++n) {
    SCOPED_TRACE("goals " + std::to_string(n));
    goals(n);
    DialogSelectMagic* dialog = open();
    for (int l = 0; l < 4; ++l) EXPECT_EQ(visible(dialog, layouts[l]), l == expectedLayout[n]) << layouts[l];
    // The slots have the same names in each layout, so they are searched below the one in use.
    Node* layout = find(dialog, layouts[expectedLayout[n]]);
    for (int slot = 0; slot <= 4; ++slot) {
      Node* at = find(layout, "sp_target_single_" + std::to_string(slot));
      const bool used = slot < n;
      EXPECT_EQ(at->isVisible(), used) << slot;
      if (!used) continue;
      Node* symbol = find(at, "node_symbol");
      Node* demo = find(symbol, "sp_target_single_demo");
      EXPECT_FALSE(demo->isVisible());
      EXPECT_FALSE(visible(at, "sp_right"));
      // Goal i sits in slot min(i, 4): a sixth goal joins the fifth slot.
      const size_t pictures = slot < 4 ? 1 : static_cast<size_t>(n - 4);
      // The hidden demo stays as the first child and the pictures come after it. With six goals
      // the fifth slot holds the demo and two pictures, three children in all.
      ASSERT_EQ(symbol->getChildrenCount(), 1 + pictures);
      Node* picture = symbol->getChildren().back();
      // The demo serves as the template: a picture takes its position and scale.
      EXPECT_EQ(picture->getPosition(), demo->getPosition());
      EXPECT_FLOAT_EQ(picture->getScale(), demo->getScaleX());
      // Where two goals share the fifth slot the later amount stays on the label: 50 with five
      // goals, 60 with six.
      EXPECT_EQ(text(at, "label_real"), std::to_string(10 * (slot < 4 ? slot + 1 : n)));
    }
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(SelectMagic, TwoButtonLayoutNeedsAVideoANonPayerAndALevelAboveTen) {
  struct Case {
    int64_t level;
    float spent;
    bool video;
    bool two;
  };
  // Each limit is tried on both sides: level 10 against 11, and 0.1 spent, which still counts as a
  // non-payer, against 0.11. Without a video the one-button layout stays whatever the other two
  // say.
  const Case cases[] = {{10, 0.0f, true, false}, {11, 0.0f, true, true},  {11, 0.1f, true, true},
                        {11, 0.11f, true, false}, {11, 0.0f, false, false}, {40, 0.05f, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " spent " + std::to_string(c.spent));
    g->game_level = c.level;
    g->player->total_spent = c.spent;
    host::setLong("of_vedio_can_play", c.video ? 1 : 0);
    DialogSelectMagic* dialog = open();
    EXPECT_EQ(visible(dialog, "node_button_two_pos"), c.two);
    EXPECT_EQ(visible(dialog, "node_button_one_pos"), !c.two);
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(SelectMagic, TryBoosterHintEveryThirdFailureInARow) {
  for (int fails = 0; fails <= 10; ++fails) {
    for (int owned = 0; owned <= 1; ++owned) {
      SCOPED_TRACE("fails " + std::to_string(fails) + " owned " + std::to_string(owned));
      g->fails_in_row = fails;
      for (const char* name : kBoosters) item(name)->count = owned;
      // Due at 3, 6 and 9. The first test keeps out 0, which also divides by 3.
      const bool due = fails >= 3 && fails % 3 == 0;
      DialogSelectMagic* dialog = open();
      EXPECT_EQ(banner(dialog), due);
      // The banner needs only the failures; the hand and the highlight also need a booster the
      // player owns.
      EXPECT_EQ(hand(dialog), due && owned == 1);
      EXPECT_EQ(visible(dialog, "panel_important_show"), due && owned == 1);
      dialog->removeFromParentAndCleanup(true);
    }
  }
}

TEST_F(SelectMagic, HandPointsAtTheDrawnBoosterForThreeSeconds) {
  g->fails_in_row = 6;
  // The same seed is set twice: once to work out the draw here, once so that the dialog's own draw
  // gives the same number. This holds only while opening makes no other rand call before that
  // draw.
  std::srand(7);
  // The order of the draw differs from kBoosters and has to match the dialog's own, or the test
  // looks at the wrong booster.
  const char* const drawOrder[3] = {"beforelineline", "beforebombbomb", "beforesame"};
  const std::string drawn = drawOrder[std::rand() % 3];
  std::srand(7);
  DialogSelectMagic* dialog = open();
  Node* movie = find(dialog, "csb_hand_click");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->getParent(), find(boosterNode(dialog, drawn), "node_hand_effect"));
  // Two frames short of three seconds the hand is still there; three frames later the time is
  // over.
  advance(3.0 - 2.0 / 60);
  EXPECT_TRUE(hand(dialog));
  frames(3);
  EXPECT_FALSE(hand(dialog));
  EXPECT_TRUE(visible(dialog, "panel_important_show"));  // stays
}

TEST_F(SelectMagic, BoosterTapsSelectOwnedOnesAndOpenTheShopForOthers) {
  item("beforesame")->count = 0;
  // Makes the hint due, so there is a hand for the first tap to remove.
  g->fails_in_row = 3;
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(hand(dialog));

  // Owned: selected, then unselected.
  ASSERT_TRUE(press(boosterNode(dialog, "beforebombbomb"), "button_magic_for_touch"));
  EXPECT_TRUE(item("beforebombbomb")->selected);
  EXPECT_TRUE(visible(boosterNode(dialog, "beforebombbomb"), "node_magic_selected"));
  EXPECT_FALSE(hand(dialog));  // any booster tap takes the hand away
  ASSERT_TRUE(press(boosterNode(dialog, "beforebombbomb"), "button_magic_for_touch"));
  EXPECT_FALSE(item("beforebombbomb")->selected);
  EXPECT_FALSE(visible(boosterNode(dialog, "beforebombbomb"), "node_magic_selected"));
  EXPECT_EQ(item("beforebombbomb")->count, 1);  // nothing is spent here

  // Not owned: the shop opens and nothing is selected.
  ASSERT_TRUE(press(boosterNode(dialog, "beforesame"), "button_magic_for_touch"));
  EXPECT_FALSE(item("beforesame")->selected);
  // The message carries the name of the booster the shop is to sell.
  EXPECT_EQ(g->message, "beforesame");
  auto shops = childrenOf<DialogBuyMagic>(dialog);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->getLocalZOrder(), 990);
  // The dialog listens to this shop itself, so the shop's result comes back to doDialogAction.
  EXPECT_EQ(shops[0]->listener, dialog);

  // The shop sold a pack: its result closes it and redraws the boosters.
  item("beforesame")->count = 3;
  dialog->doDialogAction(shops[0], DialogAction::booster_shop_closed);
  EXPECT_EQ(text(boosterNode(dialog, "beforesame"), "label_magic_count"), "3");
  EXPECT_TRUE(visible(boosterNode(dialog, "beforesame"), "sp_magic_count_frame"));
  // The shop takes a moment to close; until it has gone it would still be found as a child.
  advance(1.0);
  EXPECT_TRUE(childrenOf<DialogBuyMagic>(dialog).empty());
  ASSERT_TRUE(press(boosterNode(dialog, "beforesame"), "button_magic_for_touch"));
  EXPECT_TRUE(item("beforesame")->selected);
}

TEST_F(SelectMagic, APackBoughtInTheBoosterShopShowsOnTheButtonAtOnce) {
  item("beforelineline")->count = 0;
  g->player->coins = 5000;
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(boosterNode(dialog, "beforelineline"), "button_magic_for_touch"));
  auto shops = childrenOf<DialogBuyMagic>(dialog);
  ASSERT_EQ(shops.size(), 1u);
  frames(81);
  ASSERT_TRUE(press(shops[0], "button_buy"));
  // The count started at 0, so after one purchase it equals one pack.
  EXPECT_EQ(item("beforelineline")->count, item("beforelineline")->pack);
  // The shop is still open and has not reported, so the label was redrawn by the purchase itself
  // and not by the shop's result.
  EXPECT_EQ(text(boosterNode(dialog, "beforelineline"), "label_magic_count"), std::to_string(item("beforelineline")->pack));
  EXPECT_TRUE(visible(boosterNode(dialog, "beforelineline"), "sp_magic_count_frame"));
  EXPECT_FALSE(visible(boosterNode(dialog, "beforelineline"), "sp_magic_add"));
  EXPECT_FALSE(item("beforelineline")->selected);  // bought, not yet armed

  ASSERT_TRUE(press(shops[0], "button_close"));
  advance(1.0);
  EXPECT_TRUE(childrenOf<DialogBuyMagic>(dialog).empty());
}

TEST_F(SelectMagic, RoleShopOpensTheCoinShopWithoutListener) {
  DialogSelectMagic* dialog = open();
  dialog->on_buy_role();
  auto shops = childrenOf<DialogBuyCoins>(dialog);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->getLocalZOrder(), 999);
  // Unlike the booster shop, this one sends no result back to the dialog.
  EXPECT_EQ(shops[0]->listener, nullptr);
}

TEST_F(SelectMagic, BoostersNotAllowedBeforeTheLevelAreLockedAndIgnored) {
  item("beforelineline")->allowed_before_level = false;
  DialogSelectMagic* dialog = open();
  Node* node = boosterNode(dialog, "beforelineline");
  EXPECT_TRUE(visible(node, "sp_lock"));
  EXPECT_FALSE(visible(node, "button_magic_for_touch"));
  // The button is hidden, so the handler is called directly: it has to refuse a locked booster by
  // itself.
  dialog->on_magic("beforelineline");
  EXPECT_FALSE(item("beforelineline")->selected);
  EXPECT_TRUE(childrenOf<DialogBuyMagic>(dialog).empty());
  // An unknown name is passed over without selecting anything.
  dialog->on_magic("no_such_booster");
  EXPECT_FALSE(item("hammer")->selected);
}

TEST_F(SelectMagic, PlayWithLivesReportsZeroAndWithoutLivesOpensTheLifeShop) {
  g->player->lives = 0;
  // The waiting time for the next life starts now, so none has come back when play is pressed.
  g->player->life_time = now();
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(visible(dialog, "node_button_two_pos"));
  ASSERT_TRUE(press(dialog, "button_play_two"));
  EXPECT_TRUE(listener.got.empty());
  auto shops = childrenOf<DialogBuyLife>(dialog);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->getLocalZOrder(), 999);
  EXPECT_EQ(shops[0]->listener, nullptr);
  // The life shop gets the dialog as its parent and no listener, so opening it does not answer the
  // level start.
  EXPECT_EQ(shops[0]->parent, dialog);
  shops[0]->removeFromParentAndCleanup(true);

  // One life back after 900 s.
  g->player->life_time = now() - 900;
  const size_t clicks = played(kClick);
  ASSERT_TRUE(press(dialog, "button_play_two"));
  // The life is credited when play is pressed, and it is still there afterwards: the dialog only
  // checks lives and does not take one.
  EXPECT_EQ(g->player->lives, 1);
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{dialog, DialogAction::start_level}}));
  EXPECT_EQ(played(kClick), clicks + 1);
  EXPECT_TRUE(childrenOf<DialogBuyLife>(dialog).empty());
}

TEST_F(SelectMagic, UnlimitedLivesPlayAndTheOneButtonLayoutPlaysToo) {
  g->player->lives = 0;
  g->player->life_time = now();
  // Unlimited time lets play through with no lives. Level 8 is below the limit for two buttons, so
  // the other play button is the one tested.
  g->player->unlimited_end = now() + 3600;
  g->game_level = 8;
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::start_level});
}

TEST_F(SelectMagic, WithoutListenerPlayAndCloseDoNothing) {
  DialogSelectMagic* dialog = DialogSelectMagic::make(layer, 999, nullptr);
  // The press itself is accepted, but with nobody to report to the dialog neither starts nor
  // closes.
  ASSERT_TRUE(press(dialog, "button_play_two"));
  ASSERT_TRUE(press(dialog, "button_close"));
  advance(1.0);
  EXPECT_TRUE(onLayer(dialog));
}

TEST_F(SelectMagic, CloseReportsOneAndTheListenerClosesIt) {
  DialogSelectMagic* dialog = open();
  frames(81);
  ASSERT_TRUE(press(dialog, "button_close"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::cancel_start});
  EXPECT_EQ(played(kClick), 1u);
  // The dialog stops counting as open at the press, while its node stays for the closing animation
  // of about half a second.
  EXPECT_EQ(g->open_dialogs, 0);
  frames(29);
  EXPECT_TRUE(onLayer(dialog));
  frames(3);
  EXPECT_FALSE(onLayer(dialog));
}

TEST_F(SelectMagic, VideoGiftStartsTheLevelOnceWatched) {
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play_video"));
  auto plays = host::callsOf("of_vedio_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].args.at(0), "n_video_select");
  // Asking for the video is not an answer yet: the level waits until the host has replied.
  EXPECT_TRUE(listener.got.empty());
  // First the host's reply has to arrive, then frames have to run so that the dialog's poll can
  // see it.
  host::awaitIdle();
  advance(0.25);
  EXPECT_EQ(g->start_gift, "start_gift_one");
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{dialog, DialogAction::start_level}}));
}

TEST_F(SelectMagic, UnansweredVideoCountsAsWatchedOnlyAfterMoreThanThirtySeconds) {
  // The limit itself: after exactly 30 s the state is still requested, one frame more makes it
  // watched, and a refused video stays refused however long it waits.
  EXPECT_EQ([] { int32_t s = VideoState::requested; return VideoState::settle(s, 100.0, 130.0); }(), VideoState::requested);
  EXPECT_EQ([] { int32_t s = VideoState::requested; return VideoState::settle(s, 100.0, 130.0 + 1.0 / 60); }(), VideoState::watched);
  EXPECT_EQ([] { int32_t s = VideoState::not_watched; return VideoState::settle(s, 0.0, 1000.0); }(), VideoState::not_watched);

  host::setVideoAnswer("");  // the host never answers
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play_video"));
  host::awaitIdle();
  advance(29.95);  // exactly 30 s is held by the first checks; the frames' clock never lands on it
  EXPECT_LE(engine::now() - g->player->video_time, 30.0);
  EXPECT_EQ(g->player->video_state, VideoState::requested);
  EXPECT_TRUE(listener.got.empty());
  // Brings the wait to about 30.07 s, past the limit, with a few frames to spare for the poll to
  // notice.
  advance(0.12);
  EXPECT_EQ(g->player->video_state, VideoState::watched);
  EXPECT_EQ(g->start_gift, "start_gift_one");
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::start_level});
}

TEST_F(SelectMagic, VideoNotWatchedOrNotAvailableLeavesTheDialog) {
  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play_video"));
  host::awaitIdle();
  advance(1.0);
  EXPECT_EQ(g->player->video_state, VideoState::not_watched);
  EXPECT_TRUE(listener.got.empty());
  EXPECT_EQ(g->start_gift, "");

  host::setLong("of_vedio_can_play", 0);
  // Called directly with no video on offer; the count stays at the one play call from the press
  // above.
  dialog->on_play_video();
  EXPECT_EQ(host::callsOf("of_vedio_play").size(), 1u);
}

#ifdef CANDY_TEST_TAPS
TEST_F(SelectMagic, TwentiethTestTapSwitchesTheTestButtonsOnOnce) {
  // The test buttons found in the running scene: the coin bar's, hidden by it.
  const char* const tests[3] = {"button_test_dis1", "button_test_dis2", "button_test_dis3"};
  DialogSelectMagic* dialog = open();
  for (const char* name : tests) ASSERT_FALSE(visible(scene, name)) << name;
  // Nineteen taps must leave everything off, so that the next one is shown to be the switch.
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(press(dialog, "button_set_test_model"));
  EXPECT_FALSE(g->test_win_button);
  EXPECT_FALSE(visible(scene, "button_test_dis1"));
  ASSERT_TRUE(press(dialog, "button_set_test_model"));
  EXPECT_TRUE(g->test_win_button);
  for (const char* name : tests) EXPECT_TRUE(visible(scene, name)) << name;

  g->test_win_button = false;
  for (const char* name : tests) find(scene, name)->setVisible(false);
  // Goes on from tap 21 to 45. It passes 40, so a switch on every twentieth tap would show here;
  // only the count of exactly 20 may act.
  for (int i = 0; i < 25; ++i) press(dialog, "button_set_test_model");
  EXPECT_EQ(dialog->test_taps, 45);
  EXPECT_FALSE(g->test_win_button);
  for (const char* name : tests) EXPECT_FALSE(visible(scene, name)) << name;
}
#endif

TEST_F(SelectMagic, TreasureLadderButtonAndBoxByStage) {
  DialogSelectMagic* idle = open();
  EXPECT_FALSE(visible(idle, "button_treasure_map"));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(visible(idle, "sp_treasure_box" + std::to_string(i)));
  // The button is hidden without a run, so the method is called directly to see that it opens
  // nothing.
  idle->of_show_treasure();  // no run: no ladder
  EXPECT_TRUE(childrenOf<DialogTreasureShow>(idle).empty());
  idle->removeFromParentAndCleanup(true);

  g->treasure_task->of_start();
  // A streak of 4 belongs to the second box, and only that box may be visible.
  g->treasure_task->streak = 4;
  DialogSelectMagic* dialog = open();
  EXPECT_TRUE(visible(dialog, "button_treasure_map"));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(visible(dialog, "sp_treasure_box" + std::to_string(i)), i == 2) << i;
  ASSERT_TRUE(press(dialog, "button_treasure_map"));
  auto ladders = childrenOf<DialogTreasureShow>(dialog);
  ASSERT_EQ(ladders.size(), 1u);
  EXPECT_EQ(ladders[0]->getLocalZOrder(), 999);
  EXPECT_EQ(ladders[0]->listener, nullptr);
}

TEST_F(SelectMagic, TreasureRunOfferAfterATenthOfASecond) {
  g->game_level = 20;
  DialogSelectMagic* dialog = open();
  // The offer is not there at opening; it comes from a delayed step a tenth of a second later.
  EXPECT_EQ(find(dialog, "csbnode_dialog_box_treasure_start"), nullptr);
  advance(0.1);
  Node* offer = find(dialog, "csbnode_dialog_box_treasure_start");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getLocalZOrder(), 500);
  bool tracked = false;
  for (const auto& call : host::callsOf("of_satcic_quenby_track"))
    tracked = tracked || (!call.args.empty() && call.args[0].find("n_treasure_start") != std::string::npos);
  EXPECT_TRUE(tracked);

  ASSERT_TRUE(press(offer, "button_start_treasure"));
  // One press does three things: it removes the offer, starts the run and opens the ladder.
  EXPECT_EQ(find(dialog, "csbnode_dialog_box_treasure_start"), nullptr);
  EXPECT_TRUE(g->treasure_task->is_active());
  EXPECT_EQ(childrenOf<DialogTreasureShow>(dialog).size(), 1u);
}

TEST_F(SelectMagic, NoTreasureOfferBelowLevelTwentyOrOutsideTheMainGame) {
  g->game_level = 19;
  DialogSelectMagic* low = open();
  // Twice the delay of the offer, so one that was wrongly scheduled would have appeared by now.
  advance(0.2);
  EXPECT_EQ(find(low, "csbnode_dialog_box_treasure_start"), nullptr);
  low->removeFromParentAndCleanup(true);

  g->game_level = 25;
  g->model = "002";
  DialogSelectMagic* other = open();
  advance(0.2);
  EXPECT_EQ(find(other, "csbnode_dialog_box_treasure_start"), nullptr);
}

TEST_F(SelectMagic, SnowmanPanelOnlyOnAnUnwonLevelWhileTheEventRuns) {
  DialogSelectMagic* none = open();
  EXPECT_EQ(none->snowman_panel, nullptr);
  none->removeFromParentAndCleanup(true);

  g->snowman_task->of_open_new_task(30);
  g->snowman_task->progress = 6;
  // The entries count from 0, so index 11 is level 12, the level the dialog opens. A best score
  // above zero marks it as won and keeps the panel away even though the event runs.
  g->level_list->entries[11].bestScore = 1200;
  DialogSelectMagic* won = open();
  EXPECT_EQ(won->snowman_panel, nullptr);
  won->removeFromParentAndCleanup(true);

  g->level_list->entries[11].bestScore = 0;
  DialogSelectMagic* dialog = open();
  ASSERT_NE(dialog->snowman_panel, nullptr);
  Node* panel = dialog->snowman_panel->panel;
  EXPECT_EQ(panel->getParent(), dialog);
  // Progress 6 is shown as the third stage from the moment the panel opens.
  EXPECT_EQ(dialog->snowman_panel->snowman->getCurrentAnimationName(0), "status_stage3");
  EXPECT_FALSE(visible(panel, "button_box1"));

  // Play takes the panel away with its timers; the nodes stay with the dialog.
  ASSERT_TRUE(press(dialog, "button_play_two"));
  EXPECT_EQ(dialog->snowman_panel, nullptr);
  EXPECT_EQ(panel->getParent(), dialog);
  // With the panel object gone, an action left on its nodes would go on running without its owner.
  EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
}

TEST_F(SelectMagic, CloseSendsTheSnowmanPanelAway) {
  g->snowman_task->of_open_new_task(30);
  DialogSelectMagic* dialog = open();
  ASSERT_NE(dialog->snowman_panel, nullptr);
  Node* panel = dialog->snowman_panel->panel;
  ASSERT_TRUE(press(dialog, "button_close"));
  EXPECT_EQ(dialog->snowman_panel, nullptr);
  engine::Timeline* leave = timelineOn(panel);
  ASSERT_NE(leave, nullptr);
  // Closing plays the leaving part of the panel's timeline, from frame 30 on, while play above
  // leaves the nodes where they are.
  EXPECT_EQ(leave->getStartFrame(), 30);
  EXPECT_EQ(panel->getActionByTag(PanelSnowman::kTimerTag), nullptr);
}

TEST_F(SelectMagic, DialogGoneWithItsPanelLeavesNoTimerAndNoBoosterButton) {
  g->snowman_task->of_open_new_task(30);
  g->snowman_task->progress = 3;
  DialogSelectMagic* dialog = open();
  ASSERT_NE(dialog->snowman_panel, nullptr);
  dialog->snowman_panel->of_set_stage(4, true);  // a growth pending as well
  // The scene is replaced with the dialog still open.
  auto* next = engine::Scene::create();
  // The dialog goes away with its scene, without a press on play or close, so the clean-up can't
  // rely on those two paths.
  engine::Director::getInstance()->replaceScene(next);
  frames(2);
  // Long enough for a timer left behind to fire into nodes that no longer exist.
  advance(2.0);
  // The booster items belong to the player and outlive the dialog, so a button pointer kept in
  // them would lead to a destroyed node.
  for (const char* name : kBoosters) EXPECT_EQ(item(name)->button, nullptr) << name;
}

}  // namespace
