// An action that happens at once, in the step after it starts.
#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override = 0;

 protected:
  ActionInstant() = default;

  bool done_ = false;
};

}  // namespace engine
