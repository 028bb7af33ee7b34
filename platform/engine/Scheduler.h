// Per-frame updates, interval timers keyed by (target, key), the time scale
// and the thread-safe queue of tasks for the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  static constexpr unsigned int REPEAT_FOREVER = 0xffffffffu;

  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // `target->update(dt)` once a frame, lower priority first, then in the
  // order scheduled. Scheduling again only changes the priority.
  void scheduleUpdate(Node* target, int priority);
  void unscheduleUpdate(Node* target);
  bool isUpdateScheduled(const Node* target) const;

  // Calls `callback` every `interval` seconds (0: every frame) after an
  // initial `delay`, `repeat` more times after the first (REPEAT_FOREVER for
  // ever). A (target, key) scheduled again keeps its place and takes the new
  // settings. Any target is only a key and always runs; a node target waits
  // while it is outside the running scene.
  void schedule(const std::function<void(float)>& callback, void* target, float interval,
                unsigned int repeat, float delay, const std::string& key);
  void schedule(const std::function<void(float)>& callback, Node* target, float interval,
                unsigned int repeat, float delay, const std::string& key);
  void schedule(const std::function<void(float)>& callback, Node* target, float interval,
                const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, key);
  }
  // A timer of no object.
  void schedule(const std::function<void(float)>& callback, std::nullptr_t, float interval,
                unsigned int repeat, float delay, const std::string& key) {
    schedule(callback, static_cast<void*>(nullptr), interval, repeat, delay, key);
  }
  void schedule(const std::function<void(float)>& callback, std::nullptr_t, float interval,
                const std::string& key) {
    schedule(callback, static_cast<void*>(nullptr), interval, REPEAT_FOREVER, 0.0f, key);
  }
  void schedule(const std::function<void(float)>& callback, void* target, float interval,
                const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, key);
  }
  void unschedule(const std::string& key, void* target);
  bool isScheduled(const std::string& key, const void* target) const;
  void unscheduleAllForTarget(void* target);
  void unscheduleAll();

  // Scales the time actions, updates and timers see (the clock is not scaled).
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // Thread-safe; tasks run first in, first out at the start of the next
  // frame, after the scene change. Tasks queued while the queue drains wait
  // for the frame after.
  void performFunctionInMainThread(std::function<void()> task);
  void runFunctionsInMainThread();
  size_t pendingMainThreadTasks() const;
  void clearMainThreadTasks();

  // Forgets every update, timer and queued task; time scale back to 1.
  void resetForTest();

  // Called by the director at the start of each frame.
  void beginFrame() { ++frame_; }
  // Updates, then timers, with the scaled frame time.
  void update(float dt);

 private:
  struct UpdateEntry {
    Node* target;
    int priority;
    uint64_t order;
    uint64_t startedFrame;
    bool removed;
  };
  struct Timer {
    std::function<void(float)> callback;
    void* target;
    Node* node;
    std::string key;
    float interval;
    unsigned int repeat;
    float delay;
    double elapsed;
    unsigned int fired;
    bool delayDone;
    uint64_t startedFrame;
    uint64_t id;
    bool removed;
  };
  void addTimer(const std::function<void(float)>& callback, void* target, Node* node, float interval,
                unsigned int repeat, float delay, const std::string& key);
  bool runTimer(size_t index, float dt);
  void compact();
  void sortUpdates();

  std::vector<UpdateEntry> updates_;
  // Entries were added or re-prioritised while the list was being run; it
  // is sorted again once the run ends (otherwise it stays sorted).
  bool updatesUnsorted_ = false;
  std::vector<Timer> timers_;
  // Some update or timer was marked removed since the last sweep; without
  // one the frame's sweep is skipped.
  bool removals_ = false;
  uint64_t order_ = 0;
  uint64_t frame_ = 0;
  uint64_t nextTimerId_ = 1;
  int iterating_ = 0;
  float timeScale_ = 1.0f;

  mutable std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
