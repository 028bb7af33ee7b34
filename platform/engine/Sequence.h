// Runs actions one after another. Time left over when one ends carries into
// the next, so chains of delays do not drift.
#pragma once

#include <concepts>
#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  // Null entries (a trailing nullptr) are skipped. Null when nothing is left.
  // The list is taken over, not copied, when passed as a temporary.
  static Sequence* create(std::vector<FiniteTimeAction*> actions);
  template <typename... Actions>
    requires(sizeof...(Actions) > 0 && (std::convertible_to<Actions, FiniteTimeAction*> && ...))
  static Sequence* create(Actions... actions) {
    return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
  }
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Sequence() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

  const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

 protected:
  Sequence() = default;
  bool initWithActions(std::vector<FiniteTimeAction*> actions);

  std::vector<FiniteTimeAction*> actions_;
  // Per child, beside it in memory: its start and 0 not started, 1
  // running, 2 finished.
  struct Child {
    float start;
    int state;
  };
  std::vector<Child> children_;
  // Children before this one have all finished.
  size_t finished_ = 0;
};

}  // namespace engine
