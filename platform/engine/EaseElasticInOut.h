// Eases an interval action with an elastic curve, in and out.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseElasticInOut : public ActionEase {
 public:
  static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
  float ease(float t) const override;
  EaseElasticInOut* clone() const override;
  ActionEase* reverse() const override;

  float getPeriod() const { return period_; }
  void setPeriod(float period) { period_ = period; }

 protected:
  EaseElasticInOut() = default;

  float period_ = 0.3f;
};

}  // namespace engine
