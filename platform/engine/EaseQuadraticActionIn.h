// Eases an interval action with a quadratic curve, in.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseQuadraticActionIn : public ActionEase {
 public:
  static EaseQuadraticActionIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseQuadraticActionIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseQuadraticActionIn() = default;
};

}  // namespace engine
