// The last step of a candy's push: the candy may be pushed again. It finds
// its candy through the target, so one push can be run by any candy.
#pragma once

#include "engine/ActionInstant.h"

class PushEnd : public engine::ActionInstant {
 public:
  static PushEnd* create();

  void update(float t) override;
  PushEnd* clone() const override;
  PushEnd* reverse() const override;

 protected:
  PushEnd() = default;
};
