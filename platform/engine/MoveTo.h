// Moves its target to a position over the duration.
#pragma once

#include "engine/Types.h"
#include "engine/ActionInterval.h"

namespace engine {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveTo* clone() const override;
  // A new end for the next run (an action kept and run again).
  void setEndPosition(const Vec2& position) { end_ = position; }
  ActionInterval* reverse() const override;

 protected:
  MoveTo() = default;

  Vec2 end_;
  Vec2 start_;
};

}  // namespace engine
