// Files kept parsed by the loaders: each load is an object of its own, the
// disk is read once per file, and a purge makes the next load read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneFile.h"
#include "engine/SkeletonData.h"
#include "engine/Timeline.h"
#include "support/World.h"

using namespace engine;

namespace {

// Node and timeline sit in one text, so the same file serves createNode and createTimeline. The
// caller's name and number end up where a load can read them back: frames of 30 becomes a duration
// of 30.
std::string sceneText(const std::string& name, int frames) {
  return R"({"node": {"kind": "Node", "name": ")" + name +
         R"(", "children": [{"kind": "Node", "name": "inner", "position": [5, 6]}]}, "timeline": {"duration": )" +
         std::to_string(frames) + "}}";
}

std::string particleText(int count) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
         "<key>maxParticles</key><integer>" +
         std::to_string(count) + "</integer><key>duration</key><real>0.5</real></dict></plist>";
}

std::string skeletonText(int width) {
  return R"({"skeleton": {"width": )" + std::to_string(width) +
         R"(, "height": 10}, "animations": {"idle": {"duration": 1.0}}})";
}

// What one load of each kind of file shows of its content.
struct Kind {
  const char* file;
  std::function<std::string(int)> text;
  // Returns the number that was given to text, so a load tells which version of the file it saw.
  std::function<int(const std::string&)> load;  // -1 when the load failed
};

// Each kind pairs a writer with a reader that undoes it: text(3) names the node n3, and substr(1)
// and stoi turn that back into 3. The two scene kinds use separate file names, so that content
// kept for one cannot spare the other its own read.
std::vector<Kind> kinds() {
  return {
      {"cached.csb", [](int v) { return sceneText("n" + std::to_string(v), 1); },
       [](const std::string& path) {
         Node* node = SceneFile::createNode(path);
         return node ? std::stoi(node->getName().substr(1)) : -1;
       }},
      {"cached_timeline.csb", [](int v) { return sceneText("t", v); },
       [](const std::string& path) {
         Timeline* timeline = SceneFile::createTimeline(path);
         return timeline ? timeline->getDuration() : -1;
       }},
      {"cached.plist", particleText,
       [](const std::string& path) {
         ParticleSystem* system = ParticleSystem::create(path);
         return system ? system->getTotalParticles() : -1;
       }},
      {"cached.json", skeletonText,
       [](const std::string& path) {
         SkeletonData* data = SkeletonData::createFromFile(path, "cached.atlas");
         if (!data) return -1;
         // Copied out before the release, because this caller gives up its reference there and
         // must not touch the data afterwards.
         const int width = static_cast<int>(data->getSize().width);
         data->release();
         return width;
       }},
  };
}

// Counts log lines that contain the text, not exact matches, so anything the log puts around a
// message does not matter.
long told(const std::string& line) {
  const std::vector<std::string> lines = logcapture::lines();
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

class LoadCache : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    runEmptyScene();
    FileUtils::getInstance()->setSearchPaths({writable()});
  }
};

TEST_F(LoadCache, EachKindIsReadOnceAndReadAgainOnlyAfterAPurge) {
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.file);
    writeFile(kind.file, kind.text(3));
    // The counter runs on from one kind to the next, so only differences mean anything: two loads
    // open the file once, and the reload after the purge makes it 2.
    const long before = FileUtils::openedFileCount();
    EXPECT_EQ(kind.load(kind.file), 3);
    EXPECT_EQ(kind.load(kind.file), 3);
    EXPECT_EQ(FileUtils::openedFileCount() - before, 1);

    // Changed on disk: the kept content holds until the purge.
    writeFile(kind.file, kind.text(4));
    EXPECT_EQ(kind.load(kind.file), 3);
    FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(kind.load(kind.file), 4);
    EXPECT_EQ(FileUtils::openedFileCount() - before, 2);
  }
}

TEST_F(LoadCache, SceneNodesAndTimelinesOfOneFileAreIndependentObjects) {
  writeFile("movie.csb", sceneText("n1", 30));
  Node* first = SceneFile::createNode("movie.csb");
  Node* second = SceneFile::createNode("movie.csb");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  Node* inner = first->getChildByName("inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_NE(inner, second->getChildByName("inner"));
  inner->setPosition(99, 99);
  inner->setName("moved");
  EXPECT_FLOAT_EQ(second->getChildByName("inner")->getPosition().x, 5.0f);
  // A third load, made after the edit: second was built before it, so it alone would not show
  // whether the change had reached the kept content.
  EXPECT_FLOAT_EQ(SceneFile::createNode("movie.csb")->getChildByName("inner")->getPosition().x, 5.0f);

  Timeline* a = SceneFile::createTimeline("movie.csb");
  Timeline* b = SceneFile::createTimeline("movie.csb");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  first->runAction(a);
  a->gotoFrameAndPause(12);
  // Playback state belongs to the timeline and not to the file: moving one to frame 12 leaves the
  // other at 0.
  EXPECT_EQ(b->getCurrentFrame(), 0);
  EXPECT_EQ(b->getDuration(), 30);
}

TEST_F(LoadCache, SkeletonDataOfOneFileAreSeparatelyOwned) {
  writeFile("hero.json", skeletonText(7));
  SkeletonData* a = SkeletonData::createFromFile("hero.json", "a.atlas", 2.0f);
  SkeletonData* b = SkeletonData::createFromFile("hero.json", "b.atlas");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Scale and atlas are the load's own, not the first load's.
  EXPECT_FLOAT_EQ(a->getSize().width, 14.0f);
  // The first load was scaled to 2 * 7 = 14; a plain 7 here shows that the factor did not reach
  // the kept content.
  EXPECT_FLOAT_EQ(b->getSize().width, 7.0f);
  EXPECT_EQ(b->getAtlasFile(), "b.atlas");
  // Releasing one must leave the other whole, so the two may not depend on content that this
  // release frees.
  a->release();
  EXPECT_TRUE(b->hasAnimation("idle"));
  b->release();
}

TEST_F(LoadCache, OneNameInTwoFoldersIsTwoFiles) {
  std::filesystem::create_directories(writable() + "one");
  std::filesystem::create_directories(writable() + "two");
  writeFile("one/same.csb", sceneText("n1", 1));
  writeFile("two/same.csb", sceneText("n2", 1));
  auto* files = FileUtils::getInstance();
  files->setSearchPaths({writable() + "one"});
  EXPECT_EQ(SceneFile::createNode("same.csb")->getName(), "n1");
  // No purge is made here: new search paths alone must redirect the name, and content kept under
  // the bare name would give n1 again.
  files->setSearchPaths({writable() + "two"});
  EXPECT_EQ(SceneFile::createNode("same.csb")->getName(), "n2");
}

TEST_F(LoadCache, MissingAndMalformedFilesAreToldAtEveryLoadAndReadWhenFixed) {
  // The counts below are exact, so lines logged earlier have to go first.
  logcapture::clear();
  EXPECT_EQ(SceneFile::createNode("later.csb"), nullptr);
  EXPECT_EQ(SceneFile::createNode("later.csb"), nullptr);
  EXPECT_EQ(told("SceneFile: cannot read later.csb"), 2);
  writeFile("later.csb", "not json");
  FileUtils::getInstance()->purgeCachedEntries();
  EXPECT_EQ(SceneFile::createNode("later.csb"), nullptr);
  EXPECT_EQ(told("SceneFile: later.csb is malformed: not a JSON object"), 1);
  // A file that could not be parsed is not kept: fixed, it loads.
  writeFile("later.csb", sceneText("n5", 1));
  // No purge comes between the rewrite and this load, so it succeeds only because the failed parse
  // left nothing behind.
  Node* fixed = SceneFile::createNode("later.csb");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->getName(), "n5");
}

}  // namespace
