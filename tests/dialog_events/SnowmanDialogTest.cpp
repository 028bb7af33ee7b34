// The snowman start notice and the snowman progress panel: stages with and
// without growth, the boxes per stage, their messages, time and leaving.
#include <gtest/gtest.h>

#include <memory>

#include "DialogEventsWorld.h"
#include "dialog/DialogSnowmanStart.h"
#include "dialog/PanelSnowman.h"

namespace {

using namespace dialogtest;
using engine::Node;

// The panel is a plain object that works on a node tree placed on the layer, so the fixture owns
// it and controls when it is deleted. The helpers read the state of that tree afresh on each call.
class Snowman : public DialogEventsTest {
 protected:
  void SetUp() override {
    DialogEventsTest::SetUp();
    // The event is opened before the panel is built, so the time label has a running day to show
    // from the start.
    g->snowman_task->of_open_new_task(30);
    panel = std::make_unique<PanelSnowman>(layer);
    // Fatal checks: the helpers and tests use both pointers without testing them again.
    ASSERT_NE(panel->panel, nullptr);
    ASSERT_NE(panel->snowman, nullptr);
  }
  void TearDown() override {
    // Deleted before the base class tears down, because deleting the panel still takes its actions
    // off a node that hangs on the layer.
    panel.reset();
    DialogEventsTest::TearDown();
  }
  // Null once the bar has played to its end, so tests must ask again instead of keeping the
  // pointer.
  engine::Timeline* bar() const { return timelineOn(find(panel->panel, "node_progress")); }
  std::string animation() const { return panel->snowman->getCurrentAnimationName(0); }
  std::vector<bool> boxes() const {
    return {visible(panel->panel, "button_box0"), visible(panel->panel, "button_box1"),
            visible(panel->panel, "button_box2")};
  }
  std::vector<bool> messages() const {
    std::vector<bool> out;
    // The three messages share one name, so each is looked up inside its own box.
    for (int i = 0; i < 3; ++i) out.push_back(visible(find(panel->panel, "button_box" + std::to_string(i)), "sp_gift_msg"));
    return out;
  }
  size_t growthEffects() const {
    Node* at = find(panel->panel, "node_grew_effect");
    return at ? at->getChildrenCount() : 0;
  }

  std::unique_ptr<PanelSnowman> panel;
};

TEST_F(Snowman, PanelArrivesOnItsParentScaledByTheWidthFactor) {
  EXPECT_EQ(panel->panel->getParent(), layer);
  EXPECT_EQ(panel->panel->getLocalZOrder(), 960);
  EXPECT_FLOAT_EQ(panel->panel->getScale(), 720.0f / 1080.0f);
  EXPECT_EQ(panel->snowman->getParent(), find(panel->panel, "node_building"));
  EXPECT_FALSE(panel->snowman->isVisible());  // until a stage is shown
  engine::Timeline* arrival = timelineOn(panel->panel);
  ASSERT_NE(arrival, nullptr);
  EXPECT_EQ(arrival->getEndFrame(), 20);
  EXPECT_EQ(messages(), (std::vector<bool>{false, false, false}));
}

TEST_F(Snowman, StagesWithoutAnimationSetBarFormAndBoxes) {
  struct Case {
    int64_t stage;
    int frame;
    const char* idle;
    std::vector<bool> boxes;
  };
  // The bar rests at the last frame of its stage, stage * 21 - 1: stage 5 gives 104. The form is
  // half the stage, rounded down, so 5 shows status_stage2. Box 0 goes at stage 2, box 1 at 6 and
  // box 2 at 12.
  const Case cases[] = {
      {0, 0, "status_stage0", {true, true, true}},    {1, 20, "status_stage0", {true, true, true}},
      {2, 41, "status_stage1", {false, true, true}},  {5, 104, "status_stage2", {false, true, true}},
      {6, 125, "status_stage3", {false, false, true}}, {11, 230, "status_stage5", {false, false, true}},
      {12, 251, "status_stage6", {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    panel->of_set_stage(c.stage, false);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getCurrentFrame(), c.frame);
    EXPECT_FALSE(bar()->isPlaying());
    EXPECT_EQ(animation(), c.idle);
    EXPECT_TRUE(panel->snowman->getCurrent(0)->loop);
    EXPECT_TRUE(panel->snowman->isVisible());
    EXPECT_EQ(boxes(), c.boxes);
  }
  // Two seconds, longer than the 1.6 s growth delay, show that no growth was left pending.
  frames(120);
  EXPECT_EQ(growthEffects(), 0u);
}

TEST_F(Snowman, BarSegmentsAndFormsByStage) {
  // From stage 1 on, a segment starts at (stage - 1) * 21 and ends 20 frames later: stage 7 runs
  // from 126 to 146. Stages below 0 count as 0 and those above 12 as 12, for the form too.
  const int64_t stages[] = {-1, 0, 1, 2, 3, 7, 12, 13};
  const int starts[] = {0, 0, 0, 21, 42, 126, 231, 231};
  const int ends[] = {0, 0, 20, 41, 62, 146, 251, 251};
  const int forms[] = {0, 0, 0, 1, 1, 3, 6, 6};
  for (size_t i = 0; i < std::size(stages); ++i) {
    EXPECT_EQ(PanelSnowman::of_get_bar_start(stages[i]), starts[i]) << stages[i];
    EXPECT_EQ(PanelSnowman::of_get_bar_end(stages[i]), ends[i]) << stages[i];
    EXPECT_EQ(PanelSnowman::of_get_form(stages[i]), forms[i]) << stages[i];
  }
}

TEST_F(Snowman, EvenStageGrowsAfterOnePointSixSeconds) {
  panel->of_set_stage(2, true);
  EXPECT_EQ(animation(), "status_stage0");  // the form before the step
  // The bar waits at the start of its segment until the growth begins.
  EXPECT_EQ(bar()->getCurrentFrame(), 21);
  EXPECT_EQ(boxes(), (std::vector<bool>{true, true, true}));  // box 0 stays through the growth

  // Stops two frames short of the delay; the three frames that follow cross it. Together they pin
  // the start to within a few frames.
  advance(1.6 - 2.0 / 60);
  EXPECT_EQ(animation(), "status_stage0");
  EXPECT_EQ(bar()->getCurrentFrame(), 21);
  frames(3);
  EXPECT_EQ(animation(), "snowman_stage1");
  EXPECT_FALSE(panel->snowman->getCurrent(0)->loop);
  // The one queued entry is the idle loop of the new form, which takes over when the growth ends.
  EXPECT_EQ(panel->snowman->getQueuedCount(0), 1u);
  EXPECT_EQ(growthEffects(), 1u);
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(bar()->getStartFrame(), 21);
  EXPECT_EQ(bar()->getEndFrame(), 41);

  advance(10.0 / 60);
  // Ten frames on from 21. The tolerance of 1 allows for the exact frame on which the bar started.
  EXPECT_NEAR(bar()->getCurrentFrame(), 31, 1);
  advance(1.6);  // growth (1.5 s) done, the idle loop follows; the bar has played to its end
  EXPECT_EQ(animation(), "status_stage1");
  EXPECT_TRUE(panel->snowman->getCurrent(0)->loop);
  EXPECT_EQ(bar(), nullptr);
  EXPECT_EQ(growthEffects(), 0u);  // the effect plays once and goes
}

// Stages 2 and 3 both have form 1, so there is nothing to grow into; just the bar moves, from 42
// to 62.
TEST_F(Snowman, OddStageFillsTheBarWithoutGrowth) {
  panel->of_set_stage(3, true);
  EXPECT_EQ(animation(), "status_stage1");
  EXPECT_EQ(bar()->getCurrentFrame(), 42);
  advance(1.65);
  EXPECT_EQ(bar()->getStartFrame(), 42);
  EXPECT_EQ(bar()->getEndFrame(), 62);
  EXPECT_EQ(animation(), "status_stage1");
  EXPECT_EQ(panel->snowman->getQueuedCount(0), 0u);
  EXPECT_EQ(growthEffects(), 0u);
}

TEST_F(Snowman, BoxesWithAnimationKeepTheBoxJustReached) {
  // With animation each box goes one stage later than without: box 0 at 3 instead of 2, box 1 at 7
  // instead of 6, box 2 at 13 instead of 12. The box just reached thus stays visible while the
  // growth plays.
  const std::pair<int64_t, std::vector<bool>> table[] = {
      {2, {true, true, true}},   {3, {false, true, true}},  {6, {false, true, true}},
      {7, {false, false, true}}, {12, {false, false, true}}, {13, {false, false, false}},
  };
  for (const auto& [stage, shown] : table) {
    panel->of_hide_box(stage, true);
    EXPECT_EQ(boxes(), shown) << stage;
  }
}

TEST_F(Snowman, BoxTapsToggleTheirMessage) {
  ASSERT_TRUE(press(panel->panel, "button_box1"));
  EXPECT_EQ(messages(), (std::vector<bool>{false, true, false}));
  ASSERT_TRUE(press(panel->panel, "button_box1"));
  EXPECT_EQ(messages(), (std::vector<bool>{false, false, false}));
  // Opening one message closes the others, so at most one is shown: after box 0 and then box 2,
  // only the last remains.
  ASSERT_TRUE(press(panel->panel, "button_box0"));
  ASSERT_TRUE(press(panel->panel, "button_box2"));
  EXPECT_EQ(messages(), (std::vector<bool>{false, false, true}));
  // An index without a box opens nothing but still closes the open message.
  panel->on_box(999);
  EXPECT_EQ(messages(), (std::vector<bool>{false, false, false}));
}

TEST_F(Snowman, TimeLeftEverySecondAndEmptyOutsideTheDay) {
  EXPECT_EQ(text(panel->panel, "label_time_left"), "24:00:00");
  // Slightly over a second, so that the one-second timer has surely fired.
  advance(1.02);
  EXPECT_EQ(text(panel->panel, "label_time_left"), "23:59:59");
  // The end is moved into the past. The next tick empties the label, but the timer stays armed.
  g->snowman_task->endTime = now() - 1;
  advance(1.0);
  EXPECT_EQ(text(panel->panel, "label_time_left"), "");
  ASSERT_NE(panel->panel->getActionByTag(PanelSnowman::kTimerTag), nullptr);
}

TEST_F(Snowman, LeavingPlaysFromFrameThirty) {
  frames(25);
  // With the node cleared of actions, the timeline found below can only be the one of_play_hide
  // started.
  panel->panel->stopAllActions();
  panel->of_play_hide();
  engine::Timeline* leave = timelineOn(panel->panel);
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(leave->getStartFrame(), 30);
  EXPECT_EQ(leave->getEndFrame(), 50);
}

TEST_F(Snowman, DeletedPanelLeavesNothingThatCallsIt) {
  Node* node = panel->panel;
  // Held so that the node can still be inspected whatever the panel's deletion does to it; the
  // release at the end balances this.
  node->retain();
  // Stage 4 shows form 1 first and would grow to form 2 after 1.6 s, so status_stage1 after two
  // seconds proves that the growth was cancelled.
  panel->of_set_stage(4, true);
  panel.reset();  // growth pending, timer armed
  EXPECT_EQ(node->getActionByTag(PanelSnowman::kTimerTag), nullptr);
  EXPECT_EQ(node->getActionByTag(PanelSnowman::kGrowTag), nullptr);
  advance(2.0);
  auto* snowman = dynamic_cast<engine::SkeletonAnimation*>(find(node, "node_building")->getChildren().at(0));
  ASSERT_NE(snowman, nullptr);
  EXPECT_EQ(snowman->getCurrentAnimationName(0), "status_stage1");  // no growth ran
  EXPECT_TRUE(press(node, "button_box2"));  // unbound: nothing happens
  EXPECT_FALSE(visible(find(node, "button_box2"), "sp_gift_msg"));
  node->release();
}

TEST_F(Snowman, WithoutSkeletonDataThePanelStillWorks) {
  // Cleared before the second panel is built, since the skeleton is needed at construction. The
  // fixture's own panel stays on the layer, so all lookups below go through bare.panel.
  g->skeleton_snowman = nullptr;
  PanelSnowman bare(layer);
  EXPECT_EQ(bare.snowman, nullptr);
  bare.of_set_stage(2, true);
  advance(1.7);
  ASSERT_NE(timelineOn(find(bare.panel, "node_progress")), nullptr);
  // Bar and boxes don't depend on the snowman: stage 2 still fills to frame 41 and keeps box 0.
  EXPECT_EQ(timelineOn(find(bare.panel, "node_progress"))->getEndFrame(), 41);
  EXPECT_TRUE(visible(bare.panel, "button_box0"));
}

TEST_F(Snowman, StartNoticeOpensTheEventForTheNewestUnlockedLevelAndReports) {
  // Clears the event opened in SetUp, so that an active task afterwards can only come from the
  // notice.
  g->snowman_task->startTime = 0;
  g->snowman_task->endTime = 0;
  // Entries 0 to 40 are unlocked, and levels count from 1, so the newest is level 41.
  for (int i = 0; i < 41; ++i) g->level_list->entries[static_cast<size_t>(i)].unlocked = true;
  Recorder listener;
  auto* notice = openDirect<DialogSnowmanStart>(&listener, 1999);
  frames(41);
  ASSERT_TRUE(press(notice, "button_continue"));
  EXPECT_EQ(g->snowman_task->startLevel, 41);
  EXPECT_EQ(g->snowman_task->startTime, now());
  EXPECT_EQ(g->snowman_task->progress, 0);
  EXPECT_TRUE(g->snowman_task->is_active());
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{nullptr, DialogAction::snowman_start_done}}));
  // The count drops as soon as the notice starts to close, while its node is still on the layer.
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_TRUE(onLayer(notice));  // closing frames 50 to 70
  frames(21);
  EXPECT_FALSE(onLayer(notice));
}

}  // namespace
