// An instant action that makes its target visible.
#pragma once


#include "engine/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Show* create();

  void update(float t) override;
  Show* clone() const override;
  ActionInstant* reverse() const override;

 protected:
  Show() = default;

};

}  // namespace engine
