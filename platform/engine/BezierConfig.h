// The two control points and the end point of a cubic move.
#pragma once

#include "engine/Types.h"

namespace engine {

struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};

}  // namespace engine
