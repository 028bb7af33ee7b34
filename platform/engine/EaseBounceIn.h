// Eases an interval action with a bouncing curve, in.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseBounceIn : public ActionEase {
 public:
  static EaseBounceIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseBounceIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseBounceIn() = default;
};

}  // namespace engine
