// Eases an interval action with a cubic curve, in.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseCubicActionIn : public ActionEase {
 public:
  static EaseCubicActionIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseCubicActionIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseCubicActionIn() = default;
};

}  // namespace engine
