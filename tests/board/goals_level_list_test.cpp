// The level list: building it from the model's asset, the queries that pick
// the next level, and the saved progress with its damaged lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LevelEntry.h"
#include "board/LevelList.h"
#include "board/TexturePair.h"
#include "manager/CandyManager.h"
#include "support/World.h"

namespace {

// The name under which of_save and of_load keep the progress. Tests also read and write this file
// directly, so the text format is checked apart from the loader.
const char* kProgressFile = "_qqq_rrr_wwww_zzz_1204001";

// Fixture that sets g->model to "001" for each test, because of_init builds the level file names
// from the model. The former value is put back afterwards, so the change does not reach other
// tests through the shared g.
class GoalsLevelList : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A null g ends SetUp here and the test body is skipped, but TearDown still runs, hence its
    // own check of g.
    ASSERT_NE(g, nullptr);
    savedModel_ = g->model;
    g->model = "001";
  }
  void TearDown() override {
    if (g) g->model = savedModel_;
    WorldTest::TearDown();
  }

  // Builds a list from two tagged values, each placed between two copies of its tag. The boss text
  // goes in verbatim, so callers bring their own line breaks.
  static LevelList makeList(int count, const std::string& boss = "") {
    LevelList list;
    list.of_init("[boss]" + boss + "[boss]\r\n[level_count]" + std::to_string(count) + "[level_count]\r\n");
    return list;
  }

 private:
  std::string savedModel_;
};

TEST_F(GoalsLevelList, InitNamesEveryLevelFileAndUnlocksTheFirst) {
  LevelList list = makeList(12, "\r\n12\r\n24\r\n");
  ASSERT_EQ(list.entries.size(), 12u);
  EXPECT_EQ(list.entries[0].fileName, "screen/guanqia_001/guanqia_001_0001.level");
  EXPECT_EQ(list.entries[11].fileName, "screen/guanqia_001/guanqia_001_0012.level");
  EXPECT_EQ(list.entries[11].number, 12);
  EXPECT_TRUE(list.entries[0].unlocked);
  EXPECT_FALSE(list.entries[1].unlocked);
  // The line breaks around the boss numbers become commas, including one at each end, so every
  // number has a comma on both sides.
  EXPECT_EQ(list.bossList, ",12,24,");
  EXPECT_TRUE(list.is_boss_level(12));
  EXPECT_TRUE(list.is_boss_level(24));
  // 1 and 2 occur only as digits inside 12 and 24; they must not match as parts of a longer
  // number.
  EXPECT_FALSE(list.is_boss_level(2));
  EXPECT_FALSE(list.is_boss_level(1));
}

// Numbers are padded to at least four digits, not cut to four: index 9998 is level 9999, and index
// 9999 is level 10000 with five digits.
TEST_F(GoalsLevelList, LevelNumbersPastFourDigitsKeepAllTheirDigits) {
  LevelList list = makeList(10000);
  EXPECT_EQ(list.entries[9998].fileName, "screen/guanqia_001/guanqia_001_9999.level");
  EXPECT_EQ(list.entries[9999].fileName, "screen/guanqia_001/guanqia_001_10000.level");
}

TEST_F(GoalsLevelList, MissingAssetGivesAnEmptyListWithEmptyAnswers) {
  LevelList list;
  list.of_init("");
  EXPECT_TRUE(list.entries.empty());
  EXPECT_EQ(list.bossList, ",,");
  // On an empty list this gives 0, not -1 as the two queries below do, so the result is no proof
  // that an entry exists at that index.
  EXPECT_EQ(list.of_get_last_unlocked(), 0);
  EXPECT_EQ(list.of_get_last_passed(), -1);
  EXPECT_EQ(list.of_get_next_level(), -1);
  EXPECT_FALSE(list.is_valid_level(0));
  EXPECT_EQ(list.of_unlock(0), 0);
  list.of_load();  // nothing to overlay, nothing to crash on
}

TEST_F(GoalsLevelList, SaveAndLoadRoundTripKeepsEveryField) {
  LevelList list = makeList(4);
  list.entries[0].stars = 3;
  list.entries[0].bestScore = 900;
  list.entries[0].counter = 17;
  list.entries[0].flag = true;
  list.entries[1].unlocked = true;
  list.entries[1].stars = 1;
  // Larger than 32 bits can hold, so saving and loading must both keep 64-bit numbers.
  list.entries[1].bestScore = 9000000000LL;
  list.of_save();
  // The order is number, unlocked, stars, bestScore, counter, flag, with a line break between
  // entries but none after the last. Comparing the raw text catches a mistake that saving and
  // loading share, which the round trip alone would miss.
  EXPECT_EQ(readFile(kProgressFile),
            "1,true,3,900,17,true\n2,true,1,9000000000,0,false\n3,false,0,0,0,false\n4,false,0,0,0,false");

  // A fresh list, so the values that differ from the defaults can only come from the file.
  LevelList again = makeList(4);
  again.of_load();
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(again.entries[i].unlocked, i <= 2);  // level 3 follows a scored level 2
    EXPECT_EQ(again.entries[i].stars, list.entries[i].stars);
    EXPECT_EQ(again.entries[i].bestScore, list.entries[i].bestScore);
    EXPECT_EQ(again.entries[i].counter, list.entries[i].counter);
    EXPECT_EQ(again.entries[i].flag, list.entries[i].flag);
  }
}

// A readable line fills the entry its number names, and a level also opens when the one before it
// has a score. Level 5 shows both: its own line says false, but level 4's "12abc" is read as 12,
// which is above zero, so level 5 opens.
TEST_F(GoalsLevelList, DamagedLinesAreSkippedOneByOne) {
  writeFile(kProgressFile,
            "0,true,3,100,0,false\n"        // number 0: skipped
            "-2,true,3,100,0,false\n"       // negative: skipped
            "8,true,3,100,0,false\n"        // above the count: skipped
            "2,true,3,500,0\n"              // five fields: skipped
            "3,True,2,0,4,TRUE\n"           // capitals neither unlock nor set the flag
            "\n"                            // empty line: skipped
            "4,true,x,12abc,7,false\n"      // unlocked by its line alone; numbers read as atoi does
            "6,false,2,800,0,false\n"       // order does not matter
            "5,false,1,50,0,true,extra");   // extra fields are ignored
  // Seven levels make 8 the first number past the end and leave level 7 without a line of its own.
  LevelList list = makeList(7);
  list.of_load();

  struct Expect {
    bool unlocked;
    int64_t stars, best, counter;
    bool flag;
  };
  const std::vector<Expect> expected = {
      {true, 0, 0, 0, false},    // 1: as init made it
      {false, 0, 0, 0, false},   // 2: its line was damaged
      {false, 2, 0, 4, false},   // 3: level 2 has no score
      {true, 0, 12, 7, false},   // 4
      {true, 1, 50, 0, true},    // 5: locked by its line, unlocked by level 4's score
      {true, 2, 800, 0, false},  // 6
      {true, 0, 0, 0, false},    // 7: no line, unlocked by level 6's score
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    // Level numbers start at 1, so the trace prints i + 1 to match the notes in the table.
    SCOPED_TRACE(i + 1);
    const LevelEntry& e = list.entries[i];
    EXPECT_EQ(e.unlocked, expected[i].unlocked);
    EXPECT_EQ(e.stars, expected[i].stars);
    EXPECT_EQ(e.bestScore, expected[i].best);
    EXPECT_EQ(e.counter, expected[i].counter);
    EXPECT_EQ(e.flag, expected[i].flag);
  }
}

TEST_F(GoalsLevelList, ShortProgressTextIsIgnoredAsAWhole) {
  writeFile(kProgressFile, "1,true,0");  // 8 characters
  LevelList list = makeList(3);
  list.entries[1].unlocked = true;  // whatever init made stays
  list.of_load();
  EXPECT_TRUE(list.entries[1].unlocked);
  EXPECT_EQ(list.entries[0].bestScore, 0);
}

// These queries work with indexes, not level numbers. A passed level is one with a score, -1 means
// there is none, and the next level is the index after the last passed one, held at the last
// index.
TEST_F(GoalsLevelList, NextLevelFollowsTheLastPassedOne) {
  LevelList list = makeList(3);
  EXPECT_EQ(list.of_get_last_passed(), -1);
  EXPECT_EQ(list.of_get_next_level(), 0);
  list.entries[0].bestScore = 10;
  list.entries[1].unlocked = true;
  EXPECT_EQ(list.of_get_last_passed(), 0);
  EXPECT_EQ(list.of_get_next_level(), 1);
  EXPECT_EQ(list.of_get_last_unlocked(), 1);
  list.entries[1].bestScore = 10;
  list.entries[2].unlocked = true;
  list.entries[2].bestScore = 10;
  EXPECT_EQ(list.of_get_next_level(), 2);  // all passed: the last index
  // With three entries 2 is accepted and 3 refused, but 0 is refused too although entries[0]
  // exists, so this is stricter than a bounds check.
  EXPECT_TRUE(list.is_valid_level(2));
  EXPECT_FALSE(list.is_valid_level(3));
  EXPECT_FALSE(list.is_valid_level(0));
}

// of_unlock takes an index: 1 opens the level saved as number 2. It returns 1 when it changes an
// entry; an open level, 3 (one past the end) and -1 all give 0.
TEST_F(GoalsLevelList, UnlockSavesOnlyWhenSomethingChanged) {
  LevelList list = makeList(3);
  EXPECT_EQ(list.of_unlock(0), 0);  // already unlocked
  EXPECT_EQ(readFile(kProgressFile), "");
  EXPECT_EQ(list.of_unlock(3), 0);
  EXPECT_EQ(list.of_unlock(-1), 0);
  EXPECT_EQ(list.of_unlock(1), 1);
  EXPECT_EQ(readFile(kProgressFile), "1,true,0,0,0,false\n2,true,0,0,0,false\n3,false,0,0,0,false");
}

// A locked level ignores its stars, giving the lock picture and -1 even with 3 of them. For an
// open one, counts outside 0 to 3, here 4 and -1, fall back to no stars.
TEST_F(GoalsLevelList, EntryPicturesAndStars) {
  struct Case {
    bool unlocked;
    int64_t stars;
    const char* picture;
    int64_t star;
  };
  const Case cases[] = {
      {false, 3, "level_locked.png", -1}, {true, 0, "level_star0.png", 0}, {true, 1, "level_star1.png", 1},
      {true, 2, "level_star2.png", 2},    {true, 3, "level_star3.png", 3}, {true, 4, "level_star0.png", 0},
      {true, -1, "level_star0.png", 0},
  };
  for (const Case& c : cases) {
    LevelEntry e;
    e.unlocked = c.unlocked;
    e.stars = c.stars;
    EXPECT_EQ(e.of_get_star_tex(), c.picture) << c.stars;
    EXPECT_EQ(e.of_get_star(), c.star) << c.stars;
  }
  LevelEntry fresh;
  EXPECT_EQ(fresh.number, 1);
  EXPECT_FALSE(fresh.unlocked);
  EXPECT_FLOAT_EQ(fresh.mapX, 100.0f);
  EXPECT_FLOAT_EQ(fresh.mapY, 100.0f);
}

// The switch starts as false, so tex_second is chosen until first is set.
TEST_F(GoalsLevelList, TexturePairGivesThePictureItsSwitchSelects) {
  TexturePair pair;
  EXPECT_EQ(pair.number1, 1);
  EXPECT_EQ(pair.number2, 36);
  EXPECT_EQ(pair.number3, 0);
  EXPECT_EQ(pair.of_get_tex(), "");
  pair.tex_first = "on.png";
  pair.tex_second = "off.png";
  EXPECT_EQ(pair.of_get_tex(), "off.png");
  pair.first = true;
  EXPECT_EQ(pair.of_get_tex(), "on.png");
}

}  // namespace
