// A bitmap-font text widget (score and count labels).
#pragma once

#include <string>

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

 protected:
  TextBMFont() = default;

  std::string text_;
  std::string fntFile_;
};

}  // namespace engine::ui
