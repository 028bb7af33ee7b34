// Saved files damaged by hand: a file that exists but cannot be read is kept
// aside under a name of its own, with one log line naming it, before a repair
// or a first-run default saves anything over it; and the launcher refuses a
// writable folder that takes no file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "achieve/AchieveWorld.h"
#include "base/PF.h"
#include "engine/Log.h"
#include "board/LevelList.h"
#include "manager/CandyManager.h"
#include "manager/DailyTask.h"
#include "manager/TreasureTask.h"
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

// Each record a damaged file can lose, loaded by its owner as at start-up.
struct Record {
  const char* what;
  std::string file;
  std::function<void()> load;
};

std::vector<Record> records() {
  return {
      {"level progress", "_qqq_rrr_wwww_zzz_1204001",
       [] {
         g->model = "001";
         LevelList list;
         list.of_init("[level_count]5[level_count]");
         list.of_load();
         EXPECT_EQ(list.of_get_last_unlocked(), 0);
         list.of_save();  // the next save, as a won level makes it
       }},
      {"player record", "_qqq_rrr_wwww_zzz_1208",
       [] {
         PlayerData player;
         player.of_load();
         EXPECT_EQ(player.coins, 100);
       }},
      {"daily task record", DailyTask::of_get_file_name(DailyTask::of_get_day_number()),
       [] {
         DailyTask task;
         task.of_load();
       }},
      {"treasure record", "_qqq_rrr_wwww_zzz_1209",
       [] {
         TreasureTask task;
         task.of_load();
         task.of_save();
       }},
      {"first-start record", "_qqq_rrr_wwww_zzz_1113", [] { g->of_pub_cal_date_used(0); }},
  };
}

TEST_F(RecordsKept, AFileThatHoldsNoRecordIsKeptAsideByteForByteBeforeItsDefaultsAreSaved) {
  const char bytes[] = "\x8f\x01garbage\x00\xff[not a tag]\x7f\x80 random bytes of no record\n\r\x1b";
  const std::string randomBytes(bytes, sizeof bytes - 1);  // the NUL inside too
  for (const Record& record : records()) {
    for (const std::string& damaged : {randomBytes, std::string()}) {
      SCOPED_TRACE(std::string(record.what) + (damaged.empty() ? ", zero length" : ", random bytes"));
      fs::remove(writable() + record.file + ".bad");
      writeFile(record.file, damaged);
      engine::logcapture::clear();
      record.load();
      ASSERT_TRUE(fs::exists(writable() + record.file + ".bad"));
      EXPECT_EQ(readFile(record.file + ".bad"), damaged);
      EXPECT_EQ(linesWith("kept as " + record.file + ".bad"), 1);
      // What is saved now is the owner's fresh record, not the damaged bytes.
      if (fs::exists(writable() + record.file)) {
        EXPECT_NE(readFile(record.file), damaged);
      }
      fs::remove(writable() + record.file);
    }
  }
}

TEST_F(RecordsKept, AGoodRecordAndAFirstRunKeepNothingAside) {
  for (const Record& record : records()) {
    SCOPED_TRACE(record.what);
    fs::remove(writable() + record.file);
    record.load();  // a first run
    record.load();  // a run after it, on what the first saved (if anything)
    EXPECT_FALSE(fs::exists(writable() + record.file + ".bad"));
  }
}

TEST_F(RecordsKept, APartlyDamagedLevelProgressLoadsWhatSurvives) {
  g->model = "001";
  const std::string file = "_qqq_rrr_wwww_zzz_1204001";
  writeFile(file, "1,true,3,900,0,false\n\x8f\x01garbage\n2,true,2,500,0,false\n9,true");
  LevelList list;
  list.of_init("[level_count]5[level_count]");
  list.of_load();
  EXPECT_EQ(list.entries[0].bestScore, 900);
  EXPECT_EQ(list.entries[1].stars, 2);
  EXPECT_TRUE(list.entries[2].unlocked);
  EXPECT_FALSE(fs::exists(writable() + file + ".bad"));
  // A file of no valid line is no progress, whatever its length.
  writeFile(file, "0,true,3,900,0,false\n6,true,3,900,0,false\nrandom bytes over nine");
  LevelList again;
  again.of_init("[level_count]5[level_count]");
  again.of_load();
  EXPECT_EQ(readFile(file + ".bad"), "0,true,3,900,0,false\n6,true,3,900,0,false\nrandom bytes over nine");
}

TEST_F(RecordsKept, AnInterruptedSavesTemporaryFileIsRemovedAndNothingElse) {
  const std::string leftover = std::string("_qqq_rrr_wwww_zzz_1208") + PF::kSavingSuffix + "a1B2c3";
  writeFile(leftover, "half a rec");
  writeFile("_qqq_rrr_wwww_zzz_1208", "kept");
  writeFile(std::string("photo_collect_progress.json") + PF::kSavingSuffix + "long_name", "kept");
  EXPECT_EQ(SavedFile::remove_interrupted_saves(), 1);
  EXPECT_FALSE(fs::exists(writable() + leftover));
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1208"), "kept");
  EXPECT_TRUE(fs::exists(writable() + "photo_collect_progress.json" + PF::kSavingSuffix + "long_name"));
  EXPECT_EQ(linesWith("interrupted save removed"), 1);
}

TEST_F(RecordsKept, ALevelCountBeyondTheCapBuildsTheCappedList) {
  LevelList list;
  engine::logcapture::clear();
  list.of_init("[level_count]2000000000[level_count]");
  EXPECT_EQ(static_cast<int64_t>(list.entries.size()), LevelList::kMaxLevels);
  EXPECT_EQ(linesWith("level_count 2000000000 is above"), 1);
  LevelList small;
  small.of_init("[level_count]70[level_count]");
  EXPECT_EQ(small.entries.size(), 70u);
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
// `shell` goes before the command (a limit to set first).
LaunchResult launch(const std::string& args, const std::string& shell = "") {
  LaunchResult run;
  const std::string command = shell + "./candy " + args + " 2>&1";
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

bool says(const LaunchResult& run, const std::string& text) {
  for (const std::string& line : run.lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::string everything(const LaunchResult& run) {
  std::string text;
  for (const std::string& line : run.lines) text += line + "\n";
  return text;
}

class LauncherFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists("./candy")) GTEST_SKIP() << "no launcher in this build";
    folder_ = candytest::makeTempDir();
  }
  void TearDown() override {
    if (folder_.empty()) return;
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, ec);
    fs::remove_all(folder_, ec);
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ + name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string folder_;
};

// A saved file that cannot be read would read as no saved state and be saved
// over with first-run defaults: the launcher stops first, naming it.
TEST_F(LauncherFolder, AFolderInPlaceOfASavedFileStopsTheRunBeforeAnySave) {
  fs::create_directory(folder_ + "_qqq_rrr_wwww_zzz_1208");
  write("_qqq_rrr_wwww_zzz_1204001", "1,true,3,900,0,false");
  LaunchResult run = launch("--levels 1 --seed 1 --writable " + folder_);
  EXPECT_EQ(run.status, 1) << everything(run);
  EXPECT_TRUE(says(run, "saved file " + folder_ + "_qqq_rrr_wwww_zzz_1208 cannot be read")) << everything(run);
  EXPECT_TRUE(fs::is_directory(folder_ + "_qqq_rrr_wwww_zzz_1208"));
  EXPECT_EQ(read("_qqq_rrr_wwww_zzz_1204001"), "1,true,3,900,0,false");
}

TEST_F(LauncherFolder, AFileWithoutReadPermissionStopsTheRun) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write("_qqq_rrr_wwww_zzz_1208", "[_xxxx_mmm_pppp_kkk_1136]320[_xxxx_mmm_pppp_kkk_1136]");
  fs::permissions(folder_ + "_qqq_rrr_wwww_zzz_1208", fs::perms::none);
  LaunchResult run = launch("--levels 1 --writable " + folder_);
  fs::permissions(folder_ + "_qqq_rrr_wwww_zzz_1208", fs::perms::owner_all);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(says(run, "_qqq_rrr_wwww_zzz_1208 cannot be read")) << everything(run);
  EXPECT_EQ(read("_qqq_rrr_wwww_zzz_1208"), "[_xxxx_mmm_pppp_kkk_1136]320[_xxxx_mmm_pppp_kkk_1136]");
}

TEST_F(LauncherFolder, ADamagedRecordIsKeptAsideAndSaidOnTheTerminal) {
  const std::string damaged = "\x8f\x01 random bytes, no level line \xff";
  write("_qqq_rrr_wwww_zzz_1204001", damaged);
  LaunchResult run = launch("--levels 1 --seed 1 --quiet --writable " + folder_);
  EXPECT_EQ(run.status, 0) << everything(run);
  EXPECT_EQ(read("_qqq_rrr_wwww_zzz_1204001.bad"), damaged);
  EXPECT_TRUE(says(run, "candy: saved file " + folder_ + "_qqq_rrr_wwww_zzz_1204001 cannot be read")) << everything(run);
  EXPECT_NE(read("candy.log").find("kept as _qqq_rrr_wwww_zzz_1204001.bad"), std::string::npos);
}

// One launcher at a time: the second would rewrite whole files over the first's.
TEST_F(LauncherFolder, ASecondLauncherOnAHeldFolderRefuses) {
  const int fd = ::open((folder_ + "candy.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  write("_qqq_rrr_wwww_zzz_1208", "[_xxxx_mmm_pppp_kkk_1136]320[_xxxx_mmm_pppp_kkk_1136]");
  LaunchResult run = launch("--levels 1 --writable " + folder_);
  ::close(fd);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 1u) << everything(run);
  EXPECT_NE(run.lines[0].find(folder_), std::string::npos);
  EXPECT_NE(run.lines[0].find("in use by another launcher"), std::string::npos);
  EXPECT_EQ(read("_qqq_rrr_wwww_zzz_1208"), "[_xxxx_mmm_pppp_kkk_1136]320[_xxxx_mmm_pppp_kkk_1136]");
  EXPECT_FALSE(fs::exists(folder_ + "candy.log"));
  // Once the first one is gone the folder is free again.
  EXPECT_EQ(launch("--level 1 --writable " + folder_).status, 0);
}

// A full disk: saves fail, the run says so at once and ends with 1, and the
// closing lines never call the state saved. A file-size limit stands in for
// the full disk where no small file system can be mounted.
TEST_F(LauncherFolder, ASaveThatFailsEndsTheRunWithOne) {
  LaunchResult run = launch("--levels 2 --seed 1 --writable " + folder_, "ulimit -f 1; ");
  EXPECT_EQ(run.status, 1) << everything(run);
  EXPECT_TRUE(says(run, " not saved: ")) << everything(run);
  EXPECT_FALSE(says(run, "saved state: ")) << everything(run);
}

// The full disk itself, where the test may mount a small file system of its
// own (in a mount namespace of its own, so nothing outlives the run).
TEST_F(LauncherFolder, ASaveToAFullDiskEndsTheRunWithOne) {
  if (std::system(("unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs " + folder_ + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "no small file system can be mounted here (the file-size limit stands in)";
  LaunchResult run =
      launch("--levels 3 --seed 1 --quiet --writable " + folder_, "unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs " +
                                                                       folder_ + " && exec \"$0\" \"$@\"' ");
  EXPECT_EQ(run.status, 1) << everything(run);
  EXPECT_TRUE(says(run, "not saved: No space left on device")) << everything(run);
  EXPECT_TRUE(says(run, "the run stopped: the saved state in " + folder_ + " could not be saved")) << everything(run);
  EXPECT_FALSE(says(run, "saved state: ")) << everything(run);
}

// Ctrl-C or SIGTERM in the middle of a run: the temporary folder goes too.
TEST_F(LauncherFolder, ATemporaryFolderIsRemovedOnATerminatingSignal) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::execl("./candy", "./candy", "--levels", "100", "--temp-writable", "--quiet", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    // The first line names the folder; the run goes on for many levels.
    std::string first;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') first += c;
    const size_t at = first.find("saved state in ");
    ASSERT_NE(at, std::string::npos) << first;
    const std::string temp = first.substr(at + 15, first.find(' ', at + 15) - at - 15);
    EXPECT_TRUE(fs::is_directory(temp)) << temp;
    ::kill(pid, sig);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    ::close(out[0]);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 128 + sig);
    EXPECT_FALSE(fs::exists(temp)) << temp;
  }
}

TEST_F(LauncherFolder, TheTemporaryFileOfAnInterruptedSaveIsRemovedAtStart) {
  const std::string leftover = std::string("_qqq_rrr_wwww_zzz_1208") + PF::kSavingSuffix + "Q7xk2p";
  write(leftover, "[_xxxx_mmm_pppp_kkk_11");
  LaunchResult run = launch("--level 1 --writable " + folder_);
  EXPECT_EQ(run.status, 0) << everything(run);
  EXPECT_FALSE(fs::exists(folder_ + leftover));
}

TEST_F(LauncherFolder, AWritableFolderUnderAFileOrAnUnreadableParentGivesOneLine) {
  write("plain", "a file, not a folder");
  LaunchResult under = launch("--levels 1 --writable " + folder_ + "plain/candy");
  EXPECT_EQ(under.status, 1);
  ASSERT_EQ(under.lines.size(), 1u) << everything(under);
  EXPECT_NE(under.lines[0].find("no writable folder at " + folder_ + "plain/candy"), std::string::npos);
  if (::geteuid() == 0) return;  // root reads every folder
  fs::create_directories(folder_ + "shut/inner");
  fs::permissions(folder_ + "shut", fs::perms::none);
  LaunchResult shut = launch("--levels 1 --writable " + folder_ + "shut/inner/candy");
  fs::permissions(folder_ + "shut", fs::perms::owner_all);
  EXPECT_EQ(shut.status, 1);
  ASSERT_EQ(shut.lines.size(), 1u) << everything(shut);
  EXPECT_NE(shut.lines[0].find("no writable folder at "), std::string::npos);
}

TEST_F(LauncherFolder, ALogThatCannotBeOpenedIsSaid) {
  fs::create_directory(folder_ + "candy.log");
  LaunchResult run = launch("--level 1 --writable " + folder_);
  EXPECT_TRUE(says(run, "the log " + folder_ + "candy.log cannot be opened")) << everything(run);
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
