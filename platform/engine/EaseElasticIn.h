// Eases an interval action with an elastic curve, in.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseElasticIn : public ActionEase {
 public:
  static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
  float ease(float t) const override;
  EaseElasticIn* clone() const override;
  ActionEase* reverse() const override;

  float getPeriod() const { return period_; }
  void setPeriod(float period) { period_ = period; }

 protected:
  EaseElasticIn() = default;

  float period_ = 0.3f;
};

}  // namespace engine
