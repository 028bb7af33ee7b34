// An action spread over its duration. Game classes subclass it: override
// startWithTarget, update(t), clone and reverse.
#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
 public:
  // Slack for comparing accumulated frame times with durations, so that six
  // frames of 1/60 s finish a delay of 0.1 s.
  static constexpr double TIME_EPSILON = 1e-5;

  bool initWithDuration(float duration);

  float getElapsed() const { return static_cast<float>(elapsed_); }
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;

  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

 protected:
  ActionInterval() = default;
  // One step's time: dt added to the elapsed time, and where that puts the
  // action, 0 to 1. Inline so that a composite's own step calls its update
  // directly.
  float advanceTime(float dt) {
    elapsed_ += dt;
    float t = 1.0f;
    if (duration_ > 0.0f && elapsed_ + TIME_EPSILON < duration_) t = static_cast<float>(elapsed_ / duration_);
    if (t < 0.0f) t = 0.0f;
    return t;
  }

  double elapsed_ = 0.0;
};

}  // namespace engine
