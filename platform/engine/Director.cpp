// The director: the clock, the frame order and the running scene.
#include "engine/Director.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Made once and never freed: host threads may hold it at any time.
std::atomic<Director*> g_director{nullptr};
std::mutex g_makeMutex;

double realSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Ticks a frame of dt seconds adds to the clock: never fewer than dt holds
// (rounded up), so a gap of k frames is never shorter than the k frames'
// time. A reading is then an exact multiple of the tick, and the gap
// between two readings is exact too: a gap of 18 frames of 1/60 s is a
// hair over 0.3 s wherever it falls, just as a 0.3 s delay completes at
// frame 18. The clock gains under a tick per frame (about 2e-7 s at the
// real launch time), far below anything the game measures.
int64_t ticksFor(double dt, double tick) {
  if (!(dt > 0.0)) return 0;
  const double ticks = std::ceil(dt / tick);
  // A frame longer than anything real must not overflow the count.
  constexpr double kMaxTicks = 4.0e18;
  return ticks < kMaxTicks ? static_cast<int64_t>(ticks) : static_cast<int64_t>(kMaxTicks);
}

}  // namespace

double now() { return Director::getInstance()->now(); }

Director* Director::getInstance() {
  Director* d = g_director.load(std::memory_order_acquire);
  if (d) return d;
  std::lock_guard<std::mutex> lock(g_makeMutex);
  d = g_director.load(std::memory_order_relaxed);
  if (!d) {
    d = new Director(realSeconds());
    g_director.store(d, std::memory_order_release);
  }
  return d;
}

Director* Director::getInstanceIfExists() { return g_director.load(std::memory_order_acquire); }

void Director::resetForTest(double epoch) {
  Director* d = getInstance();
  d->shutdown();
  d->restart(epoch);
}

void Director::restart(double epoch) {
  delete eventDispatcher_;
  delete actionManager_;
  eventDispatcher_ = new EventDispatcher();
  actionManager_ = new ActionManager();
  scheduler_->resetForTest();
  setEpoch(epoch);
  totalTime_ = 0.0;
  totalFrames_ = 0;
  deltaTime_ = 0.0f;
  animationInterval_ = 1.0 / 60.0;
  projection_ = Projection::DEFAULT;
  animating_ = true;
  displayStats_ = false;
  ended_ = false;
}

Director::Director(double epoch)
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {
  setEpoch(epoch);
}

// The tick is the largest power of two at which every reading up to the
// epoch plus a year of frames stays below 2^53 ticks (exact in a double).
void Director::setEpoch(double epoch) {
  if (!std::isfinite(epoch)) epoch = 0.0;
  constexpr double kHeadroom = 366.0 * 24.0 * 3600.0;
  int exponent = 0;
  std::frexp(std::fabs(epoch) + kHeadroom, &exponent);  // |epoch| + headroom < 2^exponent
  clockTick_ = std::ldexp(1.0, exponent - 53);
  epoch_ = std::round(epoch / clockTick_) * clockTick_;
  clockTicks_ = 0;
}

// Scenes leave and are released while the subsystems still exist, so that
// node destructors can unregister themselves.
void Director::releaseScenes() {
  popPending_ = false;
  if (nextScene_) {
    Scene* s = nextScene_;
    nextScene_ = nullptr;
    s->release();
  }
  if (runningScene_) {
    Scene* s = runningScene_;
    s->onExitTransitionDidStart();
    s->onExit();
    s->cleanup();
    runningScene_ = nullptr;
    s->release();
  }
  // Pushed scenes have left already; they are cleaned up on their way out,
  // the most recent first.
  while (!sceneStack_.empty()) {
    Scene* s = sceneStack_.back();
    sceneStack_.pop_back();
    s->cleanup();
    s->release();
  }
}

void Director::shutdown() {
  releaseScenes();
  AutoreleasePool::getInstance()->clear();
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  scheduler_->clearMainThreadTasks();
  eventDispatcher_->removeAllEventListeners();
  AutoreleasePool::getInstance()->clear();
  if (glView_) {
    glView_->release();
    glView_ = nullptr;
  }
}

void Director::mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }

void Director::mainLoop(float dt) {
  if (ended_) {
    // The frame after end(): the scenes leave, and no frame runs again.
    if (runningScene_ || nextScene_ || !sceneStack_.empty()) {
      releaseScenes();
      AutoreleasePool::getInstance()->clear();
    }
    return;
  }
  if (!animating_) return;
  if (dt < 0.0f) dt = 0.0f;
  // 1. the clock
  deltaTime_ = dt;
  totalTime_ += dt;
  clockTicks_ += ticksFor(dt, clockTick_);
  ++totalFrames_;
  scheduler_->beginFrame();
  actionManager_->beginFrame();
  // 2. the scene change asked for during the previous frame
  applySceneChange();
  if (ended_) return;  // a pop of the last scene ended the director
  // 3. main-thread tasks
  scheduler_->runFunctionsInMainThread();
  // 4. actions; 5. updates, then timers
  const float scaled = dt * scheduler_->getTimeScale();
  actionManager_->update(scaled);
  scheduler_->update(scaled);
  // 6. the pool
  AutoreleasePool::getInstance()->clear();
}

void Director::applySceneChange() {
  if (popPending_) {
    popPending_ = false;
    if (sceneStack_.empty()) {
      end();
      return;
    }
    // The scene under the running one comes back.
    nextScene_ = sceneStack_.back();
    sceneStack_.pop_back();
    sceneChange_ = SceneChange::POP;
  }
  if (!nextScene_) return;
  Scene* next = nextScene_;
  nextScene_ = nullptr;
  const bool push = sceneChange_ == SceneChange::PUSH;
  sceneChange_ = SceneChange::REPLACE;
  Scene* old = runningScene_;
  runningScene_ = nullptr;
  if (old) {
    old->onExitTransitionDidStart();
    old->onExit();
    if (push) {
      sceneStack_.push_back(old);  // keeps the running scene's reference
    } else {
      old->cleanup();
      old->release();
    }
  }
  runningScene_ = next;  // the reference taken by replaceScene or pushScene
  next->onEnter();
  next->onEnterTransitionDidFinish();
}

void Director::pushScene(Scene* scene) { requestScene(scene, SceneChange::PUSH, "pushScene"); }

// The first scene enters at once; otherwise the change waits for the next
// frame and the last request wins.
void Director::requestScene(Scene* scene, SceneChange change, const char* what) {
  if (!scene) {
    log("engine: %s with a null scene ignored", what);
    return;
  }
  if (!runningScene_ && !nextScene_) {
    runWithScene(scene);
    return;
  }
  scene->retain();
  if (nextScene_) nextScene_->release();
  nextScene_ = scene;
  sceneChange_ = change;
  popPending_ = false;
}

void Director::popScene() {
  if (nextScene_) {
    nextScene_->release();
    nextScene_ = nullptr;
  }
  sceneChange_ = SceneChange::REPLACE;
  popPending_ = true;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    log("engine: runWithScene with a null scene ignored");
    return;
  }
  if (runningScene_ || nextScene_) {
    replaceScene(scene);
    return;
  }
  scene->retain();
  runningScene_ = scene;
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) { requestScene(scene, SceneChange::REPLACE, "replaceScene"); }

void Director::setOpenGLView(GLView* view) { safeAssign(glView_, view); }

Size Director::getWinSize() const { return glView_ ? glView_->getDesignResolutionSize() : Size(); }

Size Director::getVisibleSize() const { return glView_ ? glView_->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return glView_ ? glView_->getVisibleOrigin() : Vec2(); }

void Director::setAnimationInterval(double interval) {
  if (interval <= 0.0) {
    log("engine: animation interval %f ignored", interval);
    return;
  }
  animationInterval_ = interval;
}

void Director::end() {
  ended_ = true;
  if (glView_) glView_->end();
}

}  // namespace engine
