// The sample pack's achievement list and photo configuration load whole.
#include <gtest/gtest.h>

#include "AchieveWorld.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyTask/PhotoTask.h"

namespace {

class SamplePack : public candytest::AchieveWorld {
 protected:
  void SetUp() override {
    AchieveWorld::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({candytest::sampleAssets()});
  }
};

TEST_F(SamplePack, AchievementTiersRiseAndGrantSomething) {
  AchieveTask task;
  task.of_load_all(1);
  for (const auto* list : {&task.list_star, &task.list_succ_box}) {
    ASSERT_GE(list->size(), 2u);  // not the one default tier
    int64_t previous = 0;
    for (const AchieveItem* item : *list) {
      EXPECT_GT(item->target, previous);
      EXPECT_EQ(item->tierStart, previous + 1);
      EXPECT_FALSE(item->awardText.empty());
      previous = item->target;
    }
  }
  // Gift boxes sit on levels the sample pack has.
  for (const AchieveItem* item : task.list_succ_box) EXPECT_LE(item->target, 15);
}

TEST_F(SamplePack, PhotoConfigurationLoadsWithoutErrors) {
  PhotoTask task;
  task.of_load_config();
  EXPECT_EQ(photoErrors(), 0);
  EXPECT_FALSE(task.of_get_date_photos().empty());
  EXPECT_FALSE(task.of_get_level_config().empty());
  for (const auto& [id, photo] : task.photos) {
    EXPECT_FALSE(photo.info.empty()) << id;
    if (photo.date_begin > 0) {
      EXPECT_LE(photo.date_begin, photo.date_end) << id;  // windows never run across the new year
      EXPECT_EQ(photo.level_begin, 0) << id;
    } else {
      EXPECT_GT(photo.level_begin, 0) << id;
    }
  }
  // The first level won from level 5 on starts a photo.
  task.of_check_progress();
  int32_t id = 0, piece = 0;
  EXPECT_TRUE(task.of_get_award_piece("001", "001", 601, 5, 5, id, piece));
  EXPECT_NE(id, 0);
}

}  // namespace
