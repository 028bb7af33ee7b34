// Eases an interval action with a bouncing curve, in and out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseBounceInOut : public ActionEase {
 public:
  static EaseBounceInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBounceInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseBounceInOut() = default;
};

}  // namespace engine
