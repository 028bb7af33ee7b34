// Money and progress on the level-end screens: a paid continue is never given
// up behind the player, the star box gives only a reached tier, coins that
// land after the win page paid are paid too, and the competition points of
// a won level count whichever way the player leaves.
#include "base/PF.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogPause/DialogPause.h"
#include "dialog_end/FinishWorld.h"
#include "game/FailReason.h"
#include "game/PanelDown.h"
#include "game/PanelUp.h"
#include "game_scene/SceneWorld.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/RankTask.h"

namespace endtest {
namespace {

// ---- the continue offer on the real play scene ----------------------------

class PaidContinue : public scenetest::SceneWorld {
 protected:
  DialogContinue* fail(LayerGame* layer) {
    layer->playing = 0;
    layer->board->busy = 1;
    layer->board->mayFail = 0;
    g->moves_left = 0;
    layer->board->of_open_continue_dialog(FAIL_MOVES_OUT);
    auto dialogs = childrenOf<DialogContinue>(layer);
    EXPECT_EQ(dialogs.size(), 1u);
    engine::test::frames(81);
    return dialogs.empty() ? nullptr : dialogs[0];
  }
  static bool press(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Widget*>(find(root, name));
    if (button == nullptr || !button->isVisibleInTree() || !button->isEnabled()) return false;
    return engine::test::tapNode(button);
  }
};

TEST_F(PaidContinue, UnderTheLeavingConfirmationTheBuyButtonsTakeNothing) {
  treasureStage(3);
  LayerGame* layer = play(scenetest::kMovesLevel);
  g->player->coins = 5000;
  const int64_t lives = g->player->lives;
  DialogContinue* dialog = fail(layer);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(press(dialog, "button_close"));
  auto asks = childrenOf<DialogConfirmExitTreasure>(dialog);
  ASSERT_EQ(asks.size(), 1u);
  engine::test::frames(31);
  // The buy buttons lie under the confirmation; a second finger's press
  // reaches the handlers all the same, and they refuse.
  dialog->on_continue_coin();
  dialog->on_jump();
  EXPECT_EQ(g->player->coins, 5000);
  EXPECT_FALSE(dialog->busy);
  // Saying no leaves the offer as it was, with its buttons live again.
  ASSERT_TRUE(press(asks[0], "button_no"));
  engine::test::advance(1.0);
  ASSERT_TRUE(press(dialog, "button_goon_coin"));
  EXPECT_EQ(g->player->coins, 5000 - 600);
  engine::test::advance(0.55);
  EXPECT_EQ(g->moves_left, 5);
  EXPECT_EQ(layer->playing, 1);
  EXPECT_EQ(layer->finish, nullptr);
  EXPECT_EQ(g->player->lives, lives);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(PaidContinue, GiveUpIsRefusedWhileAPaidContinueIsOnItsWay) {
  treasureStage(3);
  LayerGame* layer = play(scenetest::kMovesLevel);
  g->player->coins = 5000;
  const int64_t lives = g->player->lives;
  const int32_t streak = g->treasure_task->streak;
  DialogContinue* dialog = fail(layer);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(press(dialog, "button_goon_coin"));
  // Within the half second: the close, a late "yes" of a confirmation.
  dialog->on_exit();
  EXPECT_TRUE(childrenOf<DialogConfirmExitTreasure>(dialog).empty());
  dialog->doDialogAction(nullptr, DialogAction::confirm_yes);
  engine::test::advance(0.55);
  EXPECT_EQ(g->player->coins, 5000 - 600);
  EXPECT_EQ(g->moves_left, 5);
  EXPECT_EQ(layer->playing, 1);
  engine::test::advance(1.0);
  EXPECT_EQ(layer->finish, nullptr);
  EXPECT_EQ(g->player->lives, lives);
  EXPECT_EQ(g->treasure_task->streak, streak);
  EXPECT_EQ(g->open_dialogs, 0);
}

// Leaving through the pause with both leaving buttons pressed in one frame,
// or one pressed twice: one life.
TEST_F(PaidContinue, LeavingThroughThePauseCostsOneLifeHoweverOftenPressed) {
  const std::vector<std::vector<const char*>> ways = {
      {"button_home", "button_home"}, {"button_retry", "button_retry"}, {"button_home", "button_retry"}};
  for (const auto& presses : ways) {
    SCOPED_TRACE(std::string(presses[0]) + " then " + presses[1]);
    LayerGame* layer = keep(play(scenetest::kMovesLevel));
    g->player->lives = 5;
    g->level_map->helpOn = false;
    layer->do_pause();
    auto pauses = childrenOf<DialogPause>(layer);
    ASSERT_EQ(pauses.size(), 1u);
    engine::test::frames(81);
    ASSERT_TRUE(press(pauses[0], presses[0]));
    engine::Node* ask = find(pauses[0], "dialog_pause_ask_exit");
    ASSERT_NE(ask, nullptr);
    engine::test::frames(81);
    for (const char* name : presses) {
      if (auto* button = dynamic_cast<engine::ui::Widget*>(find(ask, name))) engine::test::tapNode(button);
    }
    // A result arriving late at the leaving scene is not acted on either.
    layer->doDialogAction(nullptr, DialogAction::quit_level);
    EXPECT_EQ(g->player->lives, 4);
    engine::test::advance(1.2);
    EXPECT_EQ(g->player->lives, 4);
  }
}

// ---- the win page --------------------------------------------------------------

class WinMoney : public FinishWorld {
 protected:
  void SetUp() override {
    FinishWorld::SetUp();
    claimFirstTwoStarTiers();
  }
  bool openShown() const {
    engine::Node* box = find(page(), "node_award_box");
    return box != nullptr && shown(box, "button_open_box");
  }
};

// A first win that fills the tier (7 to 10), with the coin shop opened and
// closed inside the box's one-second reveal.
TEST_F(WinMoney, TheStarBoxGivesOnlyAReachedTierOnce) {
  wins(9);
  result(true);
  open();
  advance(2.45);  // the star has landed: the reveal is on its way
  EXPECT_FALSE(openShown());
  ASSERT_TRUE(press(page(), "button_add_coin_pub"));
  auto shops = childrenOf<DialogBuyCoins>(game);
  ASSERT_EQ(shops.size(), 1u);
  // Closed late in the reveal: its refresh would reveal the box again after
  // the tier has been claimed.
  advance(0.85);
  ASSERT_TRUE(press(shops[0], "button_close"));
  const double closedAt = engine::now();
  while (!childrenOf<DialogBuyCoins>(game).empty() && engine::now() < closedAt + 2) frames(1);
  ASSERT_LT(engine::now(), closedAt + 0.9);  // still inside the second reveal's second
  ASSERT_TRUE(openShown());
  ASSERT_TRUE(press(page(), "button_open_box"));
  const int64_t coins = g->player->coins;
  auto awards = childrenOf<DialogAwardShow>(game);
  ASSERT_EQ(awards.size(), 1u);
  // Past the second reveal's second: the next tier shows no open button.
  advance(0.7);
  EXPECT_FALSE(openShown());
  press(awards[0], "button_close");
  advance(0.5);
  press(awards[0], "button_close");
  advance(2.0);
  // The next tier (11 to 15) is empty: no button, and a stale press gives nothing.
  EXPECT_FALSE(openShown());
  game->finish->on_open_award_box();
  EXPECT_EQ(g->player->coins, coins);
  AchieveTask saved;
  saved.of_load_all(12);
  EXPECT_TRUE(saved.list_star[2]->claimed);
  EXPECT_FALSE(saved.list_star[3]->claimed);
}

TEST_F(WinMoney, CoinsThatLandAfterThePagePaidArePaidOnce) {
  result(true, 20);
  open();
  EXPECT_EQ(g->player->coins, 120);
  frames(171);
  // Two coins of the board's last specials land on the top panel.
  game->panelUp->coinAward += 2;
  ASSERT_TRUE(press(page(), "button_next"));
  EXPECT_EQ(g->player->coins, 122);
  advance(3.0);
  EXPECT_EQ(text(page(), "label_coin_count_pub"), "122");
  // One more lands on the way out.
  game->panelUp->coinAward += 1;
  game->of_teardown();
  EXPECT_EQ(g->player->coins, 123);
  game->panelUp = new PanelUp(game);
}

TEST_F(WinMoney, TheCompetitionPointsOfAWinCountWhenThePageIsClosed) {
  g->rank_task->of_start(12);
  g->rank_task->state = 1;
  g->rank_task->pendingPoints = 3;
  const int32_t score = g->rank_task->myScore;
  result(true);
  open();
  frames(171);
  ASSERT_TRUE(press(page(), "button_close"));
  EXPECT_EQ(g->rank_task->myScore, score + 3);
  EXPECT_EQ(g->rank_task->pendingPoints, 0);
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::leave_to_map});
  // A second close adds nothing.
  game->finish->on_menu();
  EXPECT_EQ(g->rank_task->myScore, score + 3);
}

// The win page's buttons that pay, pressed twice in one frame.
TEST_F(WinMoney, TheWinPagesButtonsPayOncePressedTwice) {
  struct Case {
    const char* button;
    bool video;        // a rewarded video can play (the double)
    int64_t firstWins;  // first-pass wins before this one
    int64_t coins;     // the player's coins 6 s after the presses
  };
  const Case cases[] = {
      {"button_next", false, 0, 100 + 20},
      {"button_double", true, 0, 100 + 20 + 20},
      {"button_open_box", false, 10, 100 + 20 + 100},  // the full tier's coin_normal,100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    game->of_teardown();
    game->got.clear();
    game->panelUp = new PanelUp(game);
    g->player->coins = 100;
    claimFirstTwoStarTiers();
    wins(c.firstWins);
    host::setLong("of_vedio_can_play", c.video ? 1 : 0);
    // Below level 5 no video gift box comes before the page.
    result(true, 20, true, c.video ? 3 : 12);
    open();
    frames(171);
    ASSERT_TRUE(press(page(), c.button));
    press(page(), c.button);
    host::awaitIdle();
    advance(6.0);
    EXPECT_EQ(g->player->coins, c.coins);
    size_t finished = 0;
    for (DialogAction a : game->got) finished += a == DialogAction::finish_done ? 1 : 0;
    EXPECT_LE(finished, 1u);
  }
}

}  // namespace
}  // namespace endtest
