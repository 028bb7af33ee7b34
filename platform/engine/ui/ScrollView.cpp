// Scroll views.
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/ActionInterval.h"
#include "engine/CallFunc.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

namespace engine::ui {

namespace {
// Moves an inner container behind a clipping view and reports the moves to one listener. Children
// are added to that container, not to the view. Drags, jumps and animated scrolls all end in
// placeInner, which clamps the position and sends the events. With y pointing up, the container
// sits between the view size minus the content size and 0, and the lowest y shows the top of the
// content. The tag marks the single running scroll, so that a new move or a touch can stop it.
constexpr int kScrollActionTag = 0x5C0;
}

// An animated scroll: runs on the inner container and moves it through the
// view, so that the view's listener hears every step.
class AutoScroll : public ActionInterval {
 public:
  // The view is kept as a plain pointer, without a retain. The end comes in already clamped, and
  // placeInner clamps each step again against the sizes of that moment.
  static AutoScroll* create(float duration, ScrollView* view, const Vec2& end) {
    auto* action = new (std::nothrow) AutoScroll();
    if (!action || !action->initWithDuration(duration)) {
      delete action;
      return nullptr;
    }
    action->view_ = view;
    action->end_ = end;
    action->autorelease();
    return action;
  }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    // Read when the action starts, not when it is created, so the scroll sets out from wherever
    // the content is by then.
    start_ = target->getPosition();
  }
  // The action dies with the inner container, which the view owns.
  void update(float t) override { view_->placeInner(start_ + (end_ - start_) * t, true); }
  AutoScroll* clone() const override { return create(getDuration(), view_, end_); }
  ActionInterval* reverse() const override { return nullptr; }

 private:
  AutoScroll() = default;
  ScrollView* view_ = nullptr;
  Vec2 start_;
  Vec2 end_;
};

ScrollView* ScrollView::create() {
  ScrollView* view = new (std::nothrow) ScrollView();
  if (view && view->init()) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  inner_ = Layout::create();
  if (!inner_) return false;
  inner_->setName("inner_container");
  // Goes to Node directly: the addChild overrides of this class forward to inner_, which would add
  // the container to itself.
  Node::addChild(inner_, 1);
  setClippingEnabled(true);
  setTouchEnabled(true);
  // A size set by the base class during init does not count as one chosen by the caller.
  explicitSize_ = false;
  return true;
}

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  // Applies the container's own size again, because the view may have outgrown it: content 200
  // high in a view that grows from 100 to 300 is stretched to 300, and stays 300 if the view
  // shrinks back. inner_ is still null when a size is set before init has made it.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  if (!inner_) return;
  const Size& view = getContentSize();
  // In a view 200 high, content of 500 gives a container of 500 at y -300, and content of 120
  // gives one of 200 at y 0.
  Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
  inner_->setContentSize(inner);
  // The top of the content stays at the top of the view.
  placeInner(Vec2(inner_->getPositionX(), view.height - inner.height), false);
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { placeInner(position, false); }

void ScrollView::placeInner(const Vec2& position, bool scrolling) {
  const Vec2 target = clampInner(position);
  // Compared after clamping, so pulling further at an edge sends no events: at x 0, a request for
  // 15 clamps back to 0.
  if (target == inner_->getPosition()) return;
  inner_->setPosition(target);
  // The listener may remove the view; it stays alive to the last event.
  retain();
  dispatchEvent(EventType::CONTAINER_MOVED);
  if (scrolling) dispatchEvent(EventType::SCROLLING);
  release();
}

void ScrollView::dispatchEvent(EventType type) {
  if (!eventCallback_) return;
  // A copy is called, since the listener may replace eventCallback_ and so destroy the function
  // while it runs.
  auto callback = eventCallback_;
  callback(this, type);
}

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

Vec2 ScrollView::clampInner(const Vec2& position) const {
  const Size& view = getContentSize();
  const Size& inner = inner_->getContentSize();
  // A view 300 wide over content of 800 allows -500 to 0. The min with 0 keeps the lower bound
  // from passing the upper one, which std::clamp requires.
  float minX = std::min(0.0f, view.width - inner.width);
  float minY = std::min(0.0f, view.height - inner.height);
  return Vec2(std::clamp(position.x, minX, 0.0f), std::clamp(position.y, minY, 0.0f));
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) {
  inner_->addChild(child, z, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
  // The container must last as long as the view, as nearly every method here uses inner_ without a
  // null check.
  if (child == inner_) return;
  if (child && child->getParent() == inner_) {
    inner_->removeChild(child, cleanup);
  } else {
    Layout::removeChild(child, cleanup);
  }
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  inner_->removeAllChildrenWithCleanup(cleanup);
}
const std::vector<Node*>& ScrollView::getChildren() const { return inner_->getChildren(); }
size_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

float ScrollView::verticalFor(float percent) const {
  float minY = std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
  // Percent counts down from the top while y counts up: with a view of 200 and content of 500,
  // minY is -300, so 0 gives -300, 25 gives -225 and 100 gives 0.
  return minY * (1.0f - std::clamp(percent, 0.0f, 100.0f) / 100.0f);
}

float ScrollView::horizontalFor(float percent) const {
  float minX = std::min(0.0f, getContentSize().width - inner_->getContentSize().width);
  // No inversion here, as x 0 already shows the left end.
  return minX * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
}

void ScrollView::moveInnerTo(const Vec2& position, float time) {
  // The earlier scroll stops wherever it has got to, and its AUTOSCROLL_ENDED is never sent. Both
  // axes share the tag, so a vertical jump also ends a horizontal scroll.
  inner_->stopActionByTag(kScrollActionTag);
  Vec2 target = clampInner(position);
  if (time <= 0) {
    placeInner(target, false);
    return;
  }
  // The callback comes after the last step, so AUTOSCROLL_ENDED follows that step's move events.
  // It is sent even when the content was already at the target and nothing moved.
  Action* move = Sequence::create(AutoScroll::create(time, this, target),
                                  CallFunc::create([this] { dispatchEvent(EventType::AUTOSCROLL_ENDED); }), nullptr);
  // The tag sits on the whole sequence, so stopping it drops the closing callback too.
  move->setTag(kScrollActionTag);
  inner_->runAction(move);
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }
void ScrollView::jumpToPercentVertical(float percent) {
  moveInnerTo(Vec2(inner_->getPositionX(), verticalFor(percent)), 0);
}
void ScrollView::jumpToPercentHorizontal(float percent) {
  moveInnerTo(Vec2(horizontalFor(percent), inner_->getPositionY()), 0);
}
void ScrollView::scrollToTop(float time, bool) { scrollToPercentVertical(0, time, true); }
void ScrollView::scrollToBottom(float time, bool) { scrollToPercentVertical(100, time, true); }
void ScrollView::scrollToPercentVertical(float percent, float time, bool) {
  moveInnerTo(Vec2(inner_->getPositionX(), verticalFor(percent)), time);
}
void ScrollView::scrollToPercentHorizontal(float percent, float time, bool) {
  moveInnerTo(Vec2(horizontalFor(percent), inner_->getPositionY()), time);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  // An accepted touch takes hold of the content and halts an animated scroll; a refused one
  // returned above and leaves it running.
  inner_->stopActionByTag(kScrollActionTag);
  dragging_ = false;
  return true;
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  // The base handler runs callbacks that may remove the view, and endDrag still reads its members
  // afterwards.
  retain();
  Layout::onTouchEnded(touch, event);
  endDrag();
  release();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  retain();
  Layout::onTouchCancelled(touch, event);
  endDrag();
  release();
}

void ScrollView::endDrag() {
  if (!dragging_) return;
  // Cleared before the event, so a listener that leads back here cannot have it sent twice.
  dragging_ = false;
  dispatchEvent(EventType::SCROLLING_ENDED);
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  retain();
  Layout::onTouchMoved(touch, event);
  drag(touch);
  release();
}

void ScrollView::drag(Touch* touch) {
  Vec2 delta = touch->getDelta();
  if (direction_ == Direction::VERTICAL) delta.x = 0;
  if (direction_ == Direction::HORIZONTAL) delta.y = 0;
  // A touch callback that ran just before may have taken the view out of its parent.
  if (direction_ == Direction::NONE || !getParent()) return;
  // The drag moves in world units; the inner container lives in ours.
  Vec2 local = convertToNodeSpace(touch->getLocation()) -
               convertToNodeSpace(touch->getLocation() - delta);
  if (local == Vec2::ZERO) return;
  if (!dragging_) {
    // SCROLLING_BEGAN precedes the first move event, and is sent even if clamping then keeps the
    // content in place.
    dragging_ = true;
    dispatchEvent(EventType::SCROLLING_BEGAN);
  }
  placeInner(inner_->getPosition() + local, true);
}

}  // namespace engine::ui
