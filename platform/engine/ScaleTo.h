// Scales its target to a given scale over the duration.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  ScaleTo() = default;

  float endX_ = 1.0f, endY_ = 1.0f;
  float startX_ = 1.0f, startY_ = 1.0f;
};

}  // namespace engine
