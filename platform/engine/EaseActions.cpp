// The easing actions: each bends its inner action's time by one curve.

#include "engine/Easing.h"

#include "engine/EaseSineIn.h"
#include "engine/EaseSineOut.h"
#include "engine/EaseSineInOut.h"
#include "engine/EaseQuadraticActionIn.h"
#include "engine/EaseQuadraticActionOut.h"
#include "engine/EaseQuadraticActionInOut.h"
#include "engine/EaseCubicActionIn.h"
#include "engine/EaseCubicActionOut.h"
#include "engine/EaseCubicActionInOut.h"
#include "engine/EaseBackIn.h"
#include "engine/EaseBackOut.h"
#include "engine/EaseBackInOut.h"
#include "engine/EaseBounceIn.h"
#include "engine/EaseBounceOut.h"
#include "engine/EaseBounceInOut.h"
#include "engine/EaseElasticIn.h"
#include "engine/EaseElasticOut.h"
#include "engine/EaseElasticInOut.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseSineIn();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseSineIn::ease(float t) const { return easing::sineIn(t); }
EaseSineIn* EaseSineIn::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseSineIn::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseSineOut::create(inner) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseSineOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseSineOut::ease(float t) const { return easing::sineOut(t); }
EaseSineOut* EaseSineOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseSineOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseSineIn::create(inner) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseSineInOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseSineInOut::ease(float t) const { return easing::sineInOut(t); }
EaseSineInOut* EaseSineInOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseSineInOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseSineInOut::create(inner) : nullptr;
}

EaseQuadraticActionIn* EaseQuadraticActionIn::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseQuadraticActionIn();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseQuadraticActionIn::ease(float t) const { return easing::quadIn(t); }
EaseQuadraticActionIn* EaseQuadraticActionIn::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseQuadraticActionIn::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseQuadraticActionOut::create(inner) : nullptr;
}

EaseQuadraticActionOut* EaseQuadraticActionOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseQuadraticActionOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseQuadraticActionOut::ease(float t) const { return easing::quadOut(t); }
EaseQuadraticActionOut* EaseQuadraticActionOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseQuadraticActionOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseQuadraticActionIn::create(inner) : nullptr;
}

EaseQuadraticActionInOut* EaseQuadraticActionInOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseQuadraticActionInOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseQuadraticActionInOut::ease(float t) const { return easing::quadInOut(t); }
EaseQuadraticActionInOut* EaseQuadraticActionInOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseQuadraticActionInOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseQuadraticActionInOut::create(inner) : nullptr;
}

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseCubicActionIn();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseCubicActionIn::ease(float t) const { return easing::cubicIn(t); }
EaseCubicActionIn* EaseCubicActionIn::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseCubicActionIn::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseCubicActionOut::create(inner) : nullptr;
}

EaseCubicActionOut* EaseCubicActionOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseCubicActionOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseCubicActionOut::ease(float t) const { return easing::cubicOut(t); }
EaseCubicActionOut* EaseCubicActionOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseCubicActionOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseCubicActionIn::create(inner) : nullptr;
}

EaseCubicActionInOut* EaseCubicActionInOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseCubicActionInOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseCubicActionInOut::ease(float t) const { return easing::cubicInOut(t); }
EaseCubicActionInOut* EaseCubicActionInOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseCubicActionInOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseCubicActionInOut::create(inner) : nullptr;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseBackIn();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseBackIn::ease(float t) const { return easing::backIn(t); }
EaseBackIn* EaseBackIn::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseBackIn::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseBackOut::create(inner) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseBackOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseBackOut::ease(float t) const { return easing::backOut(t); }
EaseBackOut* EaseBackOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseBackOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseBackIn::create(inner) : nullptr;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseBackInOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseBackInOut::ease(float t) const { return easing::backInOut(t); }
EaseBackInOut* EaseBackInOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseBackInOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseBackInOut::create(inner) : nullptr;
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseBounceIn();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseBounceIn::ease(float t) const { return easing::bounceIn(t); }
EaseBounceIn* EaseBounceIn::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseBounceIn::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseBounceOut::create(inner) : nullptr;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseBounceOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseBounceOut::ease(float t) const { return easing::bounceOut(t); }
EaseBounceOut* EaseBounceOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseBounceOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseBounceIn::create(inner) : nullptr;
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
  auto* made = new (std::nothrow) EaseBounceInOut();
  if (made && made->initWithAction(action)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseBounceInOut::ease(float t) const { return easing::bounceInOut(t); }
EaseBounceInOut* EaseBounceInOut::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }
ActionEase* EaseBounceInOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseBounceInOut::create(inner) : nullptr;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
  auto* made = new (std::nothrow) EaseElasticIn();
  if (made && made->initWithAction(action)) {
    made->period_ = period;
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseElasticIn::ease(float t) const { return easing::elasticIn(t, period_); }
EaseElasticIn* EaseElasticIn::clone() const { return inner_ ? create(inner_->clone(), period_) : nullptr; }
ActionEase* EaseElasticIn::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseElasticOut::create(inner, period_) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  auto* made = new (std::nothrow) EaseElasticOut();
  if (made && made->initWithAction(action)) {
    made->period_ = period;
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseElasticOut::ease(float t) const { return easing::elasticOut(t, period_); }
EaseElasticOut* EaseElasticOut::clone() const { return inner_ ? create(inner_->clone(), period_) : nullptr; }
ActionEase* EaseElasticOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseElasticIn::create(inner, period_) : nullptr;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
  auto* made = new (std::nothrow) EaseElasticInOut();
  if (made && made->initWithAction(action)) {
    made->period_ = period;
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}
float EaseElasticInOut::ease(float t) const { return easing::elasticInOut(t, period_); }
EaseElasticInOut* EaseElasticInOut::clone() const { return inner_ ? create(inner_->clone(), period_) : nullptr; }
ActionEase* EaseElasticInOut::reverse() const {
  ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
  return inner ? EaseElasticInOut::create(inner, period_) : nullptr;
}

}  // namespace engine
