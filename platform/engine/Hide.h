// An instant action that hides its target.
#pragma once


#include "engine/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
 public:
  static Hide* create();

  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;

 protected:
  Hide() = default;

};

}  // namespace engine
