// An interval action that does nothing for its duration.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float t) override;
  DelayTime* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  DelayTime() = default;


};

}  // namespace engine
