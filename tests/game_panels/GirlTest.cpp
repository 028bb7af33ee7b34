// The panel character: idle at start, throttled reactions 2 s apart with the
// nervous tail when moves or time run low, and the nervous and win
// animations that no throttle holds back.
#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace panelstest {
namespace {

// Fixture for the character on the upper panel. Tests call its reaction methods on up_, move the
// clock and read the current animation of track 0. Three things decide whether a call shows: the 2
// s gap between reactions, the board's finished flag, and girlWon.
class Girl : public PanelsWorld {
 protected:
  void SetUp() override {
    PanelsWorld::SetUp();
    goals("[target_s0]5[target_s0]");
    level(4, 4);
  }
};


TEST_F(Girl, StartsIdleUnderItsNode) {
  ASSERT_NE(girl(), nullptr);
  EXPECT_EQ(girl()->getParent(), node("node_girl"));
  EXPECT_EQ(girlNow(), "1idle");
  EXPECT_TRUE(girl()->getCurrent(0)->loop);
}

TEST_F(Girl, ReactionsCloserThanTwoSecondsAreIgnored) {
  up_->of_girl_thinking();
  EXPECT_EQ(girlNow(), "3thinking");
  engine::test::advance(1.5);
  up_->of_girl_smile();
  EXPECT_NE(girlNow(), "2smilling") << "1.5 s after the last reaction";
  // The ignored smile did not restart the gap: 2 s after the first one works.
  engine::test::advance(0.5);
  // 1.5 + 0.5 = 2 s since the thinking reaction, so exactly 2 s is already enough.
  up_->of_girl_smile_clear();
  EXPECT_EQ(girlNow(), "2smilling");
  EXPECT_FALSE(girl()->getCurrent(0)->loop);
  // The smile plays once and has the idle loop queued behind it, so she never stops on its last
  // frame.
  EXPECT_EQ(girl()->getQueuedCount(0), 1u);
  engine::test::advance(1.5 + kFrame);
  EXPECT_EQ(girlNow(), "idle1");
  EXPECT_TRUE(girl()->getCurrent(0)->loop);
}

TEST_F(Girl, LowMovesOrTimeEndInTheNervousLoop) {
  struct Case {
    // Moves count as low from 4, time from 10 s, and each only if its total is set: the third case
    // has 0 moves left but moves_total 0, and is not low.
    int64_t movesTotal, movesLeft, timeTotal, timeLeft;
    bool low;
  } cases[] = {{20, 5, 0, 0, false}, {20, 4, 0, 0, true}, {0, 0, 60, 11, false}, {0, 0, 60, 10, true}};
  for (const Case& c : cases) {
    g->moves_total = c.movesTotal;
    g->moves_left = c.movesLeft;
    g->time_total = c.timeTotal;
    g->time_left = c.timeLeft;
    std::vector<std::string> list{"2smilling"};
    // The tail is added to the caller's list, behind the animation already in it.
    up_->of_girl_idle_tail(list);
    EXPECT_EQ(list, c.low ? (std::vector<std::string>{"2smilling", "jinzhang1", "jinzhang2"})
                          : (std::vector<std::string>{"2smilling", "idle1"}))
        << c.movesLeft << " moves, " << c.timeLeft << " s";
  }
  g->moves_total = 20;
  g->moves_left = 4;
  g->time_total = g->time_left = 0;
  // Lets the gap pass, so the smile below can't be throttled.
  engine::test::advance(2.0);
  up_->of_girl_smile_swap();
  EXPECT_EQ(girlNow(), "2smilling");
  engine::test::advance(1.5 + kFrame);
  EXPECT_EQ(girlNow(), "jinzhang1");
  EXPECT_FALSE(girl()->getCurrent(0)->loop);
  engine::test::advance(1.0);
  EXPECT_EQ(girlNow(), "jinzhang2");
  EXPECT_TRUE(girl()->getCurrent(0)->loop);
}

TEST_F(Girl, NervousAndWinAreNeverThrottledAndWinComesOnce) {
  // Starts the gap, so the nervous call right after it would be swallowed if it were throttled.
  up_->of_girl_smile_touch();
  up_->of_girl_nervous();
  EXPECT_EQ(girlNow(), "5nervous");
  EXPECT_FALSE(girl()->getCurrent(0)->loop);
  EXPECT_EQ(girl()->getQueuedCount(0), 1u);
  up_->of_girl_win();
  EXPECT_EQ(girlNow(), "6win");
  EXPECT_EQ(up_->girlWon, 1);
  engine::test::advance(0.5);
  up_->of_girl_win();
  // 0.5 s of the win have played; a restart would put the track time back to 0.
  EXPECT_NEAR(girl()->getCurrent(0)->trackTime, 0.5f, 1e-4f) << "a second win does not restart it";
  // Throttled reactions are over once she has won; nervous still plays.
  engine::test::advance(3.0);
  EXPECT_EQ(girlNow(), "2smilling");
  EXPECT_TRUE(girl()->getCurrent(0)->loop);
  // More than 3 s have passed, so it is girlWon and not the gap that stops this one.
  up_->of_girl_thinking();
  EXPECT_EQ(girlNow(), "2smilling");
  up_->of_girl_nervous();
  EXPECT_EQ(girlNow(), "5nervous");
}

TEST_F(Girl, FinishedBoardIgnoresReactionsButStillRestartsTheGap) {
  board_->finished = 1;
  up_->of_girl_thinking();
  EXPECT_EQ(girlNow(), "1idle");
  board_->finished = 0;
  engine::test::advance(1.0);
  up_->of_girl_thinking();
  // The first call was 1 s ago. A call on a finished board stores its time before it is dropped,
  // whereas one refused by the gap does not: that is why the call at 2 s works.
  EXPECT_EQ(girlNow(), "1idle") << "the ignored reaction still counts for the gap";
  engine::test::advance(1.0);
  up_->of_girl_thinking();
  EXPECT_EQ(girlNow(), "3thinking");
}

TEST_F(Girl, WithoutTheSharedSkeletonThereIsNoGirlAndNoFault) {
  // The panel looks at the skeleton when it is built, so it has to be made anew after this.
  g->skeleton_girl = nullptr;
  delete layer_->panelUp;
  layer_->panelUp = up_ = new PanelUp(layer_);
  EXPECT_EQ(up_->girl, nullptr);
  up_->of_girl_smile();
  up_->of_girl_nervous();
  up_->of_girl_win();
  // The win is recorded even with nobody to show it.
  EXPECT_EQ(up_->girlWon, 1);
}

}  // namespace
}  // namespace panelstest
