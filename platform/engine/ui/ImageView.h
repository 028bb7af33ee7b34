// A picture widget.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Wraps one Picture together with the part of it to use and its scale-9 settings. A successful
// load replaces both the picture and the texture rectangle, while the scale-9 flag and cap insets
// stay as they were.
class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);
  bool init() override;

  // A missing picture keeps nothing and is logged.
  void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
  const std::string& getTextureFile() const { return picture_.name(); }
  const Picture& getPicture() const { return picture_; }
  TextureResType getTextureResType() const { return picture_.type(); }
  bool isTextureLoaded() const { return picture_.loaded(); }
  // Stored as given, without being clamped to the picture, and kept until the next successful
  // load.
  void setTextureRect(const Rect& rect) { textureRect_ = rect; }
  const Rect& getTextureRect() const { return textureRect_; }
  void setScale9Enabled(bool on) { scale9_ = on; }
  bool isScale9Enabled() const { return scale9_; }
  // Kept whatever scale9_ says, so the flag and the insets can be set in either order.
  void setCapInsets(const Rect& insets) { capInsets_ = insets; }
  const Rect& getCapInsets() const { return capInsets_; }

 protected:
  ImageView() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;

  Picture picture_;
  Rect textureRect_;
  bool scale9_ = false;
  Rect capInsets_;
};

}  // namespace engine::ui
