// Lives and their regeneration, unlimited lives, the spin and discount
// timers and their texts.
#include <gtest/gtest.h>

#include "host/PlayerWorld.h"

namespace {

using hosttest::PlayerTest;

// Places the player's stored times a chosen number of seconds before or after now() and checks the
// lives, flags and countdown texts that follow. A life takes 900 s to return and regeneration
// stops at 5 lives. Times are compared exactly, so the tests rely on now() standing still while
// they run.
class PlayerLivesTest : public PlayerTest {};

TEST_F(PlayerLivesTest, RegenerationKeepsTheTimeTowardTheNextLife) {
  player->lives = 2;
  // 2000 s hold two full intervals of 900 s. life_time moves on by 1800 s only, so the remaining
  // 200 s still count toward the next life.
  player->life_time = now() - 2000;
  EXPECT_TRUE(player->of_update_life());
  EXPECT_EQ(player->lives, 4);
  EXPECT_EQ(player->life_time, now() - 2000 + 1800);

  player->lives = 2;
  // 5000 s would be worth five lives, but only three fit below the cap. At full lives the spare
  // time is dropped and life_time becomes now.
  player->life_time = now() - 5000;
  EXPECT_TRUE(player->of_update_life());
  EXPECT_EQ(player->lives, 5);
  EXPECT_EQ(player->life_time, now());

  player->lives = 3;
  // One second short of an interval gives nothing.
  player->life_time = now() - 899;
  EXPECT_FALSE(player->of_update_life());
  EXPECT_EQ(player->lives, 3);

  // An interval of 0 must give no life, however old life_time is.
  player->life_seconds = 0;
  player->life_time = 0;
  EXPECT_FALSE(player->of_update_life());
}

TEST_F(PlayerLivesTest, UsingALife) {
  // Were this old time kept, its 10000 s would refill the spent life at the next update.
  player->life_time = now() - 10000;
  EXPECT_EQ(player->of_use_life(), 1);
  EXPECT_EQ(player->lives, 4);
  EXPECT_EQ(player->life_time, now());  // regeneration counts from the use

  player->unlimited_end = now() + 60;
  player->of_use_life();
  EXPECT_EQ(player->lives, 4);

  player->unlimited_end = 0;
  player->lives = 0;
  player->life_time = now();
  player->of_use_life();
  EXPECT_EQ(player->lives, 0);
}

TEST_F(PlayerLivesTest, LifeTimerText) {
  player->lives = 4;
  // 839 s of the 900 have passed, which leaves 61 s.
  player->life_time = now() - 900 + 61;
  EXPECT_EQ(player->of_get_life_second_string("en"), "1:01");
  player->life_time = now() - 5000;  // overdue: never negative
  EXPECT_EQ(player->of_get_life_second_string("en"), "0:00");
  player->unlimited_end = now() + 3600;
  EXPECT_EQ(player->of_get_life_second_string("en"), "1:00:00");
  player->unlimited_end = now() + 3599;
  EXPECT_EQ(player->of_get_life_second_string("en"), "59:59");
  // Long unlimited times keep all their hours.
  player->unlimited_end = now() + int64_t{5000000} * 3600 + 61;
  // 5,000,000 hours are 18,000,000,000 s, more than 32 bits hold, so the sum and the formatting
  // both need 64 bits.
  EXPECT_EQ(player->of_get_life_second_string("en"), "5000000:01:01");
  player->unlimited_end = 0;
  player->lives = 5;
  EXPECT_EQ(player->of_get_life_second_string("en"), "F");
  EXPECT_EQ(player->of_get_life_second_string("zh"), "M");
}

TEST_F(PlayerLivesTest, FreeUnlimitedLivesExtendFromNowOrFromTheirEnd) {
  player->lives = 1;
  player->of_add_life_free(2);
  EXPECT_EQ(player->unlimited_end, now() + 7200);
  EXPECT_EQ(player->lives, 5);
  // The first grant is still running, so the hour is added to its end: 7200 + 3600 = 10800 s from
  // now.
  player->of_add_life_free(1);
  EXPECT_EQ(player->unlimited_end, now() + 10800);
  EXPECT_TRUE(player->is_life_unlimited());
}

TEST_F(PlayerLivesTest, SpinAndDiscountTimers) {
  player->of_set_spin_time(false, true, true);
  EXPECT_EQ(player->spin_time, 0);
  player->of_set_spin_time(true, false, false);
  EXPECT_EQ(player->spin_time, now());
  EXPECT_EQ(player->of_get_spin_time_string(), "2:00:00");
  // The spin's wait is 7200 s. With 59 s left the text is a countdown, and at exactly 7200 s it
  // turns into "R".
  player->spin_time = now() - 7200 + 59;
  EXPECT_EQ(player->of_get_spin_time_string(), "0:59");
  player->spin_time = now() - 7200;
  EXPECT_EQ(player->of_get_spin_time_string(), "R");

  EXPECT_FALSE(player->is_discount_on());
  EXPECT_EQ(player->of_get_discount_time_string(), "0:00");
  player->discount_end = now() + 125;
  EXPECT_TRUE(player->is_discount_on());
  EXPECT_EQ(player->of_get_discount_time_string(), "2:05");
}

}  // namespace
