// The player record: first run, the exact file layout, round trip, and loads
// of truncated and hand-edited files.
#include <gtest/gtest.h>

#include <climits>

#include "base/PF.h"
#include "host/PlayerWorld.h"

namespace {

using hosttest::PlayerTest;

// Checks how PlayerData is written to and read from one text file. The fixture supplies a new
// player on a clock fixed at kEpoch. Some tests fill the player, save it and read the file back;
// others write the file by hand first and look at what of_load makes of it. A value sits between
// two copies of the same bracketed tag, so a field is readable only when both copies are present.
// Loads mostly go into a second PlayerData, where a field the load skipped would still show its
// constructor value.
const char* const kRecord = "_qqq_rrr_wwww_zzz_1208";

// A player whose every stored field differs from its constructor value.
void fillDistinct(PlayerData& p) {
  p.coins = 1234;
  p.money2 = 56;
  p.lives = 3;
  p.life_time = 1700000100;
  p.spin_time = 1700000200;
  p.discount_end = 1700000300;
  p.unlimited_end = 1700000400;
  // Not exactly representable in binary, so the trip through text is compared with
  // EXPECT_FLOAT_EQ.
  p.total_spent = 25.97f;
  p.continue_wait = 1;
  p.shop_open_count = 7;
  p.buy_attempts = 8;
  p.owned_roles = "role1,role4,";
  p.role = "role4";
  int64_t n = 10;
  // Counts run 10, 11, 12 and so on in list order, so two boosters swapped by a save or load would
  // show up.
  for (MagicItem* m : p.magic_items) m->count = n++;
}

class PlayerRecordTest : public PlayerTest {};

// A load with no file on disk also writes one. The spin wait is 7200 s with the boundary included:
// 7199 s after the first run is too early, 7200 s is free.
TEST_F(PlayerRecordTest, FirstRunKeepsDefaultsAndStartsTheSpinClock) {
  player->of_load();
  EXPECT_EQ(player->coins, 100);
  EXPECT_EQ(player->lives, 5);
  for (MagicItem* m : player->magic_items) EXPECT_EQ(m->count, 1) << m->name;
  // The constructor leaves 0 here, as the layout test's saved record shows, so this value was set
  // by of_load.
  EXPECT_EQ(player->spin_time, now());
  EXPECT_GE(readFile(kRecord).size(), 20u);
  EXPECT_FALSE(player->is_spin_free());
  setNow(hosttest::kEpoch + 7199);
  EXPECT_FALSE(player->is_spin_free());
  setNow(hosttest::kEpoch + 7200);
  EXPECT_TRUE(player->is_spin_free());
}

// Saves without loading first, so the spin clock (tag 1132) is still 0. The comparison is byte for
// byte: fields end in \r\n, each booster block has a \n on both sides, and the tags are not in
// numeric order.
TEST_F(PlayerRecordTest, SavedLayoutIsFieldsThenBoosterBlocks) {
  player->of_save();
  std::string expected =
      "[_xxxx_mmm_pppp_kkk_1136]100[_xxxx_mmm_pppp_kkk_1136]\r\n"
      "[_xxxx_mmm_pppp_kkk_1139]0[_xxxx_mmm_pppp_kkk_1139]\r\n"
      "[_xxxx_mmm_pppp_kkk_1140]5[_xxxx_mmm_pppp_kkk_1140]\r\n"
      "[_xxxx_mmm_pppp_kkk_1129]0[_xxxx_mmm_pppp_kkk_1129]\r\n"
      "[_xxxx_mmm_pppp_kkk_1132]0[_xxxx_mmm_pppp_kkk_1132]\r\n"
      "[_xxxx_mmm_pppp_kkk_1141]0[_xxxx_mmm_pppp_kkk_1141]\r\n"
      "[_xxxx_mmm_pppp_kkk_1143]0[_xxxx_mmm_pppp_kkk_1143]\r\n"
      "[_xxxx_mmm_pppp_kkk_1144]0[_xxxx_mmm_pppp_kkk_1144]\r\n"
      "[_xxxx_mmm_pppp_kkk_1123]0[_xxxx_mmm_pppp_kkk_1123]\r\n"
      "[_xxxx_mmm_pppp_kkk_1147]0[_xxxx_mmm_pppp_kkk_1147]\r\n"
      "[_xxxx_mmm_pppp_kkk_1131]0[_xxxx_mmm_pppp_kkk_1131]\r\n"
      "[_xxxx_mmm_pppp_kkk_1135]role1[_xxxx_mmm_pppp_kkk_1135]\r\n"
      "[_xxxx_mmm_pppp_kkk_1148]role1[_xxxx_mmm_pppp_kkk_1148]\r\n"
      "\n[hammer_csb]1[hammer_csb]\n"
      "\n[bomb_csb]1[bomb_csb]\n"
      "\n[same_csb]1[same_csb]\n"
      "\n[beforelineline_csb]1[beforelineline_csb]\n"
      "\n[beforesame_csb]1[beforesame_csb]\n"
      "\n[beforebombbomb_csb]1[beforebombbomb_csb]\n";
  EXPECT_EQ(readFile(kRecord), expected);
}

TEST_F(PlayerRecordTest, SaveAndLoadRoundTrip) {
  fillDistinct(*player);
  player->of_save();
  PlayerData loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.coins, 1234);
  EXPECT_EQ(loaded.money2, 56);
  EXPECT_EQ(loaded.lives, 3);
  EXPECT_EQ(loaded.life_time, 1700000100);
  EXPECT_EQ(loaded.spin_time, 1700000200);
  EXPECT_EQ(loaded.discount_end, 1700000300);
  EXPECT_EQ(loaded.unlimited_end, 1700000400);
  EXPECT_FLOAT_EQ(loaded.total_spent, 25.97f);
  EXPECT_EQ(loaded.continue_wait, 1);
  EXPECT_EQ(loaded.shop_open_count, 7);
  EXPECT_EQ(loaded.buy_attempts, 8);
  EXPECT_EQ(loaded.owned_roles, "role1,role4,");
  EXPECT_EQ(loaded.role, "role4");
  int64_t n = 10;
  for (MagicItem* m : loaded.magic_items) EXPECT_EQ(m->count, n++) << m->name;
  // Saving the loaded copy must reproduce the file exactly, which also covers the text form of the
  // numbers.
  const std::string saved = readFile(kRecord);
  loaded.of_save();
  EXPECT_EQ(readFile(kRecord), saved);
}

// Every prefix of a saved record loads without harm: a field whose closing
// tag survived keeps its value, a cut one reads 0, a cut booster block keeps
// the constructor's count, and a text too short to be a record is a first run.
TEST_F(PlayerRecordTest, EveryTruncationLoadsTheFieldsThatSurvived) {
  fillDistinct(*player);
  player->of_save();
  const std::string full = readFile(kRecord);
  // The pointer to member lets one loop check different PlayerData fields against their tags.
  struct Field {
    const char* tag;
    int64_t PlayerData::*member;
    int64_t value;
  };
  const Field fields[] = {
      {"_xxxx_mmm_pppp_kkk_1136", &PlayerData::coins, 1234},
      {"_xxxx_mmm_pppp_kkk_1139", &PlayerData::money2, 56},
      {"_xxxx_mmm_pppp_kkk_1140", &PlayerData::lives, 3},
      {"_xxxx_mmm_pppp_kkk_1129", &PlayerData::life_time, 1700000100},
      {"_xxxx_mmm_pppp_kkk_1132", &PlayerData::spin_time, 1700000200},
      {"_xxxx_mmm_pppp_kkk_1147", &PlayerData::shop_open_count, 7},
      {"_xxxx_mmm_pppp_kkk_1131", &PlayerData::buy_attempts, 8},
  };
  // Opening and closing tag are the same text, so a field is whole only if that text occurs twice.
  // With "[t]12[t" the second search finds nothing and the field counts as cut. The second search
  // starts behind the first match so that it cannot find the same one again.
  auto survives = [&](const std::string& text, const std::string& tag) {
    std::string open = "[" + tag + "]";
    size_t first = text.find(open);
    return first != std::string::npos && text.find(open, first + open.size()) != std::string::npos;
  };
  // A cut before the first whole tag leaves no record at all: that file is
  // kept aside and the first-run record saved (the saved-file tests).
  for (size_t cut = full.find(']') + 1; cut < full.size(); ++cut) {
    std::string text = full.substr(0, cut);
    writeFile(kRecord, text);
    PlayerData loaded;
    loaded.of_load();
    // ASSERT ends the test at the first bad cut instead of reporting the same fault for every
    // later one.
    for (const Field& f : fields)
      ASSERT_EQ(loaded.*f.member, survives(text, f.tag) ? f.value : 0) << f.tag << " cut at " << cut;
    int64_t n = 10;
    for (MagicItem* m : loaded.magic_items) {
      ASSERT_EQ(m->count, survives(text, m->name + "_csb") ? n : 1) << m->name << " cut at " << cut;
      // Stepped outside the assertion, because the expected value uses n only when the block
      // survived.
      ++n;
    }
    // A cut role falls back to "role1", not to an empty string.
    ASSERT_EQ(loaded.role, survives(text, "_xxxx_mmm_pppp_kkk_1148") ? "role4" : "role1");
  }
}

// Number parsing on odd text. Whole-number fields take the leading digits after blanks and stop at
// the largest int64_t. continue_wait goes through a floating-point value: "1e300" gives 0, where
// reading leading digits would give 1. An empty lives field reads 0, not the constructor's 5.
TEST_F(PlayerRecordTest, HandEditedValues) {
  struct Case {
    const char* tag;
    const char* text;
    int64_t PlayerData::*member;
    int64_t expected;
  };
  const Case cases[] = {
      {"_xxxx_mmm_pppp_kkk_1136", "12abc", &PlayerData::coins, 12},
      {"_xxxx_mmm_pppp_kkk_1136", "abc", &PlayerData::coins, 0},
      {"_xxxx_mmm_pppp_kkk_1136", " -40", &PlayerData::coins, -40},
      {"_xxxx_mmm_pppp_kkk_1136", "99999999999999999999999", &PlayerData::coins, INT64_MAX},
      {"_xxxx_mmm_pppp_kkk_1123", "2.7", &PlayerData::continue_wait, 2},
      {"_xxxx_mmm_pppp_kkk_1123", "nan", &PlayerData::continue_wait, 0},
      {"_xxxx_mmm_pppp_kkk_1123", "1e300", &PlayerData::continue_wait, 0},
      {"_xxxx_mmm_pppp_kkk_1140", "", &PlayerData::lives, 0},
  };
  for (const Case& c : cases) {
    std::string tag = std::string("[") + c.tag + "]";
    // The padding block uses a tag that the saved layout does not have, so it only makes the text
    // longer.
    writeFile(kRecord, tag + c.text + tag + "\r\n[padding]0123456789[padding]");
    PlayerData loaded;
    loaded.of_load();
    EXPECT_EQ(loaded.*c.member, c.expected) << c.tag << " = " << c.text;
  }
}

// One character ("x") and two ("r4") are both too short for a role name. The second file has no
// role tags at all and must give the same fallback.
TEST_F(PlayerRecordTest, ShortOrMissingRolesBecomeTheFirstRole) {
  writeFile(kRecord,
            "[_xxxx_mmm_pppp_kkk_1148]x[_xxxx_mmm_pppp_kkk_1148]\r\n"
            "[_xxxx_mmm_pppp_kkk_1135] r 4 [_xxxx_mmm_pppp_kkk_1135]\r\n");
  player->of_load();
  EXPECT_EQ(player->role, "role1");
  EXPECT_EQ(player->owned_roles, "role1");  // "r4" after the blanks go
  writeFile(kRecord, "[_xxxx_mmm_pppp_kkk_1136]5[_xxxx_mmm_pppp_kkk_1136]\r\n");
  player->of_load();
  EXPECT_EQ(player->role, "role1");
  EXPECT_FLOAT_EQ(player->total_spent, 0.0f);
}

// An infinite total would stay infinite whatever purchase was added to it, so the load turns it
// into 0.
TEST_F(PlayerRecordTest, NonFiniteSpendingReadsAsNothingSpent) {
  writeFile(kRecord, "[_xxxx_mmm_pppp_kkk_1144]inf[_xxxx_mmm_pppp_kkk_1144]\r\n[pad]0123456789[pad]");
  player->of_load();
  EXPECT_FLOAT_EQ(player->total_spent, 0.0f);
}

// Subtracting the lowest int64_t from the current time exceeds the type's range, which is
// undefined behaviour for signed integers. Both clocks must instead count as long expired: lives
// go from 2 to the full 5, and the spin is free.
TEST_F(PlayerRecordTest, ExtremeClockValuesDoNotOverflow) {
  writeFile(kRecord,
            "[_xxxx_mmm_pppp_kkk_1140]2[_xxxx_mmm_pppp_kkk_1140]\r\n"
            "[_xxxx_mmm_pppp_kkk_1129]-9223372036854775808[_xxxx_mmm_pppp_kkk_1129]\r\n"
            "[_xxxx_mmm_pppp_kkk_1132]-9223372036854775808[_xxxx_mmm_pppp_kkk_1132]\r\n");
  player->of_load();
  EXPECT_TRUE(player->of_update_life());
  EXPECT_EQ(player->lives, 5);
  EXPECT_EQ(player->life_time, now());
  EXPECT_TRUE(player->is_spin_free());
}

// Lives far below zero, with the next life not yet due, never wrap round to
// a huge count when one is used.
TEST_F(PlayerRecordTest, UsingALifeFromTheLowestCountGivesNone) {
  for (const char* stored : {"-9223372036854775808", "-99999999999999999999", "-3"}) {
    // The next life is due 100000 s from now, so no refill can hide what of_use_life does to the
    // count.
    writeFile(kRecord, std::string("[_xxxx_mmm_pppp_kkk_1140]") + stored + "[_xxxx_mmm_pppp_kkk_1140]\r\n"
                       "[_xxxx_mmm_pppp_kkk_1129]" + std::to_string(now() + 100000) + "[_xxxx_mmm_pppp_kkk_1129]\r\n");
    PlayerData loaded;
    loaded.of_load();
    // One less than the lowest int64_t would wrap to the highest. The call still returns 1 for
    // these counts, and the count ends at 0 even for -3, where nothing could wrap.
    EXPECT_EQ(loaded.of_use_life(), 1);
    EXPECT_EQ(loaded.lives, 0) << stored;
  }
}

}  // namespace
