// Runs every node's actions, in the order they were started.
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  if (action->manager_ == this) {
    log("engine: action already running; runAction ignored (%s)", target->describe().c_str());
    return;
  }
  action->retain();
  target->retain();
  action->manager_ = this;
  action->slot_ = entries_.size();
  entries_.push_back(Entry{action, target, frame_, false, false});
  action->previousOfTarget_ = target->lastAction_;
  action->nextOfTarget_ = nullptr;
  if (target->lastAction_) target->lastAction_->nextOfTarget_ = action;
  else target->firstAction_ = action;
  target->lastAction_ = action;
  action->startWithTarget(target);
}

void ActionManager::releaseEntry(size_t slot) {
  Entry& e = entries_[slot];
  Action* a = e.action;
  Node* t = e.target;
  if (!a) return;
  e.action = nullptr;
  e.target = nullptr;
  if (blanks_++ == 0 || slot < firstBlank_) firstBlank_ = slot;
  a->manager_ = nullptr;
  if (a->previousOfTarget_) a->previousOfTarget_->nextOfTarget_ = a->nextOfTarget_;
  else t->firstAction_ = a->nextOfTarget_;
  if (a->nextOfTarget_) a->nextOfTarget_->previousOfTarget_ = a->previousOfTarget_;
  else t->lastAction_ = a->previousOfTarget_;
  a->previousOfTarget_ = nullptr;
  a->nextOfTarget_ = nullptr;
  // Stopping and releasing may run callbacks and destructors that come back
  // here; the entry is already gone by then. An entry let go during its own
  // step keeps its references until the step returns; its slot stays its
  // own meanwhile, as nothing is erased while entries step.
  const bool stepping = e.stepping;
  if (!a->isStopped()) a->stop();
  if (stepping) {
    entries_[slot].dropped = true;
    return;
  }
  a->release();
  if (t) t->release();
}

void ActionManager::compact() {
  if (iterating_ > 0 || blanks_ == 0) return;
  // Entries before the first blank stay where they are; the rest close up
  // in order and learn their new slots.
  size_t to = firstBlank_;
  for (size_t from = to; from < entries_.size(); ++from) {
    if (!entries_[from].action) continue;
    entries_[to] = entries_[from];
    entries_[to].action->slot_ = to;
    ++to;
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(to), entries_.end());
  blanks_ = 0;
}

Action* ActionManager::findByTag(int tag, const Node* target) const {
  if (!target) return nullptr;
  for (Action* a = target->firstAction_; a; a = a->nextOfTarget_)
    if (a->getTag() == tag) return a;
  return nullptr;
}

void ActionManager::removeAction(Action* action) {
  if (!action || action->manager_ != this) return;
  releaseEntry(action->slot_);
  // Blanks are swept once they are half the list: a removal stays cheap
  // and the list stays short.
  if (blanks_ * 2 > entries_.size()) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) { removeAction(findByTag(tag, target)); }

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  if (!target || !target->firstAction_) return;
  // Each removal may run code that changes the list, so it is looked at
  // again every time; the target may be held by its actions alone, so it is
  // held here until the last one is gone.
  target->retain();
  while (Action* a = findByTag(tag, target)) removeAction(a);
  target->release();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (!target || !target->firstAction_) return;
  target->retain();
  while (target->firstAction_) removeAction(target->firstAction_);
  target->release();
}

void ActionManager::removeAllActions() {
  // Releasing may free objects whose destructors come back here; index
  // access stays valid because nothing is erased while `iterating_` is up.
  ++iterating_;
  for (size_t i = 0; i < entries_.size(); ++i) releaseEntry(i);
  --iterating_;
  compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const { return findByTag(tag, target); }

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  size_t n = 0;
  if (target)
    for (const Action* a = target->firstAction_; a; a = a->nextOfTarget_)
      if (!a->isIdle()) ++n;
  return n;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
  std::vector<Action*> found;
  if (target)
    for (Action* a = target->firstAction_; a; a = a->nextOfTarget_) found.push_back(a);
  return found;
}

size_t ActionManager::getNumberOfRunningActions() const {
  size_t n = 0;
  for (const Entry& e : entries_)
    if (e.action && !e.action->isIdle()) ++n;
  return n;
}

void ActionManager::update(float dt) {
  ++iterating_;
  // Entries added while stepping are appended past `count` and wait for the
  // next frame; removed ones are blanked, never erased, until the end.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Action* action = entries_[i].action;
    Node* target = entries_[i].target;
    if (!action || action->resting_ || entries_[i].startedFrame >= frame_ || !target->isRunning()) continue;
    // The entry's references hold the action and its target through the
    // step; one let go meanwhile is released here, target first.
    entries_[i].stepping = true;
    action->step(dt);
    if (!entries_[i].dropped && !action->endless_ && action->isDone()) {
      action->stop();
      releaseEntry(i);
    }
    Entry& e = entries_[i];
    e.stepping = false;
    if (e.dropped) {
      e.dropped = false;
      target->release();
      action->release();
    }
  }
  --iterating_;
  compact();
}

}  // namespace engine
