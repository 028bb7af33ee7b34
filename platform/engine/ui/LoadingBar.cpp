// Progress bars.
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Builds progress bars, loads their picture and stores the fill percentage; the longer create
// calls go through the plain one, which hands back an autoreleased bar or null.
LoadingBar* LoadingBar::create() {
  LoadingBar* bar = new (std::nothrow) LoadingBar();
  if (bar && bar->init()) {
    bar->autorelease();
    return bar;
  }
  delete bar;
  return nullptr;
}

LoadingBar* LoadingBar::create(const std::string& texture, float percent) {
  return create(texture, TextureResType::LOCAL, percent);
}

LoadingBar* LoadingBar::create(const std::string& texture, TextureResType type, float percent) {
  LoadingBar* bar = create();
  if (!bar) return nullptr;
  bar->loadTexture(texture, type);
  bar->setPercent(percent);
  return bar;
}

bool LoadingBar::init() { return Widget::init(); }

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
  if (name.empty()) return;
  // A failed load leaves the widget at the size it had.
  if (picture_.load(name, type)) adaptSizeTo(picture_.size());
}

void LoadingBar::setPercent(float percent) {
  // Neither comparison in the clamp holds for NaN, so it would pass through unchanged.
  if (std::isnan(percent)) percent = 0;
  percent_ = std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace engine::ui
