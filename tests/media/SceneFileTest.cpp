// Scene files: node trees, their kinds and fields, malformed files, and
// timelines played on nodes.
#include "MediaFixture.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

namespace candytest {
namespace {

using engine::Node;
using engine::SceneFile;
using engine::Size;
using engine::Timeline;
using engine::Vec2;
using engine::test::findNode;

// Feeds scene files to the engine's reader and checks the node trees and timelines that come back,
// then plays those timelines frame by frame. The base fixture empties the caches first, so the
// sheet loaded here is there when a scene names one of its frames. The log is cleared last, which
// keeps messages from the sheet load out of what a test searches. Hand-written texts go through a
// file in the writable folder and then take the same route as the shipped samples. The timeline
// fixture further down builds on this one and adds a running scene, a node and a timeline already
// attached to it.
class SceneFileTest : public MediaTest {
 protected:
  // The base call has to come first because it drops the sprite-frame cache; a sheet loaded before
  // it would be gone again. Loading the sheet itself logs a skipped frame, hence the clear at the
  // end.
  void SetUp() override {
    MediaTest::SetUp();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("media/sheet.plist");
    engine::logcapture::clear();
  }
  // Loads a scene file written into the writable folder.
  Node* nodeOf(const std::string& text) {
    // Each call overwrites the same scene.csb, so a test can run through many texts. The name also
    // matters to the malformed-file test, which looks for it in the log.
    writeFile("scene.csb", text);
    return SceneFile::createNode(writable() + "scene.csb");
  }
};

// One sample file covers many kinds at once. A child is looked up by name and cast to the expected
// class, so a wrong kind shows up as a null cast before its fields are read.
TEST_F(SceneFileTest, BuildsTheTreeWithKindsAndFields) {
  Node* root = SceneFile::createNode("media/dialog.csb");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(dynamic_cast<engine::Layer*>(root), nullptr);
  EXPECT_EQ(root->getName(), "dialog_root");
  EXPECT_EQ(root->getContentSize(), Size(720, 1280));
  ASSERT_EQ(root->getChildrenCount(), 9u);

  auto* bg = dynamic_cast<engine::Sprite*>(root->getChildByName("sp_bg"));
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->getContentSize(), Size(100, 40));
  // Scale is kept apart from the content size: the sprite still reports 100 x 40 although it is
  // drawn at twice the width and three times the height.
  EXPECT_FLOAT_EQ(bg->getScaleX(), 2);
  EXPECT_FLOAT_EQ(bg->getScaleY(), 3);
  EXPECT_EQ(bg->getLocalZOrder(), -1);

  auto* close = dynamic_cast<engine::ui::Button*>(root->getChildByName("button_close"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getTag(), 7);
  EXPECT_EQ(close->getPosition(), Vec2(600, 1200));
  EXPECT_EQ(close->getTitleText(), "Close");
  EXPECT_EQ(close->getPressedFile(), "media/button_pressed.png");
  EXPECT_EQ(close->getContentSize(), Size(100, 40));
  EXPECT_TRUE(close->isEnabled());
  EXPECT_TRUE(close->isTouchEnabled());
  EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(root->getChildByName("button_locked"))->isEnabled());

  auto* title = dynamic_cast<engine::ui::Text*>(root->getChildByName("label_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "Level 1");
  EXPECT_FLOAT_EQ(title->getFontSize(), 32);
  EXPECT_EQ(title->getColor(), engine::Color3B(255, 200, 0));

  auto* score = dynamic_cast<engine::ui::TextBMFont*>(root->getChildByName("label_score"));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->getString(), "1200");
  EXPECT_EQ(score->getFntFile(), "fonts/score.fnt");

  auto* bar = dynamic_cast<engine::ui::LoadingBar*>(root->getChildByName("loadingbar_hp"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);  // 140 clamped

  // A missing picture leaves the node without one; the file still loads.
  auto* missing = dynamic_cast<engine::ui::ImageView*>(root->getChildByName("img_missing"));
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->isTextureLoaded());
  // No picture was loaded, so the size of 10 x 12 cannot have come from one. A reader that took
  // sizes from pictures alone would lose it here.
  EXPECT_EQ(missing->getContentSize(), Size(10, 12));
  EXPECT_TRUE(engine::logcapture::contains("media/nothing_here.png"));

  Node* group = root->getChildByName("node_group");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(group->getRotation(), 90);
  EXPECT_FALSE(group->isVisible());
  EXPECT_EQ(group->getOpacity(), 128);
  auto* icon = dynamic_cast<engine::Sprite*>(group->getChildByName("sp_icon"));
  ASSERT_NE(icon, nullptr);
  // This name resolves because the fixture loaded media/sheet.plist beforehand; without the sheet
  // the frame cache would be empty.
  EXPECT_EQ(icon->getSpriteFrameName(), "candy_red.png");
  EXPECT_EQ(group->getChildByName("sp_icon2")->getLocalZOrder(), 3);
  // An unknown kind makes a plain node and a log line.
  ASSERT_NE(group->getChildByName("node_unknown"), nullptr);
  EXPECT_TRUE(engine::logcapture::contains("unknown kind Thing"));

  auto* field = dynamic_cast<engine::ui::TextField*>(root->getChildByName("input_name"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getPlaceHolder(), "Your name");
  EXPECT_EQ(field->getMaxLength(), 4);
}

// The position is checked on the child standing in the outer tree, and sp_star directly beneath
// it, so the inner content hangs under the placed node without losing the placement.
TEST_F(SceneFileTest, NestedFilesAndParticles) {
  Node* root = SceneFile::createNode("media/nested.csb");
  ASSERT_NE(root, nullptr);
  Node* inner = root->getChildByName("inner_movie");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getPosition(), Vec2(5, 6));
  EXPECT_NE(inner->getChildByName("sp_star"), nullptr);
  auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(root->getChildByName("particle_burst"));
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->getTotalParticles(), 20);
}

// The file would include itself without end, so a depth limit has to stop the reading. The result
// is null for the whole load rather than a tree cut off at the limit, and the log gives the
// reason.
TEST_F(SceneFileTest, AFileThatIncludesItselfIsMalformedNotACrash) {
  EXPECT_EQ(SceneFile::createNode("media/self_loop.csb"), nullptr);
  EXPECT_TRUE(engine::logcapture::contains("nesting too deep"));
}

TEST_F(SceneFileTest, ListViewChildrenBecomeItemsLaidOutTopFirst) {
  auto* list = dynamic_cast<engine::ui::ListView*>(SceneFile::createNode("media/list.csb"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getItems().size(), 3u);
  EXPECT_EQ(list->getItem(0)->getName(), "item_0");
  // 3 items of 40 and 2 margins of 10 make 140: more than the view.
  EXPECT_EQ(list->getInnerContainerSize(), Size(100, 140));
  // Positions count from the bottom of the content, so the first item has the highest y: 140 - 40
  // = 100. The next ones follow at 100 - 10 - 40 = 50 and 50 - 10 - 40 = 0.
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(10, 100));
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(10, 50));
  EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(10, 0));
  // The top of the content shows first.
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -40));
  // With the view 100 high, the content's y runs from 100 - 140 = -40, where its top shows, to 0,
  // where its bottom shows.
  list->jumpToBottom();
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
  // The search by name descends into the list's content and returns the very item the list holds,
  // not another node of that name.
  EXPECT_EQ(findNode(list, "item_2"), list->getItem(2));
}

// Both entry points answer a missing file with null. The table then mixes text that is not valid
// JSON with valid JSON whose fields have the wrong type or length.
TEST_F(SceneFileTest, MissingOrMalformedFilesGiveNull) {
  EXPECT_EQ(SceneFile::createNode("media/absent.csb"), nullptr);
  EXPECT_EQ(SceneFile::createTimeline("media/absent.csb"), nullptr);
  // The first field labels a failing case in the test output, the second is the file's whole text.
  // One case hides its bad scale two levels down, to show that a single wrong field deep in the
  // tree rejects the file and not just that child.
  struct Case {
    const char* what;
    const char* text;
  } cases[] = {
      {"not json", "hello"},
      {"truncated", "{\"node\": {\"kind\": \"Node\""},
      {"trailing junk", "{\"node\": {}} x"},
      {"array root", "[1, 2]"},
      {"no node", "{\"timeline\": {\"duration\": 3}}"},
      {"node not object", "{\"node\": 3}"},
      {"position text", "{\"node\": {\"position\": \"1,2\"}}"},
      {"position short", "{\"node\": {\"position\": [1]}}"},
      {"name number", "{\"node\": {\"name\": 5}}"},
      {"tag fraction", "{\"node\": {\"tag\": 1.5}}"},
      {"visible text", "{\"node\": {\"visible\": \"yes\"}}"},
      {"children object", "{\"node\": {\"children\": {}}}"},
      {"bad child deep down", "{\"node\": {\"children\": [{\"children\": [{\"scale\": \"big\"}]}]}}"},
      {"colour of two", "{\"node\": {\"color\": [1, 2]}}"},
      {"z text", "{\"node\": {\"children\": [{\"z\": \"top\"}]}}"},
      {"kind number", "{\"node\": {\"kind\": 3}}"},
  };
  for (const Case& c : cases) {
    // Cleared for each case; otherwise a message from an earlier text would satisfy the log check
    // of a later one that failed silently.
    engine::logcapture::clear();
    EXPECT_EQ(nodeOf(c.text), nullptr) << c.what;
    // Null alone would leave the caller guessing, so the log must also name the file that was
    // refused.
    EXPECT_TRUE(engine::logcapture::contains("scene.csb")) << c.what;
  }
}

// Depth has to be bounded for node trees and for raw JSON alike, since input nested deeply enough
// can exhaust the stack of a recursive reader.
TEST_F(SceneFileTest, DeepNestingIsRefused) {
  std::string text = "{\"node\": ";
  // The two loops open and close the same 100 levels around an innermost empty node. The text is
  // therefore balanced JSON, and what gets it refused is its depth, not its syntax.
  for (int i = 0; i < 100; ++i) text += "{\"children\": [";
  text += "{}";
  for (int i = 0; i < 100; ++i) text += "]}";
  text += "}";
  EXPECT_EQ(nodeOf(text), nullptr);
  // Here 200000 brackets open and none closes. The reader must come back with null instead of
  // recursing once per bracket until the stack runs out.
  std::string deepJson(200000, '[');
  EXPECT_EQ(nodeOf(deepJson), nullptr);
}

TEST_F(SceneFileTest, ReadsGoThroughTheInstalledFileUtils) {
  // The game replaces the text read (its unscrambling); the scene reader
  // must see what the replacement returns.
  struct Renaming : engine::FileUtils {
    std::string getStringFromFile(const std::string& name) const override {
      // The virtual path is answered from memory, before the search paths are consulted. If the
      // scene reader opened files by itself, it would find nothing under this name and return
      // null.
      if (name == "virtual/scene.csb") return "{\"node\": {\"name\": \"from_replacement\"}}";
      return engine::FileUtils::getStringFromFile(name);
    }
  };
  auto* files = new Renaming();
  // The new instance starts with its own settings, so it is given the asset folder for the names
  // it passes on to the base class.
  files->setSearchPaths({testAssets()});
  engine::FileUtils::setInstance(files);
  // The replacement must be installed before this call, since the reader is expected to use
  // whichever instance is current when it reads.
  Node* node = SceneFile::createNode("virtual/scene.csb");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getName(), "from_replacement");
}

// The sample's timeline lasts 60 frames, has the ranges open and close, and carries two events.
// The playing tests below rely on these same numbers.
TEST_F(SceneFileTest, TimelineFieldsAndErrors) {
  Timeline* timeline = SceneFile::createTimeline("media/dialog.csb");
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getDuration(), 60);
  EXPECT_TRUE(timeline->hasRange("open"));
  // The at() call throws when the range is missing, so an absent name fails the test rather than
  // reading a default entry.
  EXPECT_EQ(timeline->getRanges().at("close").start, 45);
  EXPECT_EQ(timeline->getEvents().size(), 2u);

  // A readable scene without a timeline section is no error. It gives a timeline of zero frames,
  // whereas a missing file gives null, and callers can tell the two apart.
  writeFile("plain.csb", "{\"node\": {}}");
  Timeline* empty = SceneFile::createTimeline(writable() + "plain.csb");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getDuration(), 0);

  const char* bad[] = {
      "{\"timeline\": 5}",
      "{\"timeline\": {\"duration\": -1}}",
      "{\"timeline\": {\"duration\": \"60\"}}",
      "{\"timeline\": {\"speed\": 0}}",
      "{\"timeline\": {\"ranges\": [{\"name\": 1}]}}",
      "{\"timeline\": {\"ranges\": {}}}",
      "{\"timeline\": {\"events\": [{\"frame\": \"x\"}]}}",
      "not json",
  };
  // The text itself is streamed into the assertion, so it serves as the label of a failing entry
  // and no separate name is needed.
  for (const char* text : bad) {
    writeFile("bad.csb", text);
    EXPECT_EQ(SceneFile::createTimeline(writable() + "bad.csb"), nullptr) << text;
  }
}

// Puts a node into a running scene with a 60-frame timeline attached but not yet played. Each test
// chooses its own range and then moves time on, at 60 frames a second.
class TimelineTest : public SceneFileTest {
 protected:
  // A fatal assertion here makes the test framework skip the test body but still run TearDown. The
  // null defaults of the fields below let TearDown cope with a setup that stopped halfway.
  void SetUp() override {
    SceneFileTest::SetUp();
    scene = runEmptyScene();
    node = SceneFile::createNode("media/movie.csb");
    ASSERT_NE(node, nullptr);
    // The node joins the running scene before time moves on, since actions advance for nodes that
    // are on stage.
    scene->addChild(node);
    timeline = SceneFile::createTimeline("media/dialog.csb");  // another file's timeline
    ASSERT_NE(timeline, nullptr);
    // Held here: a finished single play leaves the node's actions.
    timeline->retain();
    node->runAction(timeline);
  }
  void TearDown() override {
    // Gives back the hold taken in SetUp. The check covers a setup that stopped before a timeline
    // was made, and the release comes before the base class takes the world down.
    if (timeline) timeline->release();
    SceneFileTest::TearDown();
  }
  engine::Scene* scene = nullptr;
  Node* node = nullptr;
  Timeline* timeline = nullptr;
};

// Time is chosen to land next to the end: 0.5 s is 30 frames, 29 more reach frame 59 with no
// callback yet, and one single frame then brings frame 60 and the callback together.
TEST_F(TimelineTest, PlaysOnceToTheEndAndHoldsItsLastFrame) {
  int lastFrames = 0;
  std::vector<std::pair<std::string, int>> events;
  timeline->setLastFrameCallFunc([&] { ++lastFrames; });
  timeline->setFrameEventCallFunc([&](const std::string& name, int frame) { events.push_back({name, frame}); });
  timeline->gotoFrameAndPlay(0, false);
  engine::test::advance(0.5);
  EXPECT_EQ(timeline->getCurrentFrame(), 30);
  EXPECT_TRUE(timeline->isPlaying());
  engine::test::advance(29.0 / 60.0);
  EXPECT_EQ(timeline->getCurrentFrame(), 59);
  EXPECT_EQ(lastFrames, 0);
  engine::test::frame();
  EXPECT_EQ(timeline->getCurrentFrame(), 60);
  EXPECT_EQ(lastFrames, 1);
  EXPECT_FALSE(timeline->isPlaying());
  // A further second must neither repeat the callback nor move the frame. The timeline can still
  // be asked after leaving the node because the fixture holds it.
  engine::test::advance(1.0);
  EXPECT_EQ(lastFrames, 1);
  EXPECT_EQ(timeline->getCurrentFrame(), 60);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);  // it left the running list
  EXPECT_EQ(Timeline::getRunningTimeline(node), nullptr);
  // The events are compared as one ordered list, so a repeated, missing or swapped event fails,
  // not just a wrong name or frame.
  EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"sound", 10}, {"gone", 50}}));
}

TEST_F(TimelineTest, LoopsARangeWithoutDrift) {
  int lastFrames = 0;
  timeline->setLastFrameCallFunc([&] { ++lastFrames; });
  ASSERT_TRUE(timeline->play("close", true));  // 45 .. 60
  engine::test::advance(1.0);  // 60 frames: four passes of 15
  EXPECT_EQ(lastFrames, 4);
  // The fourth pass ends exactly on this step, and the timeline already stands at the range's
  // start, 45, rather than at its end, 60. The end and the new start share one frame.
  EXPECT_EQ(timeline->getCurrentFrame(), 45);
  engine::test::advance(10.0);
  // Ten seconds are 600 frames, or 40 more passes of 15, which makes 44 in all. A frame lost or
  // gained at each wrap would add up and change this count.
  EXPECT_EQ(lastFrames, 44);
  // An unknown range is reported by the return value and leaves the current loop playing, so a
  // wrong name does not stop what is on screen.
  EXPECT_FALSE(timeline->play("no_such_range", true));
  EXPECT_TRUE(timeline->isPlaying());
}

// A range of -5 to 500 is cut to the timeline's own 0 to 60 instead of being refused. The rest
// shows that time spent paused is not made up afterwards: 10 frames, a second's pause and 5 frames
// give 15.
TEST_F(TimelineTest, RangeEndsAreClampedAndPauseHolds) {
  timeline->gotoFrameAndPlay(-5, 500, false);
  EXPECT_EQ(timeline->getStartFrame(), 0);
  EXPECT_EQ(timeline->getEndFrame(), 60);
  timeline->gotoFrameAndPause(20);
  engine::test::advance(1.0);
  EXPECT_EQ(timeline->getCurrentFrame(), 20);
  EXPECT_FALSE(timeline->isPlaying());
  timeline->gotoFrameAndPlay(0, 45, false);
  engine::test::advance(10.0 / 60.0);
  timeline->pause();
  engine::test::advance(1.0);
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  timeline->resume();
  engine::test::advance(5.0 / 60.0);
  EXPECT_EQ(timeline->getCurrentFrame(), 15);
}

// The callback removes the node, and with it its actions, while the timeline is still inside its
// own step. The fixture's hold keeps the timeline alive through that.
TEST_F(TimelineTest, LastFrameCallbackMayRemoveTheNode) {
  // The once-movie pattern: the node leaves its parent at its last frame.
  timeline->setLastFrameCallFunc([this] { node->removeFromParentAndCleanup(true); });
  timeline->gotoFrameAndPlay(0, false);
  engine::test::advance(1.0);
  // From here on the node may already be destroyed, so the test looks at the scene instead. The
  // extra half second checks that nothing left over still steps the removed node.
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  engine::test::advance(0.5);
}

TEST_F(TimelineTest, LastFrameCallbackMayStartAnotherRange) {
  std::vector<int> ends;
  timeline->setLastFrameCallFunc([&] {
    ends.push_back(timeline->getCurrentFrame());
    // The size check starts the second range once; without it the end of close would start close
    // again. The new play must also survive the ending of the old one, which would otherwise take
    // the timeline off the node.
    if (ends.size() == 1) timeline->play("close", false);
  });
  ASSERT_TRUE(timeline->play("open", false));
  engine::test::advance(1.0);  // 45 frames of open, then 15 of close
  // 45 frames and 15 frames fill the second exactly, so the handover may not cost a frame. A lost
  // one would leave the second end out of the list.
  EXPECT_EQ(ends, (std::vector<int>{45, 60}));
}

TEST_F(TimelineTest, AnEmptyTimelineEndsAtItsFirstStep) {
  writeFile("plain.csb", "{\"node\": {}}");
  Timeline* empty = SceneFile::createTimeline(writable() + "plain.csb");
  ASSERT_NE(empty, nullptr);
  // Held by hand because a finished single play leaves the node's actions, and the test goes on
  // using this timeline after that.
  empty->retain();
  int lastFrames = 0;
  empty->setLastFrameCallFunc([&] { ++lastFrames; });
  node->runAction(empty);
  empty->gotoFrameAndPlay(0, false);
  engine::test::frame();
  EXPECT_EQ(lastFrames, 1);
  EXPECT_EQ(Timeline::getRunningTimeline(node), nullptr);  // done, and the first was replaced
  // The two lookups differ on a finished timeline: the running one is null, while the plain one
  // still returns the timeline whose last frame the node shows.
  EXPECT_EQ(Timeline::getTimeline(node), empty);            // holding its end frame
  // Looping over zero frames could wrap without end inside one step. It has to end once per step
  // instead: one call from before plus three frames make 4.
  empty->gotoFrameAndPlay(0, true);
  engine::test::frames(3);
  EXPECT_EQ(lastFrames, 4);  // once a frame, never a spin
  empty->release();
}

// The newest timeline on a node is the running one; starting another stops
// the one before, so that two never fight over the frames.
TEST_F(TimelineTest, ANewTimelineOnANodeStopsThePreviousOne) {
  // Being attached is enough to count as running here, since nothing has played it yet. The scene
  // answers null although its child has a timeline, so the lookup does not descend.
  EXPECT_EQ(Timeline::getRunningTimeline(node), timeline);
  EXPECT_EQ(Timeline::getRunningTimeline(nullptr), nullptr);
  EXPECT_EQ(Timeline::getRunningTimeline(scene), nullptr);
  int firstEnds = 0;
  timeline->setLastFrameCallFunc([&] { ++firstEnds; });
  // Looped, so it would run on for good unless the second timeline stops it; a single play could
  // have ended by itself and proved nothing.
  timeline->gotoFrameAndPlay(0, true);
  engine::test::advance(0.25);
  Timeline* second = SceneFile::createTimeline("media/dialog.csb");
  ASSERT_NE(second, nullptr);
  node->runAction(engine::DelayTime::create(5.0f));  // other actions stay
  node->runAction(second);
  // Ten frames take about 0.17 s, so this play is over well within the 2 s below, while the 5 s
  // delay is not.
  second->gotoFrameAndPlay(10, 20, false);
  EXPECT_EQ(Timeline::getRunningTimeline(node), second);
  // The two are the delay and the second timeline. The first has left already, at the moment the
  // second was started and not at the next step.
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  // Remembered after the replacement, so that two more seconds can show the first timeline is no
  // longer stepped. Its unchanged callback count says the same for its end.
  const int frozen = timeline->getCurrentFrame();
  engine::test::advance(2.0);
  EXPECT_EQ(timeline->getCurrentFrame(), frozen);
  EXPECT_EQ(firstEnds, 0);
  // The second, a single play, has ended and left; the delay runs on.
  EXPECT_EQ(Timeline::getRunningTimeline(node), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Looped, paused and not yet played timelines stay on the node.
TEST_F(TimelineTest, OnlyAFinishedSinglePlayLeaves) {
  timeline->gotoFrameAndPlay(0, true);
  engine::test::advance(3.0);
  EXPECT_EQ(Timeline::getRunningTimeline(node), timeline);
  timeline->gotoFrameAndPause(30);
  engine::test::advance(3.0);
  EXPECT_EQ(Timeline::getRunningTimeline(node), timeline);
  timeline->gotoFrameAndPlay(0, 10, false);
  timeline->pause();
  engine::test::advance(3.0);
  EXPECT_EQ(Timeline::getRunningTimeline(node), timeline);
  timeline->resume();
  engine::test::advance(10.0 / 60.0);
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  EXPECT_EQ(Timeline::getRunningTimeline(node), nullptr);
  EXPECT_EQ(Timeline::getTimeline(node), timeline);
  // Played again, it runs on its node again.
  timeline->gotoFrameAndPlay(0, 20, false);
  // Playing is enough to attach it to its node again, with no new runAction call. This works on a
  // timeline the node has let go of because the fixture still holds it.
  EXPECT_EQ(Timeline::getRunningTimeline(node), timeline);
  engine::test::advance(20.0 / 60.0);
  EXPECT_EQ(timeline->getCurrentFrame(), 20);
  EXPECT_EQ(Timeline::getRunningTimeline(node), nullptr);
  // Going to a frame and pausing there brings a finished timeline back in the same way, so it
  // counts as running although it stands still.
  timeline->gotoFrameAndPause(5);
  EXPECT_EQ(Timeline::getRunningTimeline(node), timeline);
}

}  // namespace
}  // namespace candytest
