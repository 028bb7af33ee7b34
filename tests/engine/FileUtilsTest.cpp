// Search paths, the full-path cache, whole-file reads and replacing the
// file utilities with a subclass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileUtils.h"
#include "support/World.h"

using namespace engine;

namespace {

// Both folders hold a both.txt with different text, so the text read back tells which search path
// won, while sub/only.txt exists under second alone. The tests steer the shared FileUtils
// instance: they resolve a name, change the paths, the disk or the instance itself, and resolve
// again.
class Files : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::filesystem::create_directories(writable() + "first");
    std::filesystem::create_directories(writable() + "second/sub");
    writeFile("first/both.txt", "from first");
    writeFile("second/both.txt", "from second");
    writeFile("second/sub/only.txt", "deep");
    FileUtils::getInstance()->setSearchPaths({writable() + "first", writable() + "second"});
  }
};

TEST_F(Files, SearchPathsAreTriedInOrderAndEndWithSlash) {
  FileUtils* f = FileUtils::getInstance();
  EXPECT_EQ(f->getSearchPaths()[0], writable() + "first/");
  EXPECT_EQ(f->getStringFromFile("both.txt"), "from first");
  EXPECT_EQ(f->fullPathForFilename("sub/only.txt"), writable() + "second/sub/only.txt");
  EXPECT_EQ(f->fullPathForFilename("missing.txt"), "");
  EXPECT_EQ(f->fullPathForFilename(""), "");
  EXPECT_FALSE(f->isFileExist("sub"));  // a folder is no file
  // The flag puts the folder in front of the list. both.txt was already resolved to first above,
  // so the next check passes only if adding a path also drops the kept resolution.
  f->addSearchPath(writable() + "second", true);
  EXPECT_EQ(f->getStringFromFile("both.txt"), "from second");
}

TEST_F(Files, AbsolutePathsAreUsedAsTheyAre) {
  FileUtils* f = FileUtils::getInstance();
  std::string abs = writable() + "second/sub/only.txt";
  EXPECT_TRUE(FileUtils::isAbsolutePath(abs));
  EXPECT_FALSE(FileUtils::isAbsolutePath("sub/only.txt"));
  EXPECT_EQ(f->fullPathForFilename(abs), abs);
  EXPECT_EQ(f->getStringFromFile(writable() + "nope"), "");
}

TEST_F(Files, CacheKeepsAResolvedPathUntilPurged) {
  FileUtils* f = FileUtils::getInstance();
  EXPECT_EQ(f->getStringFromFile("sub/only.txt"), "deep");
  std::filesystem::create_directories(writable() + "first/sub");
  // first is searched before second, so a fresh search would now find this file; only the kept
  // path still yields the old text.
  writeFile("first/sub/only.txt", "shadow");
  EXPECT_EQ(f->getStringFromFile("sub/only.txt"), "deep");
  f->purgeCachedEntries();
  EXPECT_EQ(f->getStringFromFile("sub/only.txt"), "shadow");
}

TEST_F(Files, WholeReadsKeepEveryByte) {
  FileUtils* f = FileUtils::getInstance();
  // The explicit length is needed: built from the literal alone, the string would end at the zero
  // byte and hold just "a".
  std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(f->writeStringToFile(bytes, writable() + "first/bin.dat"));
  EXPECT_EQ(f->getStringFromFile("bin.dat"), bytes);
  std::vector<unsigned char> data = f->getDataFromFile("bin.dat");
  EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
  EXPECT_TRUE(f->getDataFromFile("missing").empty());
  EXPECT_FALSE(f->writeStringToFile("x", writable() + "no/such/folder/file"));
}

TEST_F(Files, WritablePathEndsWithSlash) {
  FileUtils* f = FileUtils::getInstance();
  f->setWritablePath("/tmp/somewhere");
  EXPECT_EQ(f->getWritablePath(), "/tmp/somewhere/");
}

// A game's replacement: renames on the way in, still using the ordinary search.
class Renaming : public FileUtils {
 public:
  std::string fullPathForFilename(const std::string& name) const override {
    // The alias branch calls this method again on the same thread, which is why the mutex must be
    // recursive. The lock also guards the counter against the reader threads.
    std::lock_guard<std::recursive_mutex> lock(resolveMutex());
    ++resolved;
    // Resolving another name inside a resolution must not deadlock.
    if (name == "alias.txt") return fullPathForFilename("both.txt");
    return searchFullPath(name);
  }
  mutable int resolved = 0;
};

TEST_F(Files, SubclassInstalledWithSetInstanceServesEveryRead) {
  auto paths = FileUtils::getInstance()->getSearchPaths();
  auto* mine = new Renaming();
  FileUtils::setInstance(mine);
  EXPECT_EQ(FileUtils::getInstance(), mine);
  mine->setSearchPaths(paths);
  EXPECT_EQ(mine->getStringFromFile("alias.txt"), "from first");
  EXPECT_TRUE(mine->isFileExist("alias.txt"));
  // Each alias lookup enters the override twice, for alias.txt and for both.txt, so the read and
  // the existence check make 2 + 2 = 4 calls at least.
  EXPECT_GE(mine->resolved, 4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([] {
      for (int j = 0; j < 50; ++j) EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("alias.txt"), "from first");
    });
  // Joined before the instance is swapped, since the threads fetch it anew for each read.
  for (auto& t : threads) t.join();
  FileUtils::setInstance(nullptr);
  EXPECT_NE(FileUtils::getInstance(), nullptr);
  EXPECT_EQ(dynamic_cast<Renaming*>(FileUtils::getInstance()), nullptr);
}

}  // namespace
