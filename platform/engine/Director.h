// The director: owns the clock, the running scene, the scheduler, the
// action manager, the event dispatcher and the view, and runs frames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Clock.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
 public:
  enum class Projection { _2D, _3D, CUSTOM, DEFAULT = _2D };

  static Director* getInstance();
  // The director if one exists; never creates one.
  static Director* getInstanceIfExists();
  // Puts the director back to its first state (the running scene leaves
  // and is released; fresh action manager and dispatcher, an emptied
  // scheduler, no view) with a clock reading `epoch`. The director object
  // itself stays, so a host thread holding it can still queue tasks.
  static void resetForTest(double epoch);

  // One frame: the clock advances by dt; a pending scene change takes
  // effect; main-thread tasks run; actions step; updates then timers run;
  // the autorelease pool drains. A stopped director runs no frame.
  void mainLoop(float dt);
  // A frame of the animation interval.
  void mainLoop();

  // The first scene enters at once when none runs yet; otherwise this is a
  // replacement.
  void runWithScene(Scene* scene);
  // Takes effect at the start of the next frame; the last request wins.
  void replaceScene(Scene* scene);
  // Takes effect at the start of the next frame: the running scene leaves
  // without cleanup (its actions and timers wait) and is kept under the new
  // one until it is popped back.
  void pushScene(Scene* scene);
  // Takes effect at the start of the next frame: the running scene leaves
  // with cleanup and the one pushed under it comes back; with none under it
  // the director ends.
  void popScene();
  // The running scene and those pushed under it.
  size_t getSceneStackSize() const { return (runningScene_ ? 1 : 0) + sceneStack_.size(); }
  Scene* getRunningScene() const { return runningScene_; }
  Scene* getNextScene() const { return nextScene_; }

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return glView_; }
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  void setAnimationInterval(double interval);
  double getAnimationInterval() const { return animationInterval_; }
  void setProjection(Projection projection) { projection_ = projection; }
  Projection getProjection() const { return projection_; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimationRunning() const { return animating_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  // Asks the launcher to end; the scene leaves at the next frame, which
  // runs nothing else, and no frame runs after it.
  void end();
  bool isEnded() const { return ended_; }

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

  uint64_t getTotalFrames() const { return totalFrames_; }
  // Seconds of frame time since the epoch.
  double getTotalTime() const { return totalTime_; }
  double getEpoch() const { return epoch_; }
  // The clock: epoch plus frame time, on a grid of clock ticks (see
  // clockTick()) so that two readings differ by an exact tick count.
  double now() const { return epoch_ + static_cast<double>(clockTicks_) * clockTick_; }
  // Seconds of one clock tick: a power of two fine enough to keep every
  // reading of the epoch's range exact.
  double clockTick() const { return clockTick_; }
  // The last frame's time.
  float getDeltaTime() const { return deltaTime_; }

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  explicit Director(double epoch);
  ~Director() = delete;
  void applySceneChange();
  enum class SceneChange { REPLACE, PUSH, POP };
  void requestScene(Scene* scene, SceneChange change, const char* what);
  // The running and the pending scene leave and are released.
  void releaseScenes();
  void shutdown();
  void restart(double epoch);

  // Sets the epoch (rounded to its tick grid) and the tick it needs.
  void setEpoch(double epoch);

  double epoch_ = 0.0;
  double totalTime_ = 0.0;
  double clockTick_ = 1.0;
  int64_t clockTicks_ = 0;
  uint64_t totalFrames_ = 0;
  float deltaTime_ = 0.0f;
  double animationInterval_ = 1.0 / 60.0;
  Projection projection_ = Projection::DEFAULT;
  bool animating_ = true;
  bool displayStats_ = false;
  bool ended_ = false;

  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  SceneChange sceneChange_ = SceneChange::REPLACE;
  bool popPending_ = false;
  // Scenes pushed under the running one, the most recent last (retained).
  std::vector<Scene*> sceneStack_;
  GLView* glView_ = nullptr;
  Scheduler* scheduler_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  EventDispatcher* eventDispatcher_ = nullptr;
};

}  // namespace engine
