// A bitmap-font text widget (score and count labels).
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextBMFont : public Widget {
 public:
  static TextBMFont* create();
  static TextBMFont* create(const std::string& text, const std::string& fntFile);
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  int getStringLength() const;
  void setFntFile(const std::string& fntFile) { fntFile_ = fntFile; }
  const std::string& getFntFile() const { return fntFile_; }
  // How lines sit across the label's width; left by default.
  void setTextHorizontalAlignment(TextHAlignment alignment) { hAlign_ = alignment; }
  TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
  // Extra space between lines; the size follows it.
  void setLineSpacing(float spacing);
  float getLineSpacing() const { return lineSpacing_; }

 protected:
  TextBMFont() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;

  std::string text_;
  std::string fntFile_;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  float lineSpacing_ = 0.0f;
};

}  // namespace engine::ui
