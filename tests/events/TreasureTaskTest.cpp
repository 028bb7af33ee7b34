// The treasure streak: when the offer is due, streak and stage, failures,
// the time text and the record.
#include <gtest/gtest.h>

#include "EventsWorld.h"

namespace {

using eventstest::EventsTest;
using eventstest::kDay;
using eventstest::kT0;
namespace host = candytest::host;

const char* const kFile = "_qqq_rrr_wwww_zzz_1209";

class TreasureTaskTest : public EventsTest {
 protected:
  // of_need_start refuses when the host cannot name the weekday, so each test begins with an
  // answer in place.
  void SetUp() override {
    EventsTest::SetUp();
    host::setLong("of_get_weekday", 4);
  }
};

TEST_F(TreasureTaskTest, OfferIsDueFromLevelTwentyOneDayAfterTheLastWindow) {
  // Level 20 is the lowest that gets the offer; no earlier window is needed.
  EXPECT_TRUE(treasure.of_need_start(20));
  EXPECT_FALSE(treasure.of_need_start(19));

  treasure.of_start();
  EXPECT_TRUE(treasure.is_active());
  EXPECT_FALSE(treasure.of_need_start(40));
  // The window runs for kDay from kT0, and the next offer waits another kDay after its end: at
  // 86399 s it is still refused, at 86400 s it is due.
  setNow(kT0 + kDay + kDay - 1);  // 86399 s after the end
  EXPECT_FALSE(treasure.is_active());
  EXPECT_FALSE(treasure.of_need_start(40));
  setNow(kT0 + kDay + kDay);
  EXPECT_TRUE(treasure.of_need_start(40));

  host::setMissing("of_get_weekday");
  EXPECT_FALSE(treasure.of_need_start(40));
}

TEST_F(TreasureTaskTest, StageFollowsTheStreakInsideTheWindow) {
  // The index is the streak. Stages begin at streaks 1, 3, 6, 10 and 15, so 9 is still stage 3 and
  // 10 is stage 4.
  const int32_t stages[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5};
  treasure.of_start();
  for (int32_t s = 0; s < 17; ++s) {
    treasure.streak = s;
    EXPECT_EQ(treasure.of_get_stage(), stages[s]) << s;
  }
  treasure.streak = -3;
  EXPECT_EQ(treasure.of_get_stage(), 0);
  treasure.streak = 8;
  // One second past the end the stage is 0, although the streak of 8 is still stored.
  setNow(kT0 + kDay + 1);
  EXPECT_EQ(treasure.of_get_stage(), 0);
}

TEST_F(TreasureTaskTest, ConsecutiveWinsRaiseTheStreak) {
  treasure.of_start();
  // The result tells whether the stage rose, not whether the win counted: the win at 38 makes the
  // streak 2 but returns false, as stage 1 covers both 1 and 2.
  EXPECT_TRUE(treasure.of_pass_level(37));  // 0 -> 1: stage 0 -> 1
  EXPECT_FALSE(treasure.of_pass_level(38));  // 2
  EXPECT_TRUE(treasure.of_pass_level(39));   // 3: stage 2
  EXPECT_FALSE(treasure.of_pass_level(40));  // 4
  EXPECT_EQ(treasure.streak, 4);
  EXPECT_EQ(treasure.lastPassedLevel, 40);

  // A win elsewhere breaks the streak and does not count itself.
  EXPECT_FALSE(treasure.of_pass_level(38));
  EXPECT_EQ(treasure.streak, 0);
  // The breaking win at 38 was still remembered as the last passed level, which is why 39 now
  // follows on.
  EXPECT_TRUE(treasure.of_pass_level(39));  // after 38: 0 -> 1
  EXPECT_EQ(treasure.streak, 1);
  EXPECT_FALSE(treasure.of_pass_level(42));  // after 39
  EXPECT_EQ(treasure.streak, 0);

  treasure.of_pass_level(40);
  // A failure also forgets the last passed level. With -1 there, any level starts a new streak, so
  // 55 counts at once.
  treasure.of_fail();
  EXPECT_EQ(treasure.streak, 0);
  EXPECT_EQ(treasure.lastPassedLevel, -1);
  EXPECT_TRUE(treasure.of_pass_level(55));
  EXPECT_EQ(treasure.streak, 1);

  setNow(kT0 + kDay + 1);
  // After the window a win changes neither the streak nor the last passed level.
  EXPECT_FALSE(treasure.of_pass_level(56));
  EXPECT_EQ(treasure.streak, 1);
  EXPECT_EQ(treasure.lastPassedLevel, 55);
}

TEST_F(TreasureTaskTest, TimeLeftText) {
  EXPECT_EQ(treasure.of_get_time_left(), "00:00");
  treasure.of_start();
  // The leading part is not padded: 3600 s give "1:00:00", 3599 s drop the hours to "59:59", and 5
  // s give "0:05". "00:00" is the text for no running window.
  EXPECT_EQ(treasure.of_get_time_left(), "24:00:00");
  setNow(kT0 + kDay - 3600);
  EXPECT_EQ(treasure.of_get_time_left(), "1:00:00");
  setNow(kT0 + kDay - 3599);
  EXPECT_EQ(treasure.of_get_time_left(), "59:59");
  setNow(kT0 + kDay - 5);
  EXPECT_EQ(treasure.of_get_time_left(), "0:05");
  setNow(kT0 + kDay + 1);
  EXPECT_EQ(treasure.of_get_time_left(), "00:00");

  // An end edited into the record beyond the 32-bit range of seconds.
  treasure.endTime = kT0 + 3000000000LL;
  setNow(kT0);
  EXPECT_EQ(treasure.of_get_time_left(), "833333:20:00");
}

TEST_F(TreasureTaskTest, RecordSavesAndLoads) {
  // Started and passed level are both 41, so the load sees a finished level and keeps the streak
  // of 1.
  treasure.of_last_start_set(41);
  treasure.of_start();
  treasure.of_pass_level(41);
  EXPECT_EQ(readFile(kFile),
            "[_xxxx_mmm_pppp_kkk_1142]1767225600[_xxxx_mmm_pppp_kkk_1142]\r\n"
            "[_xxxx_mmm_pppp_kkk_1166]1767312000[_xxxx_mmm_pppp_kkk_1166]\r\n"
            "[_xxxx_mmm_pppp_kkk_1172]41[_xxxx_mmm_pppp_kkk_1172]\r\n"
            "[_xxxx_mmm_pppp_kkk_1145]1[_xxxx_mmm_pppp_kkk_1145]\r\n"
            "[_xxxx_mmm_pppp_kkk_1153]41[_xxxx_mmm_pppp_kkk_1153]\r\n");
  TreasureTask loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.startTime, kT0);
  EXPECT_EQ(loaded.endTime, kT0 + kDay);
  EXPECT_EQ(loaded.lastPassedLevel, 41);
  EXPECT_EQ(loaded.streak, 1);
  EXPECT_EQ(loaded.lastStartedLevel, 41);
}

TEST_F(TreasureTaskTest, GameEndedDuringALevelLosesTheStreak) {
  treasure.of_start();
  treasure.of_pass_level(41);
  treasure.of_pass_level(42);
  // Level 43 was started but 42 is the last one passed. of_load takes that mismatch as an
  // abandoned level and drops the streak of 2, while both level numbers stay.
  treasure.of_last_start_set(43);
  TreasureTask loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.streak, 0);
  EXPECT_EQ(loaded.lastPassedLevel, 42);
  EXPECT_EQ(loaded.lastStartedLevel, 43);
}

TEST_F(TreasureTaskTest, MissingShortAndBrokenRecords) {
  TreasureTask t;
  t.of_load();
  EXPECT_EQ(t.lastPassedLevel, -1);
  EXPECT_EQ(t.lastStartedLevel, -1);
  EXPECT_TRUE(t.of_need_start(20));

  writeFile(kFile, "garbage");
  t.of_load();
  EXPECT_EQ(t.lastPassedLevel, -1);

  // Cut inside the streak; a level number out of range.
  writeFile(kFile,
            "[_xxxx_mmm_pppp_kkk_1142]1767225600[_xxxx_mmm_pppp_kkk_1142]\r\n"
            "[_xxxx_mmm_pppp_kkk_1166]1767312000[_xxxx_mmm_pppp_kkk_1166]\r\n"
            "[_xxxx_mmm_pppp_kkk_1172]99999999999[_xxxx_mmm_pppp_kkk_1172]\r\n"
            "[_xxxx_mmm_pppp_kkk_1145]7");
  TreasureTask broken;
  broken.of_load();
  EXPECT_EQ(broken.startTime, kT0);
  EXPECT_EQ(broken.lastPassedLevel, INT32_MAX);
  EXPECT_EQ(broken.streak, 0);
  EXPECT_EQ(broken.lastStartedLevel, 0);
  EXPECT_TRUE(broken.is_active());
  EXPECT_FALSE(broken.of_pass_level(5));  // breaks nothing, counts nothing
  EXPECT_EQ(broken.streak, 0);
}

}  // namespace
