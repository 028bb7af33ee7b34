// Eases an interval action with a bouncing curve, out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
 public:
  static EaseBounceOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBounceOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseBounceOut() = default;
};

}  // namespace engine
