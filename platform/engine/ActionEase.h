// The base of the easing actions: runs an inner interval action with its
// time bent by a curve.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionEase* clone() const override = 0;
  ActionEase* reverse() const override = 0;

  ActionInterval* getInnerAction() const { return inner_; }
  // The curve: 0 maps to 0 and 1 to 1.
  virtual float ease(float t) const = 0;

 protected:
  ActionEase() = default;
  bool initWithAction(ActionInterval* action);

  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
