// Eases an interval action with a back (overshooting) curve, in.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBackIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseBackIn() = default;
};

}  // namespace engine
