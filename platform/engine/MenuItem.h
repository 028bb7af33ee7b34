// The base of menu items: a node with a callback that a Menu activates when
// a touch presses and releases on it.
#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

using ccMenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
 public:
  static MenuItem* create();
  static MenuItem* create(const ccMenuCallback& callback);
  bool initWithCallback(const ccMenuCallback& callback);

  // Runs the callback when enabled.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setCallback(const ccMenuCallback& callback) { callback_ = callback; }
  // The rectangle a touch must hit, in the parent's space.
  Rect rect() const { return getBoundingBox(); }

 protected:
  MenuItem() = default;

  ccMenuCallback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
