// The landing bounce, stepped as the eased spawns it stands for.
#include "game/CandyLandBounce.h"

#include <algorithm>
#include <new>

#include "engine/Easing.h"
#include "engine/Node.h"

using namespace engine;

namespace {

constexpr double kEps = ActionInterval::TIME_EPSILON;

// Squash and stretch of a landing: seconds, scale x and y, rise in points
// (times the board's scale) from the landing point.
struct BounceStep {
  float seconds;
  float sx;
  float sy;
  float rise;
};
constexpr std::array<BounceStep, CandyLandBounce::kSteps> kBounce{{{0.08f, 1.2f, 0.8f, -12.0f},
                                                                   {0.12f, 0.9f, 1.1f, 5.0f},
                                                                   {0.12f, 1.06f, 0.94f, -6.0f},
                                                                   {0.12f, 0.97f, 1.03f, 2.0f},
                                                                   {0.12f, 1.0f, 1.0f, 0.0f}}};

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The steps' durations as their actions hold them.
constexpr std::array<double, CandyLandBounce::kSteps> kSeconds{kBounce[0].seconds, kBounce[1].seconds,
                                                               kBounce[2].seconds, kBounce[3].seconds,
                                                               kBounce[4].seconds};

}  // namespace

CandyLandBounce* CandyLandBounce::create(const Vec2& point, float scale) {
  auto* made = new (std::nothrow) CandyLandBounce();
  if (made == nullptr) return nullptr;
  std::array<float, kSteps> seconds{};
  for (size_t i = 0; i < kSteps; ++i) seconds[i] = kBounce[i].seconds;
  made->initWithDuration(made->times_.init(seconds));
  made->setEnds(point, scale);
  made->autorelease();
  return made;
}

void CandyLandBounce::setEnds(const Vec2& point, float scale) {
  point_ = point;
  scale_ = scale;
  for (size_t i = 0; i < kSteps; ++i) {
    steps_[i].endScaleX = kBounce[i].sx * scale;
    steps_[i].endScaleY = kBounce[i].sy * scale;
    steps_[i].endPosition = Vec2(point.x, point.y + kBounce[i].rise * scale);
  }
}

void CandyLandBounce::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  times_.restart();
}

void CandyLandBounce::stop() {
  times_.stop(*this);
  ActionInterval::stop();
}

// A step starts from wherever the candy is then, as each of its actions did.
void CandyLandBounce::startStep(size_t i) {
  Step& step = steps_[i];
  step.done = false;
  if (target_ == nullptr) return;
  step.startScaleX = target_->getScaleX();
  step.startScaleY = target_->getScaleY();
  step.startPosition = target_->getPosition();
}

inline void CandyLandBounce::stepAt(size_t i, float t) {
  // Both halves last as long as the step: they end together.
  Step& step = steps_[i];
  if (step.done) return;
  // The eases pass their end exactly and bend the time before it.
  float u = t;
  if (i < 2) u = t >= 1.0f ? 1.0f : (i == 0 ? easing::sineOut(t) : easing::sineInOut(t));
  const double d = kSeconds[i];
  if (u < 1.0f) {
    const double now = static_cast<double>(u) * d;
    if (now + kEps >= d) {
      apply(step, 1.0f);
      step.done = true;
      return;
    }
    // Every step lasts: no zero duration to guard.
    apply(step, static_cast<float>(std::clamp(now / d, 0.0, 1.0)));
    return;
  }
  if (u > 1.0f) {
    // An overshoot: the halves go beyond their ends and run on.
    apply(step, static_cast<float>(static_cast<double>(u) * d / d));
    return;
  }
  apply(step, 1.0f);
  step.done = true;
}

void CandyLandBounce::updateStep(size_t i, float t) { stepAt(i, t); }

inline void CandyLandBounce::apply(const Step& step, float t) {
  Node* target = target_;
  if (target == nullptr) return;
  target->setScale(lerp(step.startScaleX, step.endScaleX, t), lerp(step.startScaleY, step.endScaleY, t));
  target->setPosition(t == 1.0f ? step.endPosition
                                : step.startPosition + (step.endPosition - step.startPosition) * t);
}

void CandyLandBounce::update(float t) {
  // Most frames stay inside one step: that step alone, with no call between.
  std::size_t i = 0;
  float local = 0.0f;
  if (times_.within(t, isStopped(), i, local)) {
    stepAt(i, local);
    return;
  }
  times_.update(t, *this);
}

CandyLandBounce* CandyLandBounce::clone() const { return create(point_, scale_); }

CandyLandBounce* CandyLandBounce::reverse() const { return nullptr; }
