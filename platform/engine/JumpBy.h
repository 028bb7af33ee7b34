// Moves its target by an offset in a number of hops of a given height.
#pragma once

#include "engine/Types.h"
#include "engine/ActionInterval.h"

namespace engine {

class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  JumpBy() = default;

  Vec2 delta_;
  float height_ = 0.0f;
  int jumps_ = 1;
  Vec2 start_;
};

}  // namespace engine
