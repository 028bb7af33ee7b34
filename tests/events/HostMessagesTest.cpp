// Analytics fed by the player data: the host's ad, purchase and attribution
// messages coming through the activity's native callback, and booster use.
#include <gtest/gtest.h>

#include <thread>

#include "EventsWorld.h"
#include "engine/TestHooks.h"
#include "jni/JniHelper.h"

namespace {

using eventstest::EventsTest;

// Calls the activity's success callback from a thread of its own, as the
// host's store and ad threads do, then lets the main thread run a frame.
void hostSays(const std::string& message) {
  // The thread captures the message by reference, which holds only because it is joined before
  // this function returns. Don't detach it.
  std::thread t([&] {
    engine::jni::callStaticVoid("org/gamehost/cpp/AppActivity", "buyItemOk", "(Ljava/lang/String;)V", {message});
  });
  // The join comes before the frame, so whatever the callback left for the main thread is already
  // waiting when that frame runs. With the order swapped, a test could look for events before they
  // exist.
  t.join();
  engine::test::frame();
}

class HostMessagesTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    track.install_date = "20251224";
    track.install_version = "1.0";
  }
};

TEST_F(HostMessagesTest, AdMessageBecomesAnAdEvent) {
  hostSays("ON_AD_CLICK:pid7:video:net\r\n:map");
  std::vector<std::string> sent = sentEvents();
  ASSERT_EQ(sent.size(), 1u);
  // Twenty characters cover the 18 of the event line with its line end, plus the two underscores
  // that begin the next key.
  EXPECT_EQ(sent[0].substr(0, 20), "u_event=ad_click\r\n__");
  // The line end inside the third piece is gone from ad_adnet. Had it stayed, it would have put a
  // blank line into the event, which the next check rules out.
  EXPECT_NE(sent[0].find("\r\nad_pid=pid7\r\nad_adtype=video\r\nad_adnet=net\r\nad_page=map\r\n"), std::string::npos);
  EXPECT_EQ(sent[0].find("\r\n\r\n"), std::string::npos);
}

TEST_F(HostMessagesTest, VerifiedPurchaseBecomesAPurchaseEvent) {
  hostSays("ON_PURCHASE_VERIFIED:tamberlux.c.0499+:::::+GPA.33+:::::+4.99");
  std::vector<std::string> sent = sentEvents();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("u_event=purchase_succ\r\n", 0), 0u);
  EXPECT_NE(sent[0].find("\r\npurchase_good_id=tamberlux.c.0499\r\npurchase_order_id=GPA.33\r\npurchase_price=4.99\r\n"),
            std::string::npos);
}

TEST_F(HostMessagesTest, AttributionIsStoredAndReported) {
  // The sixth piece arrives as [g] and is stored as g, without its brackets.
  hostSays("ON_ADJUST_USER_INFO_GET:t1+:::::+Organic+:::::+c+:::::+[g]+:::::+cr");
  EXPECT_TRUE(sentEvents().empty());
  // A second manager reads the values from storage, so this proves that the message was saved and
  // not just kept in memory.
  TrackManager loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.user_tracktoken, "t1");
  EXPECT_EQ(loaded.user_network, "Organic");
  EXPECT_EQ(loaded.user_adgroup, "g");
  EXPECT_EQ(loaded.user_creative, "cr");
  EXPECT_NE(track.of_get_pub_string("x").find("\r\nuser_network=Organic\r\n"), std::string::npos);
}

TEST_F(HostMessagesTest, SpentBoosterIsTrackedAndListed) {
  player->of_get_magic("hammer")->count = 3;
  // The return value is the number spent. The count drops from 3 to 2 before the event text is
  // built, so the event reports tool_hammer_left=2.
  ASSERT_EQ(player->of_use_magic("hammer"), 1);
  EXPECT_EQ(track.tools_used, "hammer,");
  std::vector<std::string> sent = sentEvents();
  ASSERT_FALSE(sent.empty());
  // Only the first event is examined, because a booster use also sends a second one with the
  // manager's counter.
  EXPECT_EQ(sent[0].rfind("u_event=tool_use\r\n", 0), 0u);
  EXPECT_NE(sent[0].find("\r\ntool_hammer_left=2\r\n"), std::string::npos);
  EXPECT_NE(sent[0].find("\r\nlevel_tools_used=hammer,\r\n"), std::string::npos);
  EXPECT_NE(sent[0].find("\r\ntool_name=hammer\r\ntool_use_count=1\r\n"), std::string::npos);

  // Nothing spent, nothing tracked.
  candytest::host::reset();
  player->of_get_magic("bomb")->count = 0;
  EXPECT_EQ(player->of_use_magic("bomb"), 0);
  EXPECT_EQ(track.tools_used, "hammer,");
  EXPECT_TRUE(sentEvents().empty());
}

}  // namespace
