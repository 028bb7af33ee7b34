// Container widgets.
#include "engine/ui/Layout.h"

namespace engine::ui {

Layout* Layout::create() {
  Layout* layout = new (std::nothrow) Layout();
  if (layout && layout->init()) {
    layout->autorelease();
    return layout;
  }
  delete layout;
  return nullptr;
}

bool Layout::init() {
  if (!Widget::init()) return false;
  // Containers are placed by their lower-left corner.
  setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  return true;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
  if (!name.empty()) background_.load(name, type);
}

}  // namespace engine::ui
