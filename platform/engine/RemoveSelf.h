// An instant action that removes its target from its parent.
#pragma once


#include "engine/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);

  void update(float t) override;
  RemoveSelf* clone() const override;
  ActionInstant* reverse() const override;

 protected:
  RemoveSelf() = default;
  bool cleanup_ = true;
};

}  // namespace engine
