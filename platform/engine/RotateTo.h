// Turns its target to an angle (degrees, clockwise) the short way round.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  RotateTo() = default;

  float end_ = 0.0f;
  float start_ = 0.0f;
  float diff_ = 0.0f;
};

}  // namespace engine
