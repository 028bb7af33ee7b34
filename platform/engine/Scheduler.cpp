// Per-frame updates, interval timers and the main-thread queue.
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {
namespace {
// Tolerance in seconds for float rounding: a timer whose accumulated time falls short of its due
// time by less than this still fires in the current frame, not one frame late.
constexpr double EPS = 1e-5;
}  // namespace

Scheduler::~Scheduler() = default;

// The timer id counter is left running, so ids handed out after a reset differ from those before
// it.
void Scheduler::resetForTest() {
  updates_.clear();
  updatesUnsorted_ = false;
  timers_.clear();
  removals_ = false;
  order_ = 0;
  frame_ = 0;
  iterating_ = 0;
  timeScale_ = 1.0f;
  clearMainThreadTasks();
}

// ---- per-frame updates -----------------------------------------------------

void Scheduler::scheduleUpdate(Node* target, int priority) {
  if (!target) return;
  for (UpdateEntry& e : updates_) {
    // An entry marked removed but not yet swept doesn't count, so a target unscheduled and
    // scheduled again during a run gets a fresh entry.
    if (e.target == target && !e.removed) {
      if (e.priority != priority) {
        e.priority = priority;
        // Sorting in the middle of a run would shift entries under the index loop in update(),
        // which could then skip one or run it twice.
        if (iterating_ == 0) sortUpdates();
        else updatesUnsorted_ = true;
      }
      return;
    }
  }
  UpdateEntry e{target, priority, order_++, frame_, false};
  if (iterating_ > 0) {
    // Kept in place while iterating; the list is re-sorted afterwards.
    updates_.push_back(e);
    updatesUnsorted_ = true;
    return;
  }
  // upper_bound puts the entry after those of equal priority: adding priority 0 to 0, 0, 5 inserts
  // at index 2.
  auto pos = std::upper_bound(updates_.begin(), updates_.end(), e,
                              [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
  updates_.insert(pos, e);
}

void Scheduler::unscheduleUpdate(Node* target) {
  for (UpdateEntry& e : updates_)
    if (e.target == target) {
      e.removed = true;
      removals_ = true;
    }
  compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
  for (const UpdateEntry& e : updates_)
    if (e.target == target && !e.removed) return true;
  return false;
}

// ---- timers --------------------------------------------------------------

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, const std::string& key) {
  addTimer(callback, target, nullptr, interval, repeat, delay, key);
}

void Scheduler::schedule(const std::function<void(float)>& callback, Node* target, float interval,
                         unsigned int repeat, float delay, const std::string& key) {
  addTimer(callback, target, target, interval, repeat, delay, key);
}

void Scheduler::addTimer(const std::function<void(float)>& callback, void* target, Node* node, float interval,
                         unsigned int repeat, float delay, const std::string& key) {
  if (!callback) return;
  if (interval < 0.0f) interval = 0.0f;
  if (delay < 0.0f) delay = 0.0f;
  for (Timer& t : timers_) {
    // Timers scheduled with a null target share that target, so only the key tells them apart.
    if (!t.removed && t.target == target && t.key == key) {
      // Elapsed time, the count of calls and the delay state are kept, so a timer past its delay
      // doesn't wait for the new one.
      t.callback = callback;
      t.node = node;
      t.interval = interval;
      t.repeat = repeat;
      t.delay = delay;
      return;
    }
  }
  Timer t;
  t.callback = callback;
  t.target = target;
  t.node = node;
  t.key = key;
  t.interval = interval;
  t.repeat = repeat;
  t.delay = delay;
  t.elapsed = 0.0;
  t.fired = 0;
  // Without a delay the first call comes after one full interval. With interval 1 and delay 0.5
  // the calls come at 0.5, 1.5, 2.5 and so on.
  t.delayDone = delay <= 0.0f;
  t.startedFrame = frame_;
  t.id = nextTimerId_++;
  t.removed = false;
  timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
  for (Timer& t : timers_)
    if (!t.removed && t.target == target && t.key == key) {
      t.removed = true;
      removals_ = true;
    }
  compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  for (const Timer& t : timers_)
    if (!t.removed && t.target == target && t.key == key) return true;
  return false;
}

void Scheduler::unscheduleAllForTarget(void* target) {
  for (Timer& t : timers_)
    if (t.target == target) {
      t.removed = true;
      removals_ = true;
    }
  for (UpdateEntry& e : updates_)
    if (e.target == target) {
      e.removed = true;
      removals_ = true;
    }
  compact();
}

void Scheduler::unscheduleAll() {
  for (Timer& t : timers_) t.removed = true;
  for (UpdateEntry& e : updates_) e.removed = true;
  removals_ = true;
  compact();
}

// Erasing waits until no run is in progress, because update() and runTimer() hold indices into
// both lists. Until then the removed flags hide the entries. remove_if keeps the remaining order,
// so the updates stay sorted.
void Scheduler::compact() {
  if (iterating_ > 0 || !removals_) return;
  removals_ = false;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                timers_.end());
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                 updates_.end());
}

// ---- the frame -------------------------------------------------------------

void Scheduler::update(float dt) {
  ++iterating_;
  // Entries appended during the run lie beyond this count. Access is by index because an append
  // may reallocate the vector.
  const size_t updateCount = updates_.size();
  for (size_t i = 0; i < updateCount; ++i) {
    // The removed test comes before the target is touched, so a node must be unscheduled before it
    // is destroyed. The frame test holds an entry back until beginFrame() has advanced past the
    // frame it was added in.
    if (updates_[i].removed || updates_[i].startedFrame >= frame_) continue;
    Node* target = updates_[i].target;
    if (!target->isRunning()) continue;
    // Keeps the node alive if its own update drops the last other reference to it.
    target->retain();
    target->update(dt);
    target->release();
  }

  // Counted after the updates have run, so timers they added are included here and held back by
  // the frame test.
  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount; ++i) {
    if (timers_[i].removed || timers_[i].startedFrame >= frame_) continue;
    Node* node = timers_[i].node;
    if (node && !node->isRunning()) continue;
    if (node) node->retain();
    runTimer(i, dt);
    if (node) node->release();
  }
  // Must drop before the sort and sweep below, since compact() does nothing while a run is
  // counted. A nested update() leaves both to the outermost one.
  --iterating_;
  if (iterating_ == 0 && updatesUnsorted_) sortUpdates();
  compact();
}

// Stable: equal priorities keep the order they were scheduled in.
void Scheduler::sortUpdates() {
  std::stable_sort(updates_.begin(), updates_.end(),
                   [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
  updatesUnsorted_ = false;
}

// Returns false once the timer has ended. The timer is looked up again by
// index after every call: a callback may schedule more timers and move the
// list, but nothing is erased while timers run.
bool Scheduler::runTimer(size_t index, float dt) {
  const uint64_t id = timers_[index].id;
  auto find = [this, index, id]() -> Timer* {
    Timer& t = timers_[index];
    return t.id == id && !t.removed ? &t : nullptr;
  };
  Timer* t = &timers_[index];
  t->elapsed += dt;
  if (!t->delayDone) {
    if (t->elapsed + EPS < t->delay) return true;
    t->delayDone = true;
    double fired = t->elapsed;
    // Time beyond the delay counts towards the first interval: with delay 0.5 and frames of 0.2,
    // the call comes at 0.6 and 0.1 carries over.
    t->elapsed = std::max(0.0, t->elapsed - t->delay);
    // Runs from a copy, since the callback may schedule its own key again and replace the stored
    // function, or grow the list and move it.
    std::function<void(float)> fn = t->callback;
    // `fired` still excludes this call, so repeat 2 gives three calls, the last when fired is 2.
    const bool last = t->repeat != Scheduler::REPEAT_FOREVER && t->fired >= t->repeat;
    ++t->fired;
    if (last) {
      // Marked before the call, so a callback that schedules the same key again gets a new timer
      // instead of altering the one that is ending.
      t->removed = true;
      removals_ = true;
    }
    fn(static_cast<float>(fired));
    t = find();
    if (!t || last) return false;
    // An every-frame timer has had this frame's call.
    if (t->interval <= 0.0f) {
      t->elapsed = 0.0;
      return true;
    }
  }
  if (t->interval <= 0.0f) {
    // Every frame, with the frame's time.
    double fired = t->elapsed;
    t->elapsed = 0.0;
    std::function<void(float)> fn = t->callback;
    const bool last = t->repeat != Scheduler::REPEAT_FOREVER && t->fired >= t->repeat;
    ++t->fired;
    if (last) {
      t->removed = true;
      removals_ = true;
    }
    fn(static_cast<float>(fired));
    return !last && find();
  }
  // Catches up after a long frame: interval 0.1 with 0.35 elapsed calls three times and keeps
  // about 0.05.
  while (t->elapsed + EPS >= t->interval) {
    t->elapsed = std::max(0.0, t->elapsed - t->interval);
    std::function<void(float)> fn = t->callback;
    const bool last = t->repeat != Scheduler::REPEAT_FOREVER && t->fired >= t->repeat;
    ++t->fired;
    if (last) {
      t->removed = true;
      removals_ = true;
    }
    fn(t->interval);
    // The callback may have moved the list or unscheduled this timer, so the old pointer can't be
    // used again.
    t = find();
    if (!t || last) return false;
  }
  return true;
}

// ---- main-thread queue -------------------------------------------------

void Scheduler::performFunctionInMainThread(std::function<void()> task) {
  if (!task) return;
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(task));
}

void Scheduler::runFunctionsInMainThread() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Swapping under the lock and running outside it lets a task queue further tasks without
    // deadlocking. Clearing the queue doesn't stop a batch already taken.
    tasks.swap(queue_);
  }
  for (auto& task : tasks) task();
}

size_t Scheduler::pendingMainThreadTasks() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

void Scheduler::clearMainThreadTasks() {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.clear();
}

}  // namespace engine
