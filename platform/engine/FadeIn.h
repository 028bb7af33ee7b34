// Fades its target in to full opacity.
#pragma once

#include "engine/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  FadeIn() = default;
};

}  // namespace engine
