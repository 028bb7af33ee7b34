// An instant action that calls any callable.
#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& callback);

  void update(float t) override;
  CallFunc* clone() const override;
  ActionInstant* reverse() const override;

 protected:
  CallFunc() = default;
  std::function<void()> callback_;
};

}  // namespace engine
