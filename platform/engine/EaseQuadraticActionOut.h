// Eases an interval action with a quadratic curve, out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseQuadraticActionOut : public ActionEase {
 public:
  static EaseQuadraticActionOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseQuadraticActionOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseQuadraticActionOut() = default;
};

}  // namespace engine
