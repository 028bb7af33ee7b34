// Changes its target's colour over the duration.
#pragma once

#include <cstdint>

#include "engine/Types.h"
#include "engine/ActionInterval.h"

namespace engine {

// Holds the two ends of a tint, start_ and end_, as Color3B values; the goal can be given as three
// 0 to 255 channels or as one colour.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  TintTo() = default;

  Color3B end_;
  Color3B start_;
};

}  // namespace engine
