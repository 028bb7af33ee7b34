// The treasure ladder and the treasure-run exit confirmation.
#include <gtest/gtest.h>

#include "DialogEventsWorld.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogTreasureShow.h"

namespace {

using namespace dialogtest;
using engine::Node;

class TreasureDialogs : public DialogEventsTest {
 protected:
  // A run started now with the given streak (stage follows it).
  void runWithStreak(int32_t streak) {
    g->treasure_task->of_start();
    // Set after of_start, so the value holds whatever the start leaves there.
    g->treasure_task->streak = streak;
  }
  DialogTreasureShow* openLadder() { return openDirect<DialogTreasureShow>(nullptr, 999); }
};

TEST_F(TreasureDialogs, LadderEnablesBoxesFromTheStageAndStepsUpToTheStreak) {
  struct Case {
    bool running;
    int32_t streak;
    int32_t stage;
  };
  // Outside the run first: once started, the run stays open for the day.
  const Case cases[] = {{false, 0, 0}, {true, 7, 3}, {true, 15, 5}, {true, 1, 1}, {true, 22, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("streak " + std::to_string(c.streak));
    if (c.running) runWithStreak(c.streak);
    ASSERT_EQ(g->treasure_task->of_get_stage(), c.stage);
    DialogTreasureShow* ladder = openLadder();
    // Boxes below the current stage are disabled, the current one and those above stay enabled:
    // streak 7 is stage 3, so boxes 3 to 5. Stage 0 leaves all five enabled.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(enabled(ladder, "button_box" + std::to_string(i)), i >= c.stage) << i;
    // Steps light up one for each win in the streak and end at 15, so a streak of 22 looks like
    // 15.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(enabled(ladder, "button_step" + std::to_string(i)), i <= c.streak) << i;
    // Each ladder is taken off before the next case, so the next one is built from its own streak.
    ladder->removeFromParentAndCleanup(true);
  }
}

TEST_F(TreasureDialogs, LadderShowsTheTimeLeftEverySecondAndClosesAtOnce) {
  runWithStreak(3);
  DialogTreasureShow* ladder = openLadder();
  EXPECT_EQ(text(ladder, "label_treasure_time_left"), "24:00:00");
  // Half a second must not change the label; the next 0.55 s brings the total to 1.05 s, just past
  // the first tick.
  advance(0.5);
  EXPECT_EQ(text(ladder, "label_treasure_time_left"), "24:00:00");
  advance(0.55);
  EXPECT_EQ(text(ladder, "label_treasure_time_left"), "23:59:59");
  EXPECT_EQ(g->open_dialogs, 1);

  ASSERT_TRUE(press(ladder, "button_continue"));
  // Checked without running a frame, so the ladder has to leave within the press itself.
  EXPECT_FALSE(onLayer(ladder));  // no closing animation
  EXPECT_EQ(g->open_dialogs, 0);

  DialogTreasureShow* again = openLadder();
  ASSERT_TRUE(press(again, "button_close"));
  EXPECT_FALSE(onLayer(again));
  EXPECT_EQ(g->treasure_task->streak, 3);  // the ladder changes nothing
}

TEST_F(TreasureDialogs, ConfirmationBarFollowsTheStreakTable) {
  // The bar doesn't grow evenly: streaks 1, 3, 6, 10 and 15 add 10 percent, the others between 1
  // and 15 add 5. A negative streak reads as 0 and anything above 15 as 100.
  const std::pair<int32_t, int32_t> table[] = {{-3, 0}, {0, 0},  {1, 10}, {2, 15},  {3, 25},  {4, 30},
                                               {5, 35}, {6, 45}, {7, 50}, {8, 55},  {9, 60},  {10, 70},
                                               {11, 75}, {12, 80}, {13, 85}, {14, 90}, {15, 100}, {40, 100}};
  for (const auto& [streak, percent] : table) EXPECT_EQ(DialogConfirmExitTreasure::of_get_percent(streak), percent) << streak;
}

TEST_F(TreasureDialogs, ConfirmationShowsTheBarAndTheBoxAtStake) {
  struct Case {
    bool running;
    int32_t streak;
    float percent;
    int32_t box;
  };
  // Box 0 means that no box is shown. Streak 7 fills half the bar with box 3 at stake; 16 is past
  // the end of the table and gives the full bar and box 5.
  const Case cases[] = {{false, 0, 0, 0}, {true, 7, 50, 3}, {true, 16, 100, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("streak " + std::to_string(c.streak));
    if (c.running) runWithStreak(c.streak);
    Recorder listener;
    auto* dialog = DialogConfirmExitTreasure::make(layer, 999, &listener);
    ASSERT_NE(dialog, nullptr);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(find(dialog, "loadingbar_progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
    Node* boxes = find(dialog, "node_message_confirm_treasure");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(visible(boxes, "sp_box" + std::to_string(i)), i == c.box) << i;
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(TreasureDialogs, YesEmptiesTheBarBeforeTheListenerActs) {
  runWithStreak(9);
  Recorder listener;
  auto* dialog = DialogConfirmExitTreasure::make(layer, 999, &listener);
  // The values tell failures apart: -1 if the listener was never called, -2 if it found no bar.
  float percentSeen = -1;
  // The bar is read inside the callback, because after the press it would no longer show whether
  // it was emptied before or after the listener ran.
  listener.onAction = [&](DialogBase* from, DialogAction) {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(find(from, "loadingbar_progress"));
    percentSeen = bar ? bar->getPercent() : -2;
  };
  frames(31);
  ASSERT_TRUE(press(dialog, "button_yes"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::confirm_yes});
  EXPECT_EQ(listener.got[0].first, dialog);
  EXPECT_FLOAT_EQ(percentSeen, 0);
  // The listener closed it: the closing frames 115 to 145, then it goes.
  EXPECT_TRUE(onLayer(dialog));
  frames(31);
  EXPECT_FALSE(onLayer(dialog));
  // Emptying the bar is display only; the dialog leaves the streak itself alone.
  EXPECT_EQ(g->treasure_task->streak, 9);
}

TEST_F(TreasureDialogs, NoAnswersNoAndWithoutListenerTheButtonsDoNothing) {
  Recorder listener;
  auto* dialog = DialogConfirmExitTreasure::make(layer, 999, &listener);
  ASSERT_TRUE(press(dialog, "button_no"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::confirm_no});

  // The buttons still accept the press, but without a listener nobody closes the dialog.
  auto* lonely = DialogConfirmExitTreasure::make(layer, 999, nullptr);
  ASSERT_TRUE(press(lonely, "button_yes"));
  ASSERT_TRUE(press(lonely, "button_no"));
  // Well beyond the 31 frames a closing takes, so a dialog that had begun to close would be gone
  // by now.
  frames(60);
  EXPECT_TRUE(onLayer(lonely));
  // Still just the answer from the first dialog: the presses on the second reached no one.
  EXPECT_EQ(listener.got.size(), 1u);
}

}  // namespace
