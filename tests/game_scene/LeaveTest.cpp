// Leaving a level: a new play scene for a retry or the next level, the level
// map after the loading tip; the old scene's board and panels are gone and
// nothing of it runs any more.
#include "SceneWorld.h"
#include "board/LevelList.h"
#include "dialog/DialogSelectMagic.h"
#include "engine/Log.h"
#include "manager/RankTask.h"

namespace scenetest {
namespace {

using LeaveLevel = SceneWorld;

// Nothing of the old scene is left to run: no update, no action anywhere in
// its tree, no listener.
void expectStopped(LayerGame* old) {
  auto* scheduler = engine::Director::getInstance()->getScheduler();
  EXPECT_FALSE(scheduler->isUpdateScheduled(old));
  std::vector<engine::Node*> stack{old};
  size_t actions = 0;
  while (!stack.empty()) {
    engine::Node* node = stack.back();
    stack.pop_back();
    actions += node->getNumberOfRunningActions();
    for (engine::Node* child : node->getChildren()) stack.push_back(child);
  }
  EXPECT_EQ(actions, 0u);
}

void expectTornDown(LayerGame* old) {
  EXPECT_EQ(old->board, nullptr);
  EXPECT_EQ(old->panelUp, nullptr);
  EXPECT_EQ(old->panelDown, nullptr);
  EXPECT_EQ(old->finish, nullptr);
  EXPECT_EQ(old->getChildrenCount(), 0u);
}

// code, level played, level of the new scene, lives used
struct ReloadCase {
  DialogAction code;
  int level;
  int nextLevel;
  int livesUsed;
  bool treasureEnds;
};

class Reload : public SceneWorld, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reload, BuildsANewSceneOnTheLevelTheManagerStartedAndNothingOfTheOldOneRuns) {
  const ReloadCase tc = GetParam();
  // The pack's list cut to its fifteen authored levels: 15 is the last.
  g->level_list->entries.resize(15);
  treasureStage(3);
  g->player->lives = 5;
  LayerGame* old = keep(play(tc.level));
  PanelGame* board = old->board;
  ASSERT_NE(board, nullptr);
  // A pending give-up (a delayed finish) and the timer are in flight.
  old->doDialogAction(nullptr, DialogAction::give_up);
  g->treasure_task->streak = 6;
  const double tapped = old->lastTapTime;

  ProbeDialog* sender = ProbeDialog::make(old);
  old->doDialogAction(sender, tc.code);
  EXPECT_EQ(g->game_level, tc.nextLevel);
  EXPECT_EQ(g->player->lives, 5 - tc.livesUsed);
  EXPECT_EQ(g->treasure_task->streak, tc.treasureEnds ? 0 : 6);
  // At once: everything of the old scene stopped, its objects still there
  // until the next frame.
  expectStopped(old);
  EXPECT_EQ(old->board, board);
  EXPECT_EQ(running(), old);

  engine::test::frame();
  expectTornDown(old);
  engine::test::frame();
  LayerGame* fresh = running();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_NE(fresh->board, nullptr);
  EXPECT_EQ(fresh->started, 0);
  EXPECT_EQ(fresh->notFromMap, 1);
  if (tc.nextLevel >= 5) {
    // Built by the scene itself, not the map: the level-start dialog first.
    ASSERT_EQ(childrenOf<DialogSelectMagic>(fresh).size(), 1u);
    fresh->doDialogAction(childrenOf<DialogSelectMagic>(fresh).front(), DialogAction::start_level);
  }
  EXPECT_NE(fresh->targetPanel, nullptr);

  // A touch where the old board was does not reach it; the old timer and
  // delays never come.
  engine::test::tap(engine::Vec2(360, 640));
  // The new opening runs through the treasure box of the streak.
  engine::test::advance(9.0);
  EXPECT_EQ(fresh->started, 1);
  expectStopped(old);
  EXPECT_EQ(old->lastTapTime, tapped);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Reload,
    ::testing::Values(ReloadCase{DialogAction::retry_level, 2, 2, 0, false},
                      ReloadCase{DialogAction::next_level, 2, 3, 0, false},
                      ReloadCase{DialogAction::restart_level, 2, 2, 1, true},
                      ReloadCase{DialogAction::finish_done, 2, 3, 0, false},
                      // The last level of the list has no next: it is played again.
                      ReloadCase{DialogAction::finish_done, 15, 15, 0, false}));

// code, lives used, treasure run ended
struct MapCase {
  DialogAction code;
  int livesUsed;
  bool treasureEnds;
};

class ToTheMap : public SceneWorld, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ToTheMap, ShowsTheLoadingTipForASecondWithNothingOfTheLevelRunningThenTheMap) {
  const MapCase tc = GetParam();
  treasureStage(6);
  g->player->lives = 5;
  g->rank_task->pendingPoints = 7;
  LayerGame* old = keep(play(kMovesLevel));
  old->doDialogAction(nullptr, DialogAction::give_up);
  g->treasure_task->streak = 6;
  const int64_t seconds = g->track_manager->level_seconds;
  const double left = engine::now();
  old->doDialogAction(nullptr, tc.code);
  EXPECT_EQ(g->player->lives, 5 - tc.livesUsed);
  EXPECT_EQ(g->treasure_task->streak, tc.treasureEnds ? 0 : 6);
  EXPECT_EQ(g->rank_task->pendingPoints, 0);
  ASSERT_NE(old->getChildByName("node_loading_help"), nullptr);

  // The give-up's delayed finish and the timer never come; a touch does nothing.
  const double tapped = old->lastTapTime;
  engine::test::tap(cellPoint(old, 2, 2));
  while (engine::now() - left < 1.0 - 2 * kFrame) engine::test::frame();
  ASSERT_NE(old->board, nullptr);
  EXPECT_EQ(old->board->finishDone, 0);
  EXPECT_EQ(g->track_manager->level_seconds, seconds);
  EXPECT_EQ(old->lastTapTime, tapped);
  EXPECT_EQ(running(), old);

  engine::test::frames(4);
  expectTornDown(old);
  engine::test::frame();
  EXPECT_NE(runningChild("layer_long_map_current"), nullptr);
  EXPECT_EQ(running(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, ToTheMap,
                         ::testing::Values(MapCase{DialogAction::leave_to_map, 0, false},
                                           MapCase{DialogAction::cancel_start, 0, false},
                                           MapCase{DialogAction::quit_level, 1, true}));

TEST_F(LeaveLevel, ANextLevelThatCannotStartLeavesToTheMapInsteadOfAnEmptyScene) {
  g->level_list->entries.resize(15);  // 15 is the last level
  LayerGame* old = keep(play(15));
  engine::logcapture::clear();
  old->doDialogAction(nullptr, DialogAction::next_level);
  EXPECT_TRUE(engine::logcapture::contains("could not be started"));
  ASSERT_NE(old->getChildByName("node_loading_help"), nullptr);
  engine::test::advance(1.2);
  EXPECT_NE(runningChild("layer_long_map_current"), nullptr);
  expectTornDown(old);
}

TEST_F(LeaveLevel, ASecondLeaveInTheSameFrameIsIgnored) {
  LayerGame* old = keep(play(2));
  old->doDialogAction(nullptr, DialogAction::retry_level);
  old->doDialogAction(nullptr, DialogAction::leave_to_map);
  EXPECT_EQ(old->getChildByName("node_loading_help"), nullptr);
  engine::test::frames(2);
  ASSERT_NE(running(), nullptr);
  EXPECT_NE(running(), old);
  engine::test::advance(2.0);
  EXPECT_NE(running(), nullptr);
}

}  // namespace
}  // namespace scenetest
