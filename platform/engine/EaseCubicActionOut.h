// Eases an interval action with a cubic curve, out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseCubicActionOut : public ActionEase {
 public:
  static EaseCubicActionOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseCubicActionOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseCubicActionOut() = default;
};

}  // namespace engine
