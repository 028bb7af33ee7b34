// A container widget: background colour or picture, clipping flag and a
// layout kind (children keep the positions they are given).
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Keeps the background, clipping and layout settings of a container as independent values. The
// setters store them without moving children, and changing one leaves the others as they are. The
// background colour and the background picture are held side by side, so setting one does not
// remove the other.
class Layout : public Widget {
 public:
  enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
  enum class BackGroundColorType { NONE, SOLID, GRADIENT };

  static Layout* create();
  bool init() override;

  void setLayoutType(Type type) { type_ = type; }
  Type getLayoutType() const { return type_; }
  void setClippingEnabled(bool on) { clipping_ = on; }
  bool isClippingEnabled() const { return clipping_; }
  void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  // Does not touch the colour type, which starts as NONE; a solid background needs
  // setBackGroundColorType() as well.
  void setBackGroundColor(const Color3B& color) { backColor_ = color; }
  const Color3B& getBackGroundColor() const { return backColor_; }
  // Held apart from the colour, from 0 to 255, because a Color3B has no alpha.
  void setBackGroundColorOpacity(uint8_t opacity) { backOpacity_ = opacity; }
  uint8_t getBackGroundColorOpacity() const { return backOpacity_; }
  // An empty name is ignored and keeps the current picture; removeBackGroundImage() is the way to
  // clear it.
  void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
  const std::string& getBackGroundImageFile() const { return background_.name(); }
  const Picture& getBackGroundPicture() const { return background_; }
  void removeBackGroundImage() { background_.clear(); }

 protected:
  Layout() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;

  Type type_ = Type::ABSOLUTE;
  bool clipping_ = false;
  BackGroundColorType colorType_ = BackGroundColorType::NONE;
  Color3B backColor_ = Color3B::WHITE;
  uint8_t backOpacity_ = 255;
  Picture background_;
};

}  // namespace engine::ui
