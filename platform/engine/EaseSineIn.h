// Eases an interval action with a sine curve, in.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseSineIn() = default;
};

}  // namespace engine
