// Circular motion: the angle advances by a fixed step each frame, whatever
// the frame's length.
#include "base/CircleBy.h"

#include <cmath>
#include <new>
#include <numbers>

using namespace engine;

CircleBy* CircleBy::create(float duration, const Vec2& centre, float radius) {
  auto* action = new (std::nothrow) CircleBy();
  if (action != nullptr && action->init(duration, centre, radius)) {
    action->autorelease();
    return action;
  }
  delete action;
  return nullptr;
}

bool CircleBy::init(float duration, const Vec2& centreOfCircle, float circleRadius) {
  if (!initWithDuration(duration)) return false;
  centre = centreOfCircle;
  radius = circleRadius;
  n = 1.0f;
  float interval = static_cast<float>(Director::getInstance()->getAnimationInterval());
  // A duration shorter than one frame (or no frame interval) turns in one step.
  float frames = interval > 0 ? duration / interval : 1.0f;
  if (!(frames >= 1.0f)) frames = 1.0f;
  step = 2.0f * std::numbers::pi_v<float> / frames;
  return true;
}

void CircleBy::update(float /*t*/) {
  float angle = step * n;
  if (Node* target = getTarget()) {
    target->setPosition(centre.x + radius * std::sin(angle), centre.y + radius * std::cos(angle));
  }
  n += 1.0f;
}

CircleBy* CircleBy::clone() const { return CircleBy::create(getDuration(), centre, radius); }

// Nothing runs a circle backwards.
CircleBy* CircleBy::reverse() const { return nullptr; }
