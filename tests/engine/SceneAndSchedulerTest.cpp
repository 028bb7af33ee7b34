// Scene changes, per-frame updates, timers and the main-thread queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "support/World.h"

using namespace engine;

namespace {

// Drives the engine one frame at a time and compares what happened with a list written out by
// hand. Each test puts scenes, nodes, timers or queued tasks in place, steps the clock with
// test::frame, test::frames or test::advance, then reads counters or the shared string list.
// Scenes and updaters write to that list through raw pointers, so it must live in the fixture and
// not in a scene. Much of what is checked is timing: a request made inside a frame takes effect in
// a later one, and the autorelease pool gives up its references when a frame ends.
class SceneAndScheduler : public candytest::WorldTest {
 protected:
  // Outlives the scenes, which the teardown frees.
  std::vector<std::string> events;
};

// A scene that logs its life into a shared list.
struct Tracked : Scene {
  // Null until make() fills it in. The destructor tests for that, but onEnter and onExit do not,
  // so only a scene built by make() may be run.
  std::vector<std::string>* events = nullptr;
  std::string tag;
  static Tracked* make(const std::string& tag, std::vector<std::string>* events) {
    Tracked* s = Tracked::create();
    s->tag = tag;
    s->events = events;
    return s;
  }
  ENGINE_CREATE_FUNC(Tracked)
  void onEnter() override {
    // The base class enters before the line is logged, and onExit logs before the base class
    // leaves, so both entries are written while the scene is fully entered.
    Scene::onEnter();
    events->push_back(tag + " enter");
  }
  void onExit() override {
    events->push_back(tag + " exit");
    Scene::onExit();
  }
  ~Tracked() override {
    if (events) events->push_back(tag + " freed");
  }
};

TEST_F(SceneAndScheduler, SceneAndLayerTakeTheWindowAndVisibleSizes) {
  Scene* scene = runEmptyScene();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
  EXPECT_EQ(scene->getContentSize(), Size(720, 1280));
  EXPECT_EQ(Layer::create()->getContentSize(), Director::getInstance()->getVisibleSize());
  EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), Vec2(0, 0));
}

// The request is made by an action inside the first frame, so that frame ends with the old scene
// still running and the second frame makes the change. By then the pool has dropped its reference
// to "first", so the director's release frees it at once, before "second" enters.
TEST_F(SceneAndScheduler, ReplacementWaitsForTheNextFrameAndFreesTheOldScene) {
  Tracked* first = Tracked::make("first", &events);
  Director::getInstance()->runWithScene(first);
  Tracked* second = Tracked::make("second", &events);
  bool stillFirstInsideCallback = false;
  first->runAction(CallFunc::create([&] {
    Director::getInstance()->replaceScene(second);
    stillFirstInsideCallback = Director::getInstance()->getRunningScene() == first && first->isRunning();
  }));
  test::frame();
  EXPECT_TRUE(stillFirstInsideCallback);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
  EXPECT_EQ(events, (std::vector<std::string>{"first enter"}));
  test::frame();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
  EXPECT_EQ(events, (std::vector<std::string>{"first enter", "first exit", "first freed", "second enter"}));
}

// Both requests come from outside a frame, so a single frame is enough for the change. "b" is
// dropped while still waiting, so it logs neither an enter nor an exit, only its end.
TEST_F(SceneAndScheduler, LastReplacementInAFrameWins) {
  Director::getInstance()->runWithScene(Tracked::make("a", &events));
  Director::getInstance()->replaceScene(Tracked::make("b", &events));
  Director::getInstance()->replaceScene(Tracked::make("c", &events));
  test::frame();
  // The director lets go of "a" at the change and of "b" at the second
  // request; the pool's references (they were made this frame) go last.
  EXPECT_EQ(events, (std::vector<std::string>{"a enter", "a exit", "c enter", "a freed", "b freed"}));
}

// The action calls end() halfway through a frame, and that frame still finishes: the tick timer
// gets its one call and nothing leaves yet. The next frame drops the waiting "second", which never
// entered, and then takes "first" out.
TEST_F(SceneAndScheduler, EndLetsTheSceneLeaveAtTheNextFrameAndRunsNoMore) {
  Tracked* first = Tracked::make("first", &events);
  Director::getInstance()->runWithScene(first);
  int calls = 0;
  first->schedule([&](float) { ++calls; }, "tick");
  first->runAction(CallFunc::create([&] {
    Director::getInstance()->replaceScene(Tracked::make("second", &events));
    Director::getInstance()->end();
  }));
  test::frame();
  EXPECT_TRUE(Director::getInstance()->isEnded());
  EXPECT_TRUE(Director::getInstance()->getOpenGLView()->isEnded());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"first enter"}));
  // Read after the frame that ended the director. The three frames that follow must not move the
  // clock, just as they must not call the timer.
  const double clock = now();
  test::frames(3);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"first enter", "second freed", "first exit", "first freed"}));
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(now(), clock);
}

// No frame is run here: the reset itself must make the scene exit and also let go of the pool's
// reference, or "a freed" would be missing from the list.
TEST_F(SceneAndScheduler, ResetForTestFreesTheRunningScene) {
  Director::getInstance()->runWithScene(Tracked::make("a", &events));
  Director::resetForTest(candytest::kEpoch);
  EXPECT_EQ(events, (std::vector<std::string>{"a enter", "a exit", "a freed"}));
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}

struct Updater : Node {
  // Must be set before the first frame after scheduling, because update() writes through it
  // without a null check.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  ENGINE_CREATE_FUNC(Updater)
  void update(float) override { log->push_back(tag); }
};

// Lower priority numbers go first, so "b" at -1 runs ahead of "a" although it was added later.
// Equal priorities keep the order in which they were scheduled, and timers come after every
// update.
TEST_F(SceneAndScheduler, UpdatesRunByPriorityThenOrderAndBeforeTimers) {
  Scene* scene = runEmptyScene();
  std::vector<std::string>& order = events;
  auto add = [&](const std::string& tag, int priority) {
    Updater* u = Updater::create();
    u->log = &order;
    u->tag = tag;
    scene->addChild(u);
    u->scheduleUpdateWithPriority(priority);
    return u;
  };
  Updater* a = add("a", 0);
  add("b", -1);
  add("c", 0);
  a->schedule([&](float) { order.push_back("timer"); }, "t");
  test::frame();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c", "timer"}));
  order.clear();
  // Stops only the per-frame update. The timer "t" on the same node is a separate registration and
  // still fires in the next frame.
  a->unscheduleUpdate();
  test::frame();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "timer"}));
}

// A repeat count is the number of calls after the first, so 2 gives three calls. Over 1.0 s the
// 0.1 s timer fires 10 times, and the single call at 0.25 s removes its own entry, which is why
// isScheduled("once") is false afterwards.
TEST_F(SceneAndScheduler, IntervalTimersRepeatsDelaysAndOnce) {
  Scene* scene = runEmptyScene();
  int every = 0, once = 0, limited = 0;
  scene->schedule([&](float) { ++every; }, 0.1f, "every");
  scene->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
  scene->schedule([&](float) { ++limited; }, 0.1f, 2, 0.0f, "limited");
  test::advance(1.0);
  EXPECT_EQ(every, 10);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(limited, 3);
  EXPECT_TRUE(scene->isScheduled("every"));
  EXPECT_FALSE(scene->isScheduled("once"));
  scene->unschedule("every");
  test::advance(1.0);
  EXPECT_EQ(every, 10);
}

TEST_F(SceneAndScheduler, TimersFireInTheFramesTheirDelayAndIntervalsReach) {
  struct Case {
    const char* name;
    float interval;
    // Calls beyond the first: 0 fires once, 2 fires three times, REPEAT_FOREVER has no end.
    unsigned repeat;
    float delay;
    std::vector<uint64_t> frames;  // of the first twelve
  };
  // At 60 frames a second 0.05 s is 3 frames and 0.1 s is 6. A delay sets the first call and the
  // interval counts on from there, so 0.05 s with a 0.1 s delay and two repeats fires in frames 6,
  // 9 and 12. Without a delay the first call waits one whole interval, hence 3 and not 1.
  const Case cases[] = {
      {"every frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"every frame after a delay", 0.0f, Scheduler::REPEAT_FOREVER, 0.1f, {6, 7, 8, 9, 10, 11, 12}},
      {"every frame after a delay, twice more", 0.0f, 2, 0.1f, {6, 7, 8}},
      {"interval", 0.05f, Scheduler::REPEAT_FOREVER, 0.0f, {3, 6, 9, 12}},
      {"interval after a delay, twice more", 0.05f, 2, 0.1f, {6, 9, 12}},
      {"once", 0.0f, 0, 0.1f, {6}},
  };
  Scene* scene = runEmptyScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Frame numbers are taken relative to this, since the total keeps growing from case to case.
    // The frame being run is already counted when timers fire, so a call in the first frame
    // records 1.
    const uint64_t start = Director::getInstance()->getTotalFrames();
    std::vector<uint64_t> seen;
    scene->schedule([&](float) { seen.push_back(Director::getInstance()->getTotalFrames() - start); }, c.interval,
                    c.repeat, c.delay, "timer");
    test::frames(12);
    EXPECT_EQ(seen, c.frames);
    // The endless cases are still scheduled here, and their callback holds a reference to this
    // pass's "seen". Left in place, it would write to a destroyed vector during the next case.
    scene->unschedule("timer");
  }
}

TEST_F(SceneAndScheduler, TimerMayUnscheduleItselfAndScheduleAnother) {
  Scene* scene = runEmptyScene();
  int first = 0, second = 0;
  scene->schedule(
      [&](float) {
        ++first;
        // The callback goes on using its captures after removing its own entry, so the scheduler
        // has to keep the function alive until it returns. The timer added next does not join the
        // pass in progress: its first call comes a frame later, giving 2 after two more frames.
        scene->unschedule("first");
        scene->schedule([&](float) { ++second; }, "second");
      },
      "first");
  test::frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  test::frames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

// An action that records whether a main-thread task ran during its step.
class Watch : public ActionInterval {
 public:
  static std::atomic<bool> inStep;
  static Watch* create() {
    auto* w = new Watch();
    // Long enough for the action to be still running in all the frames the test steps.
    w->initWithDuration(10.0f);
    w->autorelease();
    return w;
  }
  void update(float) override {
    // Up for the length of the step, so a checking task that ran in the middle of it would see
    // true.
    inStep = true;
    // Queued from inside a step: must wait for the next frame's step 3.
    Director::getInstance()->getScheduler()->performFunctionInMainThread([] {});
    inStep = false;
  }
  Watch* clone() const override { return create(); }
  Watch* reverse() const override { return create(); }
};
std::atomic<bool> Watch::inStep{false};

TEST_F(SceneAndScheduler, MainThreadQueueKeepsArrivalOrderAndNeverRunsInsideAStep) {
  Scene* scene = runEmptyScene();
  scene->runAction(Watch::create());
  test::frame();
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // The frame's step queued one empty task after that frame's queue had been emptied, so it is
  // still waiting.
  EXPECT_EQ(scheduler->pendingMainThreadTasks(), 1u);

  constexpr int kThreads = 4, kEach = 200;
  // Neither this vector nor the flag below has a lock. That holds only because the tasks run on
  // the main thread, while the workers do nothing but queue them.
  std::vector<std::pair<int, int>> ran;
  bool ranInStep = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is copied because the loop variable changes while the threads start. Each
    // task in turn copies t and i, since it runs after its worker has finished.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        scheduler->performFunctionInMainThread([&, t, i] {
          if (Watch::inStep) ranInStep = true;
          ran.emplace_back(t, i);
        });
    });
  }
  // Joining first means all 800 tasks are queued before the frame, and that "ran" can be read here
  // without a race. It must still be empty: no worker may run a task itself.
  for (auto& th : threads) th.join();
  EXPECT_TRUE(ran.empty());
  test::frame();
  ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
  EXPECT_FALSE(ranInStep);
  // Order is promised within a thread, not between threads. next[t] is the index expected from
  // thread t, so its tasks must come as 0, 1, 2 up to 199, however the four threads interleave.
  std::vector<int> next(kThreads, 0);
  for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++) << "thread " << t;
}

// The drain takes only what was queued before it began, so a task that queues itself again cannot
// keep a frame from ending.
TEST_F(SceneAndScheduler, TaskQueuedWhileTheQueueDrainsWaitsAFrame) {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  std::vector<int> ran;
  scheduler->performFunctionInMainThread([&] {
    ran.push_back(1);
    scheduler->performFunctionInMainThread([&] { ran.push_back(2); });
  });
  test::frame();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  test::frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// A new node has one reference, which belongs to the pool. retain() makes it 2, the drain at the
// end of the frame brings it back to 1, and release() destroys the node, so it must not be touched
// after that.
TEST_F(SceneAndScheduler, PoolDrainsEachFrame) {
  Node* n = Node::create();
  n->retain();
  EXPECT_EQ(n->getReferenceCount(), 2u);
  test::frame();
  EXPECT_EQ(n->getReferenceCount(), 1u);
  n->release();
  EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

struct Failing : Node {
  ENGINE_CREATE_FUNC(Failing)
  bool init() override { return false; }
};

TEST_F(SceneAndScheduler, FailedInitGivesNull) { EXPECT_EQ(Failing::create(), nullptr); }

TEST_F(SceneAndScheduler, AudioRecordsEveryCallWithTheClock) {
  Audio* audio = Audio::getInstance();
  audio->playBackgroundMusic("music/home.mp3", true);
  test::advance(0.5);
  unsigned id = audio->playEffect("sound/pop.mp3");
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopEffect(id);
  // A copy of the five calls so far, which later calls do not change. The two
  // isBackgroundMusicPlaying queries leave no record.
  std::vector<AudioCall> calls = audio->calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].op, "playBackgroundMusic");
  EXPECT_DOUBLE_EQ(calls[0].time, candytest::kEpoch);
  EXPECT_TRUE(calls[0].loop);
  EXPECT_EQ(calls[1].op, "playEffect");
  EXPECT_EQ(calls[1].file, "sound/pop.mp3");
  EXPECT_NEAR(calls[1].time - candytest::kEpoch, 0.5, 1e-4);  // the clock's gain over 30 frames
  EXPECT_EQ(calls[3].op, "resumeBackgroundMusic");
  // Stopping an effect that has already stopped is recorded again, and under its file name, so the
  // count goes to 2.
  audio->stopEffect(id);
  EXPECT_EQ(audio->countCalls("stopEffect", "sound/pop.mp3"), 2u);
  audio->clearCalls();
  EXPECT_TRUE(audio->calls().empty());
}

struct App : Application {
  std::vector<std::string> seen;
  bool applicationDidFinishLaunching() override {
    seen.push_back("launch");
    return true;
  }
  void applicationDidEnterBackground() override { seen.push_back("background"); }
  void applicationWillEnterForeground() override { seen.push_back("foreground"); }
  void initGLContextAttrs() override {
    seen.push_back("attrs");
    GLContextAttrs a;
    a.depthBits = 16;
    GLView::setGLContextAttrs(a);
  }
};

TEST_F(SceneAndScheduler, ApplicationIsCurrentAndLaunchesAfterItsGLAttributes) {
  EXPECT_EQ(Application::getInstance(), nullptr);
  {
    // The inner scope matters: constructing the object makes it the current application and
    // destroying it clears that, which the checks before and after rely on.
    App app;
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_TRUE(app.launch());
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(app.seen, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
    app.setAnimationInterval(1.0f / 30.0f);
    EXPECT_NEAR(Director::getInstance()->getAnimationInterval(), 1.0 / 30.0, 1e-6);
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
  }
  EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST_F(SceneAndScheduler, ViewPoliciesSetVisibleSizeAndOrigin) {
  struct Case {
    ResolutionPolicy policy;
    Size frame;
    Size visible;
    Vec2 origin;
  };
  // FIXED_WIDTH scales by 1080 / 720 = 1.5, so the height shown is 2340 / 1.5 = 1560. FIXED_HEIGHT
  // scales by 1620 / 1280, which leaves a width of 960. NO_BORDER takes the larger scale, here 1,
  // so 1000 of the 1280 units show and (1280 - 1000) / 2 = 140 are cut off below.
  const Case cases[] = {
      {ResolutionPolicy::FIXED_WIDTH, Size(1080, 2340), Size(720, 1560), Vec2()},
      {ResolutionPolicy::FIXED_HEIGHT, Size(1215, 1620), Size(960, 1280), Vec2()},
      {ResolutionPolicy::SHOW_ALL, Size(1440, 2560), Size(720, 1280), Vec2()},
      {ResolutionPolicy::NO_BORDER, Size(720, 1000), Size(720, 1000), Vec2(0, 140)},
  };
  for (const Case& c : cases) {
    GLView* view = GLView::createWithRect("v", Rect(Vec2(), c.frame));
    view->setDesignResolutionSize(720, 1280, c.policy);
    Director::getInstance()->setOpenGLView(view);
    EXPECT_TRUE(Director::getInstance()->getVisibleSize().equals(c.visible)) << static_cast<int>(c.policy);
    EXPECT_TRUE(Director::getInstance()->getVisibleOrigin().equals(c.origin)) << static_cast<int>(c.policy);
    Vec2 design(100, 200);
    EXPECT_TRUE(view->viewToDesign(view->designToView(design)).equals(design, 1e-3f));
  }
}

}  // namespace

namespace {

TEST_F(SceneAndScheduler, TimerOfAPlainObjectRunsWithoutAScene) {
  struct Manager {
    int ticks = 0;
  } manager;
  Scheduler* s = Director::getInstance()->getScheduler();
  s->schedule([&](float) { ++manager.ticks; }, &manager, 0.5f, "save");
  test::advance(1.0);
  EXPECT_EQ(manager.ticks, 2);
  EXPECT_TRUE(s->isScheduled("save", &manager));
  // The scheduler knows the object only by its address, and the callback refers to it, so an
  // object that is not a node has to be unscheduled before it dies.
  s->unscheduleAllForTarget(&manager);
  int free = 0;
  // Null is accepted as a target. An interval of zero means a call each frame, 60 in one second.
  s->schedule([&](float) { ++free; }, nullptr, 0.0f, "free");
  test::advance(1.0);
  EXPECT_EQ(manager.ticks, 2);
  EXPECT_EQ(free, 60);
}

}  // namespace

namespace {

struct SelfRemover : Node {
  ENGINE_CREATE_FUNC(SelfRemover)
  void update(float) override { removeFromParent(); }
};

TEST_F(SceneAndScheduler, NodeMayRemoveItselfInItsUpdateOrTimer) {
  Scene* scene = runEmptyScene();
  SelfRemover* a = SelfRemover::create();
  scene->addChild(a);
  a->scheduleUpdate();
  Node* holder = Node::create();
  scene->addChild(holder);
  Node* b = Node::create();
  holder->addChild(b);
  int after = 0;
  // Removes the holder, so the node whose timer is running leaves the scene along with its parent.
  // "later" reaches 2 only if these removals do not make the scheduler skip entries behind them.
  b->schedule([b](float) { b->getParent()->removeFromParent(); }, "drop");
  scene->schedule([&](float) { ++after; }, "later");
  test::frame();
  test::frame();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(after, 2);
}

// Children removed one by one in any order leave the others in their order,
// found by name and tag, counted, drawn in order, and taking new children
// after them, as often as removals and additions interleave.
TEST_F(SceneAndScheduler, RemovingChildrenKeepsTheOthersInOrder) {
  struct Case {
    const char* name;
    // Must not be empty, because the first entry is removed a second time at the end.
    std::vector<int> removed;  // indices into the ten first children
  };
  const std::vector<Case> cases = {
      {"front to back", {0, 1, 2, 3, 4, 5, 6, 7}},
      {"back to front", {9, 8, 7, 6, 5, 4, 3}},
      {"every other", {0, 2, 4, 6, 8}},
      {"all", {5, 0, 9, 1, 8, 2, 7, 3, 6, 4}},
      {"one", {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    runEmptyScene()->addChild(parent);
    // No frame runs from here to the end of the case, so the pool still holds the removed nodes
    // and their parent can be read. Stepping a frame in between would free them.
    std::vector<Node*> kids;
    for (int i = 0; i < 10; ++i) {
      Node* n = Node::create();
      n->setName("n" + std::to_string(i));
      n->setTag(i);
      parent->addChild(n, i % 3);
      kids.push_back(n);
    }
    std::vector<Node*> expected = kids;
    int added = 0;
    for (int i : c.removed) {
      parent->removeChild(kids[static_cast<size_t>(i)]);
      std::erase(expected, kids[static_cast<size_t>(i)]);
      // Mixes additions in with the removals. In "every other", 0 and 6 each bring a newcomer, so
      // 10 - 5 + 2 = 7 children remain.
      if (i % 3 == 0) {
        // A newcomer goes after every child still there.
        Node* n = Node::create();
        n->setName("new" + std::to_string(added++));
        parent->addChild(n);
        expected.push_back(n);
      }
      ASSERT_EQ(parent->getChildrenCount(), expected.size());
    }
    EXPECT_EQ(parent->getChildren(), expected);
    for (Node* n : expected) {
      EXPECT_EQ(n->getParent(), parent);
      EXPECT_EQ(parent->getChildByName(n->getName()), n);
    }
    // Newcomers are given no tag, so this relies on their default lying outside 0 to 9.
    for (int i = 0; i < 10; ++i) {
      const bool gone = std::find(c.removed.begin(), c.removed.end(), i) != c.removed.end();
      EXPECT_EQ(parent->getChildByTag(i) == nullptr, gone) << i;
      EXPECT_EQ(kids[static_cast<size_t>(i)]->getParent() == nullptr, gone) << i;
    }
    // A stable sort keeps the order of arrival within one z value. With only 6 removed, the
    // original children 0, 3, 9 come before 1, 4, 7, and those before 2, 5, 8.
    std::vector<Node*> drawn = expected;
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    EXPECT_EQ(parent->getChildrenInDrawOrder(), drawn);
    // Removing an already removed child, or a stranger, changes nothing.
    parent->removeChild(kids[static_cast<size_t>(c.removed[0])]);
    Node* stranger = Node::create();
    parent->removeChild(stranger);
    EXPECT_EQ(parent->getChildren(), expected);
  }
}

}  // namespace
