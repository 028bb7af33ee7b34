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
  // Takes an item out of the list without cleanup (its actions, timers and
  // listeners wait until it is added somewhere again) and returns it
  // autoreleased, for the caller to keep; null out of range.
  Widget* takeItem(ssize_t index);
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

  // Space between the inner container's edges and the items.
  void setPadding(float left, float top, float right, float bottom);
  void setLeftPadding(float padding);
  void setTopPadding(float padding);
  void setRightPadding(float padding);
  void setBottomPadding(float padding);
  float getLeftPadding() const { return padLeft_; }
  float getTopPadding() const { return padTop_; }
  float getRightPadding() const { return padRight_; }
  float getBottomPadding() const { return padBottom_; }

  // Places the inner container at once so that the item's point at
  // `itemAnchorPoint` (0..1 over the item) shows at `positionRatioInView`
  // (0..1 over the view), as far as the content reaches; (0.5, 0.5) for
  // both centres the item. Out-of-range indexes do nothing.
  void jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);

  // Places the items and sizes the inner container (done after every change).
  void doLayout();
  void forceDoLayout() { doLayout(); }
  void refreshView() { doLayout(); }

  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void setContentSize(const Size& size) override;

 protected:
  ListView() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;
  void copyClonedChildren(const Widget* source) override;

  std::vector<Widget*> items_;
  float margin_ = 0.0f;
  float padLeft_ = 0.0f;
  float padTop_ = 0.0f;
  float padRight_ = 0.0f;
  float padBottom_ = 0.0f;
  Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
};

}  // namespace engine::ui
