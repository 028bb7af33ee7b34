// Eases an interval action with a back (overshooting) curve, out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBackOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseBackOut() = default;
};

}  // namespace engine
