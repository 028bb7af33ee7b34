// Labels and the text-size estimate.
#include "engine/Label.h"

#include <algorithm>

namespace engine {

namespace {
// Builds labels and estimates their size without reading a font. The factories that take text
// share one helper, which creates the label and sets its font, alignment, box and text. Changing
// the text, font size, box, line width or line spacing runs updateSize again, which measures the
// text, applies the width limit, lets fixed dimensions override the result and stores it as the
// node's content size.
Label* made(const std::string& text, const std::string& font, float size, Label::FontKind kind,
            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Label* label = Label::create();
  if (!label) return nullptr;
  if (kind == Label::FontKind::BMFONT) {
    label->setBMFontFilePath(font);
  } else {
    label->setSystemFontName(font);
    if (kind == Label::FontKind::TTF) label->setTTFFontSize(size);
  }
  label->setSystemFontSize(size);
  label->setAlignment(h, v);
  label->setDimensions(dimensions.width, dimensions.height);
  label->setString(text);
  return label;
}
}  // namespace

Label* Label::create() {
  Label* label = new (std::nothrow) Label();
  if (label && label->init()) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return made(text, font, fontSize, FontKind::SYSTEM, dimensions, h, v);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Label* label = made(text, fontFile, fontSize, FontKind::TTF, dimensions, h, v);
  // The helper goes through setSystemFontName, which marks the label as SYSTEM, so the kind has to
  // be set again afterwards.
  if (label) label->kind_ = FontKind::TTF;
  return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment h, int maxLineWidth) {
  // Bitmap fonts carry their own size; the estimate uses a usual one.
  Label* label = made(text, fntFile, 24.0f, FontKind::BMFONT, Size::ZERO, h, TextVAlignment::TOP);
  // Zero or less means no width limit, so the text is measured unwrapped.
  if (label && maxLineWidth > 0) label->setMaxLineWidth(static_cast<float>(maxLineWidth));
  return label;
}

bool Label::init() {
  // The base node is set up first; if that fails, create deletes the label and returns null.
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeOpacityEnabled(true);
  return true;
}

void Label::setString(const std::string& text) {
  text_ = text;
  updateSize();
}

int Label::getStringLength() const { return countCharacters(text_); }

void Label::setSystemFontSize(float size) {
  fontSize_ = size;
  updateSize();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width, height);
  updateSize();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width;
  updateSize();
}

void Label::setLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  updateSize();
}

void Label::updateSize() {
  Size size = measure(text_, fontSize_, lineSpacing_);
  if (maxLineWidth_ > 0 && size.width > maxLineWidth_) {
    // Estimates wrapping from the longest line: 10 characters at size 20 measure 100 wide, so a
    // limit of 40 gives int(2.5)+1=3 lines and a size of 40x60.
    int lines = static_cast<int>(size.width / maxLineWidth_) + 1;
    size = Size(maxLineWidth_, size.height * lines);
  }
  // Each positive dimension replaces the estimate on its own side; zero leaves that side to follow
  // the text. This comes last so that a fixed box wins over wrapping.
  if (dimensions_.width > 0) size.width = dimensions_.width;
  if (dimensions_.height > 0) size.height = dimensions_.height;
  setContentSize(size);
}

int Label::countCharacters(const std::string& text) {
  int count = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a character stored as C3 A9
  // counts once.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

Size Label::measure(const std::string& text, float fontSize) { return measure(text, fontSize, 0.0f); }

Size Label::measure(const std::string& text, float fontSize, float lineSpacing) {
  // Without this, empty text would count as one line and take a full line's height.
  if (text.empty()) return Size::ZERO;
  int longest = 0;
  int lines = 1;
  size_t start = 0;
  while (true) {
    // Each break starts another line, even at the end of the text: "a\n" counts as two lines, the
    // second one empty.
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    longest = std::max(longest, countCharacters(line));
    if (end == std::string::npos) break;
    ++lines;
    start = end + 1;
  }
  // Spacing goes only between lines: two lines at size 20 with spacing 4 are 44 high, and a
  // longest line of 3 characters is 30 wide. A strongly negative spacing is stopped at height 0.
  const float height = lines * fontSize + static_cast<float>(lines - 1) * lineSpacing;
  return Size(longest * fontSize * 0.5f, std::max(0.0f, height));
}

}  // namespace engine
