// The day's statistics record: the file of each day, a new day's goal slot,
// saving and loading, and truncated or hand-edited records.
#include <gtest/gtest.h>

#include <set>

#include "AchieveWorld.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "manager/DailyTask.h"
#include "manager/DailyTaskGoals.h"
#include "support/Jvm.h"

namespace {

using candytest::HostTest;

// File name of the day's record: a fixed prefix ending in 1212, followed by the day number. The
// number must match the one SetUp gives the host, or the tests would look at a file the task does
// not use.
const std::string kToday = "_qqq_rrr_wwww_zzz_121220261224";

// Pins the host's day number, so which file a record goes to does not depend on the date the tests
// run.
class Daily : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    candytest::host::setLong("of_get_today_number", 20261224);
  }
  std::vector<int64_t> goals(const DailyTask& d) const { return {d.goal1, d.goal2, d.goal3, d.goal4}; }
};

// Without a file for today, of_load picks one of the four goal slots at random, zeroes the other
// three and saves the record. The 39 seeds together have to reach all four slots.
TEST_F(Daily, NewDayChoosesOneGoalSlotAndKeepsTheCounts) {
  std::set<std::vector<int64_t>> seen;
  for (unsigned seed = 1; seed < 40; ++seed) {
    std::srand(seed);
    // The load of the round before wrote today's file; if it stayed, this round would read it back
    // instead of choosing a goal.
    std::filesystem::remove(writable() + kToday);
    DailyTask d;
    // Nonzero in all four slots, so a slot that of_load failed to clear would show up in the count
    // below.
    d.goal1 = d.goal2 = d.goal3 = d.goal4 = 3;
    d.levelsWon = 4;
    d.threeStarWins = 2;
    d.done = true;
    d.of_load();
    std::vector<int64_t> g = goals(d);
    int nonzero = 0;
    for (int64_t v : g) nonzero += v != 0;
    EXPECT_EQ(nonzero, 1);
    seen.insert(g);
    EXPECT_EQ(d.levelsWon, 4);  // a new day does not reset them
    EXPECT_EQ(d.threeStarWins, 2);
    EXPECT_TRUE(d.done);
    EXPECT_FALSE(readFile(kToday).empty());
  }
  // The slots have fixed targets, 10, 7, 1 and 5; the random part is which slot is used, not how
  // large the goal is.
  const std::set<std::vector<int64_t>> all = {{10, 0, 0, 0}, {0, 7, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 5}};
  EXPECT_EQ(seen, all);
}

TEST_F(Daily, SaveAndLoadKeepEveryField) {
  DailyTask d;
  d.goal1 = 1;
  d.goal2 = 2;
  d.goal3 = 3;
  d.goal4 = 4;
  d.levelsFinished = 15;
  d.levelsWon = 9;
  d.boostersUsed = 6;
  d.threeStarWins = 3;
  d.done = true;
  d.of_save();
  // The exact text is the saved format: a value stands between two copies of its tag, followed by
  // "\r\n\n". The tags do not run in numeric order, so a new field must not be placed by its
  // number. Changing a tag would make records already on disk read as 0 for that field.
  EXPECT_EQ(readFile(kToday),
            "[_xxxx_mmm_pppp_kkk_1157]1[_xxxx_mmm_pppp_kkk_1157]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1158]2[_xxxx_mmm_pppp_kkk_1158]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1159]3[_xxxx_mmm_pppp_kkk_1159]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1125]4[_xxxx_mmm_pppp_kkk_1125]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1161]15[_xxxx_mmm_pppp_kkk_1161]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1160]9[_xxxx_mmm_pppp_kkk_1160]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1162]6[_xxxx_mmm_pppp_kkk_1162]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1152]3[_xxxx_mmm_pppp_kkk_1152]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1163]true[_xxxx_mmm_pppp_kkk_1163]\r\n\n");

  DailyTask again;
  again.of_load();
  EXPECT_EQ(goals(again), (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(again.levelsFinished, 15);
  EXPECT_EQ(again.levelsWon, 9);
  EXPECT_EQ(again.boostersUsed, 6);
  EXPECT_EQ(again.threeStarWins, 3);
  EXPECT_TRUE(again.done);
}

// Fields are found by tag, independent of order, and one whole field is enough for the text to
// count as a record. A number that is absent or unreadable gives 0, and blanks around it do not
// matter (" 7 " is 7). For the flag, blanks and line ends are dropped even inside the word, so "
// tr ue\r\n" is true, but the case must match.
TEST_F(Daily, BrokenRecords) {
  struct Case {
    const char* text;
    int64_t won;
    int64_t finished;
    bool done;
  };
  const Case cases[] = {
      // Cut off inside the fourth field: the rest reads 0.
      {"[_xxxx_mmm_pppp_kkk_1160]9[_xxxx_mmm_pppp_kkk_1160]\r\n\n[_xxxx_mmm_pppp_kkk_1161]1", 9, 0, false},
      {"[_xxxx_mmm_pppp_kkk_1160]abc[_xxxx_mmm_pppp_kkk_1160][_xxxx_mmm_pppp_kkk_1161] 7 [_xxxx_mmm_pppp_kkk_1161]",
       0, 7, false},
      {"[_xxxx_mmm_pppp_kkk_1163] tr ue\r\n[_xxxx_mmm_pppp_kkk_1163]", 0, 0, true},
      {"[_xxxx_mmm_pppp_kkk_1163]TRUE[_xxxx_mmm_pppp_kkk_1163]", 0, 0, false},
  };
  for (const Case& c : cases) {
    writeFile(kToday, c.text);
    DailyTask d;
    d.of_load();
    EXPECT_EQ(d.levelsWon, c.won) << c.text;
    EXPECT_EQ(d.levelsFinished, c.finished) << c.text;
    EXPECT_EQ(d.done, c.done) << c.text;
    EXPECT_EQ(goals(d), (std::vector<int64_t>{0, 0, 0, 0})) << c.text;  // read, not a new day
    EXPECT_EQ(readFile(kToday), c.text);                                 // not rewritten
  }
}

// A record with none of its fields is no record: it is kept aside and the
// day starts anew instead of reading every goal as 0.
TEST_F(Daily, GarbageIsKeptAsideAndStartsANewDay) {
  writeFile(kToday, "garbage that is long enough");
  DailyTask d;
  d.of_load();
  // The new day's record takes over the original file name, so the old text survives under the
  // name with ".bad" added.
  EXPECT_EQ(readFile(kToday + ".bad"), "garbage that is long enough");
  int nonzero = 0;
  for (int64_t v : goals(d)) nonzero += v != 0;
  EXPECT_EQ(nonzero, 1);
  EXPECT_NE(readFile(kToday).find("[_xxxx_mmm_pppp_kkk_1163]false[_xxxx_mmm_pppp_kkk_1163]"), std::string::npos);
}

// A text this short takes the new-day path even though it has the shape of a tagged field. The
// count set before the load is kept and goes into the record written by of_load.
TEST_F(Daily, ShortRecordCountsAsANewDay) {
  writeFile(kToday, "[x]1[x]");  // 7 characters
  DailyTask d;
  d.levelsWon = 2;
  d.of_load();
  int nonzero = 0;
  for (int64_t v : goals(d)) nonzero += v != 0;
  EXPECT_EQ(nonzero, 1);
  EXPECT_NE(readFile(kToday).find("[_xxxx_mmm_pppp_kkk_1160]2[_xxxx_mmm_pppp_kkk_1160]"), std::string::npos);
}

TEST_F(Daily, SaveAfterMidnightGoesToTheNewDay) {
  DailyTask d;
  d.of_load();
  d.levelsWon = 1;
  candytest::host::setLong("of_get_today_number", 20261225);
  // of_save asks for the day number again instead of keeping the one from the load, so the win
  // lands in the file of the 25th.
  d.of_save();
  EXPECT_NE(readFile("_qqq_rrr_wwww_zzz_121220261225").find("[_xxxx_mmm_pppp_kkk_1160]1["), std::string::npos);
  // The file of the 24th still holds the 0 that of_load wrote when it started that day.
  EXPECT_NE(readFile(kToday).find("[_xxxx_mmm_pppp_kkk_1160]0["), std::string::npos);
}

// Without the host's answer the day number is 0, and the file name ends in that single digit. With
// a 240 by 320 screen the number is 20000101 although the host would answer 20261224, and saving
// uses that day's file too.
TEST_F(Daily, DayNumberWithoutHostAndOnATinyScreen) {
  candytest::host::setMissing("of_get_today_number");
  EXPECT_EQ(DailyTask::of_get_day_number(), 0);
  DailyTask d;
  d.of_load();
  EXPECT_FALSE(readFile("_qqq_rrr_wwww_zzz_12120").empty());

  candytest::host::setMissing("of_get_today_number", false);
  engine::Director::getInstance()->getOpenGLView()->setFrameSize(240, 320);
  engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(240, 320,
                                                                            engine::ResolutionPolicy::FIXED_WIDTH);
  EXPECT_EQ(DailyTask::of_get_day_number(), 20000101);
  d.of_save();
  EXPECT_FALSE(readFile("_qqq_rrr_wwww_zzz_121220000101").empty());
}

// The first value is left out and the others count when above zero: of 1, 0, -2, 3, 0 and 9 that
// gives 3, as -2 does not count. In the second record the 9 stands first, so the result is 0.
TEST(DailyTaskGoalsRecord, CountsTheSecondToTheSeventh) {
  DailyTaskGoals goals(5, 1, 0, -2, 3, 0, 9);
  EXPECT_FALSE(goals.done);
  EXPECT_EQ(goals.count_goals(), 3);
  EXPECT_EQ(DailyTaskGoals(9, 0, 0, 0, 0, 0, 0).count_goals(), 0);
}

}  // namespace
