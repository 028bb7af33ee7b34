// An action with a duration.
#pragma once

#include "engine/Action.h"

namespace engine {

// Adds a stored duration to Action and narrows what clone and reverse return; both stay pure, so
// concrete subclasses supply them.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }

  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  FiniteTimeAction() = default;

  float duration_ = 0.0f;
};

}  // namespace engine
