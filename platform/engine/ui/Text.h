// A text widget (system or TTF font).
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Stores a string with its font, colours, effects and alignment. Setting the string, the font size
// or the text area recomputes the widget's size through updateSize, while the other setters only
// record their value. A size set explicitly on the widget wins over the computed one.
class Text : public Widget {
 public:
  static Text* create();
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  int getStringLength() const { return Label::countCharacters(text_); }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  // Leaves the size alone, since the measuring takes the text and font size but no font name.
  void setFontName(const std::string& name) { fontName_ = name; }
  const std::string& getFontName() const { return fontName_; }
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void enableOutline(const Color4B& color, int size = 1) { outline_ = true; outlineColor_ = color; outlineSize_ = size; }
  void enableShadow(const Color4B& color = Color4B::BLACK, const Size& = Size(2, -2), int = 0) { shadow_ = true; shadowColor_ = color; }
  // Drops only the flags; the stored colours and outline size stay until the next enable call
  // overwrites them.
  void disableEffect() { outline_ = shadow_ = false; }
  bool isOutlineEnabled() const { return outline_; }
  bool isShadowEnabled() const { return shadow_; }
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const { return area_; }
  void setTextHorizontalAlignment(TextHAlignment a) { hAlign_ = a; }
  TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
  void setTextVerticalAlignment(TextVAlignment a) { vAlign_ = a; }
  TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

 protected:
  Text() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;
  // Has to run after each change to text_, fontSize_ or area_, or the widget keeps its old size.
  void updateSize();

  std::string text_;
  std::string fontName_;
  float fontSize_ = 10.0f;
  Color4B textColor_ = Color4B::WHITE;
  bool outline_ = false;
  Color4B outlineColor_;
  int outlineSize_ = 1;
  bool shadow_ = false;
  Color4B shadowColor_;
  // Fixes the size only when both sides are positive.
  Size area_;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
};

}  // namespace engine::ui
