// A progress bar widget: a picture filled to a percentage.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Stores what a progress bar shows: a picture, a percentage, a fill direction and a scale9 flag.
// Loading a picture may also resize the widget, while the other setters only record their value
// for the getters.
class LoadingBar : public Widget {
 public:
  enum class Direction { LEFT, RIGHT };

  static LoadingBar* create();
  static LoadingBar* create(const std::string& texture, float percent = 0);
  static LoadingBar* create(const std::string& texture, TextureResType type, float percent = 0);
  bool init() override;

  void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
  const std::string& getTextureFile() const { return picture_.name(); }
  const Picture& getPicture() const { return picture_; }
  // Clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setScale9Enabled(bool on) { scale9_ = on; }
  bool isScale9Enabled() const { return scale9_; }

 protected:
  LoadingBar() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;

  // Keeps its own reference to the texture or frame until the next load or its destruction.
  Picture picture_;
  // The plain create leaves a bar full; the texture overloads set their percent, 0 by default.
  float percent_ = 100.0f;
  Direction direction_ = Direction::LEFT;
  bool scale9_ = false;
};

}  // namespace engine::ui
