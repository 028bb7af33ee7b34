// The curved flight of the fish.
#include "game/ArrowTo.h"

#include <cmath>
#include <new>

#include "engine/Node.h"

using namespace engine;

ArrowTo* ArrowTo::create(float duration, const BezierConfig& curve, float angleOffset) {
  auto* action = new (std::nothrow) ArrowTo();
  // Initialisation comes before autorelease, so an action that fails it is still owned here alone
  // and can be deleted below; deleting a null pointer does nothing.
  if (action != nullptr && action->initWithDuration(duration, curve, angleOffset)) {
    action->autorelease();
    return action;
  }
  delete action;
  return nullptr;
}

bool ArrowTo::initWithDuration(float duration, const BezierConfig& curveConfig, float offset) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  curve = curveConfig;
  angleOffset = offset;
  return true;
}

ArrowTo* ArrowTo::clone() const { return ArrowTo::create(duration_, curve, angleOffset); }

ArrowTo* ArrowTo::reverse() const { return nullptr; }

void ArrowTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startPosition = target->getPosition();
  previousPosition = startPosition;
  startRotation = target->getRotation();
  lastRotation = startRotation;
  // With the points held relative to the start, update can shift the whole curve by moving
  // startPosition alone.
  relative.controlPoint_1 = curve.controlPoint_1 - startPosition;
  relative.controlPoint_2 = curve.controlPoint_2 - startPosition;
  relative.endPosition = curve.endPosition - startPosition;
}

void ArrowTo::update(float t) {
  Node* target = getTarget();
  if (target == nullptr) return;
  float u = 1.0f - t;
  // The start point is zero in relative terms, so the cubic's u * u * u term drops out. At t = 0.5
  // the weights are 0.375, 0.375 and 0.125.
  Vec2 b = relative.controlPoint_1 * (3.0f * t * u * u) + relative.controlPoint_2 * (3.0f * t * t * u) +
           relative.endPosition * (t * t * t);
  // Another action may have moved the target since the last step.
  startPosition = startPosition + (target->getPosition() - previousPosition);
  Vec2 position = startPosition + b;
  target->setPosition(position);
  // A step without motion has no direction, so the last rotation stays.
  if (position == previousPosition) return;
  // The engine turns clockwise, so the angle of motion is subtracted.
  lastRotation = angleOffset - std::atan2(position.y - previousPosition.y, position.x - previousPosition.x) * 57.29578f;
  // With an offset of 90, motion straight up gives 0 and motion to the right gives 90.
  target->setRotation(lastRotation);
  previousPosition = position;
}
