// Picture widgets.
#include "engine/ui/ImageView.h"

namespace engine::ui {

// Creates picture widgets, autoreleased or null on failure, and loads their picture, taking the
// widget's size from it.
ImageView* ImageView::create() {
  ImageView* view = new (std::nothrow) ImageView();
  if (view && view->init()) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

ImageView* ImageView::create(const std::string& image, TextureResType type) {
  ImageView* view = create();
  if (view) view->loadTexture(image, type);
  return view;
}

bool ImageView::init() { return Widget::init(); }

void ImageView::loadTexture(const std::string& name, TextureResType type) {
  if (name.empty()) return;
  if (picture_.load(name, type)) {
    // Goes back to the whole picture, so a partial rectangle must be set after loading, not
    // before.
    textureRect_ = Rect(Vec2::ZERO, picture_.size());
    adaptSizeTo(picture_.size());
  }
}

}  // namespace engine::ui
