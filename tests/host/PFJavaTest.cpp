// The game's host calls: each reaches its host method with its arguments;
// booleans are true only for an answer of 1; a host without the method gives
// the default.
#include <gtest/gtest.h>

#include <ctime>

#include "base/PFJava.h"
#include "support/Jvm.h"

namespace {

using candytest::HostTest;
namespace host = candytest::host;

// Calls the PFJava wrappers against a recording host and checks both directions. Going out, the
// host's call list must show the right method with the right arguments; coming back, answers set
// through host::setLong, setMissing and the text setters must reach the caller or give way to its
// default. Calendar answers can't be set to fixed values in that test, so they are compared with
// dates worked out by localDay.
class PFJavaTest : public HostTest {};

// The system's local date, `days_back` days ago: yyyymmdd and weekday 1
// (Sunday) to 7 (Saturday).
struct LocalDay {
  // The date's digits read as one number: 5 March 2024 is 2024 * 10000 + 3 * 100 + 5 = 20240305.
  int64_t number;
  int64_t weekday;
};
LocalDay localDay(std::time_t at, int days_back) {
  std::tm tm{};
  localtime_r(&at, &tm);
  // The day may drop to 0 or below here, and mktime brings it back into range. One day before 1
  // March 2024 starts as day 0 of March and becomes 29 February, giving 20240229 and weekday 5, a
  // Thursday.
  tm.tm_mday -= days_back;
  // tm_isdst still belongs to the original moment, so mktime may shift the time by an hour. From
  // noon that can't change the date.
  tm.tm_hour = 12;  // away from daylight-saving edges
  // Called for its side effect on tm: it normalises the date and recomputes tm_wday.
  std::mktime(&tm);
  return {(tm.tm_year + 1900) * 10000LL + (tm.tm_mon + 1) * 100LL + tm.tm_mday, tm.tm_wday + 1LL};
}

TEST_F(PFJavaTest, EachWrapperCallsItsHostMethod) {
  struct Case {
    std::function<bool()> call;
    const char* method;
    // The host records numbers as decimal text, so a level of 7 is expected as "7".
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {[] { return PFJava::of_call_static_void("of_exit"); }, "of_exit", {}},
      {[] { return PFJava::of_buy("tamberlux.c.0099"); }, "of_money_buy1", {"tamberlux.c.0099"}},
      {[] { return PFJava::of_server_save_mainlevel_progress("[level]5[level]\r\n"); },
       "of_server_save_mainlevel_progress",
       {"[level]5[level]\r\n"}},
      {[] { return PFJava::of_server_bind_new_userid("u123"); }, "of_server_bind_new_userid", {"u123"}},
      {[] { return PFJava::of_satcic_quenby_track("u_event=x\r\n"); }, "of_satcic_quenby_track", {"u_event=x\r\n"}},
      {[] { return PFJava::cpp_func_of_can_play_ad_inter("page_succ", 7); }, "java_func_of_inter_can_play",
       {"page_succ", "7"}},
      {[] { return PFJava::cpp_func_of_play_inter_pub("page_fail", 8); }, "of_ad_interval_pub", {"page_fail", "8"}},
      {[] { return PFJava::cpp_func_of_can_play_ad_video("video_coin", 9); }, "of_vedio_can_play",
       {"video_coin", "9"}},
      {[] { return PFJava::cpp_func_of_play_ad_video("video_coin", 10); }, "of_vedio_play", {"video_coin", "10"}},
      {[] { return PFJava::of_call_static_void_text("of_toast", "coins!"); }, "of_toast", {"coins!"}},
  };
  for (const Case& c : cases) {
    // Without a reset the calls of earlier rows would pile up, and the check for exactly one call
    // would fail from the second row on.
    host::reset();
    host::setDelayMillis(0);
    // For the two can-play rows true means more than "reached": they need an answer of 1, so the
    // host has to give 1 after a reset.
    EXPECT_TRUE(c.call()) << c.method;
    auto calls = host::calls();
    ASSERT_EQ(calls.size(), 1u) << c.method;
    EXPECT_EQ(calls[0].name, c.method);
    EXPECT_EQ(calls[0].args, c.args) << c.method;
  }
}

TEST_F(PFJavaTest, OnlyAnAnswerOfOneIsTrue) {
  // The values 2, -1 and 100 tell a comparison with 1 from a plain test for non-zero.
  for (int64_t answer : {1, 0, 2, -1, 100}) {
    host::setLong("java_func_of_inter_can_play", answer);
    host::setLong("of_vedio_can_play", answer);
    EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_inter("p", 1), answer == 1) << answer;
    EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_video("p", 1), answer == 1) << answer;
  }
}

TEST_F(PFJavaTest, AMissingMethodGivesTheDefault) {
  host::setMissing("of_vedio_can_play");
  EXPECT_FALSE(PFJava::cpp_func_of_can_play_ad_video("p", 1));
  host::setMissing("of_get_weekday");
  EXPECT_EQ(PFJava::of_call_static_long("of_get_weekday", 0), 0);
  host::setMissing("of_static_app_version_name");
  EXPECT_EQ(PFJava::of_call_static_string("of_static_app_version_name", "1.001.5066"), "1.001.5066");
  EXPECT_FALSE(PFJava::of_call_static_void("of_no_such_method"));
  // A default other than 0 shows that the caller's own value comes back.
  EXPECT_EQ(PFJava::of_call_static_long("of_no_such_method", 5), 5);
}

TEST_F(PFJavaTest, DirectQueriesReadTheHostsAnswers) {
  // The host's calendar is the system's; a midnight during the three calls
  // may move any of them on by one day.
  std::time_t before = std::time(nullptr);
  int64_t yesterday = PFJava::of_call_static_long("of_get_yesterday_number", 0);
  int64_t today = PFJava::of_call_static_long("of_get_today_number", 0);
  int64_t weekday = PFJava::of_call_static_long("of_get_weekday", 0);
  std::time_t after = std::time(nullptr);
  // Each answer may fall on either side of a midnight. If `before` is on 31 December 2024 and
  // `after` on 1 January 2025, today may be 20241231 or 20250101, and both are accepted.
  auto either = [](int64_t value, int64_t a, int64_t b) { return value == a || value == b; };
  EXPECT_PRED3(either, yesterday, localDay(before, 1).number, localDay(after, 1).number);
  EXPECT_PRED3(either, today, localDay(before, 0).number, localDay(after, 0).number);
  EXPECT_PRED3(either, weekday, localDay(before, 0).weekday, localDay(after, 0).weekday);
  host::setVersionName("2.3.4");
  host::setUserId("player-77");
  host::setServerProgress("[level]40[level]\r\n");
  // The empty default can't be mistaken for the text set above, so a failed call would show.
  EXPECT_EQ(PFJava::of_call_static_string("of_static_app_version_name", ""), "2.3.4");
  EXPECT_EQ(PFJava::of_call_static_string("of_server_get_userid", ""), "player-77");
  EXPECT_EQ(PFJava::of_call_static_string("of_server_get_mainlevel_progress", ""), "[level]40[level]\r\n");
  // A found method that answers "" gives "", not the caller's default.
  host::setUserId("");
  EXPECT_EQ(PFJava::of_call_static_string("of_server_get_userid", "dflt"), "");
}

}  // namespace
