// Runs an action a number of times in a row.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Takes any FiniteTimeAction, where RepeatForever asks for an ActionInterval. The constructor is
// protected, so outside code goes through create. The defaults describe a single run that has not
// begun: one time, none done, inner action not running.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override;
  Repeat* reverse() const override;

  FiniteTimeAction* getInnerAction() const { return inner_; }
  unsigned int getTimes() const { return times_; }

 protected:
  Repeat() = default;

  FiniteTimeAction* inner_ = nullptr;
  unsigned int times_ = 1;
  unsigned int done_ = 0;
  bool innerRunning_ = false;
};

}  // namespace engine
