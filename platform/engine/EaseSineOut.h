// Eases an interval action with a sine curve, out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
  float ease(float t) const override;
  EaseSineOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  EaseSineOut() = default;
};

}  // namespace engine
