// Review cases of the play scene: input that must not reach the board once a
// dialog has stopped play.
#include "SceneWorld.h"
#include "dialog/DialogBuyMagic.h"
#include "game/PanelDown.h"
#include "manager/MagicItem.h"

namespace scenetest {
namespace {

using SceneReview = SceneWorld;

// A finger already on the board when the back key pauses the level must not
// swap candies under the pause dialog, by moving or by lifting.
TEST_F(SceneReview, AFingerDownWhenThePauseOpensMakesNoMoveUnderTheDialog) {
  for (const bool lift : {false, true}) {
    SCOPED_TRACE(lift ? "lifted" : "moved");
    LayerGame* layer = play(kMovesLevel);
    g->level_map->helpOn = false;  // the first level's tutorial would refuse the pause
    const std::vector<CellPos> move = hint();
    ASSERT_EQ(move.size(), 2u);
    const engine::Vec2 from = cellPoint(layer, move[0].row, move[0].column);
    const engine::Vec2 to = cellPoint(layer, move[1].row, move[1].column);
    const int64_t moves = g->moves_left;
    engine::test::touchDown(from);
    ASSERT_EQ(layer->swipeArmed, 1);
    engine::test::sendKey(6);
    ASSERT_EQ(layer->playing, 0);
    if (lift) {
      engine::test::touchUp(from);
    } else {
      engine::test::touchMove(to);
      engine::test::touchUp(to);
    }
    EXPECT_EQ(layer->swipeArmed, 0);
    EXPECT_EQ(layer->board->busy, 0);
    engine::test::advance(4.0);
    EXPECT_EQ(g->moves_left, moves);
  }
}

// Before play starts a tutorial's booster must not open the shop: the start
// of play would give the input back (and run the clock) under it.
TEST_F(SceneReview, ATutorialBoosterDoesNothingBeforePlayStarts) {
  LayerGame* layer = open(kTimeLevel, true);
  MagicItem* hammer = g->player->of_get_magic("hammer");
  hammer->count = 0;
  g->level_map->helpingBooster = "hammer";
  runUntil(3.2);  // the goal panel has gone, the sequence runs
  ASSERT_EQ(layer->started, 0);
  layer->panelDown->on_magic("hammer");
  EXPECT_TRUE(childrenOf<DialogBuyMagic>(layer).empty());
  EXPECT_EQ(g->level_map->helpingBooster, "hammer");
  runUntil(3.6);
  ASSERT_EQ(layer->started, 1);
  EXPECT_TRUE(childrenOf<DialogBuyMagic>(layer).empty());
  EXPECT_EQ(layer->playing, 1);

  // Once play runs, the tutorial's booster opens the shop as before.
  layer->panelDown->on_magic("hammer");
  EXPECT_EQ(childrenOf<DialogBuyMagic>(layer).size(), 1u);
  EXPECT_EQ(layer->playing, 0);
}

}  // namespace
}  // namespace scenetest
