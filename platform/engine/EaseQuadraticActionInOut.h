// Eases an interval action with a quadratic curve, in and out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseQuadraticActionInOut : public ActionEase {
 public:
  static EaseQuadraticActionInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseQuadraticActionInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseQuadraticActionInOut() = default;
};

}  // namespace engine
