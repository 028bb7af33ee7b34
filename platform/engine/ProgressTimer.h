// Shows part of a sprite as a radial or bar progress; keeps the state a
// test reads (type, percentage, midpoint, bar change rate).
#pragma once

#include "engine/Node.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL, BAR };

  // The sprite (any node) is held, not added as a child; its content size
  // becomes the timer's. A null sprite gives an empty timer.
  static ProgressTimer* create(Node* sprite);
  bool initWithSprite(Node* sprite);
  ~ProgressTimer() override;

  void setSprite(Node* sprite);
  Node* getSprite() const { return sprite_; }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percent);
  float getPercentage() const { return percentage_; }
  void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

 protected:
  ProgressTimer() = default;

  Node* sprite_ = nullptr;
  Type type_ = Type::RADIAL;
  float percentage_ = 0.0f;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1.0f, 1.0f};
  bool reverse_ = false;
};

}  // namespace engine
