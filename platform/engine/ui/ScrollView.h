// A scrolled container: children live in an inner container that moves
// inside the view, by dragging or by the jump and scroll calls.
#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
  // Event codes as the screens compare them (scrolling 4, container moved
  // 9, auto-scroll ended 12).
  enum class EventType {
    SCROLL_TO_TOP = 0,
    SCROLL_TO_BOTTOM = 1,
    SCROLL_TO_LEFT = 2,
    SCROLL_TO_RIGHT = 3,
    SCROLLING = 4,
    BOUNCE_TOP = 5,
    BOUNCE_BOTTOM = 6,
    BOUNCE_LEFT = 7,
    BOUNCE_RIGHT = 8,
    CONTAINER_MOVED = 9,
    SCROLLING_BEGAN = 10,
    SCROLLING_ENDED = 11,
    AUTOSCROLL_ENDED = 12,
  };
  using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

  static ScrollView* create();
  bool init() override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  Layout* getInnerContainer() const { return inner_; }
  // Never smaller than the view itself.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  // Clamped so that the content covers the view.
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;
  void setContentSize(const Size& size) override;

  // Children go into the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  // These read the inner container's children when called on a scroll view.
  const std::vector<Node*>& getChildren() const;
  size_t getChildrenCount() const;
  Node* getChildByName(const std::string& name) const;
  Node* getChildByTag(int tag) const;
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }

  // Percent 0 is the top (vertical) or the left (horizontal) end.
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  // The same over time (a move action on the inner container); 0 jumps.
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  void scrollToPercentVertical(float percent, float time, bool attenuated);
  void scrollToPercentHorizontal(float percent, float time, bool attenuated);

  // Told of every move of the inner container: CONTAINER_MOVED for each
  // move, then SCROLLING when a drag or an animated scroll made it;
  // SCROLLING_BEGAN and SCROLLING_ENDED around a drag; AUTOSCROLL_ENDED when
  // an animated scroll arrives. The listener may remove the view.
  void addEventListener(const ccScrollViewCallback& callback) { eventCallback_ = callback; }

  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaScrollEnabled(bool on) { inertia_ = on; }
  bool isInertiaScrollEnabled() const { return inertia_; }
  void setScrollBarEnabled(bool on) { scrollBar_ = on; }
  bool isScrollBarEnabled() const { return scrollBar_; }

 protected:
  ScrollView() = default;
  Widget* createCloneInstance() const override;
  void copySpecialProperties(const Widget* source) override;
  void copyClonedChildren(const Widget* source) override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  Vec2 clampInner(const Vec2& position) const;
  float verticalFor(float percent) const;
  float horizontalFor(float percent) const;
  void moveInnerTo(const Vec2& position, float time);
  // Moves the inner container (clamped) and tells the listener when it
  // moved; `scrolling` for drags and animated scrolls.
  void placeInner(const Vec2& position, bool scrolling);
  void drag(Touch* touch);
  void endDrag();
  void dispatchEvent(EventType type);
  friend class AutoScroll;

  Layout* inner_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  bool bounce_ = false;
  bool inertia_ = true;
  bool scrollBar_ = true;
  bool dragging_ = false;
  ccScrollViewCallback eventCallback_;
};

}  // namespace engine::ui
