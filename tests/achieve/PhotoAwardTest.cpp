// Piece awards: the current photo first, then a dated photo in its window,
// then a never-started level photo; the gates of model and level.
#include <gtest/gtest.h>

#include <set>

#include "AchieveWorld.h"
#include "manager/CandyTask/PhotoTask.h"

namespace {

using candytest::AchieveWorld;

// The fixture's photos: dated 11 (December, from level 10) and level photos
// 5, 2 and 3 (from levels 5, 8 and 12).
class PhotoAward : public AchieveWorld {
 protected:
  void SetUp() override {
    AchieveWorld::SetUp();
    usePack("photos");
    task.of_load();
    engine::logcapture::clear();
  }
  bool award(int32_t mmdd, int32_t level, const std::string& model = "001") {
    return task.of_get_award_piece(model, "001", mmdd, level, 5, id, piece);
  }
  int count(int32_t photo, int32_t state) const {
    int n = 0;
    for (int32_t s : task.photos.at(photo).pieces) n += s == state;
    return n;
  }
  PhotoTask task;
  int32_t id = -1;
  int32_t piece = -1;
};

TEST_F(PhotoAward, DatedPhotoInItsWindowStartsFirst) {
  ASSERT_TRUE(award(1224, 12));
  EXPECT_EQ(id, 11);
  ASSERT_GE(piece, 0);
  ASSERT_LT(piece, 16);
  EXPECT_EQ(task.photos[11].unlock_order, 1);
  EXPECT_EQ(task.photos[11].pieces[static_cast<size_t>(piece)], 1);
  EXPECT_EQ(count(11, 1), 1);
  EXPECT_EQ(task.of_get_current_photo(), 11);
  // Written at once.
  PhotoTask again;
  again.of_load();
  EXPECT_EQ(again.photos[11].unlock_order, 1);
  EXPECT_EQ(again.photos[11].pieces, task.photos[11].pieces);
}

TEST_F(PhotoAward, BelowTheLevelLimitTheFirstLevelPhotoStarts) {
  ASSERT_TRUE(award(1224, 8));
  EXPECT_EQ(id, 5);  // level_begin 5 comes before 8
  EXPECT_EQ(task.photos[5].unlock_order, 1);
  EXPECT_EQ(count(11, 1), 0);
}

TEST_F(PhotoAward, OutsideTheWindowLevelPhotosOnly) {
  ASSERT_TRUE(award(1130, 30));
  EXPECT_EQ(id, 5);
  ASSERT_TRUE(award(1231, 30));
  EXPECT_EQ(id, 5);  // the current photo still has free pieces
}

TEST_F(PhotoAward, GatesGiveNothing) {
  struct Case {
    const char* model;
    int32_t level;
  };
  const Case cases[] = {{"001", 4}, {"002", 12}, {"100", 30}, {"", 30}};
  for (const Case& c : cases) {
    id = piece = -1;
    EXPECT_FALSE(award(1224, c.level, c.model)) << c.model << " " << c.level;
    EXPECT_EQ(id, 0);
    EXPECT_EQ(piece, 0);
  }
  EXPECT_EQ(task.of_get_unlocked_count(), 0);
}

TEST_F(PhotoAward, CurrentPhotoCollectsEveryPieceThenTheNextStarts) {
  ASSERT_TRUE(award(1224, 12));
  std::set<int32_t> won = {piece};
  // Any date: the current photo keeps getting its pieces.
  for (int i = 1; i < 16; ++i) {
    ASSERT_TRUE(award(i % 2 ? 601 : 1224, 6));
    EXPECT_EQ(id, 11);
    won.insert(piece);
    if (i == 8) task.of_set_piece_status(11, piece, 2);  // placed on the screen
  }
  EXPECT_EQ(won.size(), 16u);
  EXPECT_EQ(count(11, 0), 0);

  // Won and placed alike: no free piece, so the next level photo starts.
  ASSERT_TRUE(award(1224, 12));
  EXPECT_EQ(id, 5);
  EXPECT_EQ(task.photos[5].unlock_order, 2);
  EXPECT_EQ(task.of_get_unlocked_photos(), (std::vector<int32_t>{11, 5}));
}

TEST_F(PhotoAward, StartedLevelPhotoIsNotStartedAgain) {
  // Photo 5 started and then left behind by a complete current photo.
  task.photos[5].unlock_order = 1;
  task.photos[5].pieces[0] = 1;
  task.photos[2].unlock_order = 2;
  task.photos[2].pieces.assign(16, 2);
  ASSERT_TRUE(award(601, 30));
  EXPECT_EQ(id, 3);  // neither the started 5 nor the complete 2
  EXPECT_EQ(task.photos[3].unlock_order, 3);
}

TEST_F(PhotoAward, DatedPhotoChosenAgainMovesToTheEnd) {
  task.photos[11].unlock_order = 1;
  task.photos[11].pieces[4] = 1;
  task.photos[5].unlock_order = 2;
  task.photos[5].pieces.assign(16, 1);
  ASSERT_TRUE(award(1201, 10));
  EXPECT_EQ(id, 11);
  EXPECT_NE(piece, 4);
  EXPECT_EQ(task.photos[11].unlock_order, 3);
  EXPECT_EQ(task.of_get_current_photo(), 11);
}

TEST_F(PhotoAward, EveryPhotoFullGivesNothing) {
  for (auto& [pid, photo] : task.photos) {
    photo.unlock_order = pid;
    photo.pieces.assign(16, 2);
  }
  EXPECT_FALSE(award(1224, 30));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(piece, 0);
  EXPECT_FALSE(task.of_get_award_piece_old(id, piece));
}

}  // namespace
