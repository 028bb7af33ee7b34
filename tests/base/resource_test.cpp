// The resource layer: relations table, stride rule, picture window, the
// game's file utilities, and a round trip through the asset packer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/AtlasEntry.h"
#include "base/PF.h"
#include "base/ResourceFileUtils.h"
#include "base/ResourceRelations.h"
#include "base/ResourceScramble.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "Packer.h"
#include "support/World.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string, not an
// error.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Makes the parent folders first, so nested names such as st/0001 work. An existing file is
// replaced, not extended.
void writeAll(const fs::path& path, const std::string& data) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << data;
}

// ---- scramble rules ---------------------------------------------------------

TEST(ResourceScramble, StrideFollowsKeyLength) {
  const size_t T = ResourceScramble::kStrideKeyLength;
  EXPECT_EQ(ResourceScramble::stride_for(1), 1u);
  // The stride is the key length divided by T, rounded down but never below 1: T - 1 gives 1, not
  // 0, and 4T - 1 still gives 3. A stride of 0 would never move on.
  EXPECT_EQ(ResourceScramble::stride_for(T - 1), 1u);
  EXPECT_EQ(ResourceScramble::stride_for(T), 1u);
  EXPECT_EQ(ResourceScramble::stride_for(2 * T), 2u);
  EXPECT_EQ(ResourceScramble::stride_for(3 * T + T - 1), 3u);
}

TEST(ResourceScramble, XorTouchesOnlyStrideBytesAndIsItsOwnInverse) {
  const size_t T = ResourceScramble::kStrideKeyLength;
  // Every key character is the same, so the expected byte does not depend on which key position is
  // used, and the loop below tests the stride alone.
  const std::string longKey(3 * T, '\x5a');  // stride 3
  Bytes original(100);
  // Each byte holds its own index, so a change at a wrong place shows up at once.
  for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<unsigned char>(i);
  Bytes data = original;
  ResourceScramble::xor_stride(data, longKey);
  for (size_t i = 0; i < data.size(); ++i) {
    if (i % 3 == 0)
      EXPECT_EQ(data[i], original[i] ^ 0x5a) << i;
    else
      EXPECT_EQ(data[i], original[i]) << i;
  }
  // XOR with the same key at the same places cancels out, so one function both scrambles and
  // restores.
  ResourceScramble::xor_stride(data, longKey);
  EXPECT_EQ(data, original);

  // A short key steps through every byte and wraps around the key.
  Bytes shortData = bytesOf("abcd");
  // The two-byte key is used in turn: 0x61^1 and 0x62^2 both give 0x60, 0x63^1 gives 0x62 and
  // 0x64^2 gives 0x66.
  ResourceScramble::xor_stride(shortData, std::string("\x01\x02", 2));
  EXPECT_EQ(shortData, bytesOf("``bf"));  // a^1 b^2 c^1 d^2

  Bytes unchanged = original;
  // An empty key has no byte to apply and must leave the data as it is.
  ResourceScramble::xor_stride(unchanged, "");
  EXPECT_EQ(unchanged, original);
}

TEST(ResourceScramble, WindowComplementsFromStartToEnd) {
  const size_t A = ResourceScramble::kWindowStart, B = ResourceScramble::kWindowEnd;
  // The sizes sit on both edges of the window: empty, ending right before it, one byte inside, one
  // byte short of its end, exactly at the end, and past it. A window cut off by the end of the
  // data is complemented as far as it goes.
  for (size_t size : {size_t{0}, A, A + 1, B - 1, B, B + 40}) {
    Bytes data(size, 0x0f);
    ResourceScramble::complement_window(data);
    for (size_t i = 0; i < size; ++i)
      EXPECT_EQ(data[i], (i >= A && i < B) ? 0xf0 : 0x0f) << "size " << size << " at " << i;
  }
}

// ---- relations text -----------------------------------------------------------

class RelationsTest : public ::testing::Test {
 protected:
  // The relations table is shared by the whole process, so it is cleared on both sides of a test
  // to keep entries from passing to the next.
  void SetUp() override { ResourceRelations::getInstance().reset(); }
  void TearDown() override { ResourceRelations::getInstance().reset(); }
  static std::string stored(const std::string& name) {
    auto r = ResourceRelations::getInstance().find(name);
    return r ? r->stored_name : "<none>";
  }
  static std::string keyOf(const std::string& name) {
    auto r = ResourceRelations::getInstance().find(name);
    return r ? r->key : "<none>";
  }
};

TEST_F(RelationsTest, SpiltWithEmptySeparatorGivesNothing) {
  // Unlike PF::spilt, which cuts "abc" into single characters for an empty separator, this one
  // gives no pieces at all.
  EXPECT_TRUE(_xxxxx_static_spilt("abc", "").empty());
  EXPECT_EQ(_xxxxx_static_spilt("a\t\tb", "\t"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(RelationsTest, TriplesFirstEntryWinsTrailingFieldsIgnored) {
  // Eleven fields make three whole triples, with "extra" and "more" left over. The second a.png
  // triple is dropped, so the table holds two names.
  _xxxxx_static_of_init_relations("a.png\tS1\tk1\tb.txt\t\t\ta.png\tS2\tk2\textra\tmore");
  EXPECT_EQ(stored("a.png"), "S1");
  EXPECT_EQ(keyOf("a.png"), "k1");
  EXPECT_EQ(stored("b.txt"), "");
  EXPECT_EQ(keyOf("b.txt"), "");
  EXPECT_EQ(stored("extra"), "<none>");
  EXPECT_EQ(ResourceRelations::getInstance().size(), 2u);
}

TEST_F(RelationsTest, ShortTextGivesNoTable) {
  // StoredNameWithEmptyKeyReadsUnchanged also has just three fields and gets its entry, so the
  // number of fields is not what rules this text out.
  _xxxxx_static_of_init_relations("a\tb\tc");
  EXPECT_EQ(ResourceRelations::getInstance().size(), 0u);
}

TEST_F(RelationsTest, LineEndsAreOrdinaryCharacters) {
  // Triples on lines of their own: the line end joins the key of one record
  // with the name of the next, and every later record shifts.
  _xxxxx_static_of_init_relations("a.png\tS1\tk1\nb.png\tS2\tk2\nc.png\tS3\tk3\n");
  EXPECT_EQ(keyOf("a.png"), "k1\nb.png");
  // Split at tabs alone, the second triple is S2, "k2\nc.png", S3, and the final "k3\n" is left
  // over.
  EXPECT_EQ(stored("S2"), "k2\nc.png");
  EXPECT_EQ(stored("b.png"), "<none>");
}

// The flag is the second comma-separated piece and must be exactly one letter, e or E; pieces
// after it are ignored. The base ends at the first comma in every case.
TEST(AtlasEntryTest, PictureFlag) {
  struct Case {
    const char* entry;
    const char* base;
    bool scrambled;
  };
  const Case cases[] = {
      {"ui/sheet,e", "ui/sheet", true}, {"ui/sheet,E", "ui/sheet", true}, {"ui/sheet,e1", "ui/sheet", false},
      {"ui/sheet", "ui/sheet", false},  {"ui/sheet,", "ui/sheet", false}, {"ui/sheet,x", "ui/sheet", false},
      {"ui/sheet,e,z", "ui/sheet", true}, {"", "", false},
  };
  for (const auto& c : cases) {
    AtlasEntry e = AtlasEntry::parse(c.entry);
    EXPECT_EQ(e.base, c.base) << c.entry;
    EXPECT_EQ(e.scrambled_picture, c.scrambled) << c.entry;
  }
  // File names are built from the base, so the flag never gets into a path.
  EXPECT_EQ(AtlasEntry::parse("ui/s,e").png(), "ui/s.png");
  EXPECT_EQ(AtlasEntry::parse("ui/s,e").plist(), "ui/s.plist");
}

// ---- the game's file utilities over a hand-made pack --------------------------

class ResourceLayerTest : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    pack_ = candytest::makeTempDir();
    ASSERT_FALSE(pack_.empty());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pack_, ec);
    WorldTest::TearDown();
  }
  // Installs the game's layer over the pack folder alone.
  engine::FileUtils* useLayer(const std::string& folder) {
    ResourceFileUtils::install();
    // Fetched after install, so the pointer refers to the game's layer and not to the object used
    // before it.
    auto* files = engine::FileUtils::getInstance();
    // The given folder becomes the only one searched. Its relations file has to be on disk before
    // the first lookup, as the tests below arrange.
    files->setSearchPaths({folder});
    return files;
  }
  std::string pack_;
};

TEST_F(ResourceLayerTest, StoredNameWithEmptyKeyReadsUnchanged) {
  // One record: requested name, stored name, and an empty key after the last tab, meaning that the
  // bytes are stored as they are.
  writeAll(pack_ + "xxx.tamberlux.xxx", "ui/pic.png\tst/0001\t");
  writeAll(pack_ + "st/0001", "picture bytes");
  auto* files = useLayer(pack_);
  EXPECT_EQ(files->fullPathForFilename("ui/pic.png"), pack_ + "st/0001");
  EXPECT_EQ(files->getStringFromFile("ui/pic.png"), "picture bytes");
}

TEST_F(ResourceLayerTest, KeyedFileUnscramblesByNameAndByFullPath) {
  // The explicit length of 19 (10 + 1 + 8) keeps the text behind the NUL; without it the string
  // would stop at "level text".
  const std::string plain = std::string("level text\0with nul", 19);
  std::string scrambled = plain;
  // Scrambling is its own inverse, so the test prepares the stored file with the same function the
  // layer uses to read it.
  ResourceScramble::xor_stride(reinterpret_cast<unsigned char*>(scrambled.data()), scrambled.size(), "K3y");
  writeAll(pack_ + "xxx.tamberlux.xxx", "screen/a.level\tq9\tK3y\tother\t\t");
  writeAll(pack_ + "q9", scrambled);
  auto* files = useLayer(pack_);
  EXPECT_EQ(files->getStringFromFile("screen/a.level"), plain);
  // The same asset twice: the unscrambling works on a fresh copy.
  EXPECT_EQ(files->getStringFromFile("screen/a.level"), plain);
  // This path ends in the stored name q9, not in the requested one, so the layer must also find
  // the key from the stored side.
  std::string full = files->fullPathForFilename("screen/a.level");
  EXPECT_EQ(files->getDataFromFile(full), bytesOf(plain));
  EXPECT_TRUE(files->isFileExist("screen/a.level"));
}

TEST_F(ResourceLayerTest, FirstRecordOfANameCounts) {
  writeAll(pack_ + "xxx.tamberlux.xxx", "a.txt\tfirst\t\ta.txt\tsecond\t");
  writeAll(pack_ + "first", "1");
  writeAll(pack_ + "second", "2");
  EXPECT_EQ(useLayer(pack_)->getStringFromFile("a.txt"), "1");
}

TEST_F(ResourceLayerTest, MissingStoredFileDoesNotFallBackToRequestedName) {
  // Once a record names a stored file, that name alone decides. Path, data and existence must all
  // report the asset as missing, even though a file with the requested name lies in the folder.
  writeAll(pack_ + "xxx.tamberlux.xxx", "a.txt\tgone\tkey1\t");
  writeAll(pack_ + "a.txt", "plain copy");
  auto* files = useLayer(pack_);
  EXPECT_EQ(files->fullPathForFilename("a.txt"), "");
  EXPECT_TRUE(files->getDataFromFile("a.txt").empty());
  EXPECT_FALSE(files->isFileExist("a.txt"));
}

TEST_F(ResourceLayerTest, NoRelationsFileReadsPlainly) {
  writeAll(pack_ + "a.txt", "plain");
  auto* files = useLayer(pack_);
  EXPECT_EQ(files->getStringFromFile("a.txt"), "plain");
  // An empty name resolves to an empty path and not to the search folder itself.
  EXPECT_EQ(files->fullPathForFilename(""), "");
  EXPECT_EQ(ResourceRelations::getInstance().size(), 0u);
}

TEST_F(ResourceLayerTest, SettingFilesResolveToThemselves) {
  // The record names the setting file on purpose: a full path into the writable folder must bypass
  // the table, or settings would be looked up as x and run through the key.
  writeAll(pack_ + "xxx.tamberlux.xxx", "_qqq_rrr_wwww_zzz_1208\tx\tkey\t");
  auto* files = useLayer(pack_);
  PF::write_string("_qqq_rrr_wwww_zzz_1208", "[a]1[a]\r\n");
  const std::string path = writable() + "_qqq_rrr_wwww_zzz_1208";
  EXPECT_EQ(files->fullPathForFilename(path), path);
  EXPECT_EQ(PF::read_string("_qqq_rrr_wwww_zzz_1208"), "[a]1[a]\r\n");
  // A setting that was never written reads as empty text.
  EXPECT_EQ(PF::read_string("_qqq_rrr_wwww_zzz_1100"), "");
  EXPECT_FALSE(files->isFileExist(writable() + "_qqq_rrr_wwww_zzz_1100"));
}

TEST_F(ResourceLayerTest, InstallKeepsFoldersAndLoadsOnce) {
  writeAll(pack_ + "xxx.tamberlux.xxx", "a.txt\tstored_b\t\t");
  writeAll(pack_ + "stored_b", "B");
  // The folders are set before the install here, unlike in useLayer, so the layer has to take them
  // over from the object it replaces.
  engine::FileUtils::getInstance()->setSearchPaths({pack_});
  ResourceFileUtils* layer = ResourceFileUtils::install();
  // A second install must return the layer already in place rather than build another.
  EXPECT_EQ(ResourceFileUtils::install(), layer);
  auto* files = engine::FileUtils::getInstance();
  EXPECT_EQ(files->getWritablePath(), writable());
  EXPECT_EQ(files->getStringFromFile("a.txt"), "B");
  // The table is read once per process: a later relations file is not seen.
  writeAll(pack_ + "xxx.tamberlux.xxx", "c.txt\tstored_b\t\t");
  // Empties the lookup cache, so the answer for c.txt cannot be an old cached one. The table
  // itself survives, since a.txt still resolves.
  files->purgeCachedEntries();
  EXPECT_EQ(files->getStringFromFile("c.txt"), "");
  EXPECT_EQ(files->getStringFromFile("a.txt"), "B");
}

// ---- the packer, end to end ---------------------------------------------------

class PackRoundTripTest : public ResourceLayerTest {
 protected:
  void SetUp() override {
    ResourceLayerTest::SetUp();
    source_ = candytest::testAssets() + "/resources";
    ASSERT_TRUE(fs::exists(candytest::packerPath())) << "build the pack_assets target first";
    // Files are keyed by their path below the source folder with forward slashes, the form in
    // which the relations file names them, such as ui/sheet_scrambled.png.
    for (const auto& entry : fs::recursive_directory_iterator(source_))
      if (entry.is_regular_file())
        originals_[entry.path().lexically_relative(source_).generic_string()] = readAll(entry.path());
  }
  std::string source_;
  std::map<std::string, std::string> originals_;
};

TEST_F(PackRoundTripTest, PackedAndPlainFoldersReadTheSame) {
  ASSERT_EQ(candytest::runPacker({source_, pack_ + "out"}), 0);
  const std::string out = pack_ + "out/";
  const std::string relations = readAll(out + "xxx.tamberlux.xxx");
  auto fields = PF::spilt(relations, "\t");
  // Each file has three fields, and no tab follows the last one: PF::spilt keeps empty pieces, so
  // a closing tab would add one to the count.
  ASSERT_EQ(fields.size(), 3 * originals_.size());

  // Stored copies are renamed and scrambled.
  for (size_t g = 0; g < originals_.size(); ++g) {
    EXPECT_FALSE(fields[3 * g + 1].empty());
    EXPECT_FALSE(fs::exists(out + fields[3 * g])) << "stored under its own name: " << fields[3 * g];
    EXPECT_FALSE(fields[3 * g + 2].empty());
  }

  engine::logcapture::clear();
  auto* files = useLayer(out);
  for (const auto& [name, original] : originals_) {
    std::string expected = original;
    // Two steps scramble this picture. The layer undoes the keyed XOR, but the window is restored
    // later by the picture decoder, so a plain file read must still show it complemented.
    if (name == "ui/sheet_scrambled.png") {  // listed ",e": its window stays complemented
      ResourceScramble::complement_window(reinterpret_cast<unsigned char*>(expected.data()), expected.size());
    } else if (original.size() > 1) {
      // readAll opens the stored file directly, past the layer, and so sees the bytes as the
      // packer left them.
      EXPECT_NE(readAll(files->fullPathForFilename(name)), original) << name << " stored unscrambled";
    }
    EXPECT_EQ(files->getStringFromFile(name), expected) << name;
    EXPECT_EQ(files->getDataFromFile(name), bytesOf(expected)) << name;
  }
  // The log gives counts only, never a key.
  for (size_t g = 0; g < originals_.size(); ++g)
    for (const auto& line : engine::logcapture::lines())
      EXPECT_EQ(line.find(fields[3 * g + 2]), std::string::npos) << line;
  EXPECT_TRUE(engine::logcapture::contains("resource relations"));

  // The plain folder through the same layer gives the originals.
  ResourceRelations::getInstance().reset();
  // The table was cleared just before, and the plain folder brings no relations, so names lead
  // straight to the files.
  files->setSearchPaths({source_});
  for (const auto& [name, original] : originals_) EXPECT_EQ(files->getStringFromFile(name), original) << name;
}

TEST_F(PackRoundTripTest, PackerRefusesUnsafeTargets) {
  engine::logcapture::setEcho(false);
  // The target lies inside the source, where the output would mix with the input. The packer must
  // refuse before it creates the folder.
  EXPECT_NE(candytest::runPacker({source_, source_ + "/inner"}), 0);
  EXPECT_FALSE(fs::exists(source_ + "/inner"));
  writeAll(pack_ + "full/x", "x");
  // A target that already holds files is refused too, and what is in it stays untouched.
  EXPECT_NE(candytest::runPacker({source_, pack_ + "full"}), 0);
  EXPECT_EQ(readAll(pack_ + "full/x"), "x");
  // The target argument is missing altogether.
  EXPECT_NE(candytest::runPacker({source_}), 0);
  engine::logcapture::setEcho(true);
}

}  // namespace
