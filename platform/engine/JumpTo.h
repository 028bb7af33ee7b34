// Moves its target to a position in a number of hops of a given height.
#pragma once

#include "engine/Types.h"
#include "engine/ActionInterval.h"

namespace engine {

class JumpTo : public ActionInterval {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpTo* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  JumpTo() = default;

  Vec2 end_;
  float height_ = 0.0f;
  int jumps_ = 1;
  Vec2 start_;
  Vec2 delta_;
};

}  // namespace engine
