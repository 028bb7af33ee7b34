// Runs every node's actions, in the order they were started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Retains the action and its target until it ends or is removed. The
  // action starts at once and first steps in the next frame.
  void addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  // Idle actions (see Action::isIdle) are not counted.
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  // The target's actions, idle ones too, oldest first.
  std::vector<Action*> getActionsOfTarget(const Node* target) const;
  size_t getNumberOfRunningActions() const;

  // Called by the director at the start of each frame.
  void beginFrame() { ++frame_; }
  // One frame's step over a snapshot of the running list; targets outside
  // the running scene wait.
  void update(float dt);

 private:
  // While an entry steps, the references it holds stand for the step's own
  // hold on the action and its target: an entry let go during its step
  // (`dropped`) keeps them until the step returns.
  struct Entry {
    Action* action;
    Node* target;
    uint64_t startedFrame;
    bool stepping;
    bool dropped;
  };
  // The oldest action of the target with the tag, or null.
  Action* findByTag(int tag, const Node* target) const;
  void compact();
  void releaseEntry(size_t slot);

  // Every running action in start order; removed ones are blanked and
  // erased in bulk, so a removal costs the same on any number of actions.
  // Each target links its own actions (see Node), so finding one never
  // looks at another target's.
  std::vector<Entry> entries_;
  size_t blanks_ = 0;
  // No blank lies before this slot, so a sweep starts there.
  size_t firstBlank_ = 0;
  uint64_t frame_ = 0;
  int iterating_ = 0;
};

}  // namespace engine
