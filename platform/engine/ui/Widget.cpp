// Widget states and touch handling.
#include "engine/ui/Widget.h"

#include "engine/ui/Layout.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace engine::ui {

// Runs a widget's press state, size, touch handling and pictures. Touches arrive through a
// listener held by the dispatcher: onTouchBegan decides whether to take one, and the later
// handlers update the highlight and finish with a click or a cancel. They retain the widget around
// its callbacks, which may remove it. The size follows the content through adaptSizeTo until
// someone sets it explicitly.
bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  explicitSize_ = false;
  return true;
}

// The node's own teardown drops its listeners from the dispatcher.
Widget::~Widget() {
  // Pairs with the retain in setTouchEnabled.
  if (touchListener_) touchListener_->release();
}

void Widget::onEnter() {
  Node::onEnter();
  // A cleanup (a move to another parent) dropped the listener; take it back.
  if (touchListener_ && !touchListener_->isRegistered())
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Widget::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Cleared directly rather than through setHighlighted, so onPressStateChanged runs once for both
  // changes.
  if (!enabled) highlighted_ = false;
  onPressStateChanged();
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  onPressStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    // The widget's own reference keeps the listener alive after a cleanup unregisters it, for
    // onEnter to register again.
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else if (touchListener_) {
    if (touchListener_->isRegistered()) dispatcher->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  Vec2 local = convertToNodeSpace(worldPoint);
  // Tested in the widget's own space, where its area runs from the origin to the content size.
  return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

void Widget::setContentSize(const Size& size) {
  // Any size set from outside marks the widget, and adaptSizeTo then leaves it alone.
  if (!adapting_) explicitSize_ = true;
  Node::setContentSize(size);
}

void Widget::adaptSizeTo(const Size& pictureSize) {
  if (explicitSize_) return;
  adapting_ = true;
  // Calls Node's version, past the overrides in subclasses. The flag keeps a widget-level
  // setContentSize reached meanwhile from counting as explicit.
  Node::setContentSize(pictureSize);
  adapting_ = false;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  for (Node* up = getParent(); up; up = up->getParent()) {
    auto* layout = dynamic_cast<Layout*>(up);
    // One clipping ancestor that misses the point is enough to refuse it; the others are passed
    // over.
    if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
  }
  return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  if (!enabled_ || !touchEnabled_ || !isVisibleInTree()) return false;
  touchBegan_ = touch->getLocation();
  // A part scrolled out of a clipping container cannot be touched.
  if (!hitTest(touchBegan_) || !isClippingParentContainsPoint(touchBegan_)) return false;
  // A callback may remove the widget: keep it alive to the end.
  retain();
  setHighlighted(true);
  if (touchCallback_) touchCallback_(this, TouchEventType::BEGAN);
  release();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  touchMoved_ = touch->getLocation();
  retain();
  // The highlight follows the finger, so sliding out and back in before the release still gives a
  // click.
  setHighlighted(hitTest(touchMoved_));
  if (touchCallback_) touchCallback_(this, TouchEventType::MOVED);
  release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  touchEnded_ = touch->getLocation();
  retain();
  // Has to be read before the next line clears the highlight.
  bool inside = highlighted_ && hitTest(touchEnded_) && enabled_;
  setHighlighted(false);
  if (inside) {
    test::noteClick(this);
    if (touchCallback_) touchCallback_(this, TouchEventType::ENDED);
    // Checked again, as the ENDED callback may have disabled the widget.
    if (clickCallback_ && enabled_) {
      // The click handler may replace clickCallback_ while it runs, so a copy is called.
      auto click = clickCallback_;
      click(this);
    }
  } else if (touchCallback_) {
    // A release outside the widget is reported as CANCELED, not ENDED.
    touchCallback_(this, TouchEventType::CANCELED);
  }
  release();
}

void Widget::onTouchCancelled(Touch*, Event*) {
  retain();
  setHighlighted(false);
  if (touchCallback_) touchCallback_(this, TouchEventType::CANCELED);
  release();
}

// ---- Picture -----------------------------------------------------------

Widget::Picture::~Picture() { clear(); }

void Widget::Picture::clear() {
  // At most one of the two is set, since load fills either the frame or the texture.
  if (texture_) texture_->release();
  if (frame_) frame_->release();
  texture_ = nullptr;
  frame_ = nullptr;
  name_.clear();
}

bool Widget::Picture::load(const std::string& name, TextureResType type) {
  clear();
  // Name and type stay recorded even when the picture is not found, while the former picture is
  // already gone.
  name_ = name;
  type_ = type;
  if (name.empty()) return false;
  if (type == TextureResType::PLIST) {
    frame_ = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // Holds the frame even if the cache lets go of it; clear gives the reference back.
    if (frame_) frame_->retain();
  } else {
    texture_ = TextureCache::getInstance()->addImage(name);
    if (texture_) texture_->retain();
  }
  if (!loaded()) log("ui: picture %s not found", name.c_str());
  return loaded();
}

Size Widget::Picture::size() const {
  if (frame_) return frame_->getOriginalSize();
  if (texture_) return texture_->getContentSize();
  return Size::ZERO;
}

}  // namespace engine::ui
