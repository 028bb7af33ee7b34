// Rewards of a won level on the finish dialog: the star award box and its
// flying star, the rate prompt at level 30 and the prompt itself, the
// success-box gift, the treasure box reached and the little-building stage,
// with what each leaves saved.
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogPhotoPiece.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogRate.h"
#include "dialog/PanelSnowman.h"
#include "dialog_end/FinishWorld.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"

namespace endtest {
namespace {

using Rewards = FinishWorld;

class StarBox : public FinishWorld {
 protected:
  void SetUp() override {
    FinishWorld::SetUp();
    // With two tiers claimed the third is the current one. It covers wins 7 to 10, so 9 wins read
    // as 3/4 and 10 as 4/4.
    claimFirstTwoStarTiers();
  }
  // Puts the whole state of the box into one string, such as "3/4 75% closed". The percentage is
  // cut to a whole number, and -1% means that the progress bar was not found.
  std::string box() const {
    engine::Node* node = find(page(), "node_award_box");
    if (node == nullptr) return "<none>";
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(find(node, "loadingbar_progress"));
    return text(node, "label_current") + "/" + text(node, "label_needed") + " " +
           std::to_string(static_cast<int>(bar != nullptr ? bar->getPercent() : -1)) + "%" +
           (shown(node, "sp_box_normal_status") ? " closed" : "") + (shown(node, "button_open_box") ? " open" : "");
  }
  // Counts the star animations hanging under the start node. A page without that node also gives
  // 0, so a zero alone does not show that the node is there.
  static size_t starsFlying(engine::Node* page) {
    engine::Node* start = find(page, "node_pos_sp_start1");
    size_t n = 0;
    if (start != nullptr)
      for (engine::Node* child : start->getChildren())
        if (child->getName() == "ani_win_star_add") ++n;
    return n;
  }
};

TEST_F(StarBox, AFirstPassWinSendsAStarThatFillsTheTierAndOpensTheBox) {
  wins(9);
  result(true);
  open();
  // The win is already saved as the tenth, while the box still shows the old 3/4. The display
  // catches up when the star lands.
  EXPECT_EQ(box(), "3/4 75% closed");
  EXPECT_EQ(AchieveTask::of_load_key(AchieveTask::kFirstWinKey), 10);
  // The star leaves between 1.15 s and 1.25 s and lands between 2.35 s and 2.45 s. The open button
  // follows about a second after the landing.
  advance(1.15);
  EXPECT_EQ(starsFlying(page()), 0u);
  advance(0.1);
  EXPECT_EQ(starsFlying(page()), 1u);
  advance(1.1);
  EXPECT_EQ(box(), "3/4 75% closed");
  advance(0.1);  // landed 1.2 s after it left
  EXPECT_EQ(played("ttllxx_sfx/sound_awardbox_addstar.mp3"), 1u);
  EXPECT_EQ(box(), "4/4 100% closed");
  advance(1.05);
  EXPECT_EQ(box(), "4/4 100% open");

  ASSERT_TRUE(press(page(), "button_open_box"));
  // The 100 coins at the start plus 100 from the tier. They are granted on the press, before the
  // award dialog has been opened or closed.
  EXPECT_EQ(g->player->coins, 200);  // the tier's "coin_normal,100;bomb,1"
  auto awards = childrenOf<DialogAwardShow>(game);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, "coin_normal,100;bomb,1");
  EXPECT_FALSE(awards[0]->box_open);  // the box is touched first
  // The next tier, from 11 to 15, starts empty.
  EXPECT_EQ(box(), "0/5 0% closed");
  AchieveTask saved;
  // Loads the tiers into a separate object to prove that the claim was written out, and that only
  // the opened tier was marked, not the one after it.
  saved.of_load_all(12);
  EXPECT_TRUE(saved.list_star[2]->claimed);
  EXPECT_FALSE(saved.list_star[3]->claimed);
  EXPECT_EQ(savedCoins(), 200);

  // Its close only refreshes the page.
  frames(31);
  // The first close opens the award's box and the second one ends the dialog, which is why it is
  // called twice with frames in between.
  awards[0]->on_close();
  frames(40);
  awards[0]->on_close();
  frames(40);
  EXPECT_TRUE(game->got.empty());
  EXPECT_EQ(box(), "0/5 0% closed");
}

TEST_F(StarBox, ABoxFullAlreadySendsNoStarAndShowsTheOpenButtonAfterASecond) {
  wins(10);
  result(true);
  open();
  EXPECT_EQ(box(), "4/4 100% closed");  // as the page has it, for one more second
  // The win is still counted although no star is sent for it: 10 becomes 11, which belongs to the
  // next tier.
  EXPECT_EQ(AchieveTask::of_load_key(AchieveTask::kFirstWinKey), 11);
  advance(1.05);
  EXPECT_EQ(box(), "4/4 100% open");
  advance(2.0);
  EXPECT_EQ(starsFlying(page()), 0u);
}

TEST_F(StarBox, AReplayedWinCountsNothingAndSendsNoStar) {
  wins(9);
  // The third argument says whether the level was passed for the first time. With false the stored
  // count stays at 9 and the box keeps its 3/4 for good.
  result(true, 0, false);
  open();
  EXPECT_EQ(box(), "3/4 75% closed");
  advance(3.0);
  EXPECT_EQ(AchieveTask::of_load_key(AchieveTask::kFirstWinKey), 9);
  EXPECT_EQ(starsFlying(page()), 0u);
  EXPECT_EQ(box(), "3/4 75% closed");
}

TEST_F(StarBox, TheFirstTierCountsFromOneAndEveryTierClaimedHidesTheBox) {
  // Takes back the claims made in SetUp, so the first tier becomes current again. It needs 3 wins,
  // hence 0/3.
  g->achieve_task->of_load_all(12);
  for (AchieveItem* tier : g->achieve_task->list_star) tier->claimed = false;
  g->achieve_task->of_save();
  wins(0);
  result(true, 0, false);
  open();
  EXPECT_EQ(box(), "0/3 0% closed");
  // Tears the finished page down and gives the game a new upper panel, so that open() can run a
  // second time in the same test.
  game->of_teardown();
  game->panelUp = new PanelUp(game);

  g->achieve_task->of_load_all(12);
  for (AchieveItem* tier : g->achieve_task->list_star) tier->claimed = true;
  g->achieve_task->of_save();
  open();
  EXPECT_FALSE(visible(page(), "node_award_box"));
  // The last tier stays current once claimed; it is never given twice.
  const int64_t coins = g->player->coins;
  // The handler is called directly because the box is hidden and has no button to press.
  game->finish->on_open_award_box();
  EXPECT_EQ(g->player->coins, coins);
  EXPECT_TRUE(childrenOf<DialogAwardShow>(game).empty());
}

TEST_F(Rewards, RatePromptOnlyAtLevelThirtyUntilRated) {
  struct Case {
    int64_t level;
    const char* rated;
    bool prompt;
  };
  // The stored flag has to be exactly "true". Capitals or a trailing space count as not rated, so
  // the prompt still appears at level 30.
  const Case cases[] = {{30, "", true},      {30, "true", false}, {30, "TRUE", true}, {30, "true ", true},
                        {29, "", false},     {31, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " '" + c.rated + "'");
    PF::write_string(DialogRate::kRatedKey, c.rated);
    result(true, 0, false, c.level);
    open();
    // Nothing at 0.45 s and the prompt at 0.55 s, so it comes half a second after the page opens.
    advance(0.45);
    EXPECT_TRUE(childrenOf<DialogRate>(game).empty());
    advance(0.1);
    auto rates = childrenOf<DialogRate>(game);
    ASSERT_EQ(rates.size(), c.prompt ? 1u : 0u);
    if (c.prompt) {
      EXPECT_EQ(rates[0]->getLocalZOrder(), 999);
      EXPECT_EQ(rates[0]->listener, nullptr);
    }
    game->of_teardown();
    game->panelUp = new PanelUp(game);
  }
  // A lost level 30 never asks.
  PF::write_string(DialogRate::kRatedKey, "");
  result(false, 0, false, 30);
  open();
  advance(1.0);
  EXPECT_TRUE(childrenOf<DialogRate>(game).empty());
}

TEST_F(Rewards, RatePromptAnswersGoToTheHostAndAreRemembered) {
  for (const char* answer : {"button_rate_good", "button_rate_bad"}) {
    SCOPED_TRACE(answer);
    // Clears the recorded host calls, so that each answer can be checked for exactly one of_rate
    // call. Good and bad answers are treated alike: both reach the host and both set the flag.
    host::reset();
    PF::write_string(DialogRate::kRatedKey, "");
    DialogRate* rate = DialogRate::make(layer, 999, nullptr);
    ASSERT_NE(rate, nullptr);
    frames(61);
    ASSERT_TRUE(press(rate, answer));
    EXPECT_EQ(host::callsOf("of_rate").size(), 1u);
    EXPECT_EQ(setting(DialogRate::kRatedKey), "true");
    EXPECT_TRUE(DialogRate::is_rated());
    // Without a listener it closes itself: frames 100 to the end.
    frames(32);
    EXPECT_FALSE(isChild(layer, rate));
  }

  host::reset();
  PF::write_string(DialogRate::kRatedKey, "");
  Recorder listener;
  DialogRate* rate = DialogRate::make(layer, 999, &listener);
  frames(61);
  ASSERT_TRUE(press(rate, "button_close"));
  // Closing without an answer is reported to the listener instead, and the flag stays empty, so
  // the player can be asked again.
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{rate, DialogAction::rate_closed}}));
  EXPECT_TRUE(host::callsOf("of_rate").empty());
  EXPECT_EQ(setting(DialogRate::kRatedKey), "");
}

TEST_F(Rewards, SuccessBoxGiftOfTheLevelComesFirstAndTheWinPageIsBuiltOnce) {
  result(true, 20, true, 5);  // the sample's first success box is at level 5
  open();
  engine::Node* gift = find(game, DialogFinish::kSuccBoxGiftName);
  ASSERT_NE(gift, nullptr);
  // The gift holds the page back. The level's own 20 coins are paid when the page is built, so
  // they must not be in the total yet.
  EXPECT_EQ(page(), nullptr);
  // 100 + 50. The box is also saved as claimed before the player presses anything, so leaving at
  // this point neither loses nor repeats the gift.
  EXPECT_EQ(g->player->coins, 150);  // "coin_little,50;hammer,1" granted at once; the level's 20 wait
  AchieveTask saved;
  saved.of_load_all(5);
  EXPECT_TRUE(saved.list_succ_box[0]->claimed);
  frames(106);
  ASSERT_TRUE(press(gift, "button_clame"));
  EXPECT_FALSE(visible(gift, "panel_pub"));
  // The button is already hidden, so the handler is called directly. A second award dialog would
  // show up in the count below.
  game->finish->on_succ_box_gift_claim();  // a second claim does nothing
  auto awards = childrenOf<DialogAwardShow>(game);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, "coin_little,50;hammer,1");
  EXPECT_EQ(g->player->coins, 150);  // shown, not granted again
  frames(31);
  awards[0]->on_close();
  frames(2);
  EXPECT_EQ(find(game, DialogFinish::kSuccBoxGiftName), nullptr);
  ASSERT_NE(page(), nullptr);
  // 150 + 20: the page was built once, after the award dialog closed, and paid the level's coins
  // once.
  EXPECT_EQ(g->player->coins, 170);
  EXPECT_EQ(savedCoins(), 170);
  EXPECT_EQ(award(), "20");
}

TEST_F(Rewards, TreasureBoxReachedIsShownBeforeTheWinPage) {
  g->treasure_task->of_start();
  g->treasure_task->streak = 2;  // stage 1
  // Level 12 follows directly on 11, and this pass lifts the streak from 2 to 3, which reaches the
  // second box.
  g->treasure_task->lastPassedLevel = 11;
  result(true, 10, true, 12);
  open();
  engine::Node* box = find(game, DialogFinish::kTreasureGetName);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(g->treasure_task->streak, 3);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(visible(box, "node_box" + std::to_string(i)), i == 2) << i;
  EXPECT_EQ(page(), nullptr);
  EXPECT_EQ(g->player->coins, 100);
  frames(101);
  ASSERT_TRUE(press(box, "button_close_treasure"));
  EXPECT_EQ(find(game, DialogFinish::kTreasureGetName), nullptr);
  ASSERT_NE(page(), nullptr);
  // 100 + 10, paid when closing the box brings up the page. Calling the close handler again must
  // not build the page or pay a second time.
  EXPECT_EQ(g->player->coins, 110);
  game->finish->on_treasure_get_close();  // nothing left to close
  EXPECT_EQ(g->player->coins, 110);
}

TEST_F(Rewards, AReplayedWinCountsNoTreasurePass) {
  g->treasure_task->of_start();
  g->treasure_task->streak = 2;
  g->treasure_task->lastPassedLevel = 11;
  result(true, 10, false, 12);
  open();
  EXPECT_EQ(find(game, DialogFinish::kTreasureGetName), nullptr);
  EXPECT_NE(page(), nullptr);
  // The setup is the same as for the reached box, with a replay as the one difference. The streak
  // stays at 2 and the page opens straight away.
  EXPECT_EQ(g->treasure_task->streak, 2);
}

TEST_F(Rewards, LittleBuildingStageGrantsItsAwardAndShowsItAfterTheSlideOut) {
  g->snowman_task->of_open_new_task(12);
  // The win moves the progress from 1 to 2, a step that carries an award.
  g->snowman_task->progress = 1;
  result(true, 0, true, 12);
  DialogFinish* dialog = open();
  EXPECT_EQ(g->snowman_task->progress, 2);
  EXPECT_EQ(dialog->buildingAward, "life_unlimited,1");
  EXPECT_TRUE(g->player->is_life_unlimited());  // granted at once
  ASSERT_NE(dialog->snowmanPanel, nullptr);
  engine::Node* pulse = find(dialog->snowmanPanel->panel, "button_box0");
  ASSERT_NE(pulse, nullptr);
  // The reached box swells to about 1.6 at 0.2 s and is back near 1.3 at 0.4 s. Its neighbour runs
  // no action, so the pulse marks the reached box and not the whole row.
  advance(0.2);
  EXPECT_NEAR(pulse->getScale(), 1.6f, 0.05f);
  advance(0.2);
  EXPECT_NEAR(pulse->getScale(), 1.3f, 0.05f);
  EXPECT_EQ(find(dialog->snowmanPanel->panel, "button_box1")->getNumberOfRunningActions(), 0u);
  frames(171);

  ASSERT_TRUE(press(page(), "button_next"));
  // The award waits for the page to slide out: nothing at 0.45 s, and at 0.55 s the page is hidden
  // and the dialog is there.
  advance(0.45);
  EXPECT_TRUE(childrenOf<DialogAwardShow>(game).empty());
  advance(0.1);
  EXPECT_FALSE(page()->isVisible());
  auto awards = childrenOf<DialogAwardShow>(game);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, "life_unlimited,1");
  EXPECT_FALSE(awards[0]->box_open);
  advance(0.65);
  EXPECT_FALSE(visible(dialog->snowmanPanel->panel, "button_box0"));
  // The end of the dialog is held back until the award has been opened and closed, or the play
  // scene would move on underneath it.
  EXPECT_TRUE(game->got.empty());
  awards[0]->on_close();  // opens the box
  frames(60);
  awards[0]->on_close();
  frames(2);
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});
}

TEST_F(Rewards, LittleBuildingProgressWithoutABoxShowsNoAward) {
  g->snowman_task->of_open_new_task(12);
  // The step from 4 to 5 has no box, so buildingAward stays empty and Next leads straight to
  // finish_done.
  g->snowman_task->progress = 4;
  result(true, 0, true, 12);
  DialogFinish* dialog = open();
  EXPECT_EQ(g->snowman_task->progress, 5);
  EXPECT_EQ(dialog->buildingAward, "");
  ASSERT_NE(dialog->snowmanPanel, nullptr);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(find(dialog->snowmanPanel->panel, "button_box" + std::to_string(i))->getNumberOfRunningActions(), 0u);
  frames(171);
  ASSERT_TRUE(press(page(), "button_next"));
  advance(0.6);
  EXPECT_TRUE(childrenOf<DialogAwardShow>(game).empty());
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});

  // A replayed win moves the building on by nothing.
  game->of_teardown();
  game->panelUp = new PanelUp(game);
  result(true, 0, false, 12);
  EXPECT_EQ(open()->snowmanPanel, nullptr);
  EXPECT_EQ(g->snowman_task->progress, 5);
}

}  // namespace
}  // namespace endtest

namespace endtest {
namespace {

TEST_F(Rewards, AFirstPassWinHandsOutAPhotoPieceASecondLater) {
  g->photo_task->of_load();
  result(true, 0, true, 12);
  open();
  // The notice is missing at 0.95 s and present at 1.05 s.
  advance(0.95);
  EXPECT_TRUE(childrenOf<DialogPhotoPiece>(game).empty());
  advance(0.1);
  auto notices = childrenOf<DialogPhotoPiece>(game);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->getLocalZOrder(), 998);
  EXPECT_EQ(notices[0]->listener, nullptr);
  // Next puts the notice out of sight.
  frames(120);
  ASSERT_TRUE(press(page(), "button_next"));
  EXPECT_FALSE(shown(game, DialogPhotoPiece::kNoticeName));

  game->of_teardown();
  game->panelUp = new PanelUp(game);
  // The same level as a replay hands out nothing, even when given half a second more than the
  // first pass needed.
  result(true, 0, false, 12);
  open();
  advance(1.5);
  EXPECT_TRUE(childrenOf<DialogPhotoPiece>(game).empty());
}

TEST_F(Rewards, CompetitionPointsOfTheLevelShowTheRankingBeforeTheEnd) {
  g->rank_task->of_start(12);
  g->rank_task->state = 1;
  // Points are waiting when the level ends, and that puts the ranking between Next and the end.
  g->rank_task->pendingPoints = 3;
  result(true, 0, true, 12);
  open();
  frames(171);
  ASSERT_TRUE(press(page(), "button_next"));
  advance(0.55);
  auto ranks = childrenOf<DialogRankResult>(game);
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0]->getLocalZOrder(), 999);
  // The game itself listens to the ranking, so closing it is what sends finish_done. Until then
  // the list of actions must stay empty.
  EXPECT_EQ(ranks[0]->listener, static_cast<DialogListener*>(game));
  EXPECT_TRUE(game->got.empty());
  ranks[0]->on_close();
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});
}

}  // namespace
}  // namespace endtest
