// The action bases and the instant actions.
#include "engine/Action.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/BlockPool.h"
#include "engine/CallFunc.h"
#include "engine/Hide.h"
#include "engine/Node.h"
#include "engine/Place.h"
#include "engine/RemoveSelf.h"
#include "engine/Show.h"

namespace engine {

void* Action::operator new(std::size_t size) { return BlockPool::take(size); }

// Any exception from the pool becomes null here. The function is noexcept, so one that got out
// would end the program, and CallFunc::create() tests for that null.
void* Action::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return BlockPool::take(size);
  } catch (...) {
    return nullptr;
  }
}

void Action::operator delete(void* block, std::size_t size) noexcept { BlockPool::give(block, size); }

void Action::operator delete(void* block, std::size_t size, const std::nothrow_t&) noexcept {
  BlockPool::give(block, size);
}

// The target is kept as a plain pointer and is not retained. Clearing stopped_ lets an action that
// was stopped be started again.
void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
  stopped_ = false;
}

// Only target_ is cleared; originalTarget_ still names the node after the stop. The instant
// actions below test target_ for this reason.
void Action::stop() {
  target_ = nullptr;
  stopped_ = true;
}

void Action::step(float) {}

void Action::update(float) {}

// ---- ActionInterval ------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
  // A negative duration counts as zero: -2 is stored as 0.
  duration_ = duration < 0.0f ? 0.0f : duration;
  elapsed_ = 0.0;
  return true;
}

// The elapsed time is a sum of rounded frame times and can end a hair short of the duration; the
// tolerance spares such an action an extra frame.
bool ActionInterval::isDone() const { return elapsed_ + TIME_EPSILON >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Rewinds the clock, so the same object can be run again from its beginning.
  elapsed_ = 0.0;
}

void ActionInterval::step(float dt) { update(advanceTime(dt)); }

// ---- ActionInstant -------------------------------------------------------

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

// The frame time is ignored: the whole effect happens in one update at t = 1. startWithTarget()
// clears done_ for another run.
void ActionInstant::step(float) {
  update(1.0f);
  done_ = true;
}

// ---- CallFunc --------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& callback) {
  CallFunc* made = new (std::nothrow) CallFunc();
  if (!made) return nullptr;
  made->callback_ = callback;
  made->autorelease();
  return made;
}

void CallFunc::update(float) {
  // Calling an empty std::function would throw, so an action without a callback does nothing.
  if (!callback_) return;
  // The callback may stop this action and drop the last other reference:
  // held here, it (and the callable) lives until the call returns, with no
  // copy of the callable made.
  retain();
  callback_();
  release();
}

CallFunc* CallFunc::clone() const { return create(callback_); }
// A call cannot be undone, so a reversed CallFunc calls the same callback again.
ActionInstant* CallFunc::reverse() const { return clone(); }

// ---- Show / Hide -------------------------------------------------------------

Show* Show::create() { return ENGINE_MAKE(Show); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return ENGINE_MAKE(Hide); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

// ---- RemoveSelf ------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
  RemoveSelf* made = ENGINE_MAKE(RemoveSelf);
  if (made) made->cleanup_ = cleanup;
  return made;
}
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
// The removed node is not put back: the reverse is another removal with the same cleanup flag.
ActionInstant* RemoveSelf::reverse() const { return clone(); }

// ---- Place -------------------------------------------------------------------

Place* Place::create(const Vec2& position) {
  Place* made = ENGINE_MAKE(Place);
  if (made) made->position_ = position;
  return made;
}
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}
Place* Place::clone() const { return create(position_); }
// The earlier position is not remembered, so the reverse sets the same position again.
ActionInstant* Place::reverse() const { return clone(); }

}  // namespace engine
