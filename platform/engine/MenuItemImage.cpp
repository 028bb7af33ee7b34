// Picture menu items.
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {

// Loads up to three pictures as sprites and hands them to the sprite item, which does the showing
// and switching. The shorter factories fill in an empty disabled path or a null callback and end
// in the longest one.
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
  return create(normal, selected, "", nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const ccMenuCallback& callback) {
  return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback) {
  MenuItemImage* item = new (std::nothrow) MenuItemImage();
  if (item && item->initWithNormalImage(normal, selected, disabled, callback)) {
    item->autorelease();
    return item;
  }
  delete item;
  return nullptr;
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled,
                                        const ccMenuCallback& callback) {
  Sprite* normalSprite = Sprite::create(normal);
  // The normal picture is the one the item cannot do without; create then deletes the half-made
  // item and returns null.
  if (!normalSprite) return false;
  // An empty path means no picture and skips the load. A failed load gives the same null, and the
  // item then falls back to its normal picture.
  Sprite* selectedSprite = selected.empty() ? nullptr : Sprite::create(selected);
  Sprite* disabledSprite = disabled.empty() ? nullptr : Sprite::create(disabled);
  return initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback);
}

// When no sprite can be made from the frame, the picture already in place stays.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
  if (Sprite* s = Sprite::createWithSpriteFrame(frame)) setNormalImage(s);
}
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
  if (Sprite* s = Sprite::createWithSpriteFrame(frame)) setSelectedImage(s);
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
  if (Sprite* s = Sprite::createWithSpriteFrame(frame)) setDisabledImage(s);
}

}  // namespace engine
