// Blinks its target a number of times; its visibility is put back at the end.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  void stop() override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Blink* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  Blink() = default;

  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace engine
