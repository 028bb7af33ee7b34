// Sprite menu items.
#include "engine/MenuItemSprite.h"

namespace engine {

// Shows one of three child nodes according to the item's enabled and selected flags. The factories
// lead to initWithNormalSprite, which fills the slots through replaceImage. Each change of a slot
// or a flag ends in updateImagesVisibility, which picks the node to show.
MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
  return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
  return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback) {
  MenuItemSprite* item = new (std::nothrow) MenuItemSprite();
  if (item && item->initWithNormalSprite(normal, selected, disabled, callback)) {
    item->autorelease();
    return item;
  }
  delete item;
  return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
  if (!normal || !initWithCallback(callback)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

// Puts an image into one slot: the old one leaves the tree with its actions and timers stopped,
// the new one becomes a child. A null image just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (slot == image) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    // addChild refuses a node that has a parent. Skipping cleanup keeps the image's own actions
    // and timers.
    if (image->getParent()) image->removeFromParentAndCleanup(false);
    addChild(image);
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(Vec2::ZERO);
  }
  updateImagesVisibility();
}

// The normal image alone sets the item's size, and so the area a touch must hit; a larger selected
// image does not widen it. Emptying the slot keeps the last size.
void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_image_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
  Node* shown = normal_;
  // A disabled item without a disabled image shows the normal one, even while its selected flag is
  // set.
  if (!enabled_ && disabled_) shown = disabled_;
  else if (enabled_ && selected_ && selected_image_) shown = selected_image_;
  for (Node* image : {normal_, selected_image_, disabled_})
    if (image) image->setVisible(image == shown);
}

}  // namespace engine
