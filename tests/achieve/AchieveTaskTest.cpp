// Award-box tiers: line forms, list loading, claimed flags (saved, loaded,
// truncated or broken), the current tier and the counter files.
#include <gtest/gtest.h>

#include "AchieveWorld.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"

namespace {

using candytest::AchieveWorld;

// The index comes from the constructor argument, not from the line. A comma line needs target,
// item and count, and further pieces are dropped; a "::" line keeps its award string whole and
// leaves the item empty with count 0. A line is taken whole or not at all: "99,hammer" lacks the
// count, so even its readable 99 is ignored and the target stays 10. tierStart 1 and progress 0
// hold until a list load fills them in.
TEST(AchieveItemLine, Forms) {
  struct Case {
    const char* line;
    int64_t target;
    const char* item;
    int64_t count;
    const char* text;
  };
  const Case cases[] = {
      {"5,coin_big,100", 5, "coin_big", 100, "coin_big,100"},
      {"4,bomb,2,extra,pieces", 4, "bomb", 2, "bomb,2"},
      // Commas inside an award string do not make it the comma form.
      {"12::hammer,2;bomb,1::", 12, "", 0, "hammer,2;bomb,1"},
      {"7::coin_little,5", 7, "", 0, "coin_little,5"},
      {"9::same,1::ignored::", 9, "", 0, "same,1"},
      {"30,giftbag1,1", 30, "giftbag1", 1, "giftbag1,1"},
      // Neither form: the defaults stay.
      {"abcdef", 10, "same", 1, ""},
      {"99,hammer", 10, "same", 1, ""},
  };
  for (const Case& c : cases) {
    AchieveItem item(3, c.line);
    EXPECT_EQ(item.index, 3) << c.line;
    EXPECT_EQ(item.target, c.target) << c.line;
    EXPECT_EQ(item.awardItem, c.item) << c.line;
    EXPECT_EQ(item.awardCount, c.count) << c.line;
    EXPECT_EQ(item.awardText, c.text) << c.line;
    EXPECT_EQ(item.tierStart, 1) << c.line;
    EXPECT_EQ(item.progress, 0) << c.line;
    EXPECT_FALSE(item.claimed) << c.line;
  }
}

// The task member is constructed before SetUp puts the "tiers" pack in front, so a test has to
// load the lists itself before it touches a tier.
class AchieveTiers : public AchieveWorld {
 protected:
  void SetUp() override {
    AchieveWorld::SetUp();
    usePack("tiers");
  }
  AchieveTask task;
};

TEST_F(AchieveTiers, ShortLinesSkippedAndTierStartsFollowTargets) {
  // The counter has to be on disk before the load, since the star tiers take their progress from
  // it at that moment. The argument 4 goes to the succ_box tiers instead.
  writeFile("_qqq_rrr_wwww_zzz_1207", "7");
  task.of_load_all(4);

  ASSERT_EQ(task.list_star.size(), 3u);
  const int64_t targets[] = {5, 12, 30};
  // A tier starts one past the target before it: 5 + 1 = 6 and 12 + 1 = 13. The first starts at 1.
  const int64_t starts[] = {1, 6, 13};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(task.list_star[i]->index, static_cast<int64_t>(i));
    EXPECT_EQ(task.list_star[i]->target, targets[i]);
    EXPECT_EQ(task.list_star[i]->tierStart, starts[i]);
    EXPECT_EQ(task.list_star[i]->progress, 7);  // first wins so far
  }
  EXPECT_EQ(task.list_star[1]->awardItem, "");
  EXPECT_EQ(task.list_star[1]->awardText, "hammer,2;bomb,1");
  EXPECT_EQ(task.list_star[2]->awardItem, "giftbag1");

  ASSERT_EQ(task.list_succ_box.size(), 2u);
  EXPECT_EQ(task.list_succ_box[0]->target, 3);
  EXPECT_EQ(task.list_succ_box[0]->awardText, "coin_little,20");
  // Starts are worked out within one list: 3 + 1 = 4, not a continuation from the last star
  // target, 30.
  EXPECT_EQ(task.list_succ_box[1]->tierStart, 4);
  EXPECT_EQ(task.list_succ_box[1]->progress, 4);  // the level given
}

// Flags belong to tiers by position between commas, and a tier without a piece is unclaimed. The
// current tier is the first unclaimed one. In "TRUE, true,true,..." the first piece has the wrong
// case and the second a leading blank, so the third tier alone is claimed and the current target
// is 5.
TEST_F(AchieveTiers, ClaimedFlagsFromFile) {
  struct Case {
    const char* saved;
    bool claimed[3];
    int64_t current_target;
  };
  const Case cases[] = {
      {"true,false,", {true, false, false}, 12},
      {"", {false, false, false}, 5},
      // Cut short while written: only whole "true" pieces count.
      {"true,tr", {true, false, false}, 12},
      {"true,true,true", {true, true, true}, 30},  // all claimed: the last tier
      // Hand-edited: only the exact word counts; extra pieces are ignored.
      {"TRUE, true,true,true,true,true", {false, false, true}, 5},
      {"false,true,\n", {false, true, false}, 5},
  };
  for (const Case& c : cases) {
    writeFile("achieve_star.saved", c.saved);
    // One task is loaded again for all cases, so a flag must not survive a reload: the empty file
    // follows a case with the first tier claimed and must still give three unclaimed tiers.
    task.of_load_all(1);
    ASSERT_EQ(task.list_star.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(task.list_star[i]->claimed, c.claimed[i]) << c.saved << " " << i;
    ASSERT_NE(task.of_get_current("star"), nullptr);
    EXPECT_EQ(task.of_get_current("star")->target, c.current_target) << c.saved;
  }
}

TEST_F(AchieveTiers, SaveWritesBothListsAndLoadRestores) {
  task.of_load_all(1);
  task.list_star[0]->claimed = true;
  task.list_star[2]->claimed = true;
  task.list_succ_box[1]->claimed = true;
  task.of_save();
  EXPECT_EQ(readFile("achieve_star.saved"), "true,false,true,");
  EXPECT_EQ(readFile("achieve_succ_box.saved"), "false,true,");

  // A second task has no flags in memory, so what it shows can come from the two saved files
  // alone.
  AchieveTask again;
  again.of_load_all(1);
  EXPECT_TRUE(again.list_star[0]->claimed);
  EXPECT_FALSE(again.list_star[1]->claimed);
  EXPECT_TRUE(again.list_star[2]->claimed);
  EXPECT_FALSE(again.list_succ_box[0]->claimed);
  EXPECT_TRUE(again.list_succ_box[1]->claimed);
  // Claiming the second tier does not move the current one past the first: the search goes from
  // the front and stops at the first unclaimed tier.
  EXPECT_EQ(again.of_get_current("succ_box"), again.list_succ_box[0]);
}

// Callers must be ready for null: a name that is neither list gives it, and so does the overload
// that takes the tiers themselves when they are empty.
TEST_F(AchieveTiers, CurrentByName) {
  task.of_load_all(1);
  EXPECT_EQ(task.of_get_current("star"), task.list_star[0]);
  EXPECT_EQ(task.of_get_current("succ_box"), task.list_succ_box[0]);
  EXPECT_EQ(task.of_get_current("level"), nullptr);
  EXPECT_EQ(task.of_get_current(std::vector<AchieveItem*>()), nullptr);
}

TEST_F(AchieveTiers, ReloadReplacesTiers) {
  task.of_load_all(1);
  AchieveItem* old = task.list_star[0];
  EXPECT_TRUE(task.is_current_item(old));
  // Loading a single list takes its progress from the argument, here 2, and leaves the other list
  // alone, so the succ_box tiers from the first load are still current.
  task.of_load("star", 2, task.list_star);
  ASSERT_EQ(task.list_star.size(), 3u);
  EXPECT_EQ(task.list_star[0]->progress, 2);
  EXPECT_TRUE(task.is_current_item(task.list_succ_box[1]));
  EXPECT_FALSE(task.is_current_item(nullptr));
}

TEST_F(AchieveWorld, MissingAssetGivesOneDefaultTierPerList) {
  // Replaces the whole search list, so the achievement asset cannot be found in the test asset
  // folders.
  engine::FileUtils::getInstance()->setSearchPaths({writable()});
  AchieveTask task;
  task.of_load_all(6);
  ASSERT_EQ(task.list_star.size(), 1u);
  ASSERT_EQ(task.list_succ_box.size(), 1u);
  for (AchieveItem* item : {task.list_star[0], task.list_succ_box[0]}) {
    EXPECT_EQ(item->index, 0);
    EXPECT_EQ(item->target, 100);
    EXPECT_EQ(item->tierStart, 1);
    EXPECT_EQ(item->awardText, "same,1");
    EXPECT_FALSE(item->claimed);
  }
  // A default tier gets its progress like a loaded one, here the level passed in.
  EXPECT_EQ(task.list_succ_box[0]->progress, 6);
}

// A closed field can still yield no tier: "ab" and "1" are too short to be lines, and the succ_box
// field has nothing between its tags. Both lists then fall back, so a list is not left empty.
TEST_F(AchieveWorld, FieldWithoutLongLinesGivesTheDefaultTier) {
  writeAsset("screen/guanqia_config/achievement", "[star]\nab\n1\n[star]\n[succ_box][succ_box]");
  AchieveTask task;
  task.of_load_all(1);
  ASSERT_EQ(task.list_star.size(), 1u);
  EXPECT_EQ(task.list_star[0]->target, 100);
  ASSERT_EQ(task.list_succ_box.size(), 1u);
}

// A field is the text between two copies of the same tag, and the lists fall back separately. A
// target of 100 marks the default tier, as no asset line here uses that number.
TEST_F(AchieveWorld, TruncatedOrBrokenAssetFallsBackPerList) {
  struct Case {
    const char* asset;
    std::vector<int64_t> star;  // targets
    std::vector<int64_t> succ;
  };
  const Case cases[] = {
      // Cut off inside the first field: neither list finds a closed field.
      {"[star]\n5,coin_big,100\n12::ham", {100}, {100}},
      // Cut off inside the second field.
      {"[star]\n5,coin_big,100\n[star]\n[succ_box]\n3::coin", {5}, {100}},
      // Blanks, CR and empty lines around the lines do not count.
      {"[star]\r\n 5, coin_big ,100 \r\n\r\n\t12::hammer,2::\r\n[star][succ_box]\n3::x,1::[succ_box]", {5, 12}, {3}},
      // Lines without their field tags.
      {"5,coin_big,100\n12::hammer,2::", {100}, {100}},
  };
  for (const Case& c : cases) {
    writeAsset("screen/guanqia_config/achievement", c.asset);
    AchieveTask task;
    task.of_load_all(1);
    std::vector<int64_t> star, succ;
    for (const AchieveItem* item : task.list_star) star.push_back(item->target);
    for (const AchieveItem* item : task.list_succ_box) succ.push_back(item->target);
    EXPECT_EQ(star, c.star) << c.asset;
    EXPECT_EQ(succ, c.succ) << c.asset;
  }
}

TEST_F(AchieveWorld, CounterFiles) {
  struct Case {
    const char* stored;  // nullptr: no file
    const char* after;
  };
  // A missing, empty or unreadable counter counts as 0 and becomes 1, while a negative one is
  // still a number. The largest int64_t stays as it is, because adding 1 would overflow.
  const Case cases[] = {{nullptr, "1"}, {"", "1"}, {"41", "42"}, {"-3", "-2"}, {"junk", "1"},
                        {"9223372036854775807", "9223372036854775807"}};
  const std::string key = "_qqq_rrr_wwww_zzz_1206";
  for (const Case& c : cases) {
    // Removed first so that the null case really starts without a file instead of finding the one
    // left by the case before.
    std::filesystem::remove(writable() + key);
    if (c.stored) writeFile(key, c.stored);
    AchieveTask::of_add_key(key);
    EXPECT_EQ(readFile(key), c.after) << (c.stored ? c.stored : "(none)");
  }
  std::filesystem::remove(writable() + key);
  // Reading a counter that has no file gives 0; the two adds that follow create it and bring it to
  // 2.
  EXPECT_EQ(AchieveTask::of_load_key(key), 0);
  AchieveTask::of_add_key(key);
  AchieveTask::of_add_key(key);
  EXPECT_EQ(AchieveTask::of_load_key(key), 2);
}

}  // namespace
