// Turns its target by an angle (degrees, clockwise).
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  RotateBy() = default;

  float by_ = 0.0f;
  float start_ = 0.0f;
};

}  // namespace engine
