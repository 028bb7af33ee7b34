// What the running play scene does with touches, keys and its one-second
// timer.
#include "SceneWorld.h"
#include "manager/MagicItem.h"

namespace scenetest {
namespace {

using SceneInput = SceneWorld;

// Stands for "no first tap pending": both coordinates are negative, so it can never equal a cell
// tapped on the board.
const CellPos kNone{-100, -100};

TEST_F(SceneInput, TwoTapsOnOneCellWithinTheDoubleTapTimeMakeOneDoubleTap) {
  LayerGame* layer = play(kMovesLevel);
  const engine::Vec2 at = cellPoint(layer, 2, 2);
  engine::test::tap(at);
  EXPECT_EQ(layer->lastTapCell, CellPos(2, 2));
  engine::test::frames(16);  // 0.267 s
  engine::test::tap(at);
  // The double tap is used up: a third tap right after it is a first tap.
  EXPECT_EQ(layer->lastTapCell, kNone);
  // Only two frames pass, so this tap still falls within the double-tap time of the second one.
  // Had the double tap left its cell stored, this would pair with it and end at kNone.
  engine::test::frames(2);
  engine::test::tap(at);
  EXPECT_EQ(layer->lastTapCell, CellPos(2, 2));

  // A full second lets the stored tap grow too old, so the next tap counts as a first one again.
  engine::test::frames(60);
  engine::test::tap(at);
  engine::test::frames(17);  // 0.283 s: too slow
  engine::test::tap(at);
  // The late tap is not dropped: it becomes the new first tap. A double tap would have left kNone
  // here.
  EXPECT_EQ(layer->lastTapCell, CellPos(2, 2));
}

TEST_F(SceneInput, AFingerThatMovedAFifthOfACellStartsNoDoubleTap) {
  LayerGame* layer = play(kMovesLevel);
  const engine::Vec2 at = cellPoint(layer, 2, 2);
  const float cell = layer->board->cellHeight;
  engine::test::touchDown(at);
  // View y grows downwards; 0.2 cell up the board.
  engine::test::touchMove(engine::Vec2(at.x, at.y - 0.2f * cell));
  engine::test::touchUp(engine::Vec2(at.x, at.y - 0.2f * cell));
  EXPECT_EQ(layer->lastTapCell, kNone);
  engine::test::frames(5);
  // Also shows that the moved touch left nothing behind: a stored cell would turn this tap, five
  // frames later, into a double tap.
  engine::test::tap(at);
  EXPECT_EQ(layer->lastTapCell, CellPos(2, 2));
}

TEST_F(SceneInput, ASwipeIsReportedOncePerTouch) {
  LayerGame* layer = play(kMovesLevel);
  const std::vector<CellPos> move = hint();
  ASSERT_EQ(move.size(), 2u);
  const engine::Vec2 from = cellPoint(layer, move[0].row, move[0].column);
  const engine::Vec2 to = cellPoint(layer, move[1].row, move[1].column);
  engine::test::touchDown(from);
  EXPECT_EQ(layer->swipeArmed, 1);
  // Below a tenth of a cell (screen distance over the width factor): not yet.
  const float step = 0.05f * layer->board->cellWidth * g->width_factor;
  // Scaled to length 1, so the finger travels exactly one step whichever neighbour the hint points
  // at.
  const engine::Vec2 dir = (to - from) / (to - from).length();
  engine::test::touchMove(from + dir * step);
  EXPECT_EQ(layer->swipeArmed, 1);
  EXPECT_EQ(layer->board->busy, 0);
  engine::test::touchMove(to);
  EXPECT_EQ(layer->swipeArmed, 0);
  EXPECT_EQ(layer->board->busy, 1);
  engine::test::touchMove(from);
  engine::test::touchUp(from);
  engine::test::advance(4.0);
  // One move is spent although the finger also went back to the first cell: the swipe was disarmed
  // by then.
  EXPECT_EQ(g->moves_left, 19);
}

TEST_F(SceneInput, AReleaseWithoutAMoveIsTheSwipe) {
  LayerGame* layer = play(kMovesLevel);
  engine::test::touchDown(cellPoint(layer, 2, 2));
  EXPECT_EQ(layer->swipeArmed, 1);
  engine::test::touchUp(cellPoint(layer, 2, 2));
  EXPECT_EQ(layer->swipeArmed, 0);
}

TEST_F(SceneInput, ATutorialBoosterNotSelectedLeavesTheTouchUnclaimed) {
  LayerGame* layer = play(kMovesLevel);
  MagicItem* hammer = g->player->of_get_magic("hammer");
  hammer->count = 2;
  hammer->selected = false;
  g->level_map->helpingBooster = "hammer";
  engine::test::touchDown(cellPoint(layer, 2, 2));
  // An accepted touch down arms the swipe at once, so 0 here means the touch was refused.
  EXPECT_EQ(layer->swipeArmed, 0);
  engine::test::touchUp(cellPoint(layer, 2, 2));
  EXPECT_EQ(g->level_map->helpingBooster, "hammer");

  // None of it left: the tutorial lets go of the booster and the touch goes on.
  hammer->count = 0;
  engine::test::touchDown(cellPoint(layer, 2, 2));
  EXPECT_EQ(layer->swipeArmed, 1);
  EXPECT_EQ(g->level_map->helpingBooster, "");
  engine::test::touchUp(cellPoint(layer, 2, 2));
}

TEST_F(SceneInput, BackKeyAndBackspacePauseOnlyAnIdleLevel) {
  LayerGame* layer = open(kMovesLevel);
  engine::test::sendKey(6);
  EXPECT_EQ(played("ttllxx_sfx/sound_button_clicked.mp3"), 0u);  // before of_start
  runUntil(3.6);
  ASSERT_EQ(layer->playing, 1);

  // Key 8 does nothing even on an idle level, while 6 and 7 both pause it further down.
  engine::test::sendKey(8);
  EXPECT_EQ(layer->playing, 1);
  // Each obstacle is set alone and removed before the next, so each refused key has a single
  // cause.
  layer->board->busy = 1;
  engine::test::sendKey(6);
  EXPECT_EQ(layer->playing, 1);
  layer->board->busy = 0;
  g->level_map->helpOn = true;
  engine::test::sendKey(7);
  EXPECT_EQ(layer->playing, 1);
  g->level_map->helpOn = false;

  g->moves_left = 13;
  engine::test::sendKey(6);
  EXPECT_EQ(layer->playing, 0);
  EXPECT_EQ(g->resume_value, 13);
  EXPECT_EQ(played("ttllxx_sfx/sound_button_clicked.mp3"), 1u);
  // Paused: the keys do nothing more.
  engine::test::sendKey(7);
  // playing is already 0, so only the click count can show that the key was ignored.
  EXPECT_EQ(played("ttllxx_sfx/sound_button_clicked.mp3"), 1u);

  layer->doDialogAction(nullptr, DialogAction::resume_play);
  engine::test::frames(6);  // past the click sound's repeat guard
  engine::test::sendKey(7);
  EXPECT_EQ(layer->playing, 0);
  // The second click proves the resume worked; playing would be 0 without it too.
  EXPECT_EQ(played("ttllxx_sfx/sound_button_clicked.mp3"), 2u);
}

TEST_F(SceneInput, NoMovesLeftRefusesPauseAndBoosters) {
  LayerGame* layer = play(kMovesLevel);
  g->level_map->helpOn = false;  // the level's tutorial
  EXPECT_TRUE(layer->is_tool_usable());
  g->moves_left = 0;
  EXPECT_FALSE(layer->is_tool_usable());
  engine::test::sendKey(6);
  EXPECT_EQ(layer->playing, 1);
  g->moves_left = 3;
  // With moves available again, the finished board is the only reason left to refuse.
  layer->board->finished = 1;
  EXPECT_FALSE(layer->is_tool_usable());
}

TEST_F(SceneInput, TimeLevelPausedKeepsItsSecondsAsTheResumeValue) {
  LayerGame* layer = play(kTimeLevel);
  g->time_left = 42;
  engine::test::sendKey(6);
  EXPECT_EQ(layer->playing, 0);
  // On a time level the resume value comes from time_left, where a moves level stores moves_left.
  EXPECT_EQ(g->resume_value, 42);
}

TEST_F(SceneInput, CountdownWarnsFromTenSecondsAndStopsPlayAtZero) {
  LayerGame* layer = play(kTimeLevel);
  // Ticks come every second from the start; move the next one to 12 s left.
  g->time_left = 13;
  const int64_t seconds = g->track_manager->level_seconds;
  // The extra frame puts each later check just past a tick instead of right on it.
  engine::test::advance(1.0 + kFrame);
  EXPECT_EQ(g->time_left, 12);
  engine::test::advance(2.0);
  EXPECT_EQ(g->time_left, 10);
  EXPECT_EQ(played("ttllxx_sfx/sound_time_out.mp3"), 1u);
  EXPECT_EQ(played("ttllxx_sfx/sound_warning.mp3"), 0u);
  engine::test::advance(9.0);
  EXPECT_EQ(g->time_left, 1);
  // One warning per tick from 9 down to 1 makes nine; the tick that reached 10 played none.
  EXPECT_EQ(played("ttllxx_sfx/sound_warning.mp3"), 9u);
  EXPECT_EQ(layer->playing, 1);
  engine::test::advance(1.0);
  EXPECT_EQ(g->time_left, 0);
  EXPECT_EQ(layer->playing, 0);
  EXPECT_EQ(layer->board->timeOverHandled, 1);
  // The advances add up to 1 + 2 + 9 + 1 = 13 ticks, the same 13 that time_left lost.
  EXPECT_EQ(g->track_manager->level_seconds, seconds + 13);
}

TEST_F(SceneInput, PausedTimeLevelDoesNotCountDownButTheSecondsGoOn) {
  LayerGame* layer = play(kTimeLevel);
  g->time_left = 50;
  engine::test::sendKey(6);
  ASSERT_EQ(layer->playing, 0);
  // Taken after the pause, so the five seconds added below all fall within it.
  const int64_t seconds = g->track_manager->level_seconds;
  engine::test::advance(5.0);
  EXPECT_EQ(g->time_left, 50);
  EXPECT_EQ(g->track_manager->level_seconds, seconds + 5);
  EXPECT_EQ(g->time_used, 0);
}

}  // namespace
}  // namespace scenetest
