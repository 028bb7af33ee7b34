// A menu item shown by up to three nodes: normal, selected and disabled.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

// A menu item that swaps between child nodes as its state changes. The overridden state setters
// update the base flags first and then the images, so a subclass overriding them should call these
// versions.
class MenuItemSprite : public MenuItem {
 public:
  // Null without a normal image.
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                const ccMenuCallback& callback);
  bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                            const ccMenuCallback& callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_image_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;
  // Takes the slot by reference, so one routine serves all three fields.
  void replaceImage(Node*& slot, Node* image);
  void updateImagesVisibility();

  // Plain pointers without a reference of their own: the images live as children of this item,
  // held by the child list. Null marks an empty slot.
  Node* normal_ = nullptr;
  Node* selected_image_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
