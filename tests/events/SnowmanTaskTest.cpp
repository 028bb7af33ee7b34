// The snowman event: opening, the one-day window, progress and rewards, the
// time text and the record.
#include <gtest/gtest.h>

#include <climits>

#include "EventsWorld.h"

namespace {

using eventstest::EventsTest;
using eventstest::kDay;
using eventstest::kT0;
namespace host = candytest::host;

// Name of the event's record, both for reading back what was saved and for planting broken ones.
const char* const kFile = "_qqq_rrr_wwww_zzz_1203";

class SnowmanTaskTest : public EventsTest {};

TEST_F(SnowmanTaskTest, OpensOnlyOnAWeekdayTheHostGives) {
  struct Case {
    int64_t weekday;
    bool missing;
    bool open;
  };
  // 1 and 7 are the outermost weekdays accepted, 0 and 8 the nearest ones refused. The last case
  // sets a valid 3 but takes the host method away, so the refusal comes from the missing method
  // and not from the value.
  const Case cases[] = {{1, false, true}, {7, false, true}, {0, false, false}, {8, false, false}, {3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weekday);
    // Clears the host first, so that a weekday or a missing method from one case can't reach the
    // next.
    host::reset();
    host::setLong("of_get_weekday", c.weekday);
    if (c.missing) host::setMissing("of_get_weekday");
    EXPECT_EQ(snowman.is_can_open(), c.open);
  }
}

TEST_F(SnowmanTaskTest, WindowOfOneDayAndNextOpeningThreeDaysAfterTheStart) {
  host::setLong("of_get_weekday", 2);
  EXPECT_EQ(snowman.of_open_new_task(31), 1);
  EXPECT_EQ(snowman.startTime, kT0);
  EXPECT_EQ(snowman.endTime, kT0 + kDay);
  EXPECT_EQ(snowman.nextOpenTime, kT0 + 3 * kDay);
  EXPECT_EQ(snowman.startLevel, 31);
  EXPECT_EQ(snowman.progress, 0);
  EXPECT_TRUE(snowman.is_active());
  // The weekday is valid here. Opening is refused because nextOpenTime lies three days ahead.
  EXPECT_FALSE(snowman.is_can_open());

  // The last second still counts as active and shows 0:00. One second later the text is empty,
  // which is how a closed event differs from one about to close.
  setNow(kT0 + kDay);
  EXPECT_TRUE(snowman.is_active());
  EXPECT_EQ(snowman.of_get_time_left(), "0:00");
  setNow(kT0 + kDay + 1);
  EXPECT_FALSE(snowman.is_active());
  EXPECT_EQ(snowman.of_get_time_left(), "");
  // Passing a level outside the window gives no reward and leaves the progress alone.
  EXPECT_EQ(snowman.of_pass_level(), "");
  EXPECT_EQ(snowman.progress, 0);

  setNow(kT0 + 3 * kDay - 1);
  EXPECT_FALSE(snowman.is_can_open());
  setNow(kT0 + 3 * kDay);
  EXPECT_TRUE(snowman.is_can_open());
}

TEST_F(SnowmanTaskTest, ProgressPaysAtTwoSixAndTwelve) {
  snowman.of_open_new_task(30);
  // The array has 13 entries so that the step number is the index; entry 0 is never read.
  const char* expected[13] = {"", "", "life_unlimited,1", "", "", "", "life_unlimited,1;beforesame,1",
                              "", "", "", "", "", "life_unlimited,2;beforelineline,1;beforesame,1;hammer,1"};
  for (int64_t step = 1; step <= 12; ++step) {
    SCOPED_TRACE(step);
    setNow(kT0 + 60 * step);
    EXPECT_EQ(snowman.of_pass_level(), expected[step]);
    EXPECT_EQ(snowman.progress, step);
    if (step < 12) {
      EXPECT_EQ(snowman.nextOpenTime, kT0 + 3 * kDay);
    }
  }
  // Complete: the next window may open a day from now.
  EXPECT_EQ(snowman.nextOpenTime, kT0 + 720 + kDay);
  // Nearly the whole window is left, but a completed event no longer counts as active.
  EXPECT_FALSE(snowman.is_active());
  EXPECT_EQ(snowman.progress, 12);
}

TEST_F(SnowmanTaskTest, CompletionLateInTheWindowKeepsAnEarlierNextOpening) {
  snowman.of_open_new_task(30);
  snowman.progress = 11;
  setNow(kT0 + 2 * kDay + 100);  // outside the window: nothing counts
  EXPECT_EQ(snowman.of_pass_level(), "");
  setNow(kT0 + kDay);
  // Finishing now would give an opening two days after the start. The time already set is earlier
  // and stays, so completing the event can only bring the next opening forward.
  snowman.nextOpenTime = kT0 + kDay + 500;
  snowman.of_pass_level();
  EXPECT_EQ(snowman.nextOpenTime, kT0 + kDay + 500);
}

TEST_F(SnowmanTaskTest, TimeLeftText) {
  struct Case {
    int64_t left;
    const char* text;
  };
  // Hours appear only from 3600 seconds on. The first number has no leading zero and the later
  // ones have two digits, so 65 seconds read 1:05.
  const Case cases[] = {{86400, "24:00:00"}, {3600, "1:00:00"}, {3599, "59:59"}, {65, "1:05"}, {5, "0:05"}};
  snowman.of_open_new_task(30);
  for (const auto& c : cases) {
    setNow(snowman.endTime - c.left);
    EXPECT_EQ(snowman.of_get_time_left(), c.text) << c.left;
  }
  // An end edited into the record beyond the 32-bit range of seconds.
  snowman.endTime = kT0 + 3000000000LL;
  setNow(kT0);
  // 3000000000 seconds are 833333 hours with 1200 seconds left, which is 20 minutes. A 32-bit
  // count of seconds could not hold this.
  EXPECT_EQ(snowman.of_get_time_left(), "833333:20:00");
}

TEST_F(SnowmanTaskTest, RecordSavesAndLoads) {
  snowman.of_open_new_task(31);
  setNow(kT0 + 10);
  snowman.of_pass_level();
  // of_pass_level saves the record, so the progress of 1 is already on disk.
  EXPECT_EQ(readFile(kFile),
            "[_xxxx_mmm_pppp_kkk_1164]snowman[_xxxx_mmm_pppp_kkk_1164]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1142]1767225600[_xxxx_mmm_pppp_kkk_1142]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1166]1767312000[_xxxx_mmm_pppp_kkk_1166]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1134]1767484800[_xxxx_mmm_pppp_kkk_1134]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1167]31[_xxxx_mmm_pppp_kkk_1167]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1168]1[_xxxx_mmm_pppp_kkk_1168]\r\n\n");
  SnowmanTask loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.name, "snowman");
  EXPECT_EQ(loaded.startTime, kT0);
  EXPECT_EQ(loaded.endTime, kT0 + kDay);
  EXPECT_EQ(loaded.nextOpenTime, kT0 + 3 * kDay);
  EXPECT_EQ(loaded.startLevel, 31);
  EXPECT_EQ(loaded.progress, 1);
}

TEST_F(SnowmanTaskTest, MissingShortAndBrokenRecords) {
  SnowmanTask fresh;
  fresh.of_load();  // no file
  // Without a file the start level keeps its default of 10. The cut record further down gives 0,
  // because a field missing from a record that is read counts as zero.
  EXPECT_EQ(fresh.startLevel, 10);
  EXPECT_EQ(fresh.nextOpenTime, 0);

  writeFile(kFile, "[_xxx]1[_");  // under ten characters: nothing read
  fresh.of_load();
  EXPECT_EQ(fresh.name, "snowman");
  EXPECT_EQ(fresh.startLevel, 10);

  // Cut after the start time; one number spoiled by hand.
  writeFile(kFile,
            "[_xxxx_mmm_pppp_kkk_1164]snow man[_xxxx_mmm_pppp_kkk_1164]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1142]17672x[_xxxx_mmm_pppp_kkk_1142]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1166]17673");
  SnowmanTask broken;
  broken.of_load();
  // The blank inside the stored name does not survive loading.
  EXPECT_EQ(broken.name, "snowman");
  // The digits before the x are used. The end time after it lacks its closing tag and becomes 0,
  // which leaves the event inactive.
  EXPECT_EQ(broken.startTime, 17672);
  EXPECT_EQ(broken.endTime, 0);
  EXPECT_EQ(broken.startLevel, 0);
  EXPECT_EQ(broken.progress, 0);
  EXPECT_FALSE(broken.is_active());
}

TEST_F(SnowmanTaskTest, HandEditedProgressStaysAtTheTopOfItsRange) {
  snowman.of_open_new_task(30);
  snowman.progress = INT64_MAX;
  setNow(kT0 + 60);
  // One more step would overflow the counter. It stays at the limit and pays nothing, since
  // rewards belong to exact steps.
  EXPECT_EQ(snowman.of_pass_level(), "");
  EXPECT_EQ(snowman.progress, INT64_MAX);
}

}  // namespace
