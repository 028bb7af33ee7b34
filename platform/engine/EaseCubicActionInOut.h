// Eases an interval action with a cubic curve, in and out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseCubicActionInOut : public ActionEase {
 public:
  static EaseCubicActionInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseCubicActionInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseCubicActionInOut() = default;
};

}  // namespace engine
