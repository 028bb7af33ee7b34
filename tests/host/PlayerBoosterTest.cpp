// Boosters, the level's booster permissions and charge bar, sign-in days.
#include <gtest/gtest.h>

#include "base/PF.h"
#include "host/PlayerWorld.h"

namespace {

using hosttest::PlayerTest;
namespace host = candytest::host;

// Covers how a level's text sets up the player's boosters and charge bar, how boosters are spent,
// and how sign-in days are counted. Level settings arrive as values enclosed by a repeated [key],
// and the tests read the outcome from the flags of magic_items or from the charge fields. The
// sign-in tests control both inputs of the day count, the host's calendar and the
// signed_days_count file, and then check the day, the rewards and the file.
class PlayerBoosterTest : public PlayerTest {};

TEST_F(PlayerBoosterTest, DefaultLevelPermissionsUseASubstringSearch) {
  // Set beforehand so that the loop below can show that loading a level clears old selections.
  player->magic_items[0]->selected = true;
  player->of_set_level_config("");
  // Names are gathered in the order of magic_items, each followed by a space, which is why the
  // expected strings end in one.
  std::string allowedIn, allowedBefore;
  for (MagicItem* m : player->magic_items) {
    EXPECT_FALSE(m->selected);
    if (m->allowed_in_level) allowedIn += m->name + " ";
    if (m->allowed_before_level) allowedBefore += m->name + " ";
  }
  EXPECT_EQ(allowedIn, "hammer bomb ");
  // "bomb" is found in "beforebombbomb" and "same" in "beforesame".
  EXPECT_EQ(allowedBefore, "bomb same beforelineline beforesame beforebombbomb ");
}

TEST_F(PlayerBoosterTest, LevelKeysChoosePermissions) {
  // The spaces around the names and the comma must not matter. A given key replaces the default
  // list, so bomb, allowed in a level by default, is not allowed here.
  player->of_set_level_config("[magic_select]beforesame[magic_select][magic_gaming] same , hammer [magic_gaming]");
  EXPECT_TRUE(player->of_get_magic("same")->allowed_in_level);
  EXPECT_TRUE(player->of_get_magic("hammer")->allowed_in_level);
  EXPECT_FALSE(player->of_get_magic("bomb")->allowed_in_level);
  EXPECT_TRUE(player->of_get_magic("beforesame")->allowed_before_level);
  EXPECT_FALSE(player->of_get_magic("beforelineline")->allowed_before_level);
}

TEST_F(PlayerBoosterTest, ChargeSettingsAreCorrected) {
  struct Case {
    const char* level;
    int32_t tool, color, need, price;
    bool use;
  };
  // Tools 3 and 9 become 5, while 7, 1 and 2 are kept. Colour 2 turns into 8 where the tool ends
  // up as 5 or 7; with tools 1 and 2 the colour is brought into 0 to 7, so 12 gives 7 and -3 gives
  // 0. Rows without the other keys get a need of 150, a price of 100 and use switched on.
  const Case cases[] = {
      {"[magic_charge_tool]3[magic_charge_tool][magic_charge_color]2[magic_charge_color]", 5, 8, 150, 100, true},
      {"[magic_charge_tool]9[magic_charge_tool][magic_charge_color]2[magic_charge_color]", 5, 8, 150, 100, true},
      {"[magic_charge_tool]7[magic_charge_tool][magic_charge_color]2[magic_charge_color]", 7, 8, 150, 100, true},
      {"[magic_charge_tool]1[magic_charge_tool][magic_charge_color]12[magic_charge_color]", 1, 7, 150, 100, true},
      {"[magic_charge_tool]2[magic_charge_tool][magic_charge_color]-3[magic_charge_color]"
       "[magic_charge_need]80[magic_charge_need][magic_charge_price]40[magic_charge_price]"
       "[magic_charge_use]false[magic_charge_use]",
       2, 0, 80, 40, false},
  };
  for (const Case& c : cases) {
    // A non-zero start makes the reset to 0 visible in each row.
    player->charge_progress = 33;
    player->of_init_magic_charge(c.level);
    EXPECT_EQ(player->charge_tool, c.tool) << c.level;
    EXPECT_EQ(player->charge_color, c.color) << c.level;
    EXPECT_EQ(player->charge_need, c.need) << c.level;
    EXPECT_EQ(player->charge_price, c.price) << c.level;
    EXPECT_EQ(player->charge_use, c.use) << c.level;
    EXPECT_EQ(player->charge_progress, 0);
  }
}

TEST_F(PlayerBoosterTest, RandomChargeColourStaysInTheLevelsColours) {
  for (const char* count : {"2", "5", "20"}) {
    // The colour count is itself held between 3 and 8: "2" counts as 3 and "20" as 8, while "5"
    // stays. Valid colours run from 0 to one below that limit.
    int limit = std::string(count) == "5" ? 5 : (std::string(count) == "2" ? 3 : 8);
    // No charge colour is given, so it is drawn at random; repeated draws make a value out of
    // range likely to show.
    for (int i = 0; i < 50; ++i) {
      player->of_init_magic_charge(std::string("[magic_charge_tool]1[magic_charge_tool][color_count]") + count +
                                   "[color_count]");
      ASSERT_GE(player->charge_color, 0);
      ASSERT_LT(player->charge_color, limit) << count;
    }
  }
}

TEST_F(PlayerBoosterTest, UsingABoosterNeedsItsExactName) {
  EXPECT_EQ(player->of_get_magic("nothing"), player->magic_items[0]);  // screens' fallback
  // The fallback of of_get_magic must not apply here, or an unknown name would spend the first
  // booster.
  EXPECT_EQ(player->of_use_magic("nothing"), 0);
  EXPECT_EQ(player->of_use_magic("Hammer"), 0);
  for (MagicItem* m : player->magic_items) EXPECT_EQ(m->count, 1);

  EXPECT_EQ(player->of_use_magic("bomb"), 1);
  EXPECT_EQ(player->of_get_magic("bomb")->count, 0);
  EXPECT_EQ(player->of_use_magic("bomb"), 0);
  // The new count has to be in the saved file straight after the use, with no separate save call.
  EXPECT_NE(readFile("_qqq_rrr_wwww_zzz_1208").find("[bomb_csb]0[bomb_csb]"), std::string::npos);
}

TEST_F(PlayerBoosterTest, SelectedCountsOnlyWhenAllowedInTheLevel) {
  // The level has to be loaded before anything is selected, since loading clears the selections.
  player->of_set_level_config("");
  player->of_get_magic("same")->selected = true;  // not allowed in this level
  EXPECT_FALSE(player->is_magic_selected());
  player->of_get_magic("hammer")->selected = true;
  EXPECT_TRUE(player->is_magic_selected());
}

TEST_F(PlayerBoosterTest, SignInDaysFollowTheHostsCalendar) {
  host::setLong("of_get_today_number", 20240102);
  host::setLong("of_get_yesterday_number", 20240101);
  // Builds the file's text: the date of the last sign-in, then the number of days signed in a row.
  auto signFile = [](int64_t last, int64_t days) {
    return PF::create_key("_xxxx_mmm_pppp_kkk_1149", last) + PF::create_key("_xxxx_mmm_pppp_kkk_1130", days);
  };
  EXPECT_EQ(player->of_get_sign_day(), 1);  // no file
  EXPECT_EQ(player->do_sign_day(), 1);
  EXPECT_EQ(player->lives, 7);  // day 1: two lives, not capped
  EXPECT_EQ(readFile("signed_days_count"), signFile(20240102, 1));
  // The file now holds today's date, so a second sign-in is refused.
  EXPECT_EQ(player->do_sign_day(), -1);  // already today

  writeFile("signed_days_count", signFile(20240101, 3));
  // The last sign-in was yesterday, so day 3 leads to day 4. Its reward is 3 coins on top of 100
  // and 6 lives on top of 7.
  EXPECT_EQ(player->do_sign_day(), 4);
  EXPECT_EQ(player->coins, 103);
  EXPECT_EQ(player->lives, 13);

  writeFile("signed_days_count", signFile(20240101, 7));
  EXPECT_EQ(player->of_get_sign_day(), 1);  // a week is over
  writeFile("signed_days_count", signFile(20231225, 3));
  EXPECT_EQ(player->of_get_sign_day(), 1);  // a day was missed
}

TEST_F(PlayerBoosterTest, ATinyScreenNeverAsksTheHostForTheDate) {
  if (!g) GTEST_SKIP() << "no manager";
  g->visible_size = engine::Size{240, 320};
  // With a date this old the usual answer would be 1 for a missed day, so the -1 below can only
  // come from the screen size.
  writeFile("signed_days_count", PF::create_key("_xxxx_mmm_pppp_kkk_1149", int64_t{20000101}) +
                                     PF::create_key("_xxxx_mmm_pppp_kkk_1130", int64_t{2}));
  EXPECT_EQ(player->of_get_sign_day(), -1);
  EXPECT_TRUE(host::callsOf("of_get_today_number").empty());
}

TEST_F(PlayerBoosterTest, AHostWithoutACalendarGivesDayZero) {
  host::setMissing("of_get_today_number");
  host::setMissing("of_get_yesterday_number");
  writeFile("signed_days_count", PF::create_key("_xxxx_mmm_pppp_kkk_1149", int64_t{20240101}) +
                                     PF::create_key("_xxxx_mmm_pppp_kkk_1130", int64_t{2}));
  // Without a calendar the stored date matches neither today nor yesterday, so the count starts
  // again at 1.
  EXPECT_EQ(player->of_get_sign_day(), 1);
}

}  // namespace
