// The base of input listeners: bound to a node, enabled or not.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

  Type getType() const { return type_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  Node* getSceneGraphNode() const { return node_; }
  // Registered with the dispatcher and not removed since.
  bool isRegistered() const { return registered_; }
  virtual EventListener* clone() = 0;

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
};

}  // namespace engine
