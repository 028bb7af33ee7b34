// A touch listener that sees one touch at a time: began claims the touch
// (by answering true); moved, ended and cancelled reach only the claimer.
#pragma once

#include <functional>
#include <vector>

#include "engine/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  // A swallowing listener that claims a touch hides it from the listeners
  // below it.
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  EventListenerTouchOneByOne* clone() override;

  // Touch ids this listener has claimed and not yet released.
  std::vector<int> claimedTouches;

 protected:
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

 private:
  bool swallow_ = false;
};

}  // namespace engine
