// Host event texts reach the analytics record and the event lines without
// line breaks or record brackets.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "host/PlayerWorld.h"
#include "manager/TrackManager.h"

namespace {

using hosttest::PlayerTest;
namespace host = candytest::host;

class HostTextTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    if (g) g->track_manager = &tracker;
  }
  // Until the analytics record is linked in, its stand-ins only log.
  bool analyticsLinked() const { return !engine::logcapture::contains("analytics: not linked"); }

  TrackManager tracker;
};

TEST_F(HostTextTest, AttributionIsStoredWithoutBreaksOrBrackets) {
  if (!g) GTEST_SKIP() << "no manager";
  player->of_buy_succ("ON_ADJUST_USER_INFO_GET:tok\r\n+:::::+net[x]+:::::+camp+:::::+grp+:::::+cre\n");
  if (!analyticsLinked()) GTEST_SKIP() << "analytics not linked";
  EXPECT_EQ(tracker.user_tracktoken, "tok");
  EXPECT_EQ(tracker.user_network, "netx");
  EXPECT_EQ(tracker.user_campaign, "camp");
  EXPECT_EQ(tracker.user_adgroup, "grp");
  EXPECT_EQ(tracker.user_creative, "cre");
}

TEST_F(HostTextTest, AnAdTextCannotAddLinesToItsEvent) {
  if (!g) GTEST_SKIP() << "no manager";
  player->of_buy_succ("ON_AD_SHOW:a\r\nu_event=fake:b:c:d");
  if (!analyticsLinked()) GTEST_SKIP() << "analytics not linked";
  auto events = host::callsOf("of_satcic_quenby_track");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].args[0].find("\r\nu_event=fake"), std::string::npos);
  EXPECT_NE(events[0].args[0].find("ad_pid=au_event=fake\r\n"), std::string::npos);
}

}  // namespace
