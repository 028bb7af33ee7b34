// Runs actions side by side; lasts as long as the longest.
#pragma once

#include <concepts>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/PoolAllocator.h"

namespace engine {

class Spawn : public ActionInterval {
 public:
  // Null entries (a trailing nullptr) are skipped. Null when nothing is left.
  // The list is taken over, not copied, when passed as a temporary.
  static Spawn* create(std::vector<FiniteTimeAction*> actions);
  template <typename... Actions>
    requires(sizeof...(Actions) > 0 && (std::convertible_to<Actions, FiniteTimeAction*> && ...))
  static Spawn* create(Actions... actions) {
    return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
  }
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Spawn() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

  const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

 protected:
  Spawn() = default;
  bool initWithActions(std::vector<FiniteTimeAction*> actions);

  std::vector<FiniteTimeAction*> actions_;
  // One flag per child; bytes, as bits cost more to read every frame.
  std::vector<char, PoolAllocator<char>> finished_;
};

}  // namespace engine
