// Bitmap-font text widgets.
#include "engine/ui/TextBMFont.h"

#include "engine/Label.h"

namespace engine::ui {

namespace {
// Bitmap fonts carry their own size; the size estimate uses a usual one.
constexpr float kEstimateSize = 24.0f;
}

TextBMFont* TextBMFont::create() {
  TextBMFont* text = new (std::nothrow) TextBMFont();
  if (text && text->init()) {
    // Only a widget whose init succeeded goes to the autorelease pool; a failed one is deleted
    // below.
    text->autorelease();
    return text;
  }
  delete text;
  return nullptr;
}

TextBMFont* TextBMFont::create(const std::string& string, const std::string& fntFile) {
  TextBMFont* text = create();
  if (!text) return nullptr;
  text->setFntFile(fntFile);
  text->setString(string);
  return text;
}

bool TextBMFont::init() { return Widget::init(); }

void TextBMFont::setString(const std::string& text) {
  text_ = text;
  // An estimate from the text and spacing; the font file plays no part, and an explicitly set size
  // stays.
  adaptSizeTo(Label::measure(text_, kEstimateSize, lineSpacing_));
}

void TextBMFont::setLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  // Measures the stored text again, so string and spacing can be set in either order.
  adaptSizeTo(Label::measure(text_, kEstimateSize, lineSpacing_));
}

int TextBMFont::getStringLength() const { return Label::countCharacters(text_); }

}  // namespace engine::ui
