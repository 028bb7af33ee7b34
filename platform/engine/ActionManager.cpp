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
  for (const Entry& e : entries_) {
    if (e.action == action) {
      log("engine: action already running; runAction ignored (%s)", target->describe().c_str());
      return;
    }
  }
  action->retain();
  target->retain();
  entries_.push_back(Entry{action, target, frame_});
  action->startWithTarget(target);
}

void ActionManager::releaseEntry(Entry& e) {
  Action* a = e.action;
  Node* t = e.target;
  e.action = nullptr;
  e.target = nullptr;
  dirty_ = true;
  if (!a) return;
  if (!a->isStopped()) a->stop();
  a->release();
  if (t) t->release();
}

void ActionManager::compact() {
  if (iterating_ > 0 || !dirty_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.action; }),
                 entries_.end());
  dirty_ = false;
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].action == action) {
      releaseEntry(entries_[i]);
      break;
    }
  }
  compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].action && entries_[i].target == target && entries_[i].action->getTag() == tag) {
      releaseEntry(entries_[i]);
      break;
    }
  }
  compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].action && entries_[i].target == target && entries_[i].action->getTag() == tag)
      releaseEntry(entries_[i]);
  }
  compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (!target) return;
  // Releasing may free objects whose destructors come back here; index
  // access stays valid because nothing is erased while `iterating_` is up.
  ++iterating_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].action && entries_[i].target == target) releaseEntry(entries_[i]);
  }
  --iterating_;
  compact();
}

void ActionManager::removeAllActions() {
  ++iterating_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].action) releaseEntry(entries_[i]);
  }
  --iterating_;
  compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const Entry& e : entries_)
    if (e.action && e.target == target && e.action->getTag() == tag) return e.action;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  size_t n = 0;
  for (const Entry& e : entries_)
    if (e.action && e.target == target && !e.action->isIdle()) ++n;
  return n;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
  std::vector<Action*> found;
  for (const Entry& e : entries_)
    if (e.action && e.target == target) found.push_back(e.action);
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
    if (!action || entries_[i].startedFrame >= frame_ || !target->isRunning()) continue;
    action->retain();
    target->retain();
    action->step(dt);
    if (entries_[i].action == action && action->isDone()) {
      action->stop();
      releaseEntry(entries_[i]);
    }
    target->release();
    action->release();
  }
  --iterating_;
  compact();
}

}  // namespace engine
