// The spin wheel: its table, the free, paid and video spins, the prize
// through the award dialog, and what it reports.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ShopWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogTiger.h"
#include "manager/VideoState.h"

namespace {

using namespace engine;
using shoptest::Recorder;
namespace host = candytest::host;

// Plays whole spins of the wheel on the virtual clock, paid for by the timer, by coins or by a
// video, and checks the state left behind. A test sets the player and the host's answers first,
// opens the wheel, taps a button and runs frames until the prize dialog shows. The recorder
// collects what the wheel reports, and the last field is kept under a storage key from one opening
// to the next.
class Tiger : public shoptest::ShopWorld {
 protected:
  DialogTiger* open() {
    DialogTiger* wheel = DialogTiger::make(layer, 999, &listener);
    EXPECT_NE(wheel, nullptr);
    // 61 frames are a little over one second, run before a test touches the wheel.
    frames(61);
    return wheel;
  }
  // Runs a spin to its end; the prize shown, or null.
  DialogAwardShow* spinEnds(DialogTiger* wheel) {
    // The extra 0.05 s, three frames, carries the clock past the end of the spin.
    seconds(DialogTiger::kSpinSeconds + 0.05);
    auto awards = children<DialogAwardShow>(wheel);
    // The newest award is last, so an older one still open is not mistaken for this spin's.
    return awards.empty() ? nullptr : awards.back();
  }
  Recorder listener;
};

TEST_F(Tiger, TableComesFromTheSampleConfiguration) {
  EXPECT_EQ(DialogTiger::of_load_price(), 300);
  auto prizes = DialogTiger::of_load_prizes();
  ASSERT_EQ(prizes.size(), 8u);
  EXPECT_EQ(prizes[0].award, "coin_big,100");
  EXPECT_EQ(prizes[0].weight, 30);
  EXPECT_EQ(prizes[6].award, "coin_big,1000");
  // Draws fall on the fields by weight.
  const std::pair<int64_t, int32_t> picks[] = {{0, 0}, {29, 0}, {30, 1}, {41, 1}, {42, 2}, {99, 7}, {100, -1}};
  // Field 0 has weight 30 and takes rolls 0 to 29, so 30 is the first roll of field 1. The weights
  // add up to 100: roll 99 lands on the last field and 100 on none, giving -1.
  for (const auto& [roll, field] : picks) EXPECT_EQ(DialogTiger::of_pick(prizes, roll), field) << roll;
  EXPECT_EQ(DialogTiger::of_pick({}, 0), -1);
}

TEST_F(Tiger, AFreeSpinRestartsTheTimerAndShowsTheGrantedPrize) {
  // Two hours since the last spin are enough for a free one.
  player->spin_time = now() - 7200;
  DialogTiger* wheel = open();
  EXPECT_TRUE(visible(wheel, "sp_free"));
  EXPECT_FALSE(visible(wheel, "label_price"));
  // The test draws the roll first, then seeds again so the wheel draws the same one. This holds as
  // long as the wheel takes its roll as the first rand() % 100 after the tap; another draw before
  // it would shift the prize.
  std::srand(7);
  int64_t roll = std::rand() % 100;
  int32_t field = DialogTiger::of_pick(wheel->prizes, roll);
  std::srand(7);
  ASSERT_TRUE(tap(wheel, "button_spin"));
  EXPECT_EQ(player->spin_time, now());
  EXPECT_EQ(player->coins, 100);  // free
  EXPECT_TRUE(wheel->spinning);
  EXPECT_FALSE(enabled(wheel, "button_spin"));
  tap(wheel, "button_spin");  // nothing while it turns
  EXPECT_TRUE(children<DialogAwardShow>(wheel).empty());

  DialogAwardShow* award = spinEnds(wheel);
  ASSERT_NE(award, nullptr);
  EXPECT_EQ(award->request, wheel->prizes[static_cast<size_t>(field)].award);
  EXPECT_FALSE(wheel->spinning);
  EXPECT_EQ(readFile(DialogTiger::kLastFieldKey), std::to_string(field));
  ASSERT_EQ(listener.got.size(), 1u);
  // With a null sender the recorder has nothing to close, so the wheel stays open for the next
  // spin.
  EXPECT_EQ(listener.got[0].from, nullptr);
  EXPECT_EQ(listener.got[0].action, DialogAction::spin_done);
  // The next spin is paid.
  EXPECT_TRUE(visible(wheel, "label_price"));
  EXPECT_EQ(text(wheel, "label_price"), "300");
}

TEST_F(Tiger, APaidSpinAtThePriceAndOneCoinShort) {
  player->spin_time = now();
  player->coins = 300;
  DialogTiger* wheel = open();
  ASSERT_TRUE(tap(wheel, "button_spin"));
  EXPECT_EQ(player->coins, 0);
  EXPECT_TRUE(wheel->spinning);
  EXPECT_EQ(tracked("money1_use"), 1u);
  ASSERT_NE(spinEnds(wheel), nullptr);

  // One coin below the price: nothing is taken, no spin starts, and the coin shop opens on the
  // wheel instead.
  player->coins = 299;
  children<DialogAwardShow>(wheel).back()->removeFromParent();
  ASSERT_TRUE(tap(wheel, "button_spin"));
  EXPECT_EQ(player->coins, 299);
  EXPECT_FALSE(wheel->spinning);
  auto shops = children<DialogBuyCoins>(wheel);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->mode, "buy_coins");
}

TEST_F(Tiger, AWatchedVideoPaysForASpin) {
  host::setLong("of_vedio_can_play", 1);
  player->spin_time = now();
  player->coins = 0;
  DialogTiger* wheel = open();
  ASSERT_TRUE(tap(wheel, "button_spin_video"));
  auto plays = host::callsOf("of_vedio_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].args[0], "n_video_spin");
  EXPECT_TRUE(wheel->waiting_video);
  // The answer comes from the host outside the frame loop, so it is waited for first; the 8
  // frames, about 0.13 s, then let the wheel pick it up.
  host::awaitIdle();
  frames(8);
  EXPECT_FALSE(wheel->waiting_video);
  EXPECT_TRUE(wheel->spinning);
  EXPECT_NE(spinEnds(wheel), nullptr);
}

TEST_F(Tiger, AVideoNotWatchedGivesNoSpin) {
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  player->spin_time = now();
  DialogTiger* wheel = open();
  ASSERT_TRUE(tap(wheel, "button_spin_video"));
  host::awaitIdle();
  frames(8);
  EXPECT_FALSE(wheel->waiting_video);
  EXPECT_FALSE(wheel->spinning);
  // A failed video unlocks the button again, so the player can retry.
  EXPECT_TRUE(enabled(wheel, "button_spin_video"));
}

TEST_F(Tiger, AnUnansweredVideoCountsAsWatchedAfter30s) {
  host::setLong("of_vedio_can_play", 1);
  host::setMissing("of_vedio_play");  // the host shows nothing and never answers
  player->spin_time = now();
  DialogTiger* wheel = open();
  ASSERT_TRUE(tap(wheel, "button_spin_video"));
  seconds(29.9);
  EXPECT_TRUE(wheel->waiting_video);
  // The coin spin is locked too while the video is out, so two spins cannot overlap.
  EXPECT_FALSE(enabled(wheel, "button_spin"));
  // 29.9 + 0.25 = 30.15 s, just past the limit.
  seconds(0.25);
  EXPECT_FALSE(wheel->waiting_video);
  EXPECT_TRUE(wheel->spinning);
}

TEST_F(Tiger, NoVideoToPlayStartsNothing) {
  host::setLong("of_vedio_can_play", 0);
  DialogTiger* wheel = open();
  // The button still takes the tap; the check for a playable video happens after it.
  ASSERT_TRUE(tap(wheel, "button_spin_video"));
  EXPECT_TRUE(host::callsOf("of_vedio_play").empty());
  EXPECT_FALSE(wheel->waiting_video);
}

TEST_F(Tiger, CloseReportsOnceAndTheWheelReopensWhereItStopped) {
  // Must be written before the wheel opens, because the stored field is read on opening.
  writeFile(DialogTiger::kLastFieldKey, "3");
  DialogTiger* wheel = open();
  EXPECT_EQ(wheel->last_field, 3);
  // Eight fields of 45 degrees each: field 3 stands at -135.
  EXPECT_FLOAT_EQ(PUI::of_find_by_name(wheel, "node_wheel")->getRotation(), -360.0f * 3 / 8);
  ASSERT_TRUE(tap(wheel, "button_close"));
  // Closing a second time must neither report again nor lower the dialog count below 0.
  wheel->on_close();
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].from, nullptr);
  EXPECT_EQ(listener.got[0].action, DialogAction::spin_done);
  EXPECT_EQ(g->open_dialogs, 0);

  // Valid fields are 0 to 7; anything outside falls back to field 0.
  writeFile(DialogTiger::kLastFieldKey, "99");  // out of the table
  EXPECT_EQ(open()->last_field, 0);
}

}  // namespace
