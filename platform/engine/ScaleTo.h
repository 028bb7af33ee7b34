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
  // A new end for the next run (an action kept and run again).
  void setEndScale(float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
  }
  ActionInterval* reverse() const override;

 protected:
  ScaleTo() = default;

  float endX_ = 1.0f, endY_ = 1.0f;
  float startX_ = 1.0f, startY_ = 1.0f;
};

}  // namespace engine
