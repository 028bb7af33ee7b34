// The push, stepped as the sequences, spawn and ease it stands for.
#include "game/CandyPush.h"

#include <algorithm>
#include <new>

#include "engine/Easing.h"
#include "engine/Node.h"
#include "game/SpriteSymbol.h"

using namespace engine;

namespace {

constexpr double kEps = ActionInterval::TIME_EPSILON;
// Each half: out, a wait at the far end, back.
constexpr std::array<float, 3> kHalfSeconds{0.12f, 0.08f, 0.12f};
constexpr float kPulse = 1.05f;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

CandyPush* CandyPush::create(float delay, const Vec2& pushed, const Vec2& centre, float scale) {
  auto* made = new (std::nothrow) CandyPush();
  if (made == nullptr) return nullptr;
  const float motion = made->halves_.init(kHalfSeconds);
  made->motionDuration_ = motion;
  made->delay_ = delay;
  // The end step is instant.
  made->initWithDuration(made->times_.init({delay, motion, 0.0f}));
  made->setEnds(pushed, centre, scale);
  made->autorelease();
  return made;
}

void CandyPush::setEnds(const Vec2& pushed, const Vec2& centre, float scale) {
  scale_ = scale;
  toPosition_ = {pushed, centre};
  toScale_ = {kPulse * scale, scale};
}

void CandyPush::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  times_.restart();
}

void CandyPush::stop() {
  times_.stop(*this);
  ActionInterval::stop();
}

void CandyPush::update(float t) {
  // Nothing moves while the wait runs and nothing waits on its start or end,
  // so frames before the motion's start, by the sequence's own test, pass.
  if (t < 1.0f && static_cast<double>(t) * times_.duration() + kEps < times_.start(1)) return;
  // A frame inside one step is that step's alone, as the sequence takes it;
  // inside the motion and inside one of its halves' steps, it goes straight
  // to the half's step, as the sequences below would.
  std::size_t i = 0;
  float local = 0.0f;
  if (!times_.within(t, isStopped(), i, local)) {
    times_.update(t, *this);
    return;
  }
  if (i != 1) {
    updateStep(i, local);
    return;
  }
  const float u = local >= 1.0f ? 1.0f : easing::quadOut(local);
  if (!motionDone_) {
    const double d = motionDuration_;
    const double now = static_cast<double>(u) * d;
    std::size_t half = 0;
    float halfLocal = 0.0f;
    if (u < 1.0f && !(now + kEps >= d) &&
        halves_.within(static_cast<float>(std::clamp(now / d, 0.0, 1.0)), halvesStopped_, half, halfLocal)) {
      HalfSteps{this}.updateStep(half, halfLocal);
      return;
    }
  }
  updateMotion(u);
}

void CandyPush::startStep(size_t i) {
  if (i != 1) return;
  motionDone_ = false;
  halvesStopped_ = false;
  halves_.restart();
}

void CandyPush::updateStep(size_t i, float t) {
  if (i == 1) {
    updateMotion(t >= 1.0f ? 1.0f : easing::quadOut(t));
  } else if (i == 2) {
    if (auto* sprite = dynamic_cast<SpriteSymbol*>(target_)) sprite->of_push_end();
  }
}

void CandyPush::finishStep(size_t i) {
  if (i != 1 || motionDone_) return;
  motionDone_ = true;
  stopHalves();
}

// The halves last as long as the motion: they end together.
void CandyPush::updateMotion(float u) {
  if (motionDone_) return;
  HalfSteps steps{this};
  const double d = motionDuration_;
  if (u < 1.0f) {
    const double now = static_cast<double>(u) * d;
    const bool last = now + kEps >= d;
    // The motion lasts: no zero duration to guard.
    halves_.update(last ? 1.0f : static_cast<float>(std::clamp(now / d, 0.0, 1.0)), steps);
    if (last) {
      motionDone_ = true;
      stopHalves();
    }
    return;
  }
  if (u > 1.0f) {
    // An overshoot: the halves go beyond their ends and run on.
    halves_.update(static_cast<float>(static_cast<double>(u) * d / d), steps);
    return;
  }
  halves_.update(1.0f, steps);
  motionDone_ = true;
  stopHalves();
}

void CandyPush::stopHalves() {
  HalfSteps steps{this};
  halves_.stop(steps);
  halvesStopped_ = true;
}

// The way out (0) and back (2) start from wherever the candy is then, as
// each of their actions did; the wait (1) does nothing.
void CandyPush::HalfSteps::startStep(size_t i) {
  Node* target = push->target_;
  if (i == 1 || target == nullptr) return;
  push->fromPosition_[i / 2] = target->getPosition();
  push->fromScale_[i / 2] = Vec2(target->getScaleX(), target->getScaleY());
}

void CandyPush::HalfSteps::updateStep(size_t i, float t) {
  Node* target = push->target_;
  if (i == 1 || target == nullptr) return;
  const Vec2& from = push->fromPosition_[i / 2];
  const Vec2& to = push->toPosition_[i / 2];
  target->setPosition(t == 1.0f ? to : from + (to - from) * t);
  const Vec2& scale = push->fromScale_[i / 2];
  const float end = push->toScale_[i / 2];
  target->setScale(lerp(scale.x, end, t), lerp(scale.y, end, t));
}

CandyPush* CandyPush::clone() const { return create(delay_, toPosition_[0], toPosition_[1], scale_); }

CandyPush* CandyPush::reverse() const { return nullptr; }
