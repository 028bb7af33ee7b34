// Text widgets.
#include "engine/ui/Text.h"

namespace engine::ui {

// Creates text widgets and keeps their size in step with the string, font size and text area.
Text* Text::create() {
  Text* text = new (std::nothrow) Text();
  if (text && text->init()) {
    text->autorelease();
    return text;
  }
  delete text;
  return nullptr;
}

Text* Text::create(const std::string& string, const std::string& fontName, float fontSize) {
  Text* text = create();
  if (!text) return nullptr;
  // The font fields are set directly, so setString measures with the final font size.
  text->fontName_ = fontName;
  text->fontSize_ = fontSize;
  text->setString(string);
  return text;
}

bool Text::init() {
  if (!Widget::init()) return false;
  updateSize();
  return true;
}

void Text::setString(const std::string& text) {
  text_ = text;
  updateSize();
}

void Text::setFontSize(float size) {
  fontSize_ = size;
  updateSize();
}

void Text::setTextAreaSize(const Size& size) {
  area_ = size;
  updateSize();
}

void Text::updateSize() {
  // The area counts only with both sides positive; 200 by 0 falls back to the measured text.
  if (area_.width > 0 && area_.height > 0) {
    adaptSizeTo(area_);
  } else {
    adaptSizeTo(Label::measure(text_, fontSize_));
  }
}

}  // namespace engine::ui
