// Actions made of other actions: sequences, spawns and repeats.
#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

namespace engine {
namespace {

// Combines finite actions into larger ones that start the inner actions on their own target, hand
// them progress and stop them. Sequence, Spawn and Repeat turn their progress into elapsed seconds
// and work out each inner action's share, while RepeatForever passes on the frame time itself.
// Every composite retains its inner actions until it is destroyed. An inner action may stop the
// composite that is driving it, so the loops check stopped_ before going on.
constexpr double EPS = ActionInterval::TIME_EPSILON;

std::vector<FiniteTimeAction*> withoutNulls(std::vector<FiniteTimeAction*> actions) {
  // Null entries are dropped, so a list of one action and a null makes a composite of that one
  // action.
  std::erase(actions, nullptr);
  return actions;
}

// Progress within one child's span, held to 0..1: at second 1.5, a child that starts at 1 and
// lasts 2 gets 0.25. A child of no length counts as complete, which also avoids dividing by zero.
float localTime(double now, double start, double duration) {
  if (duration <= 0.0) return 1.0f;
  double t = (now - start) / duration;
  return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

}  // namespace

// ---- Sequence ----------------------------------------------------------------

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
  Sequence* made = new (std::nothrow) Sequence();
  if (made && made->initWithActions(std::move(actions))) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::initWithActions(std::vector<FiniteTimeAction*> actions) {
  actions_ = withoutNulls(std::move(actions));
  if (actions_.empty()) {
    log("engine: Sequence of no actions");
    return false;
  }
  double total = 0.0;
  children_.reserve(actions_.size());
  for (FiniteTimeAction* a : actions_) {
    a->retain();
    // Starts are kept at float precision, as the durations they add up.
    const double start = static_cast<float>(total);
    const double d = a->getDuration();
    // Only the engine's own delay: a subclass may do something in update.
    const bool delay = typeid(*a) == typeid(DelayTime);
    // The two flags set false here depend on the total and are filled in below. The last value is
    // the state: 0 waiting, 1 running, 2 done. Durations 1, 2 and 0 give the spans 0 to 1, 1 to 3,
    // and 3 to 3.
    children_.push_back(Child{a, start, d, start + d, false, false, delay, 0});
    total += a->getDuration();
  }
  // The actions are already retained if this fails; create then deletes the object and the
  // destructor gives them back.
  if (!initWithDuration(static_cast<float>(total))) return false;
  for (Child& c : children_) {
    // For durations 1, 2 and 0 the total is 3: the second and third children end with the
    // sequence, and only the third also starts at its end. EPS absorbs rounding in the sums.
    c.endsWithUs = c.end + EPS >= duration_;
    c.startsAtEnd = c.start + EPS >= duration_;
  }
  return true;
}

Sequence::~Sequence() {
  for (FiniteTimeAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No child is started here; each starts in update once the elapsed time reaches it.
  for (Child& c : children_) c.state = 0;
  finished_ = 0;
}

void Sequence::stop() {
  for (Child& c : children_) {
    if (c.state == 1) {
      // Marked done before the call, so a nested stop cannot stop the child twice. Children that
      // never started are not stopped.
      c.state = 2;
      c.action->stop();
    }
  }
  ActionInterval::stop();
}

// Most running sequences step straight from the manager: the update is
// called directly, not through the table.
void Sequence::step(float dt) { Sequence::update(advanceTime(dt)); }

void Sequence::update(float t) {
  // Children are driven by the sequence's whole elapsed time, so the time
  // one child leaves over when it ends is already inside the next child's.
  // Before the end (nearly every frame) no child can overshoot.
  if (!(t < 1.0f)) {
    updateAtEndOrOver(t);
    return;
  }
  const double now = static_cast<double>(t) * duration_;
  const double late = now + EPS;
  // Most frames only move the running child on, short of its end.
  if (finished_ < children_.size() && !stopped_) {
    const Child& child = children_[finished_];
    // A child that has not started, or whose end is reached, is left to the loop in
    // updateBeforeEnd.
    if (child.state == 1 && late >= child.start && late < child.end) {
      // A plain delay is spared the updates in between but still gets its start, its last update
      // and its stop.
      if (!child.delay) child.action->update(localTime(now, child.start, child.duration));
      return;
    }
  }
  updateBeforeEnd(now, late);
}

// A child's last update, after which it is done. False when that update
// stopped the sequence: nothing more may run.
bool Sequence::endChild(size_t i, Child& child) {
  child.action->update(1.0f);
  // Sequence::stop has by then stopped this running child and marked it done, so going on would
  // stop it a second time.
  if (stopped_) return false;
  child.state = 2;
  // finished_ counts the done children at the front, which lets later frames begin past them.
  if (i == finished_) ++finished_;
  child.action->stop();
  return true;
}

void Sequence::updateBeforeEnd(double now, double late) {
  const size_t count = children_.size();
  // One long frame can finish several children. With three of 1 second each and 2.5 seconds
  // elapsed, the first two are each started, updated to 1 and stopped, and the third starts and
  // gets 0.5.
  for (size_t i = finished_; i < count; ++i) {
    if (stopped_) return;
    Child& child = children_[i];
    if (child.state == 2) continue;
    if (late < child.start) break;
    FiniteTimeAction* a = child.action;
    if (child.state == 0) {
      child.state = 1;
      a->startWithTarget(target_);
    }
    // A child of no length has its end at its start, so it starts and ends in the same pass.
    if (late >= child.end) {
      if (!endChild(i, child)) return;
    } else {
      if (!child.delay) a->update(localTime(now, child.start, child.duration));
      break;
    }
  }
}

void Sequence::updateAtEndOrOver(float t) {
  // Exactly 1 is the end; beyond 1 an easing overshoots: the child that
  // ends with the sequence overshoots too, and what starts at its end waits.
  const bool atEnd = t == 1.0f;
  const bool over = t > 1.0f;
  // At the end every remaining child is started if need be and completed, whatever its times say.
  const double now = atEnd ? duration_ : static_cast<double>(t) * duration_;
  const double late = now + EPS;
  const size_t count = children_.size();
  for (size_t i = finished_; i < count; ++i) {
    if (stopped_) return;
    Child& child = children_[i];
    if (child.state == 2) continue;
    FiniteTimeAction* a = child.action;
    const double start = child.start;
    if (!atEnd && late < start) break;
    const bool endsWithUs = child.endsWithUs;
    // A final call, for example, does not fire on an overshoot; it waits for progress of exactly
    // 1.
    if (over && endsWithUs && child.startsAtEnd) break;
    if (child.state == 0) {
      child.state = 1;
      a->startWithTarget(target_);
    }
    if (atEnd || (late >= child.end && !(over && endsWithUs))) {
      if (!endChild(i, child)) return;
    } else {
      const double d = child.duration;
      // With durations 1 and 2 and progress 1.1, the elapsed time is 3.3 and the second child gets
      // 2.3 / 2 = 1.15. The division is sound because a child that ends with the sequence but does
      // not start at its end has a length above zero.
      a->update(over && endsWithUs ? static_cast<float>((now - start) / d) : localTime(now, start, d));
      break;
    }
  }
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  copies.reserve(actions_.size());
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(std::move(copies));
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> backs;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    // One action that cannot be reversed makes the whole sequence irreversible.
    if (!r) return nullptr;
    backs.push_back(r);
  }
  return create(std::move(backs));
}

// ---- Spawn -------------------------------------------------------------------

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) {
  Spawn* made = new (std::nothrow) Spawn();
  if (made && made->initWithActions(std::move(actions))) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::initWithActions(std::vector<FiniteTimeAction*> actions) {
  actions_ = withoutNulls(std::move(actions));
  if (actions_.empty()) {
    log("engine: Spawn of no actions");
    return false;
  }
  float longest = 0.0f;
  for (FiniteTimeAction* a : actions_) {
    a->retain();
    // The spawn lasts as long as its longest action; shorter ones end earlier within it.
    longest = std::max(longest, a->getDuration());
  }
  finished_.assign(actions_.size(), false);
  return initWithDuration(longest);
}

Spawn::~Spawn() {
  for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  std::fill(finished_.begin(), finished_.end(), false);
  for (FiniteTimeAction* a : actions_) {
    a->startWithTarget(target);
    // Starting one action may stop the spawn, and then the rest must not start.
    if (stopped_) return;
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i]) {
      // Set before the call so that a nested stop passes over this action.
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  const size_t count = actions_.size();
  if (t < 1.0f) {
    // Before the end (nearly every frame) no child can overshoot.
    const double now = static_cast<double>(t) * duration_;
    const double late = now + EPS;
    for (size_t i = 0; i < count; ++i) {
      if (stopped_) return;
      if (finished_[i]) continue;
      FiniteTimeAction* a = actions_[i];
      const double d = a->getDuration();
      // With durations 1 and 3 and progress 0.5, 1.5 seconds have passed: the first action gets
      // its last update and its stop, the second gets 0.5.
      const bool last = late >= d;
      a->update(last ? 1.0f : localTime(now, 0.0, d));
      // If the update stopped the spawn, Spawn::stop has already stopped this action too.
      if (stopped_) return;
      if (last) {
        finished_[i] = true;
        a->stop();
      }
    }
    return;
  }
  // As in a sequence: exactly 1 is the end, beyond 1 the longest overshoot.
  const bool atEnd = t == 1.0f;
  const bool over = t > 1.0f;
  const double now = atEnd ? duration_ : static_cast<double>(t) * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (stopped_) return;
    if (finished_[i]) continue;
    FiniteTimeAction* a = actions_[i];
    const double d = a->getDuration();
    if (over && d + EPS >= duration_) {
      a->update(static_cast<float>(now / d));
      // Not marked finished, because progress may come back below 1 and the last update at exactly
      // 1 is still due.
      continue;
    }
    const bool last = atEnd || now + EPS >= d;
    a->update(last ? 1.0f : localTime(now, 0.0, d));
    if (stopped_) return;
    if (last) {
      finished_[i] = true;
      a->stop();
    }
  }
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  copies.reserve(actions_.size());
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(std::move(copies));
}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> backs;
  for (FiniteTimeAction* a : actions_) {
    FiniteTimeAction* r = a->reverse();
    if (!r) return nullptr;
    backs.push_back(r);
  }
  return create(std::move(backs));
}

// ---- Repeat ------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  if (!action) {
    log("engine: Repeat of a null action");
    return nullptr;
  }
  Repeat* made = new (std::nothrow) Repeat();
  if (!made) return nullptr;
  made->inner_ = action;
  action->retain();
  made->times_ = times;
  // Three rounds of a 2 second action last 6 seconds; zero times gives no length, and update then
  // never touches the inner action.
  made->initWithDuration(action->getDuration() * static_cast<float>(times));
  made->autorelease();
  return made;
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Only the count is reset; update starts the inner action at the beginning of each round.
  done_ = 0;
  innerRunning_ = false;
}

void Repeat::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

void Repeat::update(float t) {
  // As in a sequence: exactly 1 is the end, beyond 1 the last round overshoots.
  const double d = inner_->getDuration();
  const bool atEnd = t == 1.0f;
  const bool over = t > 1.0f;
  const double now = atEnd ? duration_ : static_cast<double>(t) * duration_;
  // Runs as many rounds as the elapsed time covers: with 1 second rounds, 3 times and 2.5 seconds
  // elapsed, two rounds are completed and the third is left at 0.5.
  while (done_ < times_) {
    if (stopped_) return;
    if (!innerRunning_) {
      inner_->startWithTarget(target_);
      innerRunning_ = true;
      if (stopped_) return;
    }
    const double end = (done_ + 1) * d;
    if (over && done_ + 1 == times_) {
      // With 1 second rounds, 3 times and progress 1.1, the last round gets 3.3 - 2 = 1.3.
      inner_->update(static_cast<float>((now - done_ * d) / d));
      break;
    }
    // Rounds of no length have no end time to compare with, so they all run in one call when
    // progress is exactly 1.
    if (atEnd || (d > 0.0 && now + EPS >= end)) {
      inner_->update(1.0f);
      if (stopped_) return;
      inner_->stop();
      innerRunning_ = false;
      ++done_;
    } else {
      if (d > 0.0) inner_->update(localTime(now, done_ * d, d));
      break;
    }
  }
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(r, times_) : nullptr;
}

// ---- RepeatForever -------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) {
    log("engine: RepeatForever of a null action");
    return nullptr;
  }
  RepeatForever* made = new (std::nothrow) RepeatForever();
  if (!made) return nullptr;
  made->inner_ = action;
  action->retain();
  // The reported duration is that of one round, though the action has no end of its own.
  made->initWithDuration(action->getDuration());
  made->autorelease();
  return made;
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (!inner_->isStopped()) inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  elapsed_ += dt;
  inner_->step(dt);
  if (stopped_) return;
  // Each round starts with the time the last one left over.
  while (inner_->isDone()) {
    // Read before the restart below. A 1 second round that has run 2.3 seconds leaves 1.3, which
    // completes a second round and leaves 0.3 for a third.
    double left = static_cast<double>(inner_->getElapsed()) - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // A round of no length would be done again at once and the loop would not end, so the next
    // round waits for the next frame.
    if (stopped_ || inner_->getDuration() <= 0.0f) return;
    inner_->step(static_cast<float>(std::max(0.0, left)));
    if (stopped_) return;
  }
}

void RepeatForever::update(float t) { inner_->update(t); }

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

}  // namespace engine
