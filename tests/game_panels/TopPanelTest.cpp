// The top panel as the player sees it: labels of a moves and a time level,
// the goal slots and their counters, the progress bottle, the moves warning
// after real moves, the coins won, the wait before the success road and the
// escaped bugs.
#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace panelstest {
namespace {

using TopPanel = PanelsWorld;


// Below an hour the minutes stand unpadded, and from 3600 seconds on an hour field comes in front
// and the minutes get two digits. 3599 still gives 59:59, while 3725 is 1 * 3600 + 2 * 60 + 5 and
// gives 1:02:05.
TEST_F(TopPanel, TimeLabelShowsMinutesAndFromAnHourHours) {
  struct Case {
    int64_t seconds;
    const char* shown;
  } cases[] = {{0, "0:00"}, {9, "0:09"}, {75, "1:15"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}};
  // The counts have to be set before level(), because that call builds the panel and with it the
  // choice between moves and time.
  g->moves_total = g->moves_left = 0;
  g->time_total = g->time_left = 75;
  goals("[target_score]500[target_score]");
  level(5, 5);
  EXPECT_EQ(text("label_time"), "1:15");
  for (const Case& c : cases) {
    g->time_left = c.seconds;
    // No frame runs between this call and the check, so the refresh itself has to write the label.
    up_->of_refresh_labels();
    EXPECT_EQ(text("label_time"), c.shown) << c.seconds << " s";
  }
}

TEST_F(TopPanel, MovesLevelShowsMovesAndTimeLevelShowsTime) {
  goals("[target_score]500[target_score]");
  g->moves_total = g->moves_left = 12;
  level(5, 5);
  EXPECT_EQ(text("label_level"), "7");
  EXPECT_EQ(text("label_moves"), "12");
  EXPECT_EQ(text("label_score"), "0");
  EXPECT_TRUE(shown(node("label_moves")));
  EXPECT_FALSE(shown(node("label_time")));
  EXPECT_TRUE(shown(node("node_moves_left_added")));
  EXPECT_FALSE(shown(node("node_coin")));
  // Score and moves are written straight into the shared state, so the labels can only follow
  // through the refresh below.
  g->level_target->progress.score = 1234;
  g->moves_left = 11;
  up_->of_refresh_labels();
  EXPECT_EQ(text("label_score"), "1234");
  EXPECT_EQ(text("label_moves"), "11");

  // The scene file stays on the layer when the panels go, so the second panel finds the nodes as
  // the first one left them and has to set the visibility of both labels itself.
  dropPanels();
  g->moves_total = g->moves_left = 0;
  g->time_total = g->time_left = 90;
  // Both pointers are set together: dropPanels() clears only the layer's, and up_ keeps the old
  // address until it is assigned again.
  layer_->panelUp = up_ = new PanelUp(layer_);
  EXPECT_FALSE(shown(node("label_moves")));
  EXPECT_TRUE(shown(node("label_time")));
  EXPECT_FALSE(shown(node("node_moves_left_added")));
  EXPECT_EQ(text("label_time"), "1:30");
}

TEST_F(TopPanel, GoalLayoutFitsTheNumberOfGoals) {
  struct Case {
    const char* keys;
    const char* layout;
    int slots;
  } cases[] = {
      {"[target_s0]10[target_s0]", "node_one_targets", 1},
      {"[target_s0]10[target_s0][target_s1]5[target_s1]", "node_two_targets", 2},
      {"[target_s0]1[target_s0][target_s1]1[target_s1][target_s2]1[target_s2]", "node_three_targets", 3},
      {"[target_s0]1[target_s0][target_s1]1[target_s1][target_s2]1[target_s2][target_s3]1[target_s3]",
       "node_four_targets", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each case needs its own layer, since level() adds a new one and node() searches only the
    // layer in layer_.
    dropLevel();
    goals(c.keys);
    level(5, 5);
    for (const char* name : {"node_one_targets", "node_two_targets", "node_three_targets", "node_four_targets"})
      EXPECT_EQ(shown(node(name)), std::string(name) == c.layout) << name;
    ASSERT_EQ(up_->targetRecords.size(), static_cast<size_t>(c.slots));
    // The loop runs past the goal count on purpose: a slot the layout has beyond its goals must be
    // hidden, and a number it lacks is skipped.
    for (int i = 0; i <= 4; ++i) {
      engine::Node* slot = under(c.layout, "sp_target_single_" + std::to_string(i));
      if (slot == nullptr) continue;
      EXPECT_EQ(slot->isVisible(), i < c.slots) << "slot " << i;
    }
    // The first goal is 10 in the cases with one or two goals and 1 in the longer ones.
    EXPECT_EQ(text(up_->targetRecords[0].counter), c.slots <= 2 ? "10" : "1");
    EXPECT_FALSE(shown(up_->targetRecords[0].check));
    EXPECT_NE(up_->targetRecords[0].icon, nullptr);
    EXPECT_FALSE(shown(under(c.layout, "sp_target_single_demo")));
  }
}

// The counter drops by one per arrival with a matching picture name, whatever the board has
// counted meanwhile: 10 stays 10 at a progress of 3 and becomes 7 after three arrivals.
TEST_F(TopPanel, CountersCountArrivalsNotProgress) {
  goals("[target_s0]10[target_s0][target_s1]2[target_s1]");
  level(5, 5);
  TargetSlot& reds = up_->targetRecords[0];
  TargetSlot& blues = up_->targetRecords[1];
  EXPECT_EQ(text(reds.counter), "10");
  EXPECT_EQ(reds.shownCount, 10);

  // The board has counted three already; their flights are still in the air.
  g->level_target->progress.s0 = 3;
  // A refresh with false and no picture is not an arrival, so the symbol counters stay where they
  // are.
  up_->of_refresh_target(false, "");
  EXPECT_EQ(text(reds.counter), "10");

  for (int i = 0; i < 3; ++i) up_->of_refresh_target(true, "f0.png");
  EXPECT_EQ(text(reds.counter), "7");
  EXPECT_EQ(text(blues.counter), "2") << "an arrival counts for its own goal only";
  EXPECT_EQ(sounds("ttllxx_sfx/sound_target_collect.mp3"), 1u) << "one sound per path within 0.05 s";

  // The second goal reaches 0: check mark with its sound, counter hidden.
  g->level_target->progress.s1 = 2;
  // Progress is already 2 of 2, yet this first arrival brings the counter only from 2 to 1. The
  // check mark waits for the second one.
  up_->of_refresh_target(true, "f1.png");
  EXPECT_EQ(text(blues.counter), "1");
  EXPECT_FALSE(shown(blues.check));
  up_->of_refresh_target(true, "f1.png");
  EXPECT_TRUE(shown(blues.check));
  EXPECT_FALSE(shown(blues.counter));
  EXPECT_EQ(sounds("ttllxx_sfx/sound_target_full.mp3"), 1u);
  // A late extra arrival keeps the check mark without its sound again.
  engine::test::frames(4);
  // Four frames are about 0.067 s, longer than the 0.05 s in which a repeated sound is swallowed.
  // A second full sound would therefore show up in the count.
  up_->of_refresh_target(true, "f1.png");
  EXPECT_TRUE(shown(blues.check));
  EXPECT_EQ(sounds("ttllxx_sfx/sound_target_full.mp3"), 1u);

  // The arrival wobbles the icon and plays the collect movie on it.
  EXPECT_NE(engine::test::findNode(blues.icon, "ani_collect"), nullptr);
  engine::test::advance(0.15);
  EXPECT_NE(blues.icon->getRotation(), 0.0f);
  // At 0.35 s in all the wobble is over and the icon must be back at exactly 0, or later arrivals
  // would leave it tilted.
  engine::test::advance(0.2);
  EXPECT_FLOAT_EQ(blues.icon->getRotation(), 0.0f);
}

// Unlike the symbol goals, this counter is set from goal minus progress at an arrival: one arrival
// at a progress of 7 takes it from 20 to 13, not to 19.
TEST_F(TopPanel, FootclothTakesTheTrueRemainder) {
  goals("[target_s0]10[target_s0]");
  g->level_target->goal.footcloth = 20;
  // goals() has already built the list from the keys, so a goal set by hand needs a second
  // rebuild, and that before level() makes the slots from the list.
  g->level_target->of_rebuild_target_list();
  level(5, 5);
  ASSERT_EQ(up_->targetRecords.size(), 2u);
  // Slots and target list share their order, so the index found in the list also picks the slot.
  // With two goals, 1 - cloth is the other one.
  size_t cloth = g->level_target->targetList[0]->picture == "footcloth.png" ? 0 : 1;
  EXPECT_EQ(text(up_->targetRecords[cloth].counter), "20");
  g->level_target->progress.footcloth = 7;
  up_->of_refresh_target(true, "footcloth.png");
  EXPECT_EQ(text(up_->targetRecords[cloth].counter), "13");
  g->level_target->progress.footcloth = 20;
  engine::test::frames(4);
  up_->of_refresh_target(true, "footcloth.png");
  EXPECT_TRUE(shown(up_->targetRecords[cloth].check));
  EXPECT_EQ(up_->targetRecords[1 - cloth].shownCount, 10) << "the other goal did not move";
}

// The counter of a score goal keeps the required 500 and never counts down. Its check needs no
// arrival: a plain refresh compares the score, so 499 leaves it hidden and 500 shows it.
TEST_F(TopPanel, ScoreGoalShowsTheRequiredScoreAndItsCheckOnScoreRefreshes) {
  goals("[target_score]500[target_score]");
  level(5, 5);
  ASSERT_EQ(up_->targetRecords.size(), 1u);
  EXPECT_EQ(text(up_->targetRecords[0].counter), "500");
  g->level_target->progress.score = 499;
  up_->of_refresh_target(false, "");
  EXPECT_FALSE(shown(up_->targetRecords[0].check));
  g->level_target->progress.score = 500;
  up_->of_refresh_target(false, "");
  EXPECT_TRUE(shown(up_->targetRecords[0].check));
  EXPECT_EQ(text(up_->targetRecords[0].counter), "500");
}

TEST_F(TopPanel, BottleFollowsTheSharesAndNeverGoesDown) {
  // Two goals of 50 make 100 together, so reds plus blues reads directly as a percentage.
  goals("[target_s0]50[target_s0][target_s1]50[target_s1]");
  level(5, 5);
  EXPECT_EQ(up_->progressLevel, 0);
  engine::Node* bottle = node("node_effect_progress_target");
  ASSERT_NE(bottle, nullptr);
  struct Step {
    int64_t reds, blues;
    int level;
  } steps[] = {
      {20, 0, 0},    // 20 %
      {35, 0, 1},    // 35 %
      {30, 10, 1},   // 40 %, none done
      {50, 0, 1},    // one of two done at 50 %: min(1, 2) = 1, share 1
      {50, 11, 2},   // 61 %
      {10, 0, 2},    // the share drops: the bottle stays
      {50, 50, 3},   // all done
      {0, 0, 3},
  };
  // All steps run on the same panel and their order matters: 10 + 0 still expects level 2 only
  // because 50 + 11 reached it before.
  for (const Step& s : steps) {
    g->level_target->progress.s0 = s.reds;
    g->level_target->progress.s1 = s.blues;
    up_->of_refresh_progress();
    EXPECT_EQ(up_->progressLevel, s.level) << s.reds << " + " << s.blues;
  }
  // The last raise played the full bottle's frames once.
  engine::Timeline* timeline = engine::Timeline::getRunningTimeline(bottle);
  // The step back to 0 + 0 raises nothing and so starts no new timeline. The one found here still
  // belongs to the raise to level 3.
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getStartFrame(), 90);
  EXPECT_EQ(timeline->getEndFrame(), 119);
  EXPECT_FALSE(timeline->isLooping());
  EXPECT_NE(under("node_pos_effect_bottle", "ani_bottle"), nullptr);
}

TEST_F(TopPanel, BottleWithoutGoalsIsFull) {
  goals("");
  level(5, 5);
  // The level is 3 as soon as level() returns, without a refresh from the test.
  EXPECT_EQ(up_->progressLevel, 3);
}

TEST_F(TopPanel, CoinAwardStartsAtTenOnAFirstPassAndGrowsPerLandedCoin) {
  goals("[target_score]500[target_score]");
  // The first-pass flag is read when the panel is built, so it has to be set before level().
  g->first_pass = true;
  level(5, 5);
  EXPECT_EQ(up_->coinAward, 10);
  up_->of_add_coin_award();
  EXPECT_EQ(up_->coinAward, 11);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_coin_add.mp3"), 1u);
  EXPECT_NE(under("node_pos_coin_in", "ani_hecheng"), nullptr);
  // The coin display takes the place of the moves and time labels, so both must be hidden
  // whichever kind of level it is.
  up_->of_show_coin_award();
  EXPECT_EQ(text("label_coin_award"), "X11");
  EXPECT_TRUE(shown(node("node_coin")));
  EXPECT_FALSE(shown(node("label_moves")));
  EXPECT_FALSE(shown(node("label_time")));

  dropPanels();
  g->first_pass = false;
  layer_->panelUp = up_ = new PanelUp(layer_);
  EXPECT_EQ(up_->coinAward, 0);
}

TEST_F(TopPanel, MovesAddedClearsTheBadgeCount) {
  goals("[target_score]500[target_score]");
  // Set before level() so that the badge shows 3 from the start. The call below then clears the
  // shared count as well as the label.
  g->moves_added = 3;
  level(5, 5);
  EXPECT_EQ(text("label_moves_left_added"), "3");
  up_->of_play_moves_added();
  EXPECT_EQ(g->moves_added, 0);
  EXPECT_EQ(text("label_moves_left_added"), "0");
}

// Each kind of goal has its own wait, and a goal with nothing left is passed over: with the reds
// done, 3 open fireflies give 2.0 s, with the fireflies done, 4 open reds give 0.8 s, and with
// both done there is no wait.
TEST_F(TopPanel, WaitBeforeTheSuccessRoadByTheFirstGoalStillCounting) {
  struct Case {
    int64_t fireflies, reds;
    float wait;
  } cases[] = {{3, 0, 2.0f}, {0, 4, 0.8f}, {0, 0, 0.0f}};
  for (const Case& c : cases) {
    dropLevel();
    goals("[target_s0]4[target_s0][target_firefly]3[target_firefly]");
    // Progress is written after the goals and before the panel is built, so the slots start from
    // what is left: 3 - 3 = 0 fireflies collected leaves 3.
    g->level_target->progress.firefly = 3 - c.fireflies;
    g->level_target->progress.s0 = 4 - c.reds;
    level(5, 5);
    EXPECT_FLOAT_EQ(up_->of_get_target_wait_time(), c.wait) << c.fireflies << " fireflies, " << c.reds << " reds";
  }
  // A bear goal left counting waits 1.6 s.
  g->level_target->goal.bear = 2;
  // The last case left reds and fireflies complete, so the bear goal alone decides the wait. The
  // panel is built anew because its slots are made from the list only then.
  g->level_target->of_rebuild_target_list();
  dropPanels();
  layer_->panelUp = up_ = new PanelUp(layer_);
  EXPECT_FLOAT_EQ(up_->of_get_target_wait_time(), 1.6f);
  // Slots that no longer match the goal list wait for nothing.
  g->level_target->goal.s1 = 5;
  // The list grows to four goals while the panel keeps three slots. The answer is then 0, although
  // the bear goal is still open.
  g->level_target->of_rebuild_target_list();
  EXPECT_FLOAT_EQ(up_->of_get_target_wait_time(), 0.0f);
}

TEST_F(TopPanel, EscapedBugsGrowOnTheBoardOnly) {
  goals("[target_score]500[target_score]");
  level(5, 5);
  // Only the first cell lies on the 5 by 5 board; the other two must be skipped without touching a
  // sprite.
  up_->of_play_fail_bug_up({CellPos(1, 2), CellPos(-1, 0), CellPos(9, 9)});
  ASSERT_NE(sprite(1, 2), nullptr);
  EXPECT_FLOAT_EQ(sprite(1, 2)->getScaleX(), 1.5f * board_->scaleX);
  EXPECT_FLOAT_EQ(sprite(0, 0)->getScaleX(), board_->scaleX);
}

TEST_F(TopPanel, StarFromTheMovesLabelRedrawsItsCellOnArrival) {
  goals("[target_score]500[target_score]");
  level(5, 5);
  // Kept only to compare addresses later. It must not be used after the redraw, which may have
  // freed the sprite.
  SpriteSymbol* before = sprite(3, 1);
  up_->of_play_moves_left_arrow(3, 1);
  engine::ParticleSystem* star = nullptr;
  for (engine::Node* child : board_->effectLayer->getChildren())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) star = p;
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->getLocalZOrder(), 8);
  const engine::Vec2 to = board_->of_cell_center(3, 1);
  // The star flies at 480 units per second, so a distance of 240 would take 0.5 s. The sound is
  // checked one frame before the arrival and one frame after it.
  const double trip = star->getPosition().distance(to) / 480.0;
  engine::test::advance(trip - kFrame);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_create.mp3"), 0u);
  engine::test::advance(2 * kFrame);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_create.mp3"), 1u);
  EXPECT_NE(sprite(3, 1), before) << "the cell was drawn again";
}

TEST_F(TopPanel, PauseButtonIsBound) {
  goals("[target_score]500[target_score]");
  level(5, 5);
  auto* pause = dynamic_cast<engine::ui::Button*>(node("button_pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(engine::test::tapNode(pause));  // reaches the play scene's pause without fault
}

// The warning follows every accepted move that leaves 4 or fewer moves, and
// never comes on a time level.
TEST_F(TopPanel, MovesWarningAfterEveryMoveLeavingFourOrFewer) {
  // A score goal far out of reach keeps the level from being won while the moves are used up.
  goals("[target_score]99999999[target_score]");
  g->moves_total = g->moves_left = 6;
  // A column of three made by swapping (0, 1) with (1, 1), again and again.
  level({"3 4 5 3 4",
         "4 5 3 4 5",
         "1 0 2 1 2",
         "0 1 0 3 4"});
  spawnersOnTop();
  runFrameLoop();
  const std::string warn = "ttllxx_sfx/sound_warn_move.mp3";
  size_t moves = 0;
  size_t warned = 0;
  // Starting from 6, the moves leave 5, 4, 3, 2 and 1, so a full run expects four warnings.
  while (g->moves_left > 1) {
    if (!swipeAnyMatch()) break;
    ++moves;
    if (g->moves_left <= 4) ++warned;
    EXPECT_EQ(sounds(warn), warned) << g->moves_left << " moves left";
    // The label grows to 1.3 times its own scale in 0.3 s and shrinks back in another 0.3 s. The
    // extra frame lets the action end on the exact scale.
    if (g->moves_left <= 4) {
      engine::test::advance(0.3);
      EXPECT_NEAR(node("label_moves")->getScaleX(), 1.3f * up_->movesScaleX, 0.02f);
      engine::test::advance(0.3 + kFrame);
      EXPECT_FLOAT_EQ(node("label_moves")->getScaleX(), up_->movesScaleX);
    }
    // The board refuses touches while it is busy, so the next swipe has to wait for the falls to
    // end.
    ASSERT_GE(framesUntilIdle(), 0);
  }
  // Three moves bring 6 down to 3, which makes sure that the loop has checked at least two
  // warnings.
  EXPECT_GE(moves, 3u);
}

TEST_F(TopPanel, NoMovesWarningOnATimeLevel) {
  goals("[target_score]99999999[target_score]");
  g->moves_total = 0;
  // Already below the warning limit of 4, so only the missing move total can keep the warning
  // silent.
  g->moves_left = 2;
  g->time_total = g->time_left = 60;
  level({"3 4 5",
         "4 5 3",
         "1 0 2",
         "0 1 0"});
  runFrameLoop();
  // The last string is row 0, so this swap turns its 0 1 0 into 0 0 0. The moveMade check proves
  // the move was accepted, without which the silence would mean nothing.
  swipe(0, 1, 1, 1);
  EXPECT_EQ(board_->moveMade, 1);
  engine::test::advance(1.0);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_warn_move.mp3"), 0u);
}

}  // namespace
}  // namespace panelstest
