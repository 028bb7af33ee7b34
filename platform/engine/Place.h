// An instant action that puts its target at a position.
#pragma once

#include "engine/Types.h"

#include "engine/ActionInstant.h"

namespace engine {

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);

  void update(float t) override;
  Place* clone() const override;
  ActionInstant* reverse() const override;

 protected:
  Place() = default;
  Vec2 position_;
};

}  // namespace engine
