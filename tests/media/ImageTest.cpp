// Pictures, textures, the texture cache and property lists.
#include <zlib.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <string>

#include "MediaFixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace candytest {
namespace {

using engine::Image;
using engine::PlistValue;
using engine::PropertyList;
using engine::Texture2D;
using engine::TextureCache;

// A PNG whose header claims the given size and that has no picture data.
std::vector<unsigned char> headerOnlyPng(uint32_t width, uint32_t height) {
  // The fixed PNG signature, followed by a single chunk: 4 bytes of length, 4 of type, 13 of data
  // and 4 of checksum, 33 bytes in all with the signature.
  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Type and data sit together because the checksum covers both. The bytes not set below stay 0,
  // which are the valid values for compression, filter and interlace.
  unsigned char ihdr[17] = {'I', 'H', 'D', 'R'};
  // PNG numbers are big-endian: 16 becomes 0, 0, 0, 16.
  auto put = [](unsigned char* p, uint32_t v) {
    p[0] = v >> 24; p[1] = v >> 16; p[2] = v >> 8; p[3] = v;
  };
  put(ihdr + 4, width);
  put(ihdr + 8, height);
  ihdr[12] = 8;  // bit depth
  ihdr[13] = 6;  // RGBA
  unsigned char length[4];
  // The length counts the data alone, not the 4 type bytes.
  put(length, 13);
  out.insert(out.end(), length, length + 4);
  out.insert(out.end(), ihdr, ihdr + 17);
  unsigned char crc[4];
  // A correct checksum keeps the header itself intact, so a decoder has to judge the claimed size
  // or the missing data rather than a damaged chunk.
  put(crc, static_cast<uint32_t>(crc32(0, ihdr, 17)));
  out.insert(out.end(), crc, crc + 4);
  return out;
}

using ImageTest = MediaTest;

TEST_F(ImageTest, DecodesAFileToRgbaRowsTopFirst) {
  Image* image = new Image();
  ASSERT_TRUE(image->initWithImageFile("media/red_4x2.png"));
  EXPECT_EQ(image->getWidth(), 4);
  EXPECT_EQ(image->getHeight(), 2);
  // 4 x 2 pixels of 4 bytes make 32 bytes, with no padding between rows.
  ASSERT_EQ(image->getDataLen(), 4u * 2u * 4u);
  const unsigned char* px = image->getData();
  EXPECT_EQ(std::vector<int>(px, px + 4), (std::vector<int>{255, 0, 0, 255}));
  // Byte 16 is the first pixel of the second row (4 pixels x 4 bytes). Its blue is still 255 at
  // alpha 128, so colours are not premultiplied.
  EXPECT_EQ(std::vector<int>(px + 16, px + 20), (std::vector<int>{0, 0, 255, 128}));
  // Created with new and not through a create(), so the test owns the reference and must give it
  // back.
  image->release();
}

TEST_F(ImageTest, DecodesBytesFromMemory) {
  std::vector<unsigned char> bytes = fixtureBytes("media/sheet.png");
  ASSERT_FALSE(bytes.empty());
  Image* image = new Image();
  EXPECT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
  EXPECT_EQ(image->getWidth(), 64);
  EXPECT_EQ(image->getHeight(), 32);
  // There is no file behind the bytes, so the path stays empty.
  EXPECT_EQ(image->getFilePath(), "");
  image->release();
}

TEST_F(ImageTest, RejectsBytesThatAreNotAReadablePicture) {
  std::vector<unsigned char> good = fixtureBytes("media/sheet.png");
  std::vector<unsigned char> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<unsigned char> flipped = good;
  flipped[good.size() / 2] ^= 0xFF;  // inside the compressed picture data
  std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  // The cases go from no bytes at all to a valid header without a usable picture, so both the
  // signature check and the later decoding steps have to fail cleanly.
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", text},
      {"signature only", std::vector<unsigned char>(good.begin(), good.begin() + 8)},
      {"truncated", truncated},
      {"damaged data", flipped},
      {"header only", headerOnlyPng(16, 16)},
      {"forged huge size", headerOnlyPng(100000, 100000)},
      {"zero size", headerOnlyPng(0, 0)},
  };
  for (const Case& c : cases) {
    // A new image for each case, so the zero sizes below come from this failure and not from an
    // earlier one.
    Image* image = new Image();
    EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size())) << c.what;
    // A failed decode must not leave the claimed size behind: a caller could take 100000 x 100000
    // for a real picture with data.
    EXPECT_EQ(image->getWidth(), 0) << c.what;
    EXPECT_EQ(image->getDataLen(), 0u) << c.what;
    image->release();
  }
  // Null with a length above 0 must be refused before the first byte is read.
  Image* image = new Image();
  EXPECT_FALSE(image->initWithImageData(nullptr, 100));
  image->release();
}

TEST_F(ImageTest, FilesAreReadThroughTheInstalledFileUtils) {
  // The game's file utilities hand back unscrambled bytes; pictures must be
  // decoded from what they return, not from the stored file.
  struct Scrambled : engine::FileUtils {
    // The name is searched for the word instead of compared, so a full path to the file matches as
    // well.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const override {
      std::vector<unsigned char> bytes = engine::FileUtils::getDataFromFile(name);
      if (name.find("scrambled") != std::string::npos)
        for (unsigned char& b : bytes) b ^= 0x5A;
      return bytes;
    }
  };
  std::vector<unsigned char> plain = fixtureBytes("media/star.png");
  std::string stored(plain.begin(), plain.end());
  // XOR with the same value undoes itself, so the override restores the bytes changed here.
  for (char& c : stored) c = static_cast<char>(c ^ 0x5A);
  writeFile("scrambled_star.png", stored);
  auto* files = new Scrambled();
  // The new instance needs its own search path to find the bare file name in the writable folder.
  files->setSearchPaths({writable()});
  engine::FileUtils::setInstance(files);
  Texture2D* texture = TextureCache::getInstance()->addImage("scrambled_star.png");
  ASSERT_NE(texture, nullptr);
  // The stored bytes have no PNG signature, so a width of 8 proves that the override was used.
  EXPECT_EQ(texture->getPixelsWide(), 8);
}

TEST_F(ImageTest, MissingFileIsAnErrorResultWithALogLine) {
  Image* image = new Image();
  EXPECT_FALSE(image->initWithImageFile("media/absent.png"));
  EXPECT_TRUE(engine::logcapture::contains("media/absent.png"));
  image->release();
}

TEST_F(ImageTest, CacheLoadsEachFileOnceUnderItsFullPath) {
  TextureCache* cache = TextureCache::getInstance();
  Texture2D* first = cache->addImage("media/red_4x2.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPixelsWide(), 4);
  EXPECT_EQ(first->getContentSize(), engine::Size(4, 2));
  EXPECT_EQ(cache->addImage("media/red_4x2.png"), first);
  EXPECT_EQ(cache->getTextureForKey("media/red_4x2.png"), first);
  // Relative name and full path lead to the same entry, because the key is the resolved path.
  // Otherwise one picture could be loaded twice.
  EXPECT_EQ(cache->getTextureForKey(testAssets() + "/media/red_4x2.png"), first);
  EXPECT_EQ(first->getPath(), testAssets() + "/media/red_4x2.png");
  EXPECT_EQ(cache->getTextureCount(), 1u);
  // A failed load leaves no entry behind, so the lookup on the next line gives null too.
  EXPECT_EQ(cache->addImage("media/absent.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("media/absent.png"), nullptr);
}

TEST_F(ImageTest, CacheTakesAnImageUnderAKeyAndKeepsTheFirst) {
  std::vector<unsigned char> bytes = fixtureBytes("media/star.png");
  Image* image = new Image();
  ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
  TextureCache* cache = TextureCache::getInstance();
  Texture2D* texture = cache->addImage(image, "decoded/star");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsHigh(), 8);
  EXPECT_EQ(cache->getTextureForKey("decoded/star"), texture);
  // A key already taken returns its first texture, and the picture passed in is not used to
  // replace it.
  EXPECT_EQ(cache->addImage(image, "decoded/star"), texture);
  // An image that never decoded anything has no pixels to make a texture from.
  Image* empty = new Image();
  EXPECT_EQ(cache->addImage(empty, "decoded/empty"), nullptr);
  EXPECT_EQ(cache->addImage(nullptr, "decoded/null"), nullptr);
  empty->release();
  image->release();
}

TEST_F(ImageTest, RemoveUnusedKeepsTexturesSomethingStillHolds) {
  TextureCache* cache = TextureCache::getInstance();
  engine::Sprite* sprite = engine::Sprite::create("media/star.png");
  ASSERT_NE(sprite, nullptr);
  // The pool is cleared below, which would otherwise free the sprite and with it the hold on its
  // texture.
  sprite->retain();
  ASSERT_NE(cache->addImage("media/bar.png"), nullptr);
  // Drops the references still waiting in the pool. Until then bar.png could count as used
  // although only the cache wants it.
  engine::AutoreleasePool::getInstance()->clear();
  cache->removeUnusedTextures();
  EXPECT_NE(cache->getTextureForKey("media/star.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("media/bar.png"), nullptr);
  // The last reference to the sprite goes, and its hold on star.png with it, so the next sweep
  // empties the cache.
  sprite->release();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(ImageTest, RemovingATextureInUseLeavesItsHolderWorking) {
  TextureCache* cache = TextureCache::getInstance();
  engine::Sprite* sprite = engine::Sprite::create("media/star.png");
  ASSERT_NE(sprite, nullptr);
  // Removal gives up only the cache's own reference. The sprite's reference keeps the texture
  // valid, but a later lookup no longer finds it.
  cache->removeTextureForKey("media/star.png");
  EXPECT_EQ(cache->getTextureForKey("media/star.png"), nullptr);
  ASSERT_NE(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 8);
  cache->removeAllTextures();
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(ImageTest, PropertyListReadsEveryValueKind) {
  PlistValue v = PropertyList::readFile("media/name_list.plist");
  ASSERT_TRUE(v.isDict());
  EXPECT_EQ(v["list_names"].asString(), "Anna,2,de\nBob,1,us");
  EXPECT_EQ(v["count"].asInt(), 2);
  // Values convert on reading: the integer 2 is also available as the text "2".
  EXPECT_EQ(v["count"].asString(), "2");
  EXPECT_DOUBLE_EQ(v["ratio"].asDouble(), 0.5);
  EXPECT_TRUE(v["on"].asBool());
  ASSERT_EQ(v["tags"].asArray().size(), 3u);
  EXPECT_EQ(v["tags"].asArray()[0].asString(), "a");
  EXPECT_EQ(v["tags"].asArray()[1].asInt(), 7);
  EXPECT_EQ(v["tags"].asArray()[2]["k"].asString(), "v");
  EXPECT_TRUE(v["absent"].isNull());
  // A missing key gives a null value that can be indexed again, so a chain of lookups needs no
  // check at each step.
  EXPECT_EQ(v["absent"]["deeper"].asString(), "");
  EXPECT_EQ(PropertyList::readDictionary("media/name_list.plist").size(), 5u);
}

// A dictionary without the plist element around it is accepted, but a plist element with nothing
// in it is not, as it holds no value.
TEST_F(ImageTest, PropertyListRejectsBrokenText) {
  struct Case {
    const char* what;
    const char* text;
    bool ok;
  } cases[] = {
      {"bare dict", "<dict><key>a</key><integer>1</integer></dict>", true},
      {"empty plist", "<plist></plist>", false},
      {"not xml", "hello", false},
      {"unclosed", "<plist><dict><key>a</key>", false},
      {"value without key", "<plist><dict><string>x</string></dict></plist>", false},
      {"unknown element", "<plist><thing/></plist>", false},
      {"text numbers", "<plist><dict><key>n</key><string>12</string></dict></plist>", true},
  };
  for (const Case& c : cases) {
    PlistValue v;
    EXPECT_EQ(PropertyList::parse(c.text, v), c.ok) << c.what;
    // On failure the result stays null, so entries read before the error, such as the key in
    // "unclosed", do not leak out.
    if (!c.ok) {
      EXPECT_TRUE(v.isNull()) << c.what;
    }
  }
  PlistValue v;
  ASSERT_TRUE(PropertyList::parse("<plist><dict><key>n</key><string>12</string></dict></plist>", v));
  EXPECT_EQ(v["n"].asInt(), 12);
}

// Reals of lists and the numbers of frame rectangles are read as plain
// decimals, also after the host has switched the process to a locale with a
// decimal comma.
TEST_F(ImageTest, PropertyListNumbersIgnoreTheProcessLocale) {
  const char* comma[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  // Copied into a string, because a later setlocale call may overwrite the text it returned.
  std::string old = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  // The || stops at the first locale that can be set, so later names do not replace it.
  for (const char* name : comma) switched = switched || std::setlocale(LC_NUMERIC, name) != nullptr;

  // " \t-2.25x" takes 7 characters: two blanks, then the five of -2.25. Where no number can be
  // read the value is 0 and nothing is taken, which lets a caller tell "-" from a real 0.
  struct Case {
    const char* text;
    double value;
    size_t used;  // characters taken
  } cases[] = {
      {"0.5", 0.5, 3},   {" \t-2.25x", -2.25, 7}, {"+.5", 0.5, 3}, {"1e3,", 1000, 3},
      {"12", 12, 2},     {"", 0, 0},               {"-", 0, 0},   {"abc", 0, 0},
      {"inf", 0, 0},     {"- 1", 0, 0},
  };
  for (const Case& c : cases) {
    const char* end = nullptr;
    EXPECT_DOUBLE_EQ(PlistValue::parseNumber(c.text, &end), c.value) << c.text;
    EXPECT_EQ(static_cast<size_t>(end - c.text), c.used) << c.text;
  }
  PlistValue v;
  ASSERT_TRUE(PropertyList::parse(
      "<plist><dict><key>r</key><real>0.75</real><key>s</key><string>1.5</string></dict></plist>", v));
  EXPECT_DOUBLE_EQ(v["r"].asDouble(), 0.75);
  EXPECT_DOUBLE_EQ(v["s"].asDouble(), 1.5);
  // Turning a real back into text also uses the point, not the comma of the locale.
  EXPECT_EQ(v["r"].asString(), "0.75");
  EXPECT_EQ(PlistValue::makeReal(1e9).asInt(), 1000000000);
  // Reals beyond the int range are clamped to its ends, since converting them directly is
  // undefined in C++.
  EXPECT_EQ(PlistValue::makeReal(1e30).asInt(), INT_MAX);
  EXPECT_EQ(PlistValue::makeReal(-1e30).asInt(), INT_MIN);
  // The locale belongs to the whole process, so it is put back before the skip below can leave the
  // test.
  std::setlocale(LC_NUMERIC, old.c_str());
  // The checks above have run either way; the skip only reports that no comma locale was there to
  // test against.
  if (!switched) GTEST_SKIP() << "no decimal-comma locale installed; checked in the current one";
}

TEST_F(ImageTest, PropertyListRefusesNestingTooDeepForTheStack) {
  std::string text = "<plist>";
  // The opening and closing tags balance, so depth is the only reason to refuse. A parser that
  // recursed for each of the 5000 levels could run out of stack.
  for (int i = 0; i < 5000; ++i) text += "<array>";
  for (int i = 0; i < 5000; ++i) text += "</array>";
  text += "</plist>";
  PlistValue v;
  EXPECT_FALSE(PropertyList::parse(text, v));
}

TEST_F(ImageTest, MissingPropertyListReadsEmpty) {
  // A missing file reads as null or an empty dictionary and is logged, so the log is what tells it
  // apart from an empty list.
  EXPECT_TRUE(PropertyList::readFile("media/absent.plist").isNull());
  EXPECT_TRUE(PropertyList::readDictionary("media/absent.plist").empty());
  EXPECT_TRUE(engine::logcapture::contains("media/absent.plist"));
}

}  // namespace
}  // namespace candytest
