// The opening of a level: the dialogs of the chain, the goal panel, the start
// sequence with its boosters, start gift and treasure box, timed on the
// manual clock.
#include <algorithm>

#include "SceneWorld.h"
#include "board/ToolCode.h"
#include "dialog/DialogSelectMagic.h"
#include "engine/SkeletonAnimation.h"
#include "manager/MagicItem.h"

namespace scenetest {
namespace {

using StartSequence = SceneWorld;

// Counts the cells of the running level's board whose tool is exactly this code. A line special
// has one of two codes, by row or by column, so callers who want all lines add two counts. A board
// may hold specials from the start, so most callers count before and after and compare the
// difference. It reads g->level_map, so a count belongs to the level started last.
int countTools(int tool) {
  int n = 0;
  const LevelMap& map = *g->level_map;
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c)
      if (map.cells[r][c]->tool == tool) ++n;
  return n;
}

// The clock runs from openedAt_ and moves in frames of 1/60 s, so each event is pinned by a look
// just before and just after it: the panel goes at 3.0 s, play starts at 3.5 s.
TEST_F(StartSequence, GoalPanelHidesAtThreeSecondsAndPlayStartsHalfASecondLater) {
  LayerGame* layer = open(kMovesLevel);
  ASSERT_NE(layer->targetPanel, nullptr);
  EXPECT_TRUE(shown(layer, "panel_game"));
  EXPECT_TRUE(shown(layer->targetPanel, "node_one_targets") || shown(layer->targetPanel, "node_two_targets") ||
              shown(layer->targetPanel, "node_three_targets") || shown(layer->targetPanel, "node_four_targets"));
  EXPECT_EQ(played("ttllxx_sfx/sound_dialog_out.mp3"), 1u);

  runUntil(3.0 - kFrame);
  EXPECT_NE(layer->targetPanel, nullptr);
  EXPECT_EQ(layer->sequenceStarted, 0);
  runUntil(3.0 + kFrame);
  EXPECT_EQ(layer->targetPanel, nullptr);
  EXPECT_EQ(layer->sequenceStarted, 1);
  EXPECT_EQ(played("ttllxx_sfx/music_gaming_start.mp3"), 1u);

  // No board touch counts before the start: the swipe moves nothing.
  const std::vector<CellPos> move = hint();
  // Stops the test when the board offers no hint, since the lines below index both cells.
  ASSERT_EQ(move.size(), 2u);
  engine::test::touchDown(cellPoint(layer, move[0].row, move[0].column));
  engine::test::touchMove(cellPoint(layer, move[1].row, move[1].column));
  engine::test::touchUp(cellPoint(layer, move[1].row, move[1].column));
  EXPECT_TRUE(layer->board->selection.empty());
  EXPECT_EQ(layer->board->busy, 0);
  // Still the level's full allowance, so the swipe cost no move.
  EXPECT_EQ(g->moves_left, 20);

  runUntil(3.5 - kFrame);
  EXPECT_EQ(layer->started, 0);
  EXPECT_EQ(layer->playing, 0);
  // Two frames of slack, as the half second is counted from the frame that closed the panel and
  // can itself end a frame late.
  runUntil(3.5 + 2 * kFrame);
  EXPECT_EQ(layer->started, 1);
  EXPECT_EQ(layer->playing, 1);
  // The panel played its closing frames and left.
  runUntil(5.0);
  // targetPanel was already null at 3 s while the node was still closing, so only a search by name
  // shows that the node itself has left.
  EXPECT_EQ(find(layer, "panel_target"), nullptr);
}

TEST_F(StartSequence, TappingTheGoalPanelStartsTheSequenceOnce) {
  // The fixture sets only sound_on, and this test also counts the background music.
  g->music_on = true;
  LayerGame* layer = open(kMovesLevel);
  runUntil(1.0);
  ASSERT_TRUE(engine::test::pressButton("button_target"));
  EXPECT_EQ(layer->targetPanel, nullptr);
  EXPECT_EQ(layer->sequenceStarted, 1);
  const double tapped = sinceOpen();
  // The panel's own 3 s timer finds it gone and does nothing.
  runUntil(4.0);
  // By 4 s both triggers have passed, the tap at 1 s and the timer at 3 s. A second start of the
  // sequence would make this count 2.
  EXPECT_EQ(played("ttllxx_sfx/music_gaming_start.mp3"), 1u);
  EXPECT_EQ(engine::Audio::getInstance()->countCalls("playBackgroundMusic", "ttllxx_sfx/music_gaming.mp3"), 1u);
  EXPECT_EQ(layer->started, 1);
  // Checks the test's own premise: the tap came about two seconds before the timer, so the timer
  // can't be what closed the panel.
  EXPECT_NEAR(tapped, 1.0, 2 * kFrame);
}

TEST_F(StartSequence, GoalPanelShowsEachGoalWithItsCount) {
  LayerGame* layer = open(kMovesLevel);
  ASSERT_NE(layer->targetPanel, nullptr);
  std::vector<TargetItem*> goals = g->level_target->of_get_target_list();
  const size_t n = goals.size();
  ASSERT_GE(n, 1u);
  static const char* const kLayouts[] = {"node_one_targets", "node_two_targets", "node_three_targets",
                                         "node_four_targets"};
  engine::Node* shownLayout = nullptr;
  for (size_t i = 0; i < 4; ++i) {
    // The layout follows the number of goals: two goals give index 1, node_two_targets, and more
    // than four would stay at index 3. The check for at least one goal above keeps the unsigned
    // subtraction from wrapping.
    const bool expected = i == std::min<size_t>(n, 4) - 1;
    EXPECT_EQ(shown(layer->targetPanel, kLayouts[i]), expected) << kLayouts[i];
    if (expected) shownLayout = find(layer->targetPanel, kLayouts[i]);
  }
  ASSERT_NE(shownLayout, nullptr);
  for (size_t i = 0; i < n; ++i) {
    // Searched under the visible layout and not the whole panel, so a slot of the same name in a
    // hidden layout can't be taken for it.
    engine::Node* slot = find(shownLayout, "sp_target_single_" + std::to_string(i));
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(find(slot, "sp_target_single_demo")->isVisible());
    EXPECT_FALSE(find(slot, "sp_right")->isVisible());
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(find(slot, "label_real"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), std::to_string(*goals[i]->goal));
  }
  // shown() is false for a missing node as well as a hidden one, so slots this layout doesn't have
  // pass too. With two goals this looks at slots 2, 3 and 4.
  for (size_t i = n; i <= 4; ++i) EXPECT_FALSE(shown(shownLayout, "sp_target_single_" + std::to_string(i)));
  // The caller gives the list back, and the items in goals must not be read after this.
  LevelTarget::of_delete_target_list(goals);
}

// Three openings separate the two conditions: level 5 without the map's message shows the dialog,
// level 5 with it doesn't, and level 4 without it doesn't either.
TEST_F(StartSequence, LevelStartDialogOnlyFromLevelFiveWhenNotOpenedByTheMap) {
  LayerGame* layer = open(5);
  EXPECT_EQ(childrenOf<DialogSelectMagic>(layer).size(), 1u);
  EXPECT_EQ(layer->targetPanel, nullptr);
  // Its play answer starts the level.
  layer->doDialogAction(childrenOf<DialogSelectMagic>(layer).front(), DialogAction::start_level);
  EXPECT_NE(layer->targetPanel, nullptr);

  LayerGame* fromMap = open(5, true);
  EXPECT_EQ(fromMap->notFromMap, 0);
  // The scene uses the message up. If it stayed, the next scene opened would also count as coming
  // from the map.
  EXPECT_EQ(g->message, "");
  EXPECT_TRUE(childrenOf<DialogSelectMagic>(fromMap).empty());
  EXPECT_NE(fromMap->targetPanel, nullptr);

  LayerGame* early = open(4);
  EXPECT_EQ(early->notFromMap, 1);
  EXPECT_TRUE(childrenOf<DialogSelectMagic>(early).empty());
  EXPECT_NE(early->targetPanel, nullptr);
}

// Three boosters make four specials: one bomb, one same and two lines.
TEST_F(StartSequence, SelectedPreLevelBoostersBecomeFourSpecialsAndAreUsedUp) {
  ASSERT_EQ(g->of_start(kMovesLevel - 1), 1);
  for (const char* name : {"beforebombbomb", "beforesame", "beforelineline"}) {
    MagicItem* item = g->player->of_get_magic(name);
    // Starting from two tells one booster spent (1 left) from a count that was wiped (0) or never
    // touched (2).
    item->count = 2;
    item->selected = true;
  }
  // Not open(), which would call of_start again and clear the selection just made.
  LayerGame* layer = openScene();
  // Lines are compared with the count before. Bombs and sames are checked against a plain 1, so
  // this level must begin without either.
  const int lines = countTools(TOOL_LINE_ROW) + countTools(TOOL_LINE_COL);
  ASSERT_TRUE(engine::test::pressButton("button_target"));
  EXPECT_EQ(countTools(TOOL_BOMB), 1);
  EXPECT_EQ(countTools(TOOL_SAME), 1);
  EXPECT_EQ(countTools(TOOL_LINE_ROW) + countTools(TOOL_LINE_COL), lines + 2);
  for (const char* name : {"beforebombbomb", "beforesame", "beforelineline"}) {
    const MagicItem* item = g->player->of_get_magic(name);
    EXPECT_FALSE(item->selected) << name;
    EXPECT_EQ(item->count, 1) << name;
  }
  EXPECT_EQ(layer->sequenceStarted, 1);
}

// The gift moves the start of play from 3.5 s to 6.5 s: the panel goes at 3.0 s, the gift takes 3
// s, then comes the usual half second.
TEST_F(StartSequence, StartGiftDelaysThePlayByThreeSeconds) {
  ASSERT_EQ(g->of_start(kMovesLevel - 1), 1);
  g->start_gift = "start_gift_one";
  LayerGame* layer = openScene();
  // The three counts are summed because the test doesn't fix which of these specials the gift
  // brings, only that there is one more.
  const int before = countTools(TOOL_BOMB) + countTools(TOOL_LINE_ROW) + countTools(TOOL_LINE_COL);
  runUntil(3.0 + kFrame);
  EXPECT_EQ(g->start_gift, "");
  engine::Node* box = runningChild("layer_game_current")->getChildByName("csbnode_effect_node_ad_gift_box_pre");
  ASSERT_NE(box, nullptr);
  auto* spine = dynamic_cast<engine::SkeletonAnimation*>(find(box, "spine_gift"));
  ASSERT_NE(spine, nullptr);
  // The special is already on the board when the box begins its flight, well before the box opens
  // at 4.5 s.
  EXPECT_EQ(countTools(TOOL_BOMB) + countTools(TOOL_LINE_ROW) + countTools(TOOL_LINE_COL), before + 1);
  // The box opens 1.5 s into the flight.
  runUntil(4.5 - kFrame);
  EXPECT_EQ(played("ttllxx_sfx/sound_gift_boxshow.mp3"), 0u);
  runUntil(4.5 + 2 * kFrame);
  EXPECT_EQ(played("ttllxx_sfx/sound_gift_boxshow.mp3"), 1u);
  runUntil(6.5 - kFrame);
  EXPECT_EQ(layer->started, 0);
  runUntil(6.5 + 2 * kFrame);
  EXPECT_EQ(layer->started, 1);
  // The box stays on the scene.
  EXPECT_NE(layer->getChildByName("csbnode_effect_node_ad_gift_box_pre"), nullptr);
}

// stage, streak that gives it, tools the box places
struct TreasureCase {
  int stage;
  int streak;
  // Lines take row and column specials together.
  int lines, bombs, sames;
};

class TreasureBox : public SceneWorld, public ::testing::WithParamInterface<TreasureCase> {};

// The panel goes at 3 s, the box appears at 4 s, it leaves with its tools placed at 7 s, and play
// starts at 8 s.
TEST_P(TreasureBox, OpensAfterOneSecondGivesItsToolsAfterThreeAndPlayStartsAfterOneMore) {
  const TreasureCase tc = GetParam();
  // Set before the level opens, so the streak is in place when the start sequence comes to the
  // treasure.
  treasureStage(tc.streak);
  // If a streak no longer maps to its stage, the case fails here and not later on a puzzling tool
  // count.
  ASSERT_EQ(g->treasure_task->of_get_stage(), tc.stage);
  LayerGame* layer = open(kMovesLevel);
  const int lines = countTools(TOOL_LINE_ROW) + countTools(TOOL_LINE_COL);
  const int bombs = countTools(TOOL_BOMB);
  const int sames = countTools(TOOL_SAME);
  runUntil(4.0 - kFrame);
  EXPECT_EQ(layer->getChildByName("nodecsb_node_box_treasure"), nullptr);
  runUntil(4.0 + 2 * kFrame);
  engine::Node* box = layer->getChildByName("nodecsb_node_box_treasure");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(find(box, "node_gift_message")->isVisible());
  runUntil(7.0 - kFrame);
  EXPECT_NE(layer->getChildByName("nodecsb_node_box_treasure"), nullptr);
  runUntil(7.0 + 2 * kFrame);
  EXPECT_EQ(layer->getChildByName("nodecsb_node_box_treasure"), nullptr);
  EXPECT_EQ(countTools(TOOL_LINE_ROW) + countTools(TOOL_LINE_COL), lines + tc.lines);
  EXPECT_EQ(countTools(TOOL_BOMB), bombs + tc.bombs);
  EXPECT_EQ(countTools(TOOL_SAME), sames + tc.sames);
  // The tools land a full second before play starts, so the board isn't open to moves yet.
  EXPECT_EQ(layer->started, 0);
  runUntil(8.0 + 2 * kFrame);
  EXPECT_EQ(layer->started, 1);
}

// For example, streak 15 is stage 5 and must add no line, one bomb and two sames.
INSTANTIATE_TEST_SUITE_P(Stages, TreasureBox,
                         ::testing::Values(TreasureCase{1, 1, 1, 0, 0}, TreasureCase{2, 3, 1, 1, 0},
                                           TreasureCase{3, 6, 0, 1, 1}, TreasureCase{4, 10, 1, 1, 1},
                                           TreasureCase{5, 15, 0, 1, 2}));

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

using SceneModes = SceneWorld;

TEST_F(SceneModes, PreviewModelStartsAtOnceWithoutPanelsOrOpening) {
  // Set before the level opens, because the scene chooses its opening while it is being set up.
  // The fixture's model is "001".
  g->model = "100";
  LayerGame* layer = open(kMovesLevel);
  EXPECT_EQ(layer->started, 1);
  EXPECT_EQ(layer->playing, 1);
  EXPECT_EQ(layer->targetPanel, nullptr);
  // The nodes are hidden, not removed: find() must still return each of them, as the result is
  // used without a null check.
  for (const char* name : {"panel_up", "panel_down", "node_game_top", "button_tap_continue", "sp_bakcground"})
    EXPECT_FALSE(find(layer, name)->isVisible()) << name;
  EXPECT_TRUE(shown(layer, "panel_game"));
  EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(layer));
  // Five seconds is past both the 3.0 s and 3.5 s marks of a normal opening, so a timer left
  // running would show here.
  engine::test::advance(5.0);
  EXPECT_EQ(layer->sequenceStarted, 0);
}

TEST_F(SceneModes, TestWinButtonOnlyWithItsSwitchAndTheTesterPauseFillsTheGoals) {
  LayerGame* plain = open(kMovesLevel);
  EXPECT_FALSE(find(plain, "button_test_win")->isVisible());
  EXPECT_FALSE(find(plain, "button_tap_continue")->isVisible());
  EXPECT_EQ(find(plain, "panel_up_node_gaming"), plain->getChildren().front());

  g->test_win_button = true;
  LayerGame* layer = play(kMovesLevel);
  EXPECT_TRUE(find(layer, "button_test_win")->isVisible());
  ASSERT_TRUE(engine::test::pressButton("button_test_win"));
  EXPECT_TRUE(g->level_target->is_passed());

  LayerGame* tester = play(kMovesLevel);
  // Switched on only after the level is in play, so the pause is the only step that runs in test
  // mode.
  g->test_mode = true;
  tester->do_pause();
  EXPECT_TRUE(g->level_target->is_passed());
  // No pause dialog: the tester's pause is an instant win.
  EXPECT_EQ(tester->playing, 1);
}

}  // namespace
}  // namespace scenetest
