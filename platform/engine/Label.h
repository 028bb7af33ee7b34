// A text node: it keeps the text, font and effects, and an estimated size so
// that layouts around it behave; a render texture draws the text in its box.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
 public:
  enum class FontKind { SYSTEM, TTF, BMFONT };

  static Label* create();
  static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlign = TextHAlignment::LEFT,
                                     TextVAlignment vAlign = TextVAlignment::TOP);
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlign = TextHAlignment::LEFT,
                              TextVAlignment vAlign = TextVAlignment::TOP);
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlign = TextHAlignment::LEFT,
                                 int maxLineWidth = 0);
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Characters (UTF-8 code points), line breaks included.
  int getStringLength() const;

  FontKind getFontKind() const { return kind_; }
  const std::string& getFontName() const { return font_; }
  void setSystemFontName(const std::string& font) { font_ = font; kind_ = FontKind::SYSTEM; }
  const std::string& getSystemFontName() const { return font_; }
  void setBMFontFilePath(const std::string& fntFile) { font_ = fntFile; kind_ = FontKind::BMFONT; }
  const std::string& getBMFontFilePath() const { return font_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  void setTTFFontSize(float size) { setSystemFontSize(size); }

  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void enableOutline(const Color4B& color, int size = -1) { outline_ = true; outlineColor_ = color; outlineSize_ = size; }
  void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blur = 0);
  void disableEffect() { outline_ = shadow_ = false; }
  bool isOutlineEnabled() const { return outline_; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  int getOutlineSize() const { return outlineSize_; }
  bool isShadowEnabled() const { return shadow_; }

  void setAlignment(TextHAlignment h) { hAlign_ = h; }
  void setAlignment(TextHAlignment h, TextVAlignment v) { hAlign_ = h; vAlign_ = v; }
  void setHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
  void setVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setLineHeight(float height) { lineHeight_ = height; }
  // Extra space between lines (it may be negative); the size follows it.
  void setLineSpacing(float spacing);
  float getLineSpacing() const { return lineSpacing_; }

  // The size a text takes at a font size: half the size per character of the
  // longest line, the size per line. Shared with the text widgets.
  static Size measure(const std::string& text, float fontSize);
  // The same with `lineSpacing` more between each two lines (never below 0).
  static Size measure(const std::string& text, float fontSize, float lineSpacing);
  static int countCharacters(const std::string& text);

 protected:
  Label() = default;
  void updateSize();

  std::string text_;
  std::string font_;
  FontKind kind_ = FontKind::SYSTEM;
  float fontSize_ = 12.0f;
  Size dimensions_;
  float maxLineWidth_ = 0.0f;
  float lineHeight_ = 0.0f;
  float lineSpacing_ = 0.0f;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Color4B textColor_ = Color4B::WHITE;
  bool outline_ = false;
  Color4B outlineColor_;
  int outlineSize_ = -1;
  bool shadow_ = false;
  Color4B shadowColor_;
  Size shadowOffset_;
};

}  // namespace engine
