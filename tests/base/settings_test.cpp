// Setting files in the writable folder: read whole, replaced whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <string>

#include "base/PF.h"
#include "engine/Log.h"
#include "support/World.h"

namespace {

// Gives 0 when the path cannot be read, so two missing files would compare as equal. Callers have
// to make sure the file exists before they compare.
ino_t stat_inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class SettingsTest : public candytest::WorldTest {};

TEST_F(SettingsTest, WriteThenReadGivesText) {
  const std::string record = PF::create_key("_xxxx_mmm_pppp_kkk_1130", 42) + "[x]a b[x]\r\n";
  PF::write_string("_qqq_rrr_wwww_zzz_1208", record);
  EXPECT_EQ(PF::read_string("_qqq_rrr_wwww_zzz_1208"), record);
  // Reading the raw file as well catches a change made on writing and undone on reading, which the
  // read above could not show.
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1208"), record);
}

TEST_F(SettingsTest, MissingFileReadsEmpty) { EXPECT_EQ(PF::read_string("_qqq_rrr_wwww_zzz_1100"), ""); }

TEST_F(SettingsTest, EmptyTextLeavesEmptyFile) {
  PF::write_string("ib_music", "");
  EXPECT_TRUE(std::filesystem::exists(writable() + "ib_music"));
  EXPECT_EQ(PF::read_string("ib_music"), "");
}

TEST_F(SettingsTest, StoredOnlyUpToFirstNul) {
  // The explicit length of 5 is needed. Built from the bare literal, the string would end at the
  // NUL and hold only "ab" before write_string saw it.
  PF::write_string("k", std::string("ab\0cd", 5));
  EXPECT_EQ(readFile("k"), "ab");
}

TEST_F(SettingsTest, SaveReplacesWholeFileAndLeavesNoTemporary) {
  PF::write_string("k", "a much longer first text");
  PF::write_string("k", "short");
  EXPECT_EQ(PF::read_string("k"), "short");
  // Counts what the folder holds after two saves. A temporary file left beside "k" would make it
  // 2.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(writable())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// A save of the value already stored leaves the file alone (no new file is
// renamed over it); any difference from what is on disk is written.
TEST_F(SettingsTest, OnlyAChangedValueIsWritten) {
  // A file renamed over "k" brings its own inode number, so an unchanged number shows that no
  // replacement took place.
  auto inode = [this] { return stat_inode(writable() + "k"); };
  PF::write_string("k", "same");
  const auto first = inode();
  PF::write_string("k", "same");
  // Only the part before the NUL counts, so this text equals the stored "same" and must not cause
  // a write either.
  PF::write_string("k", std::string("same\0tail", 9));
  EXPECT_EQ(inode(), first);
  EXPECT_EQ(readFile("k"), "same");
  // Near misses of "same": a prefix, a longer text, another case at equal length, and an empty
  // file. Comparing only the common length would take "sam" or "same!" for equal.
  for (const char* stored : {"sam", "same!", "SAME", ""}) {
    writeFile("k", stored);
    PF::write_string("k", "same");
    EXPECT_EQ(readFile("k"), "same") << "over \"" << stored << "\"";
  }
  PF::write_string("k", "other");
  EXPECT_EQ(readFile("k"), "other");
}

TEST_F(SettingsTest, FailedSaveKeepsOldFileAndLogs) {
  PF::write_string("_qqq_rrr_wwww_zzz_1208", "saved state");
  // A file-size limit makes the write stop half-way, as a full storage does.
  struct rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Starts from the old limits so that the hard limit stays as it was; only the soft one is
  // lowered, and it can be raised again without privileges.
  struct rlimit tiny = old;
  tiny.rlim_cur = 4;
  // By default SIGXFSZ ends the process. Ignored, it lets the write past four bytes return an
  // error that the save can handle.
  auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  engine::logcapture::setEcho(false);
  // The count is compared as a difference, so failures from earlier saves do not matter.
  const int64_t failedBefore = PF::failed_writes();
  PF::write_string("_qqq_rrr_wwww_zzz_1208", "a new state that does not fit");
  engine::logcapture::setEcho(true);
  EXPECT_EQ(PF::failed_writes(), failedBefore + 1);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(PF::read_string("_qqq_rrr_wwww_zzz_1208"), "saved state");
  EXPECT_TRUE(engine::logcapture::contains("_qqq_rrr_wwww_zzz_1208 not saved: "));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(writable())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1) << "the temporary file is removed";
}

TEST_F(SettingsTest, MissingFolderFailsQuietly) {
  engine::logcapture::setEcho(false);
  PF::write_string(writable() + "no/such/folder", "k", "x");
  engine::logcapture::setEcho(true);
  EXPECT_TRUE(engine::logcapture::contains("no/such/folder/k not saved: "));
  // Looks at the topmost missing folder: if "no" was not created, nothing below it was.
  EXPECT_FALSE(std::filesystem::exists(writable() + "no"));
}

TEST_F(SettingsTest, FolderVariantJoinsWithOneSlash) {
  std::string folder = writable();  // ends with "/"
  PF::write_string(folder, "a.txt", "1");
  // Without the trailing slash, plain joining would put the file beside the folder under a
  // run-together name, and the read of "b.txt" below would not find it.
  folder.pop_back();
  PF::write_string(folder, "b.txt", "2");
  EXPECT_EQ(readFile("a.txt"), "1");
  EXPECT_EQ(readFile("b.txt"), "2");
}

}  // namespace
