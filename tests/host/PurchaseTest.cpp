// Purchases through the stand-in host, every host message form, award
// strings, purchase counters and the pay tier.
#include <gtest/gtest.h>

#include "base/PF.h"
#include "base/PFJava.h"
#include "engine/Log.h"
#include "engine/TestHooks.h"
#include "host/PlayerWorld.h"
#include "manager/PurchaseState.h"
#include "manager/VideoState.h"

namespace {

using hosttest::PlayerTest;
namespace host = candytest::host;

// Follows purchases and other host messages from request to reward. of_buy sends a product id to
// the host, whose answer arrives on another thread and is applied to the player in the next frame,
// so these tests wait for the host and then run a frame. Other tests pass a message straight to
// of_buy_succ, or call the award and purchase-counter methods directly. Results show in the
// player's fields, in purchase_state and in small files named after the product ids.
int indexOf(PlayerData& p, const std::string& name) {
  for (size_t i = 0; i < p.buy_points.size(); ++i)
    if (p.buy_points[i].name == name) return static_cast<int>(i);
  // of_buy returns 0 for -1, so a misspelt name fails the caller's assertion.
  return -1;
}

class PurchaseTest : public PlayerTest {
 protected:
  // The host's answer thread has called back; the next frame hands it over.
  void deliverHostAnswers() {
    // The wait must come first: a frame run before the host has answered would have nothing to
    // hand over.
    host::awaitIdle();
    engine::test::frame();
  }
};

TEST_F(PurchaseTest, IndexOutsideTheTableStartsNothing) {
  for (int index : {-1, 16, 1000}) {
    // A leftover state, so that idle afterwards proves the rejected call reset it.
    player->purchase_state = 9;
    EXPECT_EQ(player->of_buy(index), 0);
    EXPECT_EQ(player->purchase_state, PurchaseState::idle);
  }
  EXPECT_TRUE(host::callsOf("of_money_buy1").empty());
}

TEST_F(PurchaseTest, ABoughtProductIsGrantedOnTheMainThread) {
  ASSERT_EQ(player->of_buy(0), 1);
  EXPECT_EQ(player->purchase_state, PurchaseState::waiting);
  auto buys = host::callsOf("of_money_buy1");
  // ASSERT, because the next line reads buys[0].
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].args, std::vector<std::string>{"tamberlux.c.0099"});

  host::awaitIdle();  // answered on the host's thread ...
  // Still waiting although the host has answered: nothing touches the player before the frame
  // runs.
  EXPECT_EQ(player->purchase_state, PurchaseState::waiting);
  EXPECT_EQ(player->coins, 100);
  engine::test::frame();  // ... and applied on the main thread
  EXPECT_EQ(player->purchase_state, PurchaseState::bought);
  EXPECT_EQ(player->coins, 1100);
  EXPECT_EQ(player->last_award, "coin_big,1000");
  // The file named after the product counts its purchases, here the first.
  EXPECT_EQ(readFile("tamberlux.c.0099"), "1");
  EXPECT_EQ(host::callsOf("of_noad_set").size(), 1u);
}

TEST_F(PurchaseTest, AFailedPurchase) {
  host::setPurchaseFails(true);
  // Returns 1 because the request went out; the failure only arrives with the answer. No coins are
  // added and no counter file is written.
  ASSERT_EQ(player->of_buy(3), 1);
  deliverHostAnswers();
  EXPECT_EQ(player->purchase_state, PurchaseState::failed);
  EXPECT_EQ(player->coins, 100);
  EXPECT_EQ(readFile("tamberlux.c.1999"), "");
}

TEST_F(PurchaseTest, AHostThatCannotSellFailsAtOnce) {
  host::setMissing("of_money_buy1");
  // The return value is 1 even here, so callers have to read purchase_state to learn of the
  // failure. No frame is needed, as no answer is awaited.
  EXPECT_EQ(player->of_buy(0), 1);
  EXPECT_EQ(player->purchase_state, PurchaseState::failed);
}

// One award string with several parts: 3000 coins on top of 100, one more of three boosters while
// bomb stays at 1, and two hours of unlimited lives, which also fill lives from 2 to 5.
TEST_F(PurchaseTest, StarterPackGrantsEverything) {
  player->lives = 2;
  ASSERT_EQ(player->of_buy(indexOf(*player, "buycoinpack0")), 1);
  deliverHostAnswers();
  EXPECT_EQ(player->coins, 3100);
  EXPECT_EQ(player->of_get_magic("beforesame")->count, 2);
  EXPECT_EQ(player->of_get_magic("beforebombbomb")->count, 2);
  EXPECT_EQ(player->of_get_magic("hammer")->count, 2);
  EXPECT_EQ(player->of_get_magic("bomb")->count, 1);
  // The old end was 0, long past, so the 7200 s count from now.
  EXPECT_EQ(player->unlimited_end, now() + 7200);
  EXPECT_EQ(player->lives, 5);
  EXPECT_EQ(player->last_award, player->buy_points[9].award);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1105"), "true");
  EXPECT_FLOAT_EQ(player->total_spent, 1.99f);
  EXPECT_EQ(host::callsOf("of_noad_set").size(), 1u);
  EXPECT_EQ(readFile("tamberlux.p0.0199"), "1");
  EXPECT_EQ(player->purchase_state, PurchaseState::bought);
  // Saved with the purchase.
  PlayerData reloaded;
  reloaded.of_load();
  EXPECT_EQ(reloaded.coins, 3100);
  EXPECT_FLOAT_EQ(reloaded.total_spent, 1.99f);
}

TEST_F(PurchaseTest, APurchaseThatArrivesLateIsStillGranted) {
  // No of_buy came before, so the state is idle. The product is still granted, 100 + 5500 coins,
  // and the mismatch is only logged.
  player->of_buy_succ("tamberlux.c.0499");
  EXPECT_EQ(player->coins, 5600);
  EXPECT_EQ(player->purchase_state, PurchaseState::bought);
  EXPECT_TRUE(engine::logcapture::contains("no purchase waiting"));
  player->of_buy_succ("tamberlux.c.0499");  // a repeat is applied again
  EXPECT_EQ(player->coins, 11100);
  EXPECT_EQ(readFile("tamberlux.c.0499"), "2");
}

TEST_F(PurchaseTest, OfferWallMessages) {
  struct Case {
    const char* message;
    int64_t coins;
    int32_t state;
  };
  // The message must begin with "offerwall", and the number behind it is added to the coins: 100 +
  // 250 = 350. A missing or negative number adds nothing. These messages leave purchase_state
  // alone, while the unknown product moves it to 1.
  const Case cases[] = {
      {"offerwall250", 350, 0},
      {"offerwall", 100, 0},
      {"offerwall-5", 100, 0},
      {"xofferwall250", 100, 1},  // not an offer-wall message: a product matching nothing
  };
  for (const Case& c : cases) {
    player->coins = 100;
    player->purchase_state = 0;
    player->of_buy_succ(c.message);
    EXPECT_EQ(player->coins, c.coins) << c.message;
    EXPECT_EQ(player->purchase_state, c.state) << c.message;
    EXPECT_EQ(readFile("xofferwall250"), "");
  }
}

TEST_F(PurchaseTest, VideoResults) {
  struct Case {
    int32_t before;
    const char* message;
    int32_t after;
  };
  // Messages match by their beginning, so "VIDEO_PLAY_SUCCESS" counts as a success, even from
  // state 0. Once a result is in (2 or 3), a later message does not replace it.
  const Case cases[] = {
      {1, "VIDEO_PLAY_SUCC", 2}, {1, "VIDEO_PLAY_FAIL", 3}, {0, "VIDEO_PLAY_SUCCESS", 2},
      {3, "VIDEO_PLAY_SUCC", 3}, {2, "VIDEO_PLAY_FAIL", 2},
  };
  for (const Case& c : cases) {
    player->video_state = c.before;
    player->of_buy_succ(c.message);
    EXPECT_EQ(player->video_state, c.after) << c.before << " " << c.message;
  }
  EXPECT_EQ(player->purchase_state, PurchaseState::idle);
}

TEST_F(PurchaseTest, AVideoWatchedThroughTheHost) {
  player->video_state = VideoState::requested;
  EXPECT_TRUE(PFJava::cpp_func_of_play_ad_video("page_finish", 12));
  deliverHostAnswers();
  EXPECT_EQ(player->video_state, VideoState::watched);

  // An answer that is neither success nor failure by name still ends the wait as not watched.
  host::setVideoAnswer("VIDEO_PLAY_CANCEL");
  // Back to requested, since a settled result would ignore the second answer.
  player->video_state = VideoState::requested;
  PFJava::cpp_func_of_play_ad_video("page_finish", 12);
  deliverHostAnswers();
  EXPECT_EQ(player->video_state, VideoState::not_watched);
}

// A text taken for an unknown product would move purchase_state off idle, as the offer-wall cases
// show.
TEST_F(PurchaseTest, EventMessagesAreNotPurchases) {
  for (const char* m : {"ON_AD_CLICK:1:2:3:4", "ON_AD_SHOW:1:2:3:4", "ON_PURCHASE_VERIFIED:a+:::::+b+:::::+c",
                        "ON_ADJUST_USER_INFO_GET:a+:::::+b+:::::+c+:::::+d+:::::+e"}) {
    player->of_buy_succ(m);
    EXPECT_EQ(player->purchase_state, PurchaseState::idle) << m;
  }
}

TEST_F(PurchaseTest, AwardStrings) {
  player->lives = 4;
  // 4 + 3 is capped at 5.
  player->of_award_by_string("life_one,3");
  EXPECT_EQ(player->lives, 5);

  player->lives = 8;  // above the maximum after sign-in gifts
  player->of_award_by_string("life_one,1");
  EXPECT_EQ(player->lives, 8);

  player->unlimited_end = now() + 3600;
  player->lives = 1;
  // Time still running is extended, not restarted: one hour left plus two makes three.
  player->of_award_by_string("life_unlimited,2");
  EXPECT_EQ(player->unlimited_end, now() + 3 * 3600);
  EXPECT_EQ(player->lives, 5);

  // The empty part between the semicolons is skipped, and bomb without a count gives nothing.
  player->of_award_by_string("hammer,2;;bomb");
  EXPECT_EQ(player->of_get_magic("hammer")->count, 3);
  EXPECT_EQ(player->of_get_magic("bomb")->count, 1);

  player->coins = 100;
  // Only 5 and 7 count, giving 112. The negative amount and the part with three values are
  // ignored, and photo adds no coins.
  player->of_award_by_string("coin_big,-100;coin_little,5;coin_normal,7;photo,3;coin_big,1,2");
  EXPECT_EQ(player->coins, 112);

  // Emptied first, so that any content afterwards comes from the award call.
  writeFile("_qqq_rrr_wwww_zzz_1208", "");
  player->of_award_by_string("");
  EXPECT_FALSE(readFile("_qqq_rrr_wwww_zzz_1208").empty());  // still saved
}

TEST_F(PurchaseTest, PayTierFollowsTheDearestProductBought) {
  EXPECT_EQ(player->of_get_pay_level(), 10);
  struct Case {
    const char* productId;
    int tier;
  };
  // The cases build on each other, so their order matters: the purchase counters stay between
  // them, and the last, cheaper product must leave the tier at 15.
  const Case cases[] = {
      {"tamberlux.c.0099", 11}, {"tamberlux.p2.1699", 12}, {"tamberlux.c.1999", 14},
      {"tamberlux.p5.5999", 15}, {"tamberlux.c.0499", 15},
  };
  for (const Case& c : cases) {
    player->of_save_buy_log(c.productId);
    EXPECT_EQ(player->of_get_pay_level(), c.tier) << c.productId;
  }
}

// Leading digits are read and the line end dropped, so "41\n" becomes "42". Text without a number
// counts as 0 and becomes "1".
TEST_F(PurchaseTest, PurchaseCounterCountsFromAnyOldText) {
  writeFile("tamberlux.c.0099", "41\n");
  player->of_save_buy_log("tamberlux.c.0099");
  EXPECT_EQ(readFile("tamberlux.c.0099"), "42");
  writeFile("tamberlux.c.0099", "junk");
  player->of_save_buy_log("tamberlux.c.0099");
  EXPECT_EQ(readFile("tamberlux.c.0099"), "1");
}

}  // namespace
