// A menu item made from picture files.
#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
 public:
  // Null when the normal picture cannot be loaded; a missing selected or
  // disabled picture is left out.
  static MenuItemImage* create(const std::string& normal, const std::string& selected);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const ccMenuCallback& callback);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, const ccMenuCallback& callback);
  bool initWithNormalImage(const std::string& normal, const std::string& selected,
                           const std::string& disabled, const ccMenuCallback& callback);

  void setNormalSpriteFrame(SpriteFrame* frame);
  void setSelectedSpriteFrame(SpriteFrame* frame);
  void setDisabledSpriteFrame(SpriteFrame* frame);

 protected:
  MenuItemImage() = default;
};

}  // namespace engine
