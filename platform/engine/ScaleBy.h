// Multiplies its target's scale over the duration.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Keeps a factor and a start scale for each axis, so the two can differ. All of them default to 1,
// the factor that leaves a scale unchanged.
class ScaleBy : public ActionInterval {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleBy* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  ScaleBy() = default;

  float byX_ = 1.0f, byY_ = 1.0f;
  float startX_ = 1.0f, startY_ = 1.0f;
};

}  // namespace engine
