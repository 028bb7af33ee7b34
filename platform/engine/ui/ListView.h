// A scroll view whose children are a list of items laid out in a column (or
// a row), top (or left) first, with a margin between them.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
 public:
  enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

  static ListView* create();
  bool init() override;

  void pushBackCustomItem(Widget* item);
  // An index past the end appends.
  void insertCustomItem(Widget* item, ssize_t index);
  // Out-of-range indexes do nothing.
  void removeItem(ssize_t index);
  void removeLastItem();
  void removeAllItems();
  // Null out of range.
  Widget* getItem(ssize_t index) const;
  const std::vector<Widget*>& getItems() const { return items_; }
  // -1 when the item is not in the list.
  ssize_t getIndex(Widget* item) const;

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);
  Gravity getGravity() const { return gravity_; }

  // Places the items and sizes the inner container (done after every change).
  void doLayout();
  void forceDoLayout() { doLayout(); }
  void refreshView() { doLayout(); }

  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void setContentSize(const Size& size) override;

 protected:
  ListView() = default;

  std::vector<Widget*> items_;
  float margin_ = 0.0f;
  Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
};

}  // namespace engine::ui
