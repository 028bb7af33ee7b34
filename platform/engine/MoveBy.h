// Moves its target by an offset over the duration.
#pragma once

#include "engine/Types.h"
#include "engine/ActionInterval.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  MoveBy() = default;

  Vec2 delta_;
  Vec2 start_;
};

}  // namespace engine
