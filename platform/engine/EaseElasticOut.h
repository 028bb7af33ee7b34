// Eases an interval action with an elastic curve, out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseElasticOut : public ActionEase {
 public:
  static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
  float ease(float t) const override;
  EaseElasticOut* clone() const override;
  ActionEase* reverse() const override;

  float getPeriod() const { return period_; }
  void setPeriod(float period) { period_ = period; }

 protected:
  EaseElasticOut() = default;

  float period_ = 0.3f;
};

}  // namespace engine
