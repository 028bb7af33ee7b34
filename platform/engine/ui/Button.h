// A push button: normal, pressed and disabled pictures, a title, and a click
// when a press and its release are both inside it.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Keeps a picture for each of three states beside the title and press settings of a button. The
// loaders fill the pictures, and the shown one is derived from them and the widget's state flags.
// The other setters here only store values for their getters.
class Button : public Widget {
 public:
  static Button* create();
  // The pressed and disabled names default to empty, which the loaders skip, so a button made from
  // one picture shows it in every state.
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "",
                        TextureResType type = TextureResType::LOCAL);
  // Turns touch on after the base init succeeds; create() deletes the button when this returns
  // false.
  bool init() override;

  void loadTextures(const std::string& normal, const std::string& pressed,
                    const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  const std::string& getNormalFile() const { return normal_.name(); }
  const std::string& getPressedFile() const { return pressed_.name(); }
  const std::string& getDisabledFile() const { return disabled_.name(); }
  // The picture the button shows now, by its state.
  const std::string& getShownFile() const;
  // Returns a reference to one of the button's own members, so it must not outlive the button.
  // After a change of state ask again, since the old reference still names the earlier picture.
  const Picture& getShownPicture() const;

  // Setting the title does not resize the button; in the code here its size follows the normal
  // picture.
  void setTitleText(const std::string& text) { titleText_ = text; }
  const std::string& getTitleText() const { return titleText_; }
  void setTitleFontName(const std::string& name) { titleFont_ = name; }
  const std::string& getTitleFontName() const { return titleFont_; }
  void setTitleFontSize(float size) { titleFontSize_ = size; }
  float getTitleFontSize() const { return titleFontSize_; }
  void setTitleColor(const Color3B& color) { titleColor_ = color; }
  const Color3B& getTitleColor() const { return titleColor_; }

  // The flag and the zoom scale are independent: setting a scale does not switch the pressed
  // action on.
  void setPressedActionEnabled(bool on) { pressedAction_ = on; }
  bool isPressedActionEnabled() const { return pressedAction_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  void setScale9Enabled(bool on) { scale9_ = on; }
  bool isScale9Enabled() const { return scale9_; }

 protected:
  Button() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;

  // An empty name in pressed_ or disabled_ means that state has no picture of its own, and
  // getShownPicture() then passes it over.
  Picture normal_;
  Picture pressed_;
  Picture disabled_;
  std::string titleText_;
  std::string titleFont_;
  float titleFontSize_ = 14.0f;
  Color3B titleColor_ = Color3B::WHITE;
  bool pressedAction_ = false;
  float zoomScale_ = 0.1f;
  bool scale9_ = false;
};

}  // namespace engine::ui
