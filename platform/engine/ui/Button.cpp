// Buttons.
#include "engine/ui/Button.h"

namespace engine::ui {

// Builds push buttons, fills their three pictures and picks the one to show. The creation
// functions return an autoreleased button, or null if allocation or init fails. Loaders skip an
// empty name and so keep the picture already there. The choice of picture is worked out from the
// state flags at each call and is not stored.
Button* Button::create() {
  Button* button = new (std::nothrow) Button();
  if (button && button->init()) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
  Button* button = create();
  if (button) button->loadTextures(normal, pressed, disabled, type);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  if (name.empty()) return;
  // Only the normal picture drives the size, and only once it has loaded.
  if (normal_.load(name, type)) adaptSizeTo(normal_.size());
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  if (!name.empty()) pressed_.load(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  if (!name.empty()) disabled_.load(name, type);
}

const std::string& Button::getShownFile() const { return getShownPicture().name(); }

const Widget::Picture& Button::getShownPicture() const {
  // Disabled outranks pressed, but a state without a named picture falls through: a disabled,
  // highlighted button with no disabled picture shows the pressed one.
  if ((!enabled_ || !bright_) && !disabled_.name().empty()) return disabled_;
  if (highlighted_ && !pressed_.name().empty()) return pressed_;
  return normal_;
}

}  // namespace engine::ui
