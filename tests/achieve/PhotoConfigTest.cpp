// Photo configuration: the two kinds of photos, defaults, repeated ids,
// malformed entries, and the offer orders of dated and level photos.
#include <gtest/gtest.h>

#include "AchieveWorld.h"
#include "manager/CandyTask/PhotoTask.h"

namespace {

using candytest::AchieveWorld;

// Tests feed JSON through load(), which writes it as the configuration asset and parses it into
// the shared task, then compare the table's ids and the logged errors. The same task is used for
// repeated loads within a test.
class PhotoConfig : public AchieveWorld {
 protected:
  void load(const std::string& json) {
    writeAsset(PhotoTask::kConfigName, json);
    task.of_load_config();
  }
  std::vector<int32_t> ids() const {
    std::vector<int32_t> out;
    for (const auto& [id, photo] : task.photos) out.push_back(id);
    return out;
  }
  PhotoTask task;
};

// Which keys are read depends on the array an entry stands in. A key of the other kind is ignored
// without an error line, and an optional key that is left out reads 0.
TEST_F(PhotoConfig, FieldsOfBothKinds) {
  load(R"({"type_date": [{"id": 7, "category": "xmas", "date_begin": 1201, "date_end": 1231,
                           "level_limit": 10, "level_begin": 3, "name": "N", "info": "I"},
                          {"id": 8, "category": "xmas", "date_begin": 101, "date_end": 107,
                           "name": "M", "info": "J"}],
           "type_level": [{"id": 9, "category": "town", "level_begin": 6, "date_begin": 1201,
                           "name": "L", "info": "K"}]})");
  // Checked before the lookups below, because operator[] would insert a blank photo for an id that
  // was not loaded.
  ASSERT_EQ(ids(), (std::vector<int32_t>{7, 8, 9}));
  const PhotoInfo& a = task.photos[7];
  EXPECT_EQ(a.category, "xmas");
  EXPECT_EQ(a.date_begin, 1201);
  EXPECT_EQ(a.date_end, 1231);
  EXPECT_EQ(a.level_limit, 10);
  EXPECT_EQ(a.level_begin, 0);  // not a key of dated photos
  EXPECT_EQ(a.name, "N");
  EXPECT_EQ(a.info, "I");
  EXPECT_EQ(a.unlock_order, 0);
  EXPECT_TRUE(a.pieces.empty());
  EXPECT_EQ(task.photos[8].level_limit, 0);  // left out
  EXPECT_EQ(task.photos[9].level_begin, 6);
  EXPECT_EQ(task.photos[9].date_begin, 0);  // not a key of level photos
  EXPECT_EQ(photoErrors(), 0);
}

// The later entry replaces the photo as a whole. If the two were merged, date_begin would still be
// 101 from the dated entry.
TEST_F(PhotoConfig, RepeatedIdReplacesTheEarlierPhoto) {
  load(R"({"type_date": [{"id": 4, "category": "a", "date_begin": 101, "date_end": 102, "name": "", "info": "x"}],
           "type_level": [{"id": 4, "category": "b", "level_begin": 2, "name": "", "info": "y"}]})");
  ASSERT_EQ(ids(), (std::vector<int32_t>{4}));
  EXPECT_EQ(task.photos[4].info, "y");
  EXPECT_EQ(task.photos[4].date_begin, 0);
}

// A bad entry costs one error line and its neighbours still load. Values are not converted: "2"
// and 2.5 are both refused as a level, and a null level_limit is an error although leaving the key
// out is not. Ids must be above 0 and fit int32_t, so 3000000000 is skipped, not wrapped. A text
// that is no JSON object gives a single line for the whole, while "{}" is valid and simply has no
// photos.
TEST_F(PhotoConfig, MalformedEntriesSkippedWithOneLineEach) {
  struct Case {
    const char* json;
    std::vector<int32_t> ids;
    int errors;
  };
  const Case cases[] = {
      {R"({"type_level": [{"id": 1, "level_begin": 2}]})", {1}, 0},  // missing texts read empty
      {R"({"type_level": [{"id": "1", "level_begin": 2}, {"id": 2, "level_begin": 2}]})", {2}, 1},
      {R"({"type_level": [{"level_begin": 2}, {"id": 0}, {"id": -4}, {"id": 3}]})", {3}, 3},
      {R"({"type_level": [{"id": 1, "level_begin": "2"}, {"id": 2, "level_begin": 2.5}]})", {}, 2},
      {R"({"type_date": [{"id": 1, "date_begin": 101, "date_end": 102, "level_limit": null}]})", {}, 1},
      {R"({"type_date": [{"id": 1, "category": 5}, {"id": 2, "name": []}, {"id": 3, "info": {}}]})", {}, 3},
      {R"({"type_date": [7, "x", [], {"id": 4}]})", {4}, 3},
      {R"({"type_date": {"id": 1}, "type_level": [{"id": 2}]})", {2}, 1},
      {R"({"type_date": [{"id": 3000000000}]})", {}, 1},
      {R"([{"id": 1}])", {}, 1},
      {R"({"type_level": [{"id": 1})", {}, 1},  // cut short
      {"", {}, 1},
      {"{}", {}, 0},
  };
  for (const Case& c : cases) {
    engine::logcapture::clear();
    // Emptied by hand, so photos from the case before cannot be taken for this one's.
    task.photos.clear();
    load(c.json);
    EXPECT_EQ(ids(), c.ids) << c.json;
    EXPECT_EQ(photoErrors(), c.errors) << c.json;
    // Looks at all captured lines, not just the photo errors, so a load may not log anything that
    // lacks the method's name.
    for (const std::string& line : engine::logcapture::lines()) {
      EXPECT_NE(line.find(" of_load_config "), std::string::npos) << line;
    }
  }
}

TEST_F(AchieveWorld, MissingConfigLeavesTheTableEmpty) {
  engine::FileUtils::getInstance()->setSearchPaths({writable()});
  PhotoTask task;
  task.of_load();
  EXPECT_TRUE(task.photos.empty());
  EXPECT_TRUE(task.of_get_unlocked_photos().empty());
  // Starting from -1 shows that a refused award still writes both outputs, setting them to 0.
  int32_t id = -1, piece = -1;
  EXPECT_FALSE(task.of_get_award_piece("001", "001", 1224, 30, 5, id, piece));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(piece, 0);
}

// Photos without a limit do not count towards a category's size, so "a" has one photo, 23, and
// ranks with "d". That gives "b" as 22 (limit 10), 21 (20); "c" as 27 (1), 26 (7); then 23 and 28;
// then 20 and 24 without a limit. Photo 25 shares limit 7 with 26 and is not offered, which is why
// nine entries give eight ids.
TEST_F(PhotoConfig, DatedOfferOrder) {
  // Multi-photo categories by category text, each by level limit (equal
  // limits: the greatest id); then one-photo categories; then no limit.
  load(R"({"type_date": [
      {"id": 21, "category": "b", "date_begin": 101, "date_end": 131, "level_limit": 20},
      {"id": 22, "category": "b", "date_begin": 101, "date_end": 131, "level_limit": 10},
      {"id": 23, "category": "a", "date_begin": 101, "date_end": 131, "level_limit": 5},
      {"id": 24, "category": "a", "date_begin": 101, "date_end": 131},
      {"id": 25, "category": "c", "date_begin": 101, "date_end": 131, "level_limit": 7},
      {"id": 26, "category": "c", "date_begin": 101, "date_end": 131, "level_limit": 7},
      {"id": 27, "category": "c", "date_begin": 101, "date_end": 131, "level_limit": 1},
      {"id": 20, "category": "0", "date_begin": 101, "date_end": 131},
      {"id": 28, "category": "d", "date_begin": 101, "date_end": 131, "level_limit": 3}],
    "type_level": [{"id": 1, "level_begin": 4}]})");
  EXPECT_EQ(task.of_get_date_photos(), (std::vector<int32_t>{22, 21, 27, 26, 23, 28, 20, 24}));
}

// The result maps a starting level to one photo id, so photos 3 and 9, both at level 4, leave just
// 9. Photo 7 starts at level 0 and is left out, as is the dated photo 8. The map's key order puts
// level 4 before 12, whatever the order in the configuration.
TEST_F(PhotoConfig, LevelPhotosByStartingLevel) {
  load(R"({"type_level": [{"id": 5, "level_begin": 12}, {"id": 3, "level_begin": 4},
                          {"id": 9, "level_begin": 4}, {"id": 7, "level_begin": 0}],
           "type_date": [{"id": 8, "date_begin": 101, "date_end": 102}]})");
  EXPECT_EQ(task.of_get_level_config(), (std::map<int32_t, int32_t>{{4, 9}, {12, 5}}));
}

}  // namespace
