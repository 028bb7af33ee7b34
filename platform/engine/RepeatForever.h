// Runs an interval action again and again until stopped.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Since isDone is final and false, this action never finishes by itself, not even in a derived
// class. It has to be stopped from outside, and code that waits for isDone would wait forever.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;

  bool isDone() const final { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;

  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  RepeatForever() { endless_ = true; }

  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
