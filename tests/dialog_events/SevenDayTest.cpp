// The seven-day reward: the day due from today's and yesterday's numbers,
// the slots, collecting (the day written first), the doubled claim, and no
// dialog without the host's date.
#include <gtest/gtest.h>

#include "DialogEventsWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogSevenDay.h"

namespace {

using namespace dialogtest;
namespace host = candytest::host;

// Both entries share one saved file: kLast holds the day number of the last collection, kDay which
// of the seven days it was. They must match the dialog's own keys exactly, since the fixture
// writes records with them and the tests read them back.
const char* const kLast = "_xxxx_mmm_pppp_kkk_1149";
const char* const kDay = "_xxxx_mmm_pppp_kkk_1130";

// Each test starts with an empty record and two fixed host dates, so the day due depends on what
// collectedOn writes and not on the real clock.
class SevenDay : public DialogEventsTest {
 protected:
  void SetUp() override {
    DialogEventsTest::SetUp();
    // Consecutive numbers: a record dated 20260314 counts as collected yesterday, one dated
    // 20260315 as collected today.
    host::setLong("of_get_today_number", 20260315);
    host::setLong("of_get_yesterday_number", 20260314);
  }
  // Writes the record in the order the dialog saves it, kLast before kDay. Some tests compare the
  // whole string, so the order matters.
  void collectedOn(int64_t dayNumber, int64_t day) {
    writeFile(DialogSevenDay::kFileKey, PF::create_key(kLast, dayNumber) + PF::create_key(kDay, day));
  }
  std::string saved() const { return readFile(DialogSevenDay::kFileKey); }
  DialogSevenDay* open(DialogListener* listener) { return DialogSevenDay::make(layer, 999, listener); }
};

TEST_F(SevenDay, DayDueFollowsTheLastCollection) {
  struct Case {
    int64_t last;  // 0: never collected
    int64_t day;
    int64_t due;
  };
  // A collection today gives 0, nothing due. One made yesterday gives the next day, 6 to 7, and
  // day 7 wraps to 1. A missed day (20260313) starts again at 1, and so does a stored day outside
  // 1 to 7, such as 0 or 9.
  const Case cases[] = {
      {0, 0, 1},         {20260315, 4, 0}, {20260314, 1, 2}, {20260314, 6, 7},
      {20260314, 7, 1},  {20260313, 3, 1}, {20260314, 0, 1}, {20260314, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("last " + std::to_string(c.last) + " day " + std::to_string(c.day));
    // Zero stands for an empty file here, not for a stored zero.
    if (c.last == 0) writeFile(DialogSevenDay::kFileKey, "");
    else collectedOn(c.last, c.day);
    EXPECT_EQ(DialogSevenDay::of_get_day_index(), c.due);
  }
  // The last row of the table is still in the file: the 9 was answered with 1 but not corrected.
  EXPECT_EQ(saved(), PF::create_key(kLast, 20260314) + PF::create_key(kDay, 9));  // asking writes nothing
}

// The record is empty, which would make day 1 due if the date were known. A missing host function
// and a date of 0 must both give 0 instead.
TEST_F(SevenDay, WithoutTheHostsDateItIsNeverDue) {
  host::setMissing("of_get_today_number");
  EXPECT_EQ(DialogSevenDay::of_get_day_index(), 0);
  // The function is put back before the zero is tried, or the second check would only repeat the
  // first case.
  host::setMissing("of_get_today_number", false);
  host::setLong("of_get_today_number", 0);
  EXPECT_EQ(DialogSevenDay::of_get_day_index(), 0);
}

TEST_F(SevenDay, TinyScreenUsesItsFixedDayWithoutAskingTheHost) {
  g->visible_size = engine::Size(240, 320);
  host::reset();
  EXPECT_EQ(DialogSevenDay::of_get_day_index(), 1);
  Recorder listener;
  DialogSevenDay* dialog = open(&listener);
  ASSERT_TRUE(press(dialog, "button_collect"));
  // The fixed day number is stored like a host date. Asked again, the dialog finds the same number
  // in the record and takes it as today, so nothing is due.
  EXPECT_EQ(PF::key(saved(), kLast), "20000101");
  EXPECT_EQ(DialogSevenDay::of_get_day_index(), 0);
  EXPECT_TRUE(host::callsOf("of_get_today_number").empty());
  EXPECT_TRUE(host::callsOf("of_get_yesterday_number").empty());
}

TEST_F(SevenDay, SlotsMarkTheDayDueAndTheDaysBefore) {
  // Day 2 yesterday makes day 3 due: slots 1 and 2 are marked as got, slot 3 as current, and 4 to
  // 7 carry neither mark.
  collectedOn(20260314, 2);
  DialogSevenDay* dialog = open(nullptr);
  EXPECT_EQ(dialog->day_index, 3);
  for (int d = 1; d <= 7; ++d) {
    engine::Node* slot = find(dialog, "node_day" + std::to_string(d));
    EXPECT_EQ(visible(slot, "sp_day_current"), d == 3) << d;
    EXPECT_EQ(visible(slot, "sp_day_got"), d < 3) << d;
  }
  EXPECT_TRUE(visible(dialog, "button_double"));
  dialog->removeFromParentAndCleanup(true);

  // Set before the dialog opens, because the check on the double button follows without any frames
  // in between.
  host::setLong("of_vedio_can_play", 0);
  DialogSevenDay* noVideo = open(nullptr);
  EXPECT_FALSE(visible(noVideo, "button_double"));
}

TEST_F(SevenDay, AwardTableOfTheSamplePack) {
  EXPECT_EQ(DialogSevenDay::of_get_award(1), "coin_little,50");
  EXPECT_EQ(DialogSevenDay::of_get_award(7), "coin_big,300;beforelineline,1;beforebombbomb,1;life_unlimited,2");
  for (int d = 1; d <= 7; ++d) EXPECT_FALSE(DialogSevenDay::of_get_award(d).empty()) << d;
  // Days outside 1 to 7 give an empty award, not the nearest valid one.
  EXPECT_EQ(DialogSevenDay::of_get_award(0), "");
  EXPECT_EQ(DialogSevenDay::of_get_award(8), "");
  EXPECT_EQ(DialogSevenDay::of_double_award("coin_big,300;hammer,1"), "coin_big,600;hammer,2");
  // Each count is doubled and the order kept. Parts that are not one name and one count are
  // dropped: the empty one, "broken" and "a,b,c". A count of 0 is well formed and stays 0.
  EXPECT_EQ(DialogSevenDay::of_double_award(";coin_little,5;broken;a,b,c;same,0"), "coin_little,10;same,0");
}

TEST_F(SevenDay, CollectWritesTheDayThenShowsTheAwardThenReports) {
  collectedOn(20260314, 2);
  Recorder listener;
  DialogSevenDay* dialog = open(&listener);
  frames(61);
  // Read before the press, because the award is granted within it.
  const int64_t coins = g->player->coins;
  ASSERT_TRUE(press(dialog, "button_collect"));
  EXPECT_EQ(saved(), PF::create_key(kLast, 20260315) + PF::create_key(kDay, 3));
  EXPECT_EQ(DialogSevenDay::of_get_day_index(), 0);
  auto awards = childrenOf<DialogAwardShow>(dialog);
  ASSERT_EQ(awards.size(), 1u);
  // The award reports its closing to this dialog, which only then sends seven_day_done to its own
  // listener.
  EXPECT_EQ(awards[0]->listener, dialog);
  EXPECT_EQ(awards[0]->request, "coin_normal,100");  // the third day's award, granted as it shows
  EXPECT_EQ(g->player->coins, coins + 100);
  EXPECT_TRUE(listener.got.empty());  // not before the award is seen

  // A second tap collects nothing more.
  press(dialog, "button_collect");
  // Called directly as well, so the guard against a second claim has to be in the handler and not
  // just in the state of the button.
  dialog->on_collect();
  EXPECT_EQ(childrenOf<DialogAwardShow>(dialog).size(), 1u);
  EXPECT_EQ(g->player->coins, coins + 100);

  // The player closes the award dialog.
  frames(31);
  ASSERT_TRUE(press(awards[0], "button_close"));
  frames(2);
  // The report carries no sender, so a listener can't reach the dialog through it.
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{nullptr, DialogAction::seven_day_done}}));
  EXPECT_EQ(g->open_dialogs, 0);
  advance(1.0);
  EXPECT_FALSE(onLayer(dialog));
}

TEST_F(SevenDay, DayWithoutAwardStillCountsAndReportsAtOnce) {
  // The short pack goes to the front of the search order, and cached lookups are dropped, or a
  // file found earlier would still resolve to its old path.
  engine::FileUtils::getInstance()->addSearchPath(candytest::testAssets() + "/dialog_events/seven_day_short", true);
  engine::FileUtils::getInstance()->purgeCachedEntries();
  collectedOn(20260314, 1);
  Recorder listener;
  DialogSevenDay* dialog = open(&listener);
  ASSERT_EQ(dialog->day_index, 2);
  ASSERT_TRUE(press(dialog, "button_collect"));
  EXPECT_EQ(PF::key(saved(), kDay), "2");
  EXPECT_TRUE(childrenOf<DialogAwardShow>(dialog).empty());
  // With no award dialog to wait for, the report arrives within the press; no frame has run since.
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::seven_day_done});
}

TEST_F(SevenDay, DoubledClaimAfterAWatchedVideo) {
  Recorder listener;
  DialogSevenDay* dialog = open(&listener);
  ASSERT_TRUE(press(dialog, "button_double"));
  auto plays = host::callsOf("of_vedio_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].args.at(0), "n_video_7days_double");
  EXPECT_TRUE(saved().empty());  // nothing before the video is watched
  // The host finishes its play first; the frames after it give the dialog time to act on the
  // answer.
  host::awaitIdle();
  advance(0.2);
  EXPECT_EQ(PF::key(saved(), kDay), "1");
  auto awards = childrenOf<DialogAwardShow>(dialog);
  ASSERT_EQ(awards.size(), 1u);
  // The record was empty, so day 1 is due: its coin_little,50 doubled makes 100.
  EXPECT_EQ(awards[0]->request, "coin_little,100");  // day 1 twice
  EXPECT_EQ(g->player->coins, 100 + 100);
}

TEST_F(SevenDay, UnwatchedVideoLeavesTheDialogAsItIs) {
  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  Recorder listener;
  DialogSevenDay* dialog = open(&listener);
  ASSERT_TRUE(press(dialog, "button_double"));
  host::awaitIdle();
  advance(1.0);
  EXPECT_EQ(g->player->video_state, 3);
  EXPECT_TRUE(saved().empty());
  EXPECT_TRUE(childrenOf<DialogAwardShow>(dialog).empty());
  EXPECT_TRUE(listener.got.empty());
  // A failed video must not use up the day: nothing was written, so the plain claim still records
  // day 1.
  ASSERT_TRUE(press(dialog, "button_collect"));  // the plain claim is still there
  EXPECT_EQ(PF::key(saved(), kDay), "1");
}

}  // namespace
