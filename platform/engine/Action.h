// The base of every action: something a node runs over time, with a tag.
#pragma once

#include <cstddef>
#include <new>

#include "engine/Ref.h"

namespace engine {

class ActionManager;
class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Actions are made and dropped by the thousand every second of play; their
  // memory is kept in free lists by size and reused.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* block, std::size_t size) noexcept;
  static void operator delete(void* block, std::size_t size, const std::nothrow_t&) noexcept;

  // A fresh copy, not started.
  virtual Action* clone() const = 0;
  // The action that undoes this one; null when it has none.
  virtual Action* reverse() const = 0;

  virtual bool isDone() const { return true; }
  // An action that stays on its target without running (a timeline holding
  // the end frame of its single play); the running counts leave it out.
  virtual bool isIdle() const { return false; }
  virtual void startWithTarget(Node* target);
  // Called once when the action ends or is stopped; the target is cleared.
  virtual void stop();
  // Advances by dt seconds (the manager calls it once a frame).
  virtual void step(float dt);
  // t runs from 0 to 1 over the action's life.
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // Cleared by stop(); a composite checks it to end a step early when a
  // callback stopped it.
  bool isStopped() const { return stopped_; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
  bool stopped_ = false;
  // Set while a step would do nothing and the action cannot end by itself
  // (a paused timeline): the manager does not step it.
  bool resting_ = false;
  // Set by actions whose isDone() is false for good (and final there): the
  // manager does not ask them after each step.
  bool endless_ = false;

 private:
  friend class ActionManager;
  // Where the manager running the action keeps it, and its neighbours among
  // the actions of its target, so finding and removing it there costs the
  // same however many actions run.
  const ActionManager* manager_ = nullptr;
  size_t slot_ = 0;
  Action* previousOfTarget_ = nullptr;
  Action* nextOfTarget_ = nullptr;
};

}  // namespace engine
