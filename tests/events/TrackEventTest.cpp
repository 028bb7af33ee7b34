// Analytics events as the host receives them: the common block, each
// event's own keys, booster use in the level, and host texts that are too
// short or carry line ends.
#include <gtest/gtest.h>

#include <functional>

#include "EventsWorld.h"
#include "board/LevelTarget.h"
#include "manager/MagicItem.h"

namespace {

using eventstest::EventsTest;
using eventstest::kT0;
namespace host = candytest::host;

// Gives the track manager, the global manager and the player fixed values, which commonBlock
// repeats as text. A value changed in one place must be changed in the other.
class TrackEventTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    track.install_date = "20251224";
    track.install_version = "1.2.3";
    track.max_level = 57;
    track.page = "gaming";
    track.user_tracktoken = "tok";
    track.user_network = "net";
    track.user_campaign = "camp";
    track.user_adgroup = "grp";
    track.user_creative = "cre";
    // The 75 seconds come out as level_second_used. level_time_used is a separate key, filled from
    // the manager's time_used, which is 0 here.
    track.level_seconds = 75;
    track.tools_used = "hammer,";
    g->model = "001";
    g->game_level = 42;
    g->level_start_time = "1767225500";
    g->moves_used = 7;
    g->moves_left = 18;
    g->moves_total = 25;
    g->time_used = 0;
    g->time_total = 0;
    g->continue_count = 1;
    player->coins = 1350;
    player->money2 = 4;
    player->lives = 5;
    // Counts follow the order of the player's own list, where beforesame comes before
    // beforebombbomb. The event text names those two the other way round, so 4 is printed before
    // 5.
    const int64_t counts[] = {3, 0, 2, 1, 5, 4};  // hammer bomb same beforelineline beforesame beforebombbomb
    for (size_t i = 0; i < player->magic_items.size() && i < 6; ++i) player->magic_items[i]->count = counts[i];
  }
  void TearDown() override {
    // The base class only clears the manager's pointer to the goals and does not delete them, so
    // they are freed here. In tests that attach none, deleting a null pointer does nothing.
    delete target;
    EventsTest::TearDown();
  }

  LevelTarget* target = nullptr;
};

// The common block for the state the fixture sets, no goals held.
std::string commonBlock(const std::string& event, const std::string& toolsUsed = "hammer,") {
  // Keys and their order are fixed, and each line ends with a carriage return and a line feed, the
  // last one too, so an event's own keys can be appended directly. The three activity flags are 0
  // because the fixture opens no event.
  return "u_event=" + event +
         "\r\n"
         "__store=Google Play\r\n"
         "install_date=20251224\r\n"
         "install_version_name=1.2.3\r\n"
         "u_model=001\r\n"
         "u_level=42\r\n"
         "u_page=gaming\r\n"
         "max_level=57\r\n"
         "life_count=5\r\n"
         "user_tracktoken=tok\r\n"
         "user_network=net\r\n"
         "user_campaign=camp\r\n"
         "user_adgroup=grp\r\n"
         "user_creative=cre\r\n"
         "money1_count=1350\r\n"
         "money2_count=4\r\n"
         "money3_count=0\r\n"
         "money4_count=0\r\n"
         "money5_count=0\r\n"
         "money6_count=0\r\n"
         "tool_hammer_left=3\r\n"
         "tool_bomb_left=0\r\n"
         "tool_same_left=2\r\n"
         "tool_beforelineline_left=1\r\n"
         "tool_beforebombbomb_left=4\r\n"
         "tool_beforesame_left=5\r\n"
         "activity_treasure=0\r\n"
         "activity_littlebuilding=0\r\n"
         "activity_ranking=0\r\n"
         "level_timestamp=1767225500\r\n"
         "level_move_used=7\r\n"
         "level_move_left=18\r\n"
         "level_move_total=25\r\n"
         "level_second_used=75\r\n"
         "level_time_used=0\r\n"
         "level_time_total=0\r\n"
         "level_tools_used=" +
         toolsUsed +
         "\r\n"
         "level_goon_count=1\r\n";
}

TEST_F(TrackEventTest, LevelEventsSendTheCommonBlockAlone) {
  struct Case {
    const char* name;
    void (TrackManager::*send)();
  };
  const Case cases[] = {
      {"level_start", &TrackManager::of_track_level_start}, {"level_succ", &TrackManager::of_track_level_succ},
      {"level_fail", &TrackManager::of_track_level_fail},   {"level_retry", &TrackManager::of_track_level_retry},
      {"level_exit", &TrackManager::of_track_level_exit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::reset();
    (track.*c.send)();
    // Comparing the whole list shows two things at once: exactly one event went out, and nothing
    // follows the common block.
    EXPECT_EQ(sentEvents(), std::vector<std::string>{commonBlock(c.name)});
  }
}

TEST_F(TrackEventTest, LivesAreBroughtUpToDateBeforeTheyAreReported) {
  player->lives = 2;
  // One life period and ten seconds have passed since life_time, enough for a single life, so 2
  // becomes 3.
  player->life_time = kT0 - player->life_seconds - 10;
  std::string text = track.of_get_pub_string("level_start");
  EXPECT_NE(text.find("\r\nlife_count=3\r\n"), std::string::npos);
  // Building the text changes the player: the regained life is stored, not just reported.
  EXPECT_EQ(player->lives, 3);
}

TEST_F(TrackEventTest, ActiveEventsAreReportedAsOne) {
  snowman.of_open_new_task(30);
  treasure.of_start();
  // State and window are set by hand because both are needed for a running competition, and
  // of_start would also need the name list.
  rank.state = 1;
  rank.startTime = kT0 - 10;
  rank.endTime = kT0 + 100;
  std::string text = track.of_get_pub_string("level_start");
  EXPECT_NE(text.find("\r\nactivity_treasure=1\r\nactivity_littlebuilding=1\r\nactivity_ranking=1\r\n"),
            std::string::npos);
}

TEST_F(TrackEventTest, GoalCountersFollowOnlyWhileTheManagerHoldsGoals) {
  EXPECT_EQ(track.of_get_pub_string("level_start").find("level_count_"), std::string::npos);

  target = new LevelTarget("");
  // The reported counters get different values, so two keys that were swapped would show in the
  // exact comparison.
  LevelTarget::Progress& p = target->progress;
  p.s0 = 1, p.s1 = 2, p.s2 = 3, p.s3 = 4, p.s4 = 5, p.s5 = 6;
  p.same = 7, p.fish = 8, p.bomb = 9, p.line = 10;
  p.same_same = 11, p.same_line = 12, p.same_bomb = 13, p.same_fish = 14;
  // These two hold 99 so that a key added for them by accident would make the text differ.
  p.s6 = 99, p.line_line = 99;  // not reported
  g->level_target = target;
  EXPECT_EQ(track.of_get_pub_string("level_start"), commonBlock("level_start") +
                                                        "level_count_color_0=1\r\n"
                                                        "level_count_color_1=2\r\n"
                                                        "level_count_color_2=3\r\n"
                                                        "level_count_color_3=4\r\n"
                                                        "level_count_color_4=5\r\n"
                                                        "level_count_color_5=6\r\n"
                                                        "level_count_same=7\r\n"
                                                        "level_count_fish=8\r\n"
                                                        "level_count_bomb=9\r\n"
                                                        "level_count_line=10\r\n"
                                                        "level_count_same_same=11\r\n"
                                                        "level_count_same_line=12\r\n"
                                                        "level_count_same_bomb=13\r\n"
                                                        "level_count_same_fish=14\r\n");
}

TEST_F(TrackEventTest, EventsWithTheirOwnKeys) {
  struct Case {
    const char* what;
    std::function<void(TrackManager&)> send;
    std::string event;
    std::string own;
  };
  // The ad text ON_AD_SHOWN only begins like a known one. The first piece must match as a whole,
  // so the event is called none, but it is still sent with its four keys.
  const Case cases[] = {
      {"booster use", [](TrackManager& t) { t.of_track_magic_use("bomb"); }, "tool_use",
       "tool_name=bomb\r\ntool_use_count=1\r\n"},
      {"ad shown", [](TrackManager& t) { t.of_track_ad("ON_AD_SHOW:a:b:c:d"); }, "ad_show",
       "ad_pid=a\r\nad_adtype=b\r\nad_adnet=c\r\nad_page=d\r\n"},
      {"ad clicked, later pieces dropped", [](TrackManager& t) { t.of_track_ad("ON_AD_CLICK:p1:inter:net:home:x:y"); },
       "ad_click", "ad_pid=p1\r\nad_adtype=inter\r\nad_adnet=net\r\nad_page=home\r\n"},
      {"other ad text", [](TrackManager& t) { t.of_track_ad("ON_AD_SHOWN:a:b:c:d"); }, "none",
       "ad_pid=a\r\nad_adtype=b\r\nad_adnet=c\r\nad_page=d\r\n"},
      {"verified purchase", [](TrackManager& t) { t.of_track_purchase_verified("tamberlux.c.0099+:::::+GPA.1+:::::+0.99"); },
       "purchase_succ", "purchase_good_id=tamberlux.c.0099\r\npurchase_order_id=GPA.1\r\npurchase_price=0.99\r\n"},
      {"coins spent", [](TrackManager& t) { t.of_track_money1_use("hammer", 3, 1200); }, "money1_use",
       "money_use_reason=buytool\r\nmoney1_use=1200\r\ntool_name=hammer\r\ntool_add_count=3\r\n"},
      {"second money spent", [](TrackManager& t) { t.of_track_money2_use(5, "shop"); }, "money2_use",
       "money_use_reason=shop\r\nmoney2_use=5\r\n"},
      {"function", [](TrackManager& t) { t.of_track_function_event("n_open_shop_3"); }, "function_event",
       "u_function=n_open_shop_3\r\n"},
      {"error", [](TrackManager& t) { t.of_track_error_event("of_init_symbol_single error_level:42"); }, "error_event",
       "error_info=of_init_symbol_single error_level:42\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::reset();
    c.send(track);
    std::vector<std::string> sent = sentEvents();
    // More than one event is allowed, since booster use and spent coins are each followed by a
    // counter event. The event under test comes first.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], commonBlock(c.event) + c.own);
  }
}

TEST_F(TrackEventTest, BoostersUsedInTheLevelAreListedInLaterEvents) {
  // Empties the list that the fixture filled, as at the start of a level.
  track.tools_used = "";
  track.of_add_magic_used("hammer");
  track.of_add_magic_used("bomb");
  EXPECT_EQ(track.tools_used, "hammer,bomb,");
  // Each use is followed by the manager's counter of booster uses.
  std::vector<std::string> sent = sentEvents();
  ASSERT_EQ(sent.size(), 4u);
  // The first event already lists the hammer, so the name is added to tools_used before the event
  // is built.
  EXPECT_EQ(sent[0], commonBlock("tool_use", "hammer,") + "tool_name=hammer\r\ntool_use_count=1\r\n");
  EXPECT_EQ(sent[1], commonBlock("function_event", "hammer,") + "u_function=n_use_magic_1\r\n");
  // tool_use_count is 1 for each use and does not add up. The running total is the number at the
  // end of n_use_magic_2 in the event after it.
  EXPECT_EQ(sent[2], commonBlock("tool_use", "hammer,bomb,") + "tool_name=bomb\r\ntool_use_count=1\r\n");
  EXPECT_EQ(sent[3], commonBlock("function_event", "hammer,bomb,") + "u_function=n_use_magic_2\r\n");

  // This clears the calls the host recorded, not the track manager, so the list of boosters is
  // still there for the next event.
  host::reset();
  track.of_track_level_fail();
  EXPECT_EQ(sentEvents(), std::vector<std::string>{commonBlock("level_fail", "hammer,bomb,")});
}

TEST_F(TrackEventTest, CoinsSpentAreCountedByTheManager) {
  // Plants a stored counter of 4. Spending coins raises it to 5, and that number becomes the end
  // of the function name in the second event.
  writeFile("_qqq_rrr_wwww_zzz_1211n_use_coin", "4");
  track.of_track_money1_use("buy_life", 1, 900);
  std::vector<std::string> sent = sentEvents();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], commonBlock("money1_use") +
                         "money_use_reason=buytool\r\nmoney1_use=900\r\ntool_name=buy_life\r\ntool_add_count=1\r\n");
  EXPECT_EQ(sent[1], commonBlock("function_event") + "u_function=n_use_coin_5\r\n");
}

TEST_F(TrackEventTest, HostTextsWithTooFewPiecesSendNothing) {
  // An ad text needs five pieces counting its name, and this has four. A purchase needs three,
  // split by the long separator, so the text with single colons counts as one piece.
  track.of_track_ad("ON_AD_SHOW:a:b:c");
  track.of_track_ad("");
  track.of_track_purchase_verified("id+:::::+order");
  track.of_track_purchase_verified("id:order:price");
  EXPECT_TRUE(sentEvents().empty());
}

TEST_F(TrackEventTest, HostTextsCannotAddLinesToAnEvent) {
  // A line end inside a value would start a new key, here a second u_event. With line ends and
  // brackets removed, the first piece becomes au_event=fake and stays on the ad_pid line.
  track.of_track_ad("ON_AD_SHOW:a\r\nu_event=fake:[b]:c\n:d\r");
  track.of_track_purchase_verified("id\n+:::::+or[der]+:::::+0.99\r\nx=1");
  std::vector<std::string> sent = sentEvents();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], commonBlock("ad_show") + "ad_pid=au_event=fake\r\nad_adtype=b\r\nad_adnet=c\r\nad_page=d\r\n");
  // The price turns into 0.99x=1 in the same way: the text after the break joins the value and
  // does not become a key x.
  EXPECT_EQ(sent[1], commonBlock("purchase_succ") +
                         "purchase_good_id=id\r\npurchase_order_id=order\r\npurchase_price=0.99x=1\r\n");
}

TEST_F(TrackEventTest, WithoutPlayerDataTheBlockReportsZeros) {
  // Only the manager's pointer is cleared. The fixture keeps its own and deletes the player
  // through it at teardown.
  g->player = nullptr;
  std::string text = track.of_get_pub_string("level_start");
  // Keys fed by the player stay in the text with 0 and are not left out, so the block keeps the
  // same lines in the same order.
  EXPECT_NE(text.find("\r\nlife_count=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nmoney1_count=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\ntool_beforesame_left=0\r\n"), std::string::npos);
}

}  // namespace
