// Text input fields.
#include "engine/ui/TextField.h"

#include "engine/Label.h"
#include "engine/Touch.h"

namespace engine::ui {

namespace {
// The first `count` code points of a UTF-8 text.
std::string firstCharacters(const std::string& text, int count) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte starts a character. For
    // "aéb" and a count of 2, the third start is at byte 3, and the cut there keeps both bytes of
    // é.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}
}  // namespace

TextField* TextField::create() {
  TextField* field = new (std::nothrow) TextField();
  if (field && field->init()) {
    field->autorelease();
    return field;
  }
  delete field;
  return nullptr;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName,
                             float fontSize) {
  TextField* field = create();
  if (!field) return nullptr;
  field->placeholder_ = placeholder;
  field->fontName_ = fontName;
  field->fontSize_ = fontSize;
  return field;
}

bool TextField::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void TextField::setString(const std::string& text) {
  // A limit of 0 empties the text and a negative one means no limit. Changing the limit later does
  // not touch the text until it is next set.
  text_ = (maxLengthEnabled_ && maxLength_ >= 0) ? firstCharacters(text, maxLength_) : text;
}

int TextField::getStringLength() const { return Label::countCharacters(text_); }

std::string TextField::getDisplayedText() const {
  if (!password_) return text_;
  std::string shown;
  for (int i = 0; i < getStringLength(); ++i) shown += passwordStyle_;
  return shown;
}

void TextField::fire(EventType type) {
  if (!eventCallback_) return;
  // The listener may remove the field or replace the callback, hence the retain and the copy.
  retain();
  auto callback = eventCallback_;
  callback(this, type);
  release();
}

void TextField::attachWithIME() {
  if (attached_) return;
  // Set before the event, so a listener that calls attachWithIME again gets no second event.
  attached_ = true;
  fire(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
  if (!attached_) return;
  attached_ = false;
  fire(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
  if (!attached_ || text.empty()) return;
  std::string before = text_;
  setString(text_ + text);
  // In a full field the limit cuts the whole insertion away, and no event goes out.
  if (text_ != before) fire(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
  if (!attached_ || text_.empty()) return;
  // Steps back from the last byte to the start of its character: in "aé", 3 bytes long, cut goes
  // from 2 to 1.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.erase(cut);
  fire(EventType::DELETE_BACKWARD);
}

void TextField::onTouchEnded(Touch* touch, Event* event) {
  // Worked out before the base handler, which clears the highlight.
  bool inside = highlighted_ && hitTest(touch->getLocation());
  retain();
  Widget::onTouchEnded(touch, event);
  if (inside && enabled_) attachWithIME();
  release();
}

}  // namespace engine::ui
