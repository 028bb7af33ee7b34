// A text input field: text, placeholder, length limit and password style; a
// tap attaches the keyboard, and typed text arrives through insertText.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class TextField : public Widget {
 public:
  enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
  using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

  static TextField* create();
  static TextField* create(const std::string& placeholder, const std::string& fontName,
                           float fontSize);
  bool init() override;

  // Cut to the length limit when one is on.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  int getStringLength() const;
  void setPlaceHolder(const std::string& text) { placeholder_ = text; }
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceHolderColor(const Color4B& color) { placeholderColor_ = color; }
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void setFontName(const std::string& name) { fontName_ = name; }
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size) { fontSize_ = size; }
  float getFontSize() const { return fontSize_; }
  void setMaxLengthEnabled(bool on) { maxLengthEnabled_ = on; }
  bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  void setPasswordEnabled(bool on) { password_ = on; }
  bool isPasswordEnabled() const { return password_; }
  void setPasswordStyleText(const std::string& style) { passwordStyle_ = style; }
  // What the field shows (the password style repeated, when on).
  std::string getDisplayedText() const;

  void attachWithIME();
  void detachWithIME();
  bool isAttachedWithIME() const { return attached_; }
  // Typing, as the keyboard delivers it; ignored while detached.
  void insertText(const std::string& text);
  void deleteBackward();

  void addEventListener(const ccTextFieldCallback& callback) { eventCallback_ = callback; }

 protected:
  TextField() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void fire(EventType type);

  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  float fontSize_ = 20.0f;
  Color4B textColor_ = Color4B::WHITE;
  Color4B placeholderColor_ = Color4B(200, 200, 200, 255);
  bool maxLengthEnabled_ = false;
  int maxLength_ = 0;
  bool password_ = false;
  std::string passwordStyle_ = "*";
  bool attached_ = false;
  ccTextFieldCallback eventCallback_;
};

}  // namespace engine::ui
