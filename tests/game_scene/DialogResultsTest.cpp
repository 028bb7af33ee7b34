// The answers of the dialogs opened during play, each on a running scene.
#include "SceneWorld.h"
#include "board/BombState.h"
#include "board/LevelList.h"
#include "board/ToolCode.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogSelectMagic.h"
#include "manager/RankTask.h"

namespace scenetest {
namespace {

using DialogResults = SceneWorld;

TEST_F(DialogResults, ASenderIsClosedFirstAndAnUnknownCodeDoesNothingMore) {
  LayerGame* layer = play(kMovesLevel);
  // Every pass needs a new dialog, since the call closes the one it is given.
  for (int code : {2, 3, 4, 17, 19, 24, 25, 26, 27, 99}) {
    ProbeDialog* dialog = ProbeDialog::make(layer);
    ASSERT_NE(dialog, nullptr);
    // Read after the dialog has opened, so one less means that exactly this dialog was closed.
    const int open = g->open_dialogs;
    layer->doDialogAction(dialog, static_cast<DialogAction>(code));
    EXPECT_EQ(g->open_dialogs, open - 1) << code;
    EXPECT_EQ(layer->playing, 1) << code;
    EXPECT_EQ(running(), layer) << code;
  }
  // Two seconds give a delayed scene change time to show itself and the closed dialogs time to
  // leave the layer.
  engine::test::advance(2.0);
  EXPECT_EQ(running(), layer);
  EXPECT_TRUE(childrenOf<ProbeDialog>(layer).empty());
}

TEST_F(DialogResults, ResumeTurnsInputOnAndShowsTheBoard) {
  LayerGame* layer = play(kMovesLevel);
  // Input and board are both switched off first, so that each check below sees a real change. The
  // null sender means that there is no dialog to close.
  layer->playing = 0;
  layer->board->panelNode->setVisible(false);
  layer->doDialogAction(nullptr, DialogAction::resume_play);
  EXPECT_EQ(layer->playing, 1);
  EXPECT_TRUE(layer->board->panelNode->isVisible());
}

TEST_F(DialogResults, BoosterShopClosedTurnsInputOnAndBoughtLeavesItAsItIs) {
  LayerGame* layer = play(kMovesLevel);
  layer->playing = 0;
  // The purchase comes first because closing the shop turns input on, after which an unchanged
  // value could no longer be told apart.
  layer->doDialogAction(nullptr, DialogAction::booster_bought);
  EXPECT_EQ(layer->playing, 0);
  layer->doDialogAction(nullptr, DialogAction::booster_shop_closed);
  EXPECT_EQ(layer->playing, 1);
}

TEST_F(DialogResults, GiveUpEndsTheLevelLostATenthOfASecondLaterAndEndsTheTreasureRun) {
  // Set up before play() so that there is a run to lose; its streak must drop to 0 at once, while
  // the end of the level still waits.
  treasureStage(3);
  LayerGame* layer = play(kMovesLevel);
  layer->doDialogAction(nullptr, DialogAction::give_up);
  EXPECT_EQ(g->treasure_task->streak, 0);
  EXPECT_EQ(layer->board->finishDone, 0);
  // Seven frames are just past the 0.1 s delay. The check before them proves that the level does
  // not end within the call itself.
  engine::test::frames(7);  // 0.117 s
  EXPECT_EQ(layer->board->finishDone, 1);
  EXPECT_NE(layer->finish, nullptr);
  EXPECT_FALSE(g->level_target->is_passed());
}

TEST_F(DialogResults, SkipFillsEveryGoalAndEndsTheLevelWon) {
  LayerGame* layer = play(kMovesLevel);
  layer->doDialogAction(nullptr, DialogAction::skip_level);
  EXPECT_TRUE(g->level_target->is_passed());
  // Unlike giving up, skipping ends the level within the call, with no frame in between. Only the
  // finish dialog may take up to the 4 s allowed below.
  EXPECT_EQ(layer->board->finishDone, 1);
  engine::test::advance(4.0);
  EXPECT_NE(layer->finish, nullptr);
}

// moves total, moves left, time total, time left -> moves left, time left after the continue
struct ContinueCase {
  // A total of at least 1 tells which kind of level the case is; the other pair stays 0 and must
  // come out unchanged.
  int64_t movesTotal, movesLeft, timeTotal, timeLeft;
  int64_t movesAfter, timeAfter;
};

class Continue : public SceneWorld, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continue, GivesMovesOrTimeWithoutLoweringOrPassingTheLimit) {
  const ContinueCase tc = GetParam();
  LayerGame* layer = play(tc.movesTotal >= 1 ? kMovesLevel : kTimeLevel);
  // The case's numbers replace those of the level file, so they have to be written after play()
  // has started the level.
  g->moves_total = tc.movesTotal;
  g->moves_left = tc.movesLeft;
  g->time_total = tc.timeTotal;
  g->time_left = tc.timeLeft;
  // These four lines put the board into the state of a failed level: input off, board busy,
  // time-out handled and failing blocked. The continue has to undo each of them.
  layer->playing = 0;
  layer->board->busy = 1;
  layer->board->timeOverHandled = 1;
  layer->board->mayFail = 0;
  g->message = "";
  layer->doDialogAction(nullptr, DialogAction::continue_play);
  EXPECT_EQ(g->moves_left, tc.movesAfter);
  EXPECT_EQ(g->time_left, tc.timeAfter);
  EXPECT_EQ(layer->playing, 1);
  EXPECT_EQ(layer->board->busy, 0);
  // A later failure is reported again.
  EXPECT_EQ(layer->board->mayFail, 1);
  // The time-out mark matters only with a time limit, so the moves cases do not check it.
  if (tc.timeTotal >= 1) {
    EXPECT_EQ(layer->board->timeOverHandled, 0);
  }
  // The joining movie plays on the label of what was given.
  engine::Node* label = find(layer, tc.movesTotal >= 1 ? "label_moves" : "label_time");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->getChildByName("ani_hecheng"), nullptr);
}

// Moves are raised to 5, so 0 and 3 become 5 and 6 stays. Time is raised to 21 and then held to
// the total: 0 of 60 gives 21, 0 of 15 gives 15, 30 of 25 is cut to 25 and 40 of 90 stays.
INSTANTIATE_TEST_SUITE_P(Limits, Continue,
                         ::testing::Values(ContinueCase{20, 0, 0, 0, 5, 0}, ContinueCase{20, 3, 0, 0, 5, 0},
                                           ContinueCase{20, 6, 0, 0, 6, 0}, ContinueCase{0, 0, 60, 0, 0, 21},
                                           ContinueCase{0, 0, 15, 0, 0, 15}, ContinueCase{0, 0, 25, 30, 0, 25},
                                           ContinueCase{0, 0, 90, 40, 0, 40}));

TEST_F(DialogResults, ContinueWithTheBombGiftPlacesOneArmedBomb) {
  LayerGame* layer = play(kMovesLevel);
  auto bombs = [] {
    int n = 0;
    const LevelMap& map = *g->level_map;
    for (int r = 0; r < map.rows; ++r)
      for (int c = 0; c < map.columns; ++c)
        if (map.cells[r][c]->tool == TOOL_BOMB && map.cells[r][c]->bomb_state == BOMB_STATE_ARMED) ++n;
    return n;
  };
  // Compared as a difference, so bombs that the level itself brings do not disturb the test.
  const int before = bombs();
  g->moves_left = 0;
  // The gift is named through the shared message, which has to be set before the continue reads
  // it.
  g->message = "goon_bomb";
  layer->doDialogAction(nullptr, DialogAction::continue_play);
  EXPECT_EQ(bombs(), before + 1);
  EXPECT_EQ(played("ttllxx_sfx/sound_create.mp3"), 1u);
}

// 21, 22, 23: the rest of the opening chain.
TEST_F(DialogResults, OpeningDialogDoneOpensTheLevelStartDialogOrGoesToTheGoals) {
  for (DialogAction code :
       {DialogAction::rank_start_done, DialogAction::snowman_start_done, DialogAction::seven_day_done}) {
    LayerGame* fromMap = open(6, true);
    // The panel is taken away first, otherwise finding one after the call would not prove that the
    // call had opened it.
    fromMap->of_hide_target_panel();
    ASSERT_EQ(fromMap->targetPanel, nullptr);
    fromMap->doDialogAction(nullptr, code);
    EXPECT_NE(fromMap->targetPanel, nullptr) << static_cast<int>(code);
    EXPECT_TRUE(childrenOf<DialogSelectMagic>(fromMap).empty());

    // Opened from the home page: the level-start dialog comes (the scene's
    // own opening made one already).
    LayerGame* fromHome = open(6);
    // One dialog from the scene's own opening is the base, so the second one must come from the
    // call.
    ASSERT_EQ(childrenOf<DialogSelectMagic>(fromHome).size(), 1u);
    fromHome->doDialogAction(nullptr, code);
    EXPECT_EQ(childrenOf<DialogSelectMagic>(fromHome).size(), 2u) << static_cast<int>(code);
    EXPECT_EQ(fromHome->targetPanel, nullptr);
  }
}

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

using RatingAsk = SceneWorld;

// 15 and 16: the rate prompt after 0.2 s, without listener; a leave in between stops it.
TEST_F(RatingAsk, OpensTheRatePromptAFifthOfASecondLater) {
  for (DialogAction code : {DialogAction::ask_rating_1, DialogAction::ask_rating_2}) {
    LayerGame* layer = play(kMovesLevel);
    layer->doDialogAction(nullptr, code);
    // Eleven frames are about 0.183 s, just short of the 0.2 s delay; the three after them reach
    // about 0.233 s, when the prompt must be there.
    engine::test::frames(11);
    EXPECT_TRUE(childrenOf<DialogRate>(layer).empty());
    engine::test::frames(3);
    ASSERT_EQ(childrenOf<DialogRate>(layer).size(), 1u) << static_cast<int>(code);
    EXPECT_EQ(childrenOf<DialogRate>(layer).front()->getLocalZOrder(), 999);
    EXPECT_EQ(childrenOf<DialogRate>(layer).front()->listener, nullptr);
  }
  LayerGame* left = keep(play(kMovesLevel));
  left->doDialogAction(nullptr, DialogAction::ask_rating_1);
  // The leave comes before the 0.2 s are over. Half a second later the prompt would have opened if
  // its delay had not been stopped.
  left->doDialogAction(nullptr, DialogAction::leave_to_map);
  engine::test::advance(0.5);
  EXPECT_TRUE(childrenOf<DialogRate>(left).empty());
}

}  // namespace
}  // namespace scenetest
