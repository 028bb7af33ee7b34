// Fades its target out to full transparency.
#pragma once

#include "engine/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  FadeOut() = default;
};

}  // namespace engine
