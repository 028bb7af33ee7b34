// Eases an interval action with a back (overshooting) curve, in and out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseBackInOut : public ActionEase {
 public:
  static EaseBackInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBackInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseBackInOut() = default;
};

}  // namespace engine
