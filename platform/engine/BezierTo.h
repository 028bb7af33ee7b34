// Moves its target along a cubic curve through absolute points.
#pragma once

#include "engine/BezierConfig.h"
#include "engine/ActionInterval.h"

namespace engine {

class BezierTo : public ActionInterval {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  BezierTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  BezierTo() = default;

  BezierConfig config_;
  BezierConfig relative_;
  Vec2 start_;
};

}  // namespace engine
