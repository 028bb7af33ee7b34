// Delivers touches and keys to listeners bound to nodes of the running
// scene, topmost node first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Types.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
 public:
  enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Retains the listener; it hears events while its node is in the running
  // scene (hidden nodes too: hit tests are the listener's business).
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  std::vector<EventListener*> getListenersForTarget(const Node* node) const;
  size_t getListenerCount() const;
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Entry points of the view; points are in design coordinates.
  void dispatchTouch(TouchPhase phase, int id, const Vec2& viewPoint, const Vec2& designPoint);
  void dispatchKey(int keyCode, bool pressed);

 private:
  struct Registration {
    EventListener* listener;
    Node* node;
  };
  std::vector<Registration> orderedFor(int type) const;
  void compact();
  Touch* touchFor(int id);
  void dropTouch(int id);

  // The listeners of the running scene's nodes, topmost node first, kept
  // until the tree or the listeners change.
  mutable std::vector<Registration> ordered_;
  mutable const Node* orderScene_ = nullptr;
  mutable uint64_t orderTree_ = 0;
  mutable uint64_t orderListeners_ = 0;
  uint64_t listenersVersion_ = 0;

  std::vector<Registration> listeners_;
  std::vector<std::pair<int, Touch*>> touches_;
  int dispatching_ = 0;
  bool enabled_ = true;
};

}  // namespace engine
