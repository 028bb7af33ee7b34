// Changes its target's opacity to a value over the duration.
#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  FadeTo() = default;

  uint8_t end_ = 255;
  uint8_t start_ = 255;
};

}  // namespace engine
