// Moves a progress timer's percentage to a value over the duration.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percent);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ProgressTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  ProgressTo() = default;

  float end_ = 0.0f;
  float start_ = 0.0f;
};

}  // namespace engine
