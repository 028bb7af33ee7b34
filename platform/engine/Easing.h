// The easing curves, as plain functions of t in 0..1.
#pragma once

namespace engine::easing {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// The elastic curves take a second argument besides t. The EaseElastic actions default their
// period to 0.3, but these functions have no default, so a caller must pass one.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace engine::easing
