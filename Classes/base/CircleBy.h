// An action that moves a node round a circle, one step per frame, clockwise
// from the top.
#pragma once

#include "engine/Engine.h"

class CircleBy : public engine::ActionInterval {
 public:
  static CircleBy* create(float duration, const engine::Vec2& centre, float radius);
  bool init(float duration, const engine::Vec2& centre, float radius);

  void update(float t) override;
  CircleBy* clone() const override;
  CircleBy* reverse() const override;

  engine::Vec2 centre;
  float radius = 0.0f;
  float step = 0.0f;  // angle per frame, radians
  float n = 1.0f;     // frames stepped so far, plus one
};
