// The easing base and the easing curves.
#include "engine/ActionEase.h"

#include <cmath>
#include <numbers>

#include "engine/Easing.h"
#include "engine/Log.h"

namespace engine {

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

// The ease takes the inner action's duration and keeps the time for both. After a null action
// inner_ stays null, and startWithTarget() and stop() use it unchecked, so an ease that failed
// here must not be run.
bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) {
    log("engine: easing of a null action");
    return false;
  }
  inner_ = action;
  action->retain();
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  // The inner action may already have been stopped on its own; the test keeps its stop() from
  // running twice.
  if (!inner_->isStopped()) inner_->stop();
  ActionInterval::stop();
}

// The last update passes exactly 1, so the inner action lands on its end state whatever rounding
// the curve leaves. Before that the eased value may leave 0 to 1: backIn(0.5) is about -0.088.
void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

namespace easing {
namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
}  // namespace

float sineIn(float t) { return 1.0f - std::cos(t * PI / 2.0f); }
float sineOut(float t) { return std::sin(t * PI / 2.0f); }
float sineInOut(float t) { return -0.5f * (std::cos(PI * t) - 1.0f); }

float quadIn(float t) { return t * t; }
float quadOut(float t) { return -t * (t - 2.0f); }
// Each half of the time covers half of the way, and the halves meet at 0.5: 0.25 gives 0.125 and
// 0.75 gives 0.875.
float quadInOut(float t) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * t * t;
  t -= 1.0f;
  return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) {
  t -= 1.0f;
  return t * t * t + 1.0f;
}
float cubicInOut(float t) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * t * t * t;
  t -= 2.0f;
  return 0.5f * (t * t * t + 2.0f);
}

float backIn(float t) { return t * t * ((BACK + 1.0f) * t - BACK); }
float backOut(float t) {
  t -= 1.0f;
  return t * t * ((BACK + 1.0f) * t + BACK) + 1.0f;
}
float backInOut(float t) {
  const float s = BACK * 1.525f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float elasticIn(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  if (period <= 0.0f) period = 0.3f;
  const float s = period / 4.0f;
  t -= 1.0f;
  return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * PI / period);
}
float elasticOut(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  if (period <= 0.0f) period = 0.3f;
  const float s = period / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * PI / period) + 1.0f;
}
float elasticInOut(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  if (period <= 0.0f) period = 0.3f * 1.5f;
  const float s = period / 4.0f;
  // Maps t to -1 to 1, so the sign picks the half; both formulas give 0.5 at the middle.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * PI / period);
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * PI / period) * 0.5f + 1.0f;
}

// Four parabolas, each reaching 1 where the next begins. The added constants are the low points
// between hits: at t = 1.5 / 2.75 the value dips to 0.75, and by 2 / 2.75 it is back at 1.
float bounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) {
  if (t < 0.5f) return (1.0f - bounceOut(1.0f - 2.0f * t)) * 0.5f;
  return bounceOut(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

}  // namespace easing
}  // namespace engine
