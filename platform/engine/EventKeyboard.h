// A key press or release.
#pragma once

#include "engine/Event.h"

namespace engine {

class EventKeyboard : public Event {
 public:
  // The key codes the game reads.
  enum KeyCode { KEY_BACK = 6, KEY_BACKSPACE = 7, KEY_ESCAPE = 6, KEY_MENU = 15, KEY_ENTER = 35 };

  EventKeyboard(int keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}
  int getKeyCode() const { return keyCode_; }
  bool isPressed() const { return pressed_; }

 private:
  int keyCode_;
  bool pressed_;
};

}  // namespace engine
