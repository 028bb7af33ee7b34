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

// Every easing action is made, copied and turned around the same way; only the
// curve, the action its reverse becomes and, for the elastic ones, the period differ.
// A failed init frees the half-made action rather than leaking it.
#define ENGINE_EASE_ACTION(Name, curve, Reversed)                                       \
  Name* Name::create(ActionInterval* action) {                                         \
    auto* made = new (std::nothrow) Name();                                            \
    if (made && made->initWithAction(action)) {                                        \
      made->autorelease();                                                             \
      return made;                                                                     \
    }                                                                                  \
    delete made;                                                                       \
    return nullptr;                                                                    \
  }                                                                                    \
  float Name::ease(float t) const { return easing::curve(t); }                         \
  Name* Name::clone() const { return inner_ ? create(inner_->clone()) : nullptr; }     \
  ActionEase* Name::reverse() const {                                                  \
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;                      \
    return inner ? Reversed::create(inner) : nullptr;                                  \
  }

// The period is set once init has succeeded and before the action is handed out, so ease() reads
// the caller's value from the first step. Clone and reverse pass period_ on; without it the new
// action would bend time by a different curve. Reversed therefore needs a create that takes a
// period too. With no inner action, or one whose reverse() gives null, the result is null instead
// of an ease around nothing. Keep // comments out of the body: the trailing backslashes join the
// lines, so one would swallow the rest of the macro.
#define ENGINE_EASE_PERIOD_ACTION(Name, curve, Reversed)                                \
  Name* Name::create(ActionInterval* action, float period) {                           \
    auto* made = new (std::nothrow) Name();                                            \
    if (made && made->initWithAction(action)) {                                        \
      made->period_ = period;                                                          \
      made->autorelease();                                                             \
      return made;                                                                     \
    }                                                                                  \
    delete made;                                                                       \
    return nullptr;                                                                    \
  }                                                                                    \
  float Name::ease(float t) const { return easing::curve(t, period_); }                \
  Name* Name::clone() const {                                                          \
    return inner_ ? create(inner_->clone(), period_) : nullptr;                        \
  }                                                                                    \
  ActionEase* Name::reverse() const {                                                  \
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;                      \
    return inner ? Reversed::create(inner, period_) : nullptr;                         \
  }

// Each row names a class, its curve in easing:: and the class its reverse() builds. Playing an
// ease f backwards over a reversed inner action needs the mirrored curve 1 - f(1 - t), hence In
// pairs with Out. If f gives 0.0625 at t = 0.25, the mirror gives 0.9375 at t = 0.75, and the
// reversed inner action at 0.9375 stands where the forward one stood at 0.0625. InOut rows name
// themselves, which suits a curve that is its own mirror. Keep pairs mutual, so that reversing
// twice returns to the first class.
ENGINE_EASE_ACTION(EaseSineIn, sineIn, EaseSineOut)
ENGINE_EASE_ACTION(EaseSineOut, sineOut, EaseSineIn)
ENGINE_EASE_ACTION(EaseSineInOut, sineInOut, EaseSineInOut)

ENGINE_EASE_ACTION(EaseQuadraticActionIn, quadIn, EaseQuadraticActionOut)
ENGINE_EASE_ACTION(EaseQuadraticActionOut, quadOut, EaseQuadraticActionIn)
ENGINE_EASE_ACTION(EaseQuadraticActionInOut, quadInOut, EaseQuadraticActionInOut)

ENGINE_EASE_ACTION(EaseCubicActionIn, cubicIn, EaseCubicActionOut)
ENGINE_EASE_ACTION(EaseCubicActionOut, cubicOut, EaseCubicActionIn)
ENGINE_EASE_ACTION(EaseCubicActionInOut, cubicInOut, EaseCubicActionInOut)

ENGINE_EASE_ACTION(EaseBackIn, backIn, EaseBackOut)
ENGINE_EASE_ACTION(EaseBackOut, backOut, EaseBackIn)
ENGINE_EASE_ACTION(EaseBackInOut, backInOut, EaseBackInOut)

ENGINE_EASE_ACTION(EaseBounceIn, bounceIn, EaseBounceOut)
ENGINE_EASE_ACTION(EaseBounceOut, bounceOut, EaseBounceIn)
ENGINE_EASE_ACTION(EaseBounceInOut, bounceInOut, EaseBounceInOut)

ENGINE_EASE_PERIOD_ACTION(EaseElasticIn, elasticIn, EaseElasticOut)
ENGINE_EASE_PERIOD_ACTION(EaseElasticOut, elasticOut, EaseElasticIn)
ENGINE_EASE_PERIOD_ACTION(EaseElasticInOut, elasticInOut, EaseElasticInOut)

#undef ENGINE_EASE_ACTION
#undef ENGINE_EASE_PERIOD_ACTION

}  // namespace engine
