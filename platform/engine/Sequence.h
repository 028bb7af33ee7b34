// Runs actions one after another. Time left over when one ends carries into
// the next, so chains of delays do not drift.
#pragma once

#include <concepts>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/PoolAllocator.h"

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
  void step(float dt) override;
  void update(float t) final;
  Sequence* clone() const override;
  Sequence* reverse() const override;

  const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

 protected:
  Sequence() = default;
  bool initWithActions(std::vector<FiniteTimeAction*> actions);
  // The whole update before the end, from the first unfinished child.
  void updateBeforeEnd(double now, double late);
  // The whole update, for the end of the sequence and for eased times
  // beyond it.
  void updateAtEndOrOver(float t);

  std::vector<FiniteTimeAction*> actions_;
  // Per child, beside it in memory: the action, its times (worked out once:
  // a child's duration is fixed when the sequence is made), whether it ends
  // or starts with the sequence, whether it is a plain delay (its update
  // does nothing, so the frames it waits skip the call), and 0 not started,
  // 1 running, 2 finished.
  struct Child {
    FiniteTimeAction* action;
    double start;
    double duration;
    double end;
    bool endsWithUs;
    bool startsAtEnd;
    bool delay;
    unsigned char state;
  };
  // The child's update at its end; false when that stopped the sequence.
  bool endChild(size_t i, Child& child);
  std::vector<Child, PoolAllocator<Child>> children_;
  // Children before this one have all finished.
  size_t finished_ = 0;
};

}  // namespace engine
