// The level-end dialogs on the real play scene: a coin continue on a move
// level and on a time level gives the limit and the input back, and which
// ways out of a level cost a life (the pause dialog's) and which do not
// (the finish dialog's).
#include "base/PF.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogPause/DialogPause.h"
#include "game/FailReason.h"
#include "game/PanelDown.h"
#include "game/PanelUp.h"
#include "game_scene/SceneWorld.h"

namespace endtest {
namespace {

// Plays a real level, puts up a level-end dialog and reads the effect on the scene, the player and
// the saved data.
class EndOnScene : public scenetest::SceneWorld {
 protected:
  // The board's failure step: input off, then the continue offer.
  DialogContinue* fail(LayerGame* layer, FailReason reason) {
    // These three values are what a continue has to turn round: the tests expect playing 1, busy 0
    // and mayFail 1 afterwards.
    layer->playing = 0;
    layer->board->busy = 1;
    layer->board->mayFail = 0;
    layer->board->of_open_continue_dialog(reason);
    auto dialogs = childrenOf<DialogContinue>(layer);
    // An ASSERT cannot be used in a function that returns a value, so a missing dialog is reported
    // here and returned as null for the caller to assert on.
    EXPECT_EQ(dialogs.size(), 1u);
    engine::test::frames(81);
    return dialogs.empty() ? nullptr : dialogs[0];
  }
  // A missing label gives a text that no expectation matches, so the test fails with a message and
  // does not crash.
  static std::string text(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(find(root, name));
    return label != nullptr ? label->getString() : "<none>";
  }
  // A hidden or disabled button gives false and no tap is sent, so a test cannot pass through a
  // button the player could not reach.
  static bool press(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Widget*>(find(root, name));
    if (button == nullptr || !button->isVisibleInTree() || !button->isEnabled()) return false;
    return engine::test::tapNode(button);
  }
};

TEST_F(EndOnScene, CoinContinueOnAMoveLevelGivesFiveMovesAndTheInputBack) {
  LayerGame* layer = play(scenetest::kMovesLevel);
  g->player->coins = 1000;
  g->moves_left = 0;
  DialogContinue* dialog = fail(layer, FAIL_MOVES_OUT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(text(dialog, "label_continue_price"), "600");
  EXPECT_TRUE(shown(dialog, "sp_title_outmove"));
  ASSERT_TRUE(press(dialog, "button_goon_coin"));
  // The press alone does not give the input back; that comes within the 0.52 seconds that follow.
  EXPECT_EQ(layer->playing, 0);
  engine::test::advance(0.52);
  EXPECT_EQ(g->moves_left, 5);
  EXPECT_EQ(layer->playing, 1);
  EXPECT_EQ(layer->board->busy, 0);
  EXPECT_EQ(layer->board->mayFail, 1);
  // 1000 coins less the price of 600.
  EXPECT_EQ(g->player->coins, 400);
  EXPECT_EQ(PF::read_string(DialogContinue::kContinuedKey), "true");
  // The continue has already taken effect; these frames let the dialog finish closing, so that
  // fail() finds exactly one dialog the next time.
  engine::test::frames(32);
  EXPECT_TRUE(childrenOf<DialogContinue>(layer).empty());

  // The second failure of the level costs more and brings the bomb.
  g->moves_left = 0;
  DialogContinue* again = fail(layer, FAIL_MOVES_OUT);
  ASSERT_NE(again, nullptr);
  // Twice the first price. The 400 coins left would not cover it, but the offer is still shown and
  // nothing is bought here.
  EXPECT_EQ(text(again, "label_continue_price"), "1200");
  EXPECT_TRUE(shown(again, "goon_bomb_gift"));
}

TEST_F(EndOnScene, CoinContinueOnATimeLevelGivesTwentyOneSecondsAndTheInputBack) {
  LayerGame* layer = play(scenetest::kTimeLevel);
  // The level has to be long enough for the 21 seconds checked below.
  ASSERT_GE(g->time_total, 21);
  // Exactly the price, so the purchase must also work when it leaves 0 coins.
  g->player->coins = 600;
  g->time_left = 0;
  // Set by hand as if the end of the time had been dealt with; the continue has to clear it again.
  layer->board->timeOverHandled = 1;
  DialogContinue* dialog = fail(layer, FAIL_TIME_OUT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(shown(dialog, "sp_title_outtime"));
  EXPECT_TRUE(shown(dialog, "sp_coin_20s"));
  ASSERT_TRUE(press(dialog, "button_goon_coin"));
  engine::test::advance(0.52);
  EXPECT_EQ(g->time_left, 21);
  EXPECT_EQ(layer->playing, 1);
  EXPECT_EQ(layer->board->timeOverHandled, 0);
  EXPECT_EQ(g->player->coins, 0);
  EXPECT_EQ(PF::read_string(DialogContinue::kContinuedKey), "true");
  // A second PlayerData loaded from storage shows that the new balance was saved and not just
  // changed in memory.
  PlayerData saved;
  saved.of_load();
  EXPECT_EQ(saved.coins, 0);
}

TEST_F(EndOnScene, LeavingThroughThePauseDialogCostsALife) {
  for (const char* way : {"button_home", "button_retry"}) {
    SCOPED_TRACE(way);
    LayerGame* layer = keep(play(scenetest::kMovesLevel));
    // Set again in each round, so both ways are measured from 5 lives down to 4.
    g->player->lives = 5;
    g->level_map->helpOn = false;  // the first level's lesson would hold the pause back
    layer->do_pause();
    auto pauses = childrenOf<DialogPause>(layer);
    ASSERT_EQ(pauses.size(), 1u);
    engine::test::frames(81);
    ASSERT_TRUE(press(pauses[0], way));
    engine::Node* ask = find(pauses[0], "dialog_pause_ask_exit");
    ASSERT_NE(ask, nullptr);
    engine::test::frames(81);
    ASSERT_TRUE(press(ask, way));
    // Read before any more frames run: the life is taken and saved with the press itself, not when
    // the scene goes away.
    EXPECT_EQ(g->player->lives, 4);
    PlayerData saved;
    saved.of_load();
    EXPECT_EQ(saved.lives, 4);
    engine::test::advance(1.2);
  }
}

TEST_F(EndOnScene, ResumingThePauseCostsNothing) {
  LayerGame* layer = play(scenetest::kMovesLevel);
  g->player->lives = 5;
  g->level_map->helpOn = false;
  layer->do_pause();
  auto pauses = childrenOf<DialogPause>(layer);
  ASSERT_EQ(pauses.size(), 1u);
  engine::test::frames(81);
  ASSERT_TRUE(press(pauses[0], "button_close"));
  // Play is back on right after the press, without waiting for the closing frames of the dialog.
  EXPECT_EQ(layer->playing, 1);
  EXPECT_EQ(g->player->lives, 5);
}

TEST_F(EndOnScene, LeavingThroughTheFinishDialogCostsNoLife) {
  for (const char* way : {"button_retry", "button_close"}) {
    SCOPED_TRACE(way);
    LayerGame* layer = keep(play(scenetest::kMovesLevel));
    const bool retry = way == std::string("button_retry");
    // The goals are filled just for the button_close round, so the finish dialog is met once with
    // them filled and once without.
    if (!retry) fillGoals();
    g->player->lives = 3;
    layer->finish = new DialogFinish(layer);
    ASSERT_NE(layer->finish->page, nullptr);
    // The page takes the place of the board and both panels.
    EXPECT_FALSE(layer->board->panelNode->isVisible());
    EXPECT_FALSE(layer->panelUp->root->isVisible());
    EXPECT_FALSE(layer->panelDown->root->isVisible());
    engine::test::frames(171);
    ASSERT_TRUE(press(layer->finish->page, way));
    // The wait comes before the lives are read, so a life taken later on the way out would be
    // noticed as well.
    engine::test::advance(1.2);
    EXPECT_EQ(g->player->lives, 3);
  }
}

}  // namespace
}  // namespace endtest
