// A keyboard listener (6 is the device back key, 7 backspace).
#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

class Event;

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(int keyCode, Event*)> onKeyPressed;
  std::function<void(int keyCode, Event*)> onKeyReleased;

  EventListenerKeyboard* clone() override;

 protected:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
