// Saved files damaged by hand: a file that exists but cannot be read is kept
// aside under a name of its own, with one log line naming it, before a repair
// or a first-run default saves anything over it; and the launcher refuses a
// writable folder that takes no file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "achieve/AchieveWorld.h"
#include "base/PF.h"
#include "engine/Log.h"
#include "manager/CandyManager.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/PlayerData.h"
#include "manager/SavedFile.h"
#include "manager/TrackManager.h"
#include "startup/StartupWorld.h"

namespace {

namespace fs = std::filesystem;
using candytest::AchieveWorld;

int linesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : engine::logcapture::lines())
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

class PhotoProgressKept : public AchieveWorld {
 protected:
  void SetUp() override {
    AchieveWorld::SetUp();
    usePack("photos");
  }
  // A collection with pieces won, saved as the game saves it.
  std::string savedCollection() {
    PhotoTask task;
    task.of_load();
    task.photos[2].unlock_order = 1;
    task.of_set_piece_status(2, 0, 2);
    task.of_set_piece_status(2, 5, 1);
    task.photos[3].unlock_order = 2;
    task.of_set_piece_status(3, 15, 2);
    task.of_save();
    return readFile(PhotoTask::kProgressName);
  }
  bool exists(const std::string& name) const { return fs::exists(writable() + name); }
};

TEST_F(PhotoProgressKept, AFileCutShortIsMovedAsideBeforeTheRepairSaves) {
  const std::string full = savedCollection();
  const std::string cut = full.substr(0, full.size() - 1);
  writeFile(PhotoTask::kProgressName, cut);
  engine::logcapture::clear();
  PhotoTask task;
  task.of_load();
  // The player's collection is kept byte for byte beside the repaired file.
  ASSERT_TRUE(exists(std::string(PhotoTask::kProgressName) + ".bad"));
  EXPECT_EQ(readFile(std::string(PhotoTask::kProgressName) + ".bad"), cut);
  EXPECT_TRUE(exists(PhotoTask::kProgressName));
  EXPECT_NE(readFile(PhotoTask::kProgressName), cut);
  EXPECT_EQ(linesWith("photo_collect_progress.json"), 1);
  EXPECT_EQ(linesWith("kept as photo_collect_progress.json.bad"), 1);
  EXPECT_FALSE(task.save_blocked);
}

TEST_F(PhotoProgressKept, EachDamagedFileKeepsANameOfItsOwn) {
  for (const char* text : {"{\"unlock_order\": [2", "not json at all", "[1, 2, 3]"}) {
    writeFile(PhotoTask::kProgressName, text);
    PhotoTask task;
    task.of_load();
  }
  const std::string base = PhotoTask::kProgressName;
  EXPECT_EQ(readFile(base + ".bad"), "{\"unlock_order\": [2");
  EXPECT_EQ(readFile(base + ".bad2"), "not json at all");
  EXPECT_EQ(readFile(base + ".bad3"), "[1, 2, 3]");  // valid JSON, but not the progress object
}

TEST_F(PhotoProgressKept, AGoodFileAndAFreshStartAreLeftAlone) {
  const std::string full = savedCollection();
  PhotoTask task;
  task.of_load();
  EXPECT_EQ(readFile(PhotoTask::kProgressName), full);
  EXPECT_EQ(task.photos[3].pieces[15], 2);
  fs::remove(writable() + PhotoTask::kProgressName);
  PhotoTask fresh;
  fresh.of_load();
  EXPECT_FALSE(exists(std::string(PhotoTask::kProgressName) + ".bad"));
  EXPECT_TRUE(exists(PhotoTask::kProgressName));
}

// Without write permission the file cannot move: it is not written over.
// (Root passes every permission check, so this runs only as another user.)
TEST_F(PhotoProgressKept, AFileThatCannotMoveIsNotSavedOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  writeFile(PhotoTask::kProgressName, "{\"unlock_order\"");
  fs::permissions(writable(), fs::perms::owner_read | fs::perms::owner_exec);
  PhotoTask task;
  task.of_load();
  fs::permissions(writable(), fs::perms::owner_all);
  EXPECT_TRUE(task.save_blocked);
  EXPECT_EQ(readFile(PhotoTask::kProgressName), "{\"unlock_order\"");
  EXPECT_EQ(linesWith("nor moved aside"), 1);
  task.of_set_piece_status(2, 0, 2);  // saves nothing either
  EXPECT_EQ(readFile(PhotoTask::kProgressName), "{\"unlock_order\"");
}

class RecordsKept : public startuptest::StartupWorld {};

TEST_F(RecordsKept, APlayerRecordTooShortToHoldAFieldIsKeptBeforeTheFirstRun) {
  PlayerData player;
  writeFile(player.record_key, "[_xxxx_mmm_pp");
  player.of_load();
  EXPECT_EQ(readFile(player.record_key + ".bad"), "[_xxxx_mmm_pp");
  EXPECT_GE(readFile(player.record_key).size(), 20u);  // the first-run record
  EXPECT_EQ(linesWith(player.record_key + " cannot be read"), 1);
  // A first run without a file moves nothing.
  fs::remove(writable() + player.record_key);
  fs::remove(writable() + player.record_key + ".bad");
  PlayerData fresh;
  fresh.of_load();
  EXPECT_FALSE(fs::exists(writable() + player.record_key + ".bad"));
}

TEST_F(RecordsKept, AnAnalyticsRecordWithoutItsFieldsIsKeptBeforeTheFirstRun) {
  const std::string file = "_qqq_rrr_wwww_zzz_1201";
  writeFile(file, "garbage that is no record");
  TrackManager track;
  track.of_load();
  EXPECT_EQ(readFile(file + ".bad"), "garbage that is no record");
  EXPECT_FALSE(track.install_date.empty());
  EXPECT_NE(readFile(file).find(track.install_date), std::string::npos);
  // A record that lost only its install fields keeps what it has, in place.
  const std::string partial = PF::create_key("_xxxx_mmm_pppp_kkk_1177", static_cast<int64_t>(42));
  writeFile(file, partial);
  TrackManager again;
  again.of_load();
  EXPECT_EQ(again.max_level, 42);
  EXPECT_FALSE(fs::exists(writable() + file + ".bad2"));
}

TEST_F(RecordsKept, AFirstStartRecordTooShortIsKeptBeforeItIsWritten) {
  const std::string file = "_qqq_rrr_wwww_zzz_1113";
  writeFile(file, "0123");
  g->of_pub_cal_date_used(0);
  EXPECT_EQ(readFile(file + ".bad"), "0123");
  EXPECT_GE(readFile(file).size(), 11u);
}

TEST(SavedFile, HoldsAnyLooksForWholeOpeningTags) {
  const std::string record = PF::create_key("_a_", static_cast<int64_t>(1));
  EXPECT_TRUE(SavedFile::holds_any(record, {"_b_", "_a_"}));
  EXPECT_FALSE(SavedFile::holds_any(record, {"_b_"}));
  EXPECT_FALSE(SavedFile::holds_any("[_a", {"_a_"}));
}

// ---- the launcher ----------------------------------------------------------

struct LaunchResult {
  int status = -1;
  std::vector<std::string> lines;
};

// Runs the launcher of this build (the tests run in the build folder).
LaunchResult launch(const std::string& args) {
  LaunchResult run;
  const std::string command = "./candy " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::string out;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    run.lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return run;
}

TEST(Launcher, AWritableFolderThatTakesNoFileStopsWithOneLine) {
  if (!fs::exists("./candy")) GTEST_SKIP() << "no launcher in this build";
  // Neither root nor anyone else can make a file in /proc/self.
  if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc";
  LaunchResult run = launch("--level 1 --writable /proc/self");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_NE(run.lines[0].find("/proc/self/"), std::string::npos) << run.lines[0];
  EXPECT_NE(run.lines[0].find("takes no file"), std::string::npos) << run.lines[0];
  // The reason comes after the folder.
  EXPECT_GT(run.lines[0].size(), run.lines[0].find("takes no file: ") + 15) << run.lines[0];
}

TEST(Launcher, AFolderThatTakesFilesStartsAndKeepsNoProbe) {
  if (!fs::exists("./candy")) GTEST_SKIP() << "no launcher in this build";
  const std::string folder = candytest::makeTempDir();
  LaunchResult run = launch("--level 1 --writable " + folder);
  EXPECT_EQ(run.status, 0);
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".candy-probe"), std::string::npos);
  fs::remove_all(folder);
}

}  // namespace
