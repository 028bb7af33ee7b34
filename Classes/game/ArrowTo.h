// A flight along a cubic curve from wherever the target stands at the start
// to a fixed end point, turning the target to face along its motion plus a
// fixed angle (the fish flights pass 90 so a fish drawn nose-up flies nose
// first). A move made by another action during the flight adds to it.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/BezierConfig.h"
#include "engine/Types.h"

class ArrowTo : public engine::ActionInterval {
 public:
  // Null when the action cannot be made.
  static ArrowTo* create(float duration, const engine::BezierConfig& curve, float angleOffset);
  bool initWithDuration(float duration, const engine::BezierConfig& curve, float angleOffset);

  ArrowTo* clone() const override;
  ArrowTo* reverse() const override;
  void startWithTarget(engine::Node* target) override;
  void update(float t) override;

  engine::BezierConfig curve;     // in the target's parent space
  engine::BezierConfig relative;  // the curve minus the start position
  engine::Vec2 startPosition;
  engine::Vec2 previousPosition;
  float angleOffset = 0.0f;
  float startRotation = 0.0f;
  float lastRotation = 0.0f;

 protected:
  ArrowTo() = default;
};
