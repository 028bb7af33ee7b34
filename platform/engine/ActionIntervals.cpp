// The interval actions that change one property of their target.
#include <cmath>

#include "engine/BezierBy.h"
#include "engine/BezierTo.h"
#include "engine/Blink.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/JumpBy.h"
#include "engine/JumpTo.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/TintTo.h"

namespace engine {
namespace {

// Apart from DelayTime, which changes nothing, each action here turns a progress value into one
// property of its target. create stores the goal, startWithTarget reads the value the target has
// at that moment, and update(t) computes the new value from that start and the goal, not from the
// previous step's result. startWithTarget must therefore run before update, and a restart captures
// a new start. clone and reverse build new actions from the stored settings through create,
// without the captured start. The actions with an absolute goal give no reverse, except FadeIn and
// FadeOut, which turn into each other.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// A time outside 0 to 1 carries lerp past its ends, so the value is clamped before it becomes a
// byte: from 200 to 255 at t = 1.2 lerp gives 266, which ends as 255. From 0 to 255 at t = 0.5 the
// value 127.5 becomes 128.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
  float v = lerp(a, b, t);
  // The negated test also catches a NaN, which fails every comparison, and turns it into 0;
  // casting it to an int would be undefined.
  if (!(v >= 0.0f)) v = 0.0f;
  if (v > 255.0f) v = 255.0f;
  // Halves round up, as lround does for these values: the sum is exact in a
  // double, and the cast truncates towards zero.
  return static_cast<uint8_t>(static_cast<int>(static_cast<double>(v) + 0.5));
}

// The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so b and c pull the
// curve without being touched by it in general, while t = 0 gives a and t = 1 gives d.
float bezier(float a, float b, float c, float d, float t) {
  float u = 1.0f - t;
  return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

// A "To" action has no undo of its own; one log line says so.
template <typename T>
T* noReverse(const char* name) {
  // The name serves the log line alone. The caller gets null, so the result of reverse() has to be
  // tested before it is used.
  log("engine: %s has no reverse", name);
  return nullptr;
}

}  // namespace

// ---- DelayTime -------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
  DelayTime* made = ENGINE_MAKE(DelayTime);
  if (made) made->initWithDuration(duration);
  return made;
}
// There is no property to set: the wait is the duration itself running out.
void DelayTime::update(float) {}
DelayTime* DelayTime::clone() const { return create(duration_); }
ActionInterval* DelayTime::reverse() const { return create(duration_); }

// ---- MoveBy / MoveTo -------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  MoveBy* made = ENGINE_MAKE(MoveBy);
  // A failed allocation skips the setup and reaches the caller as null; the other create methods
  // follow the same pattern.
  if (made) {
    made->initWithDuration(duration);
    made->delta_ = delta;
  }
  return made;
}
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read here and not in create, so an action made early still moves from where the target stands
  // when it starts.
  if (target) start_ = target->getPosition();
}
void MoveBy::update(float t) {
  // The position is set outright: from x = 10 with a delta of 40, t = 0.25 gives 20. A position
  // set by other code between two steps is overwritten by the next one.
  if (target_) target_->setPosition(start_ + delta_ * t);
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
// The way back begins wherever the target is when the reversed action starts, so it ends at the
// old place only if it starts where this one ended.
ActionInterval* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  MoveTo* made = ENGINE_MAKE(MoveTo);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = position;
  }
  return made;
}
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The distance follows from this start: a goal of x = 100 is a move of 70 from x = 30 and no
  // move at all from x = 100.
  if (target) start_ = target->getPosition();
}
// The last step passes exactly 1, so the end is hit without rounding;
// eased times beyond 1 overshoot.
void MoveTo::update(float t) {
  if (target_) target_->setPosition(t == 1.0f ? end_ : start_ + (end_ - start_) * t);
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }
ActionInterval* MoveTo::reverse() const { return noReverse<ActionInterval>("MoveTo"); }

// ---- JumpBy / JumpTo -------------------------------------------------------

namespace {
// The offset from the start: a straight line along delta plus one parabola for each jump. With 2
// jumps, t = 0.25 gives frac = 0.5, the top of the first.
Vec2 jumpOffset(const Vec2& delta, float height, int jumps, float t) {
  float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
  // Eased times beyond 1 go on along the straight line without a new bounce; with 2 jumps, t = 1.1
  // would otherwise give frac = 0.2 and lift the target by 0.64 of the height.
  if (t >= 1.0f) frac = 0.0f;
  // frac * (1 - frac) peaks at 0.25, so the factor 4 makes the peak equal to height.
  float y = height * 4.0f * frac * (1.0f - frac);
  return Vec2(delta.x * t, delta.y * t + y);
}
}  // namespace

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  JumpBy* made = ENGINE_MAKE(JumpBy);
  if (made) {
    made->initWithDuration(duration);
    made->delta_ = delta;
    made->height_ = height;
    // At least one jump: a count of 0 would keep frac at 0 and flatten the path to a line.
    made->jumps_ = jumps < 1 ? 1 : jumps;
  }
  return made;
}
void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getPosition();
}
void JumpBy::update(float t) {
  if (target_) target_->setPosition(start_ + jumpOffset(delta_, height_, jumps_, t));
}
JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// Only delta changes sign. The height stays, so the way back arcs to the same side.
ActionInterval* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  JumpTo* made = ENGINE_MAKE(JumpTo);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = position;
    made->height_ = height;
    made->jumps_ = jumps < 1 ? 1 : jumps;
  }
  return made;
}
void JumpTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getPosition();
  // Fixed once for the whole run. end_ itself is left alone, so clone and a later restart still
  // have the absolute goal.
  delta_ = end_ - start_;
}
void JumpTo::update(float t) {
  if (!target_) return;
  // Exactly 1 lands on end_ without rounding; other times go through the offset, including eased
  // ones beyond 1.
  target_->setPosition(t == 1.0f ? end_ : start_ + jumpOffset(delta_, height_, jumps_, t));
}
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }
ActionInterval* JumpTo::reverse() const { return noReverse<ActionInterval>("JumpTo"); }

// ---- BezierBy / BezierTo ---------------------------------------------------

namespace {
// The first point of the curve is fixed at 0, so the configuration passed in has to hold offsets
// from the start, not absolute positions.
Vec2 bezierPoint(const BezierConfig& c, float t) {
  return Vec2(bezier(0.0f, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
              bezier(0.0f, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  BezierBy* made = ENGINE_MAKE(BezierBy);
  if (made) {
    made->initWithDuration(duration);
    // Both control points and the end are offsets here, whereas BezierTo takes all three as
    // absolute positions.
    made->config_ = config;
  }
  return made;
}
void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getPosition();
}
void BezierBy::update(float t) {
  if (target_) target_->setPosition(start_ + bezierPoint(config_, t));
}
BezierBy* BezierBy::clone() const { return create(duration_, config_); }
ActionInterval* BezierBy::reverse() const {
  // Back along the same curve: the points seen from the end.
  BezierConfig r;
  // The control points swap places because the curve is run from its other end. On one axis,
  // points 10 and 30 with the end at 40 become -10 and -30 with the end at -40.
  r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
  r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
  r.endPosition = -config_.endPosition;
  return create(duration_, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  BezierTo* made = ENGINE_MAKE(BezierTo);
  if (made) {
    made->initWithDuration(duration);
    made->config_ = config;
  }
  return made;
}
void BezierTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getPosition();
  // The offsets go into relative_ and config_ keeps the absolute points, as clone, a restart and
  // the exact end in update all need them.
  relative_.controlPoint_1 = config_.controlPoint_1 - start_;
  relative_.controlPoint_2 = config_.controlPoint_2 - start_;
  relative_.endPosition = config_.endPosition - start_;
}
void BezierTo::update(float t) {
  if (!target_) return;
  target_->setPosition(t == 1.0f ? config_.endPosition : start_ + bezierPoint(relative_, t));
}
BezierTo* BezierTo::clone() const { return create(duration_, config_); }
ActionInterval* BezierTo::reverse() const { return noReverse<ActionInterval>("BezierTo"); }

// ---- ScaleTo / ScaleBy -----------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  ScaleTo* made = ENGINE_MAKE(ScaleTo);
  if (made) {
    made->initWithDuration(duration);
    made->endX_ = scaleX;
    made->endY_ = scaleY;
  }
  return made;
}
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Without a target the captured scales stay as they were, and update does nothing while target_
  // is null.
  if (!target) return;
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }
ActionInterval* ScaleTo::reverse() const { return noReverse<ActionInterval>("ScaleTo"); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  ScaleBy* made = ENGINE_MAKE(ScaleBy);
  if (made) {
    made->initWithDuration(duration);
    // These are factors, not amounts to add: 2 doubles the scale the target has at the start, and
    // 1 leaves it alone.
    made->byX_ = scaleX;
    made->byY_ = scaleY;
  }
  return made;
}
void ScaleBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleBy::update(float t) {
  // The goal is the start times the factor: a start of 1.5 with a factor of 2 heads for 3 and
  // stands at 2.25 at t = 0.5.
  if (target_) target_->setScale(lerp(startX_, startX_ * byX_, t), lerp(startY_, startY_ * byY_, t));
}
ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }
// The reciprocal undoes the factor, 4 becoming 0.25. A factor of 0 has no reciprocal and stays 0,
// which avoids the division by zero.
ActionInterval* ScaleBy::reverse() const {
  return create(duration_, byX_ != 0.0f ? 1.0f / byX_ : 0.0f, byY_ != 0.0f ? 1.0f / byY_ : 0.0f);
}

// ---- RotateTo / RotateBy ---------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
  RotateTo* made = ENGINE_MAKE(RotateTo);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = degrees;
  }
  return made;
}
void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  // Whole turns are dropped from the start, so the target does not unwind them: a rotation of 725
  // counts as 5.
  start_ = std::fmod(target->getRotation(), 360.0f);
  diff_ = std::fmod(end_ - start_, 360.0f);
  // Picks the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
  // target turns on to 370 and not back through 180. A difference of exactly 180 or -180 keeps its
  // direction.
  if (diff_ > 180.0f) diff_ -= 360.0f;
  if (diff_ < -180.0f) diff_ += 360.0f;
}
void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}
RotateTo* RotateTo::clone() const { return create(duration_, end_); }
ActionInterval* RotateTo::reverse() const { return noReverse<ActionInterval>("RotateTo"); }

RotateBy* RotateBy::create(float duration, float degrees) {
  RotateBy* made = ENGINE_MAKE(RotateBy);
  if (made) {
    made->initWithDuration(duration);
    made->by_ = degrees;
  }
  return made;
}
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Unlike in RotateTo the angle is not reduced, and neither is by_, so 720 degrees are two full
  // turns.
  if (target) start_ = target->getRotation();
}
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + by_ * t);
}
RotateBy* RotateBy::clone() const { return create(duration_, by_); }
ActionInterval* RotateBy::reverse() const { return create(duration_, -by_); }

// ---- FadeTo / FadeIn / FadeOut ---------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  FadeTo* made = ENGINE_MAKE(FadeTo);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = opacity;
  }
  return made;
}
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getOpacity();
}
void FadeTo::update(float t) {
  // lerpByte keeps an overshooting time from wrapping the opacity round.
  if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}
FadeTo* FadeTo::clone() const { return create(duration_, end_); }
ActionInterval* FadeTo::reverse() const { return noReverse<ActionInterval>("FadeTo"); }

FadeIn* FadeIn::create(float duration) {
  FadeIn* made = ENGINE_MAKE(FadeIn);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = 255;
  }
  return made;
}
FadeIn* FadeIn::clone() const { return create(duration_); }
// The reverse heads for 0, whatever opacity the fade in began from; it does not bring that value
// back.
ActionInterval* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
  FadeOut* made = ENGINE_MAKE(FadeOut);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = 0;
  }
  return made;
}
FadeOut* FadeOut::clone() const { return create(duration_); }
// Likewise the reverse heads for full opacity, 255, not for the value before the fade out.
ActionInterval* FadeOut::reverse() const { return FadeIn::create(duration_); }

// ---- TintTo ------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}
TintTo* TintTo::create(float duration, const Color3B& color) {
  TintTo* made = ENGINE_MAKE(TintTo);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = color;
  }
  return made;
}
void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getColor();
}
void TintTo::update(float t) {
  if (!target_) return;
  // Each channel is blended and clamped by itself, so an overshoot can stop one at 0 or 255 while
  // the others go on.
  target_->setColor(Color3B(lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t),
                            lerpByte(start_.b, end_.b, t)));
}
TintTo* TintTo::clone() const { return create(duration_, end_); }
ActionInterval* TintTo::reverse() const { return noReverse<ActionInterval>("TintTo"); }

// ---- Blink -------------------------------------------------------------------

Blink* Blink::create(float duration, int times) {
  Blink* made = ENGINE_MAKE(Blink);
  if (made) {
    made->initWithDuration(duration);
    // At least one blink, as update divides by this count.
    made->times_ = times < 1 ? 1 : times;
  }
  return made;
}
void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Kept for the end of the run and for stop, since update switches the visibility without regard
  // to what it was.
  if (target) originalVisible_ = target->isVisible();
}
void Blink::update(float t) {
  if (!target_) return;
  // The end restores the captured state, so a node that was hidden before blinking is hidden
  // again.
  if (t >= 1.0f) {
    target_->setVisible(originalVisible_);
    return;
  }
  // Each blink is hidden in its first half and visible in its second. With 2 blinks a slice is
  // 0.5: t = 0.1 hides the target and t = 0.3 shows it.
  float slice = 1.0f / static_cast<float>(times_);
  float m = std::fmod(t, slice);
  target_->setVisible(m > slice / 2.0f);
}
void Blink::stop() {
  // An action stopped midway could leave the target hidden, so the state is put back first, while
  // target_ is at hand.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}
Blink* Blink::clone() const { return create(duration_, times_); }
// A blink has no direction, so an equal action serves as its own reverse.
ActionInterval* Blink::reverse() const { return clone(); }

// ---- ProgressTo --------------------------------------------------------------

ProgressTo* ProgressTo::create(float duration, float percent) {
  ProgressTo* made = ENGINE_MAKE(ProgressTo);
  if (made) {
    made->initWithDuration(duration);
    made->end_ = percent;
  }
  return made;
}
void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  // Logged at the start alone, not in each step; the action still runs for its duration, with
  // update changing nothing.
  if (!timer) log("engine: ProgressTo runs on a node that is no progress timer");
  start_ = timer ? timer->getPercentage() : 0.0f;
}
void ProgressTo::update(float t) {
  // The cast is repeated in each step, and any other kind of node, or none, is passed over.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(lerp(start_, end_, t));
}
ProgressTo* ProgressTo::clone() const { return create(duration_, end_); }
ActionInterval* ProgressTo::reverse() const { return noReverse<ActionInterval>("ProgressTo"); }

}  // namespace engine
