// Eases an interval action with a sine curve, in and out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseSineInOut : public ActionEase {
 public:
  static EaseSineInOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseSineInOut() = default;
};

}  // namespace engine
