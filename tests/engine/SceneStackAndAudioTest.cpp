// Pushed and popped scenes, what the audio record keeps of an effect, and a
// game-side interval action run inside a sequence and under an easing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/World.h"

using namespace engine;

namespace {

// A scene that writes down when it enters, leaves and is cleaned up.
struct TracedScene : Scene {
  std::vector<std::string>* trace = nullptr;
  std::string label;
  static TracedScene* make(const std::string& label, std::vector<std::string>* trace) {
    auto* s = new (std::nothrow) TracedScene();
    if (!s || !s->init()) {
      delete s;
      return nullptr;
    }
    s->label = label;
    s->trace = trace;
    s->autorelease();
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    trace->push_back(label + " enter");
  }
  void onExit() override {
    Scene::onExit();
    trace->push_back(label + " exit");
  }
  void cleanup() override {
    Scene::cleanup();
    trace->push_back(label + " cleanup");
  }
};

class SceneStack : public candytest::WorldTest {
 protected:
  // Outlives the scenes, which the fixture's teardown releases.
  std::vector<std::string> trace;
};

TEST_F(SceneStack, PushKeepsTheSceneUnderAndPopBringsItBack) {
  Director* d = Director::getInstance();
  TracedScene* home = TracedScene::make("home", &trace);
  d->runWithScene(home);
  int ticks = 0;
  Node* clock = Node::create();
  home->addChild(clock);
  clock->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f),
                                                          CallFunc::create([&] { ++ticks; }), nullptr)));
  EXPECT_EQ(d->getSceneStackSize(), 1u);

  TracedScene* capture = TracedScene::make("capture", &trace);
  d->pushScene(capture);
  EXPECT_EQ(d->getRunningScene(), home);  // at the next frame
  test::frame();
  EXPECT_EQ(d->getRunningScene(), capture);
  EXPECT_EQ(d->getSceneStackSize(), 2u);
  EXPECT_EQ(trace, (std::vector<std::string>{"home enter", "home exit", "capture enter"}));
  // The scene under waits: its actions do not run.
  const int before = ticks;
  test::advance(1.0);
  EXPECT_EQ(ticks, before);

  d->popScene();
  test::frame();
  EXPECT_EQ(d->getRunningScene(), home);
  EXPECT_EQ(d->getSceneStackSize(), 1u);
  EXPECT_EQ(trace, (std::vector<std::string>{"home enter", "home exit", "capture enter", "capture exit",
                                             "capture cleanup", "home enter"}));
  test::advance(1.0);
  EXPECT_GE(ticks, before + 9);  // running again
}

TEST_F(SceneStack, PopOfTheLastSceneEndsAndTheLastRequestWins) {
  Director* d = Director::getInstance();
  d->runWithScene(TracedScene::make("a", &trace));
  d->pushScene(TracedScene::make("b", &trace));
  d->replaceScene(TracedScene::make("c", &trace));  // replaces the push
  test::frame();
  EXPECT_EQ(d->getSceneStackSize(), 1u);
  EXPECT_EQ(static_cast<TracedScene*>(d->getRunningScene())->label, "c");
  d->pushScene(TracedScene::make("d", &trace));
  d->popScene();  // cancels the push; nothing under c, so the director ends
  test::frame();
  EXPECT_TRUE(d->isEnded());
  test::frame();
  EXPECT_EQ(d->getRunningScene(), nullptr);
  EXPECT_EQ(trace.back(), "c cleanup");
  d->pushScene(nullptr);  // ignored
}

TEST_F(SceneStack, ResetReleasesPushedScenes) {
  Director* d = Director::getInstance();
  d->runWithScene(TracedScene::make("a", &trace));
  d->pushScene(TracedScene::make("b", &trace));
  test::frame();
  Director::resetForTest(candytest::kEpoch);
  EXPECT_EQ(d->getSceneStackSize(), 0u);
  EXPECT_EQ(trace, (std::vector<std::string>{"a enter", "a exit", "b enter", "b exit", "b cleanup", "a cleanup"}));
}

class AudioRecord : public candytest::WorldTest {};

TEST_F(AudioRecord, EffectsKeepPitchPanAndGainAndPreloadsAreRecorded) {
  Audio* audio = Audio::getInstance();
  audio->preloadEffect("ttllxx_sfx/sound_pop.mp3");
  audio->playEffect("ttllxx_sfx/sound_pop.mp3", false, 1.0f, 0.0f, 1.0f);
  audio->playEffect("ttllxx_sfx/sound_coin.mp3", true, 1.5f, -0.25f, 0.5f);
  audio->playBackgroundMusic("music_gaming.mp3", true);
  std::vector<AudioCall> calls = audio->calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].op, "preloadEffect");
  EXPECT_EQ(calls[0].file, "ttllxx_sfx/sound_pop.mp3");
  EXPECT_EQ(calls[1].op, "playEffect");
  EXPECT_FLOAT_EQ(calls[1].pitch, 1.0f);
  EXPECT_FLOAT_EQ(calls[1].pan, 0.0f);
  EXPECT_FLOAT_EQ(calls[1].gain, 1.0f);
  EXPECT_TRUE(calls[2].loop);
  EXPECT_FLOAT_EQ(calls[2].pitch, 1.5f);
  EXPECT_FLOAT_EQ(calls[2].pan, -0.25f);
  EXPECT_FLOAT_EQ(calls[2].gain, 0.5f);
  EXPECT_FLOAT_EQ(calls[3].gain, 1.0f);  // the defaults elsewhere
  EXPECT_EQ(audio->countCalls("preloadEffect"), 1u);
}

// An interval action of the game's own, as the curved flight is: only
// startWithTarget, update, clone and reverse of its own.
class SlideX : public ActionInterval {
 public:
  static SlideX* create(float duration, float distance) {
    auto* a = new (std::nothrow) SlideX();
    if (!a || !a->initWithDuration(duration)) {
      delete a;
      return nullptr;
    }
    a->distance_ = distance;
    a->autorelease();
    return a;
  }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    startX_ = target->getPositionX();
  }
  void update(float t) override {
    seen.push_back(t);
    getTarget()->setPositionX(startX_ + distance_ * t);
  }
  SlideX* clone() const override { return create(getDuration(), distance_); }
  ActionInterval* reverse() const override { return nullptr; }
  std::vector<float> seen;

 private:
  float distance_ = 0;
  float startX_ = 0;
};

class GameAction : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    node = Node::create();
    runEmptyScene()->addChild(node);
  }
  Node* node = nullptr;
};

TEST_F(GameAction, RunsInsideASequenceToItsEndThenTheNextStep) {
  SlideX* slide = SlideX::create(0.5f, 100);
  slide->retain();  // read after its sequence is gone
  bool after = false;
  node->runAction(Sequence::create(DelayTime::create(0.2f), slide, CallFunc::create([&] { after = true; }), nullptr));
  test::advance(0.2);
  EXPECT_NEAR(node->getPositionX(), 0, 0.01);
  test::advance(0.25);
  EXPECT_NEAR(node->getPositionX(), 50, 0.5);
  EXPECT_FALSE(after);
  test::advance(0.25);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  EXPECT_TRUE(after);
  ASSERT_FALSE(slide->seen.empty());
  EXPECT_FLOAT_EQ(slide->seen.back(), 1.0f);
  // Its clone in a sequence of its own starts from where the node is.
  node->runAction(Sequence::create(slide->clone(), nullptr));
  test::advance(0.5);
  EXPECT_FLOAT_EQ(node->getPositionX(), 200);
  slide->release();
}

TEST_F(GameAction, AnEasingReshapesItsProgressAndASequenceUnderAnEasingToo) {
  SlideX* slide = SlideX::create(1.0f, 100);
  node->runAction(EaseSineIn::create(slide));
  test::advance(0.5);
  // sine ease-in at a half: 1 - cos(pi / 4)
  EXPECT_NEAR(node->getPositionX(), 100 * (1 - std::cos(3.14159265f / 4)), 0.5);
  test::advance(0.5);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);

  // A quadratic ease-out over a whole sequence of two slides (the push).
  Node* other = Node::create();
  node->getParent()->addChild(other);
  other->runAction(EaseQuadraticActionOut::create(
      Sequence::create(SlideX::create(0.5f, 10), SlideX::create(0.5f, 10), nullptr)));
  test::advance(0.5);  // eased time 0.75: the first slide done, the second half way
  EXPECT_NEAR(other->getPositionX(), 15, 0.5);
  test::advance(0.5);
  EXPECT_FLOAT_EQ(other->getPositionX(), 20);
}

}  // namespace
