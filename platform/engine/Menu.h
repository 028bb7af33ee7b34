// A layer of menu items: a touch that presses an item and is released on it
// activates the item. A disabled menu lets touches pass.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Layer {
 public:
  static Menu* create();
  // Items in order; a trailing nullptr (the old C style) is accepted.
  template <typename... Items>
  static Menu* create(MenuItem* first, Items... rest) {
    std::vector<MenuItem*> items{first};
    (collect(items, rest), ...);
    return createWithArray(items);
  }
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  static Menu* createWithItem(MenuItem* item);
  bool initWithArray(const std::vector<MenuItem*>& items);
  bool init() override;
  ~Menu() override;
  void onEnter() override;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void alignItemsVertically();
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally();
  void alignItemsHorizontallyWithPadding(float padding);

  // The item a touch is on, or null.
  MenuItem* getSelectedItem() const { return selectedItem_; }

 protected:
  Menu() = default;

  static void collect(std::vector<MenuItem*>& items, MenuItem* item) { items.push_back(item); }
  static void collect(std::vector<MenuItem*>&, std::nullptr_t) {}
  MenuItem* itemForTouch(Touch* touch) const;
  bool onTouchBegan(Touch* touch, Event* event);
  void onTouchMoved(Touch* touch, Event* event);
  void onTouchEnded(Touch* touch, Event* event);
  void onTouchCancelled(Touch* touch, Event* event);

  bool enabled_ = true;
  MenuItem* selectedItem_ = nullptr;
  EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace engine
