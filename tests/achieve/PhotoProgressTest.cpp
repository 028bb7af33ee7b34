// Photo progress: the pretty-written file, loading it back, its repairs at
// start-up, and the collection screen's queries and changes.
#include <gtest/gtest.h>

#include "AchieveWorld.h"
#include "manager/CandyTask/PhotoTask.h"

namespace {

using candytest::AchieveWorld;

// Spells out one photo's member the way the pretty writer lays it out: four spaces before the
// name, eight before each state, one state to a line. States {0, 2} for photo 3 give the name
// line, "0,", "2" and the closing bracket. `last` leaves out the comma after that bracket, so just
// the final photo of an expected file may pass true.
std::string pieces_member(int32_t id, const std::vector<int32_t>& states, bool last) {
  std::string out = "    \"photo_" + std::to_string(id) + "_pieces\": [\n";
  for (size_t i = 0; i < states.size(); ++i) {
    out += "        " + std::to_string(states[i]) + (i + 1 < states.size() ? ",\n" : "\n");
  }
  out += last ? "    ]\n" : "    ],\n";
  return out;
}

// Starts from 16 free pieces (state 0) and sets the listed index and state pairs, so {{15, 2}}
// gives fifteen zeros and then a 2. The index is not checked and must lie in 0..15; a repeated
// index keeps its later state.
std::vector<int32_t> sixteen(std::initializer_list<std::pair<int, int32_t>> set) {
  std::vector<int32_t> v(16, 0);
  for (const auto& [i, s] : set) v[static_cast<size_t>(i)] = s;
  return v;
}

// The fixture's photos: 2, 3, 5 (level photos) and 11 (dated).
class PhotoProgress : public AchieveWorld {
 protected:
  void SetUp() override {
    AchieveWorld::SetUp();
    usePack("photos");
  }
  std::string progress() const { return readFile(PhotoTask::kProgressName); }
  // Changes the disk and not the `task` member, so a test has to call this before of_load for the
  // text to count.
  void writeProgress(const std::string& text) const { writeFile(PhotoTask::kProgressName, text); }
  PhotoTask task;
};

// With no progress yet, no photo has its 16 pieces. The start-up check fills each one with free
// pieces, logs one error for it and writes the file, though no test code asks for a save.
TEST_F(PhotoProgress, FreshInstallationWritesTheFirstFile) {
  task.of_load();
  EXPECT_EQ(photoErrors(), 4);  // one repair per photo
  for (const auto& [id, photo] : task.photos) {
    EXPECT_EQ(photo.pieces, std::vector<int32_t>(16, 0)) << id;
    EXPECT_EQ(photo.unlock_order, 0) << id;
  }
  // The members follow the ids as numbers, 2, 3, 5, 11; sorted as text, 11 would come first. The
  // file ends at the closing brace without a line feed, and the comparison covers every byte.
  std::string expected = "{\n    \"unlock_order\": [],\n";
  expected += pieces_member(2, std::vector<int32_t>(16, 0), false);
  expected += pieces_member(3, std::vector<int32_t>(16, 0), false);
  expected += pieces_member(5, std::vector<int32_t>(16, 0), false);
  expected += pieces_member(11, std::vector<int32_t>(16, 0), true);
  expected += "}";
  EXPECT_EQ(progress(), expected);
}

TEST_F(PhotoProgress, PrettyFileListsTheOrderThenEveryPhoto) {
  // Replaces the fixture's configuration with two level photos, 1 and 2, which keeps the expected
  // text short.
  writeAsset(PhotoTask::kConfigName,
             R"({"type_level": [{"id": 1, "level_begin": 3}, {"id": 2, "level_begin": 5}]})");
  task.of_load();
  task.of_set_piece_status(2, 3, 1);  // a won piece alone does not unlock
  // The orders run against the ids on purpose. The list must come out as 2, 1 (by order) while the
  // members stay 1, 2 (by id); equal directions could not tell the two sortings apart.
  task.photos[2].unlock_order = 1;
  task.photos[1].unlock_order = 2;
  // Set straight in the table, past of_set_piece_status, so it reaches the file through the
  // of_save below.
  task.photos[1].pieces[15] = 2;
  task.of_save();
  std::string expected = "{\n    \"unlock_order\": [\n        2,\n        1\n    ],\n";
  expected += pieces_member(1, sixteen({{15, 2}}), false);
  expected += pieces_member(2, sixteen({{3, 1}}), true);
  expected += "}";
  EXPECT_EQ(progress(), expected);
}

TEST_F(PhotoProgress, SavedProgressLoadsBackUnchanged) {
  task.of_load();
  task.photos[3].unlock_order = 1;
  task.photos[3].pieces = sixteen({{0, 2}, {1, 2}, {7, 1}});
  task.photos[11].unlock_order = 2;
  task.photos[11].pieces = sixteen({{15, 1}});
  task.of_save();
  std::string written = progress();

  // Drops the four repairs logged by the first load, so the count below belongs to the second load
  // alone.
  engine::logcapture::clear();
  // A second task starts with an empty table and can get its values from the files alone.
  PhotoTask again;
  again.of_load();
  EXPECT_EQ(photoErrors(), 0);  // nothing to repair
  for (const auto& [id, photo] : task.photos) {
    EXPECT_EQ(again.photos[id].unlock_order, photo.unlock_order) << id;
    EXPECT_EQ(again.photos[id].pieces, photo.pieces) << id;
  }
  EXPECT_EQ(again.of_get_unlocked_photos(), (std::vector<int32_t>{3, 11}));
  // The current photo is the one unlocked last: 11 holds order 2, photo 3 holds order 1.
  EXPECT_EQ(again.of_get_current_photo(), 11);
  EXPECT_EQ(progress(), written);
}

TEST_F(PhotoProgress, UnknownIdsInTheOrderAreSkipped) {
  writeProgress(R"({"unlock_order": [5, 99, 2],
      "photo_5_pieces": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],
      "photo_2_pieces": [0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
  task.of_load();
  // 99 stood between 5 and 2 but leaves no gap after loading: the orders are 1 and 2, not 1 and 3.
  EXPECT_EQ(task.photos[5].unlock_order, 1);
  EXPECT_EQ(task.photos[2].unlock_order, 2);
  EXPECT_EQ(task.photos[3].unlock_order, 0);
  EXPECT_EQ(task.of_get_current_photo(), 2);
}

TEST_F(PhotoProgress, BadOrderElementsSkippedAndARepeatKeepsItsLaterPlace) {
  // The counted elements are 5, 2, 5, at places 1, 2, 3. The second 5 overwrites the first,
  // leaving 2 at place 2 and 5 at place 3. Skipped are a negative number, a string, a fraction
  // form, a value one past the unsigned 32-bit range, and null.
  writeProgress(R"({"unlock_order": [5, -1, "3", 3.0, 4294967296, null, 2, 5],
      "photo_5_pieces": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],
      "photo_2_pieces": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
  task.of_load();
  // 2 came second and 5 third among the counted elements; renumbered 1, 2.
  EXPECT_EQ(task.of_get_unlocked_photos(), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(task.photos[2].unlock_order, 1);
  EXPECT_EQ(task.photos[5].unlock_order, 2);
  // Neither "3" nor 3.0 may pass for the integer 3, or this photo would be unlocked.
  EXPECT_EQ(task.photos[3].unlock_order, 0);
  // Closing the gap is a repair, so the new order must also have reached the file.
  EXPECT_NE(progress().find("\"unlock_order\": [\n        2,\n        5\n    ]"), std::string::npos);
}

TEST_F(PhotoProgress, PiecesMembersOfTheWrongShapeAreIgnored) {
  // The first three members fail as a whole: 15 elements, 17 elements, and an object in place of
  // an array. Photo 11 has the right length, so it is judged element by element: indexes 0 to 4
  // hold unusable values and become free, while 2 at index 5 and 1 at indexes 6 and 15 are kept.
  writeProgress(R"({"unlock_order": [3, 2, 5, 11],
      "photo_3_pieces": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],
      "photo_2_pieces": [2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2],
      "photo_5_pieces": {"0": 1},
      "photo_11_pieces": [3, -1, "1", 1.5, null, 2, 1, 0, 0,0,0,0,0,0,0,1]})");
  task.of_load();
  EXPECT_EQ(task.photos[3].pieces, std::vector<int32_t>(16, 0));
  EXPECT_EQ(task.photos[2].pieces, std::vector<int32_t>(16, 0));
  EXPECT_EQ(task.photos[5].pieces, std::vector<int32_t>(16, 0));
  EXPECT_EQ(task.photos[11].pieces, sixteen({{5, 2}, {6, 1}, {15, 1}}));
  // Only 11 has won pieces: the others are repaired to unlocked order 1 and
  // then numbered by id, 11 last.
  EXPECT_EQ(task.of_get_current_photo(), 11);
}

TEST_F(PhotoProgress, UnreadableFileLeavesEveryPhotoLocked) {
  struct Case {
    const char* text;
    bool rewritten;  // only a repair writes the file
  };
  // The first four texts are empty, cut short, or have no object at the top. The fifth is a sound
  // object whose order has the wrong type. Its false merely skips the check of the rewritten file
  // below; it does not claim that the file stayed as it was.
  const Case cases[] = {{"", true}, {"{\"unlock_order\": [2", true}, {"[1, 2]", true}, {"\"text\"", true},
                        {"{\"unlock_order\": 2}", false}};
  for (const auto& [text, rewritten] : cases) {
    writeProgress(text);
    // Each text gets a cleared log and a new task, so neither errors nor table entries carry over
    // from the text before.
    engine::logcapture::clear();
    PhotoTask t;
    t.of_load();
    EXPECT_EQ(t.photos.size(), 4u) << text;
    EXPECT_EQ(t.of_get_unlocked_count(), 0) << text;
    for (const auto& [id, photo] : t.photos) EXPECT_EQ(photo.pieces, std::vector<int32_t>(16, 0)) << text;
    EXPECT_GE(photoErrors(), 1) << text;
    if (rewritten) {
      // rfind with position 0 can match at the start alone, which makes this a prefix test.
      EXPECT_EQ(progress().rfind("{\n    \"unlock_order\": [],", 0), 0u) << text;
    }
  }
}

TEST_F(PhotoProgress, DeeplyNestedFilesAreRefusedNotFollowed) {
  // A hand-made file of nothing but open brackets must not exhaust the stack.
  const std::string deep(1000000, '[');
  writeAsset(PhotoTask::kConfigName, "{\"type_level\": " + deep);
  task.of_load();
  EXPECT_TRUE(task.photos.empty());

  // The first half overwrote the configuration. The pack is set up again so that the four photos
  // exist and the progress file is the single unreadable input.
  usePack("photos");
  writeProgress("{\"unlock_order\": " + deep);
  engine::logcapture::clear();
  PhotoTask t;
  t.of_load();
  EXPECT_EQ(t.photos.size(), 4u);
  EXPECT_EQ(t.of_get_unlocked_count(), 0);
  EXPECT_GE(photoErrors(), 1);
}

TEST_F(PhotoProgress, WonPiecesOfALockedPhotoUnlockIt) {
  // Photo 3 has a won piece at index 2 but is absent from the order. Setting a piece does not
  // unlock a photo; the check at loading does, and writes the result.
  writeProgress(R"({"unlock_order": [],
      "photo_3_pieces": [0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
  std::string before = progress();
  task.of_load();
  EXPECT_EQ(task.photos[3].unlock_order, 1);
  EXPECT_GE(photoErrors(), 1);
  EXPECT_NE(progress(), before);
  EXPECT_NE(progress().find("\"unlock_order\": [\n        3\n    ]"), std::string::npos);
}

TEST_F(PhotoProgress, RepairsOfTheTable) {
  // Loads the configuration without any progress, so the states and orders below are the whole
  // input of of_check_progress.
  task.of_load_config();
  task.photos[2].pieces = std::vector<int32_t>(20, 1);     // cut to 16
  task.photos[3].pieces = {2, 2};                          // filled with free pieces
  task.photos[5].pieces = sixteen({{0, 5}, {1, -2}, {2, 1}});  // out of range: free
  task.photos[2].unlock_order = 4;
  task.photos[3].unlock_order = 9;
  task.photos[5].unlock_order = 9;
  // Gives 11 its full 16 pieces; left without them it would count as a third size repair and upset
  // the total below.
  task.photos[11].pieces = std::vector<int32_t>(16, 0);
  engine::logcapture::clear();
  task.of_check_progress();

  EXPECT_EQ(task.photos[2].pieces, std::vector<int32_t>(16, 1));
  EXPECT_EQ(task.photos[3].pieces, sixteen({{0, 2}, {1, 2}}));
  EXPECT_EQ(task.photos[5].pieces, sixteen({{2, 1}}));
  // Sizes (2), states (2), then the gaps: 4, 9, 9 become 1, 2, 3 (ties by id).
  EXPECT_EQ(photoErrors(), 2 + 2 + 3);
  EXPECT_EQ(task.photos[2].unlock_order, 1);
  EXPECT_EQ(task.photos[3].unlock_order, 2);
  EXPECT_EQ(task.photos[5].unlock_order, 3);
  EXPECT_EQ(task.photos[11].unlock_order, 0);

  // A consistent table is left alone and not written.
  std::filesystem::remove(writable() + PhotoTask::kProgressName);
  engine::logcapture::clear();
  task.of_check_progress();
  EXPECT_EQ(photoErrors(), 0);
  EXPECT_FALSE(std::filesystem::exists(writable() + PhotoTask::kProgressName));
}

TEST_F(PhotoProgress, QueriesAndChanges) {
  task.of_load();
  // One won piece and two placed ones leave 16 - 3 = 13 free. The free list holds indexes, not
  // states: 0, 4, 5 and so on, hence 0 in front and 4 next.
  task.photos[5].pieces = sixteen({{1, 1}, {2, 2}, {3, 2}});
  task.photos[5].unlock_order = 1;
  EXPECT_EQ(task.of_get_pieces(5), task.photos[5].pieces);
  EXPECT_EQ(task.of_get_photo_free_piece_count(5), 13);
  EXPECT_EQ(task.of_get_photo_got_piece_count(5), 1);
  EXPECT_EQ(task.of_get_photo_ok_piece_count(5), 2);
  EXPECT_EQ(task.of_get_photo_free_pieces(5).front(), 0);
  EXPECT_EQ(task.of_get_photo_free_pieces(5)[1], 4);
  EXPECT_EQ(task.of_get_photo_info(5), "A caramel street.");

  engine::logcapture::clear();
  // Six queries for an absent id follow. Each returns an empty or zero result and logs exactly one
  // error, and none may stop the program.
  EXPECT_TRUE(task.of_get_pieces(99).empty());
  EXPECT_TRUE(task.of_get_photo_free_pieces(99).empty());
  EXPECT_EQ(task.of_get_photo_free_piece_count(99), 0);
  EXPECT_EQ(task.of_get_photo_got_piece_count(99), 0);
  EXPECT_EQ(task.of_get_photo_ok_piece_count(99), 0);
  EXPECT_EQ(task.of_get_photo_info(99), "");
  EXPECT_EQ(photoErrors(), 6);
  // Each line names the source file, the operation and the line.
  const std::string last = engine::logcapture::lines().back();
  EXPECT_EQ(last.rfind("[photo_collect_error] ", 0), 0u) << last;
  EXPECT_NE(last.find("PhotoTask.cpp of_get_photo_info "), std::string::npos) << last;
  // atoi gives 0 for text that is no number, so a result above 0 shows that the line ends in a
  // real line number.
  EXPECT_GT(std::atoi(last.substr(last.rfind(' ') + 1).c_str()), 0) << last;

  // Refused changes: absent id, index outside 0..15, state outside 0..2.
  std::string before = progress();
  // Each row is id, index, state with a single bad value, so every one of the three checks has to
  // refuse by itself.
  const int32_t refused[][3] = {{99, 0, 2}, {5, 16, 2}, {5, -1, 2}, {5, 0, 3}, {5, 0, -1}};
  engine::logcapture::clear();
  for (const auto& r : refused) task.of_set_piece_status(r[0], r[1], r[2]);
  EXPECT_EQ(photoErrors(), 5);
  EXPECT_EQ(task.photos[5].pieces, sixteen({{1, 1}, {2, 2}, {3, 2}}));
  EXPECT_EQ(progress(), before);

  task.of_set_piece_status(5, 1, 2);  // dropped in place
  EXPECT_EQ(task.of_get_photo_ok_piece_count(5), 3);
  // No of_save is called here: of_set_piece_status must have saved the change itself for another
  // task to see it.
  PhotoTask again;
  again.of_load();
  EXPECT_EQ(again.photos[5].pieces[1], 2);
}

TEST_F(PhotoProgress, TestGestureCompletesTheListedPhotos) {
  task.of_load();
  engine::logcapture::clear();
  // The orders are places in the given list, and 99 uses up place 2 although it is refused. So 5
  // gets 3, and the gap stays in the table.
  task.of_set_test_d({3, 99, 5});
  EXPECT_EQ(photoErrors(), 1);  // 99 is no photo
  EXPECT_EQ(task.photos[3].unlock_order, 1);
  EXPECT_EQ(task.photos[5].unlock_order, 3);
  EXPECT_EQ(task.of_get_photo_ok_piece_count(3), 16);
  EXPECT_EQ(task.of_get_photo_ok_piece_count(5), 16);

  PhotoTask again;
  again.of_load();
  // The gesture saves by itself, and the file lists ids in order without numbers, so the gap does
  // not hinder reading back 3, 5.
  EXPECT_EQ(again.of_get_unlocked_photos(), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(again.of_get_photo_ok_piece_count(5), 16);
}

TEST_F(PhotoProgress, PhotosSharingAnOrderAreAllSaved) {
  task.of_load();
  int32_t id = 0, piece = 0;
  // Fills `id` and `piece` by reference. Both are used further down, so a failure has to end the
  // test here.
  ASSERT_TRUE(task.of_get_award_piece("001", "001", 1224, 12, 5, id, piece));
  ASSERT_EQ(id, 11);
  // The numbering starts at 1 whatever orders are in use, so 2 now shares order 1 with 11. The
  // lower id comes first in such a tie, and neither photo may push the other out of the list.
  task.of_set_test_d({2});  // order 1 again
  EXPECT_EQ(task.of_get_unlocked_photos(), (std::vector<int32_t>{2, 11}));

  engine::logcapture::clear();
  PhotoTask again;
  again.of_load();
  EXPECT_EQ(again.of_get_unlocked_photos(), (std::vector<int32_t>{2, 11}));
  EXPECT_EQ(again.photos[11].pieces[static_cast<size_t>(piece)], 1);
  // The file keeps the shared order as a plain sequence, 2 then 11, so loading numbers them 1 and
  // 2 and finds nothing to repair.
  EXPECT_EQ(photoErrors(), 0);
}

}  // namespace
