// List views.
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

// Keeps an ordered list of widgets and lines them up in a scrolling inner container. items_ holds
// the order and inner_ holds the children, so whatever adds or removes an item must change both
// and then call doLayout(). Changes to padding, margin, gravity or view size go through the same
// layout, which recomputes every position from scratch.
ListView* ListView::create() {
  ListView* view = new (std::nothrow) ListView();
  if (view && view->init()) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

bool ListView::init() { return ScrollView::init(); }

void ListView::pushBackCustomItem(Widget* item) {
  insertCustomItem(item, static_cast<ssize_t>(items_.size()));
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
  // A widget that already has a parent is refused, so an item must be detached before it can move
  // here.
  if (!item || item->getParent()) return;
  // Out-of-range positions are pulled in, not rejected: with 3 items, -1 inserts at the front and
  // 99 appends.
  index = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(items_.size()));
  items_.insert(items_.begin() + index, item);
  ScrollView::addChild(item);
  doLayout();
}

void ListView::removeItem(ssize_t index) {
  if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return;
  Widget* item = items_[index];
  items_.erase(items_.begin() + index);
  inner_->removeChild(item, true);
  doLayout();
}

Widget* ListView::takeItem(ssize_t index) {
  if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
  Widget* item = items_[index];
  // Removal may drop the last reference, so this one, released later by the autorelease pool,
  // keeps the item alive for the caller. A caller that wants it longer must retain it or give it a
  // parent.
  item->retain();
  item->autorelease();
  items_.erase(items_.begin() + index);
  inner_->removeChild(item, false);
  doLayout();
  return item;
}

void ListView::setPadding(float left, float top, float right, float bottom) {
  padLeft_ = left;
  padTop_ = top;
  padRight_ = right;
  padBottom_ = bottom;
  doLayout();
}
// The one-side setters pass the other three along unchanged, and each call lays out again; to
// change several sides, setPadding() does it in one pass.
void ListView::setLeftPadding(float padding) { setPadding(padding, padTop_, padRight_, padBottom_); }
void ListView::setTopPadding(float padding) { setPadding(padLeft_, padding, padRight_, padBottom_); }
void ListView::setRightPadding(float padding) { setPadding(padLeft_, padTop_, padding, padBottom_); }
void ListView::setBottomPadding(float padding) { setPadding(padLeft_, padTop_, padRight_, padding); }

void ListView::jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
  Widget* item = getItem(index);
  if (!item) return;
  const Size s(item->getContentSize().width * item->getScaleX(), item->getContentSize().height * item->getScaleY());
  // The item's lower-left corner, from its position and anchor. Say the view is 100 by 200 and a
  // 100 by 40 item with a centred anchor is at (50, 300): the corner is (0, 280). With both
  // arguments (0.5, 0.5) the item point is (50, 300), the view point (50, 100), and the inner
  // container goes to (0, -200).
  const Vec2 corner = item->getPosition() - Vec2(item->getAnchorPoint().x * s.width, item->getAnchorPoint().y * s.height);
  const Vec2 itemPoint = corner + Vec2(itemAnchorPoint.x * s.width, itemAnchorPoint.y * s.height);
  const Size& view = getContentSize();
  const Vec2 viewPoint(positionRatioInView.x * view.width, positionRatioInView.y * view.height);
  // A scroll still running on the container would otherwise carry it away from the place set next.
  inner_->stopAllActions();
  placeInner(viewPoint - itemPoint, false);
}

// On an empty list the index is -1, which removeItem() ignores.
void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(items_.size()) - 1); }

void ListView::removeAllItems() {
  // The list must be empty before the layout below, or it would place widgets that were just
  // removed. The next call empties the whole container, including children that are not items.
  items_.clear();
  inner_->removeAllChildrenWithCleanup(true);
  doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
  if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
  return items_[index];
}

ssize_t ListView::getIndex(Widget* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : it - items_.begin();
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  doLayout();
}

// Catches items removed through the general node call, so that items_ does not keep a widget that
// has left the container. Other children go to the base class.
void ListView::removeChild(Node* child, bool cleanup) {
  auto it = std::find(items_.begin(), items_.end(), child);
  if (it != items_.end()) {
    items_.erase(it);
    inner_->removeChild(child, cleanup);
    doLayout();
    return;
  }
  ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
  items_.clear();
  ScrollView::removeAllChildrenWithCleanup(cleanup);
  doLayout();
}

void ListView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  // Must follow the base call, since the layout reads the new view size.
  doLayout();
}

// Works in two passes: the first adds up the length to size the container, the second places the
// items. Afterwards a vertical list is sent back to its top, while a horizontal one keeps its x.
// With a view height of 200 and an inner height of 500, y becomes -300, which lines up the two top
// edges.
void ListView::doLayout() {
  if (!inner_) return;
  const Size view = getContentSize();
  // Any direction other than HORIZONTAL is laid out as a column.
  const bool horizontal = direction_ == Direction::HORIZONTAL;
  float total = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Size& s = items_[i]->getContentSize();
    total += (horizontal ? s.width * items_[i]->getScaleX() : s.height * items_[i]->getScaleY());
    // Margins go only between items: three of height 40 with a margin of 10 make 140, not 150.
    if (i + 1 < items_.size()) total += margin_;
  }
  total += horizontal ? padLeft_ + padRight_ : padTop_ + padBottom_;
  // Along the list the container is at least as long as the view, so a short column still starts
  // at the view's top; across it, it matches the view.
  Size inner = horizontal ? Size(std::max(total, view.width), view.height)
                          : Size(view.width, std::max(total, view.height));
  inner_->setContentSize(inner);
  // The items sit in the inner container less the padding.
  const float left = padLeft_, right = inner.width - padRight_;
  const float bottom = padBottom_, top = inner.height - padTop_;
  float cursor = horizontal ? left : top;
  for (Widget* item : items_) {
    Size s(item->getContentSize().width * item->getScaleX(),
           item->getContentSize().height * item->getScaleY());
    Vec2 a = item->getAnchorPoint();
    Vec2 p;
    if (horizontal) {
      p.x = cursor + a.x * s.width;
      cursor += s.width + margin_;
      switch (gravity_) {
        case Gravity::TOP: p.y = top - (1 - a.y) * s.height; break;
        case Gravity::BOTTOM: p.y = bottom + a.y * s.height; break;
        // Takes the centre, and also gravities meant for a column: LEFT in a horizontal list
        // centres the items vertically.
        default: p.y = (bottom + top) / 2 + (a.y - 0.5f) * s.height; break;
      }
    } else {
      // The y axis points up, so the cursor starts at the top and moves down. With an inner height
      // of 200, no padding, a margin of 10 and centred anchors, items of height 40 land at y =
      // 180, 130 and 80.
      p.y = cursor - (1 - a.y) * s.height;
      cursor -= s.height + margin_;
      switch (gravity_) {
        case Gravity::LEFT: p.x = left + a.x * s.width; break;
        case Gravity::RIGHT: p.x = right - (1 - a.x) * s.width; break;
        default: p.x = (left + right) / 2 + (a.x - 0.5f) * s.width; break;
      }
    }
    item->setPosition(p);
  }
  // Keep the first item in sight at the top (or the left).
  placeInner(horizontal ? Vec2(inner_->getPositionX(), 0) : Vec2(0, view.height - inner.height), false);
}

}  // namespace engine::ui
