// Menu items.
#include "engine/MenuItem.h"

#include "engine/TestHooks.h"

namespace engine {

// Creates autoreleased items anchored at their middle and runs their callback on activation.
MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
  MenuItem* item = new (std::nothrow) MenuItem();
  if (item && item->initWithCallback(callback)) {
    item->autorelease();
    return item;
  }
  delete item;
  return nullptr;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  callback_ = callback;
  return true;
}

void MenuItem::activate() {
  if (!enabled_) return;
  // Noted before the callback test, so a click on an item without a callback counts too.
  test::noteClick(this);
  if (!callback_) return;
  // The callback may remove the item (or the whole menu).
  retain();
  // Run from a copy: the callback may call setCallback, which would destroy the function while it
  // runs.
  auto callback = callback_;
  callback(this);
  release();
}

}  // namespace engine
