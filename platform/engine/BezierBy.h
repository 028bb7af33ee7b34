// Moves its target along a cubic curve whose points are offsets from the start.
#pragma once

#include "engine/BezierConfig.h"
#include "engine/ActionInterval.h"

namespace engine {

class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  BezierBy* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  BezierBy() = default;

  BezierConfig config_;
  Vec2 start_;
};

}  // namespace engine
