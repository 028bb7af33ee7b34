// Menus and their touch handling.
#include "engine/Menu.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace engine {

// Builds a layer of items and turns touches on it into activations. The factories all go through
// initWithArray, which adds the items as children and registers one touch listener bound to the
// menu. From press to release, the touch callbacks keep the item under the finger in
// selectedItem_, holding a reference to it and finding it through itemForTouch. The align methods
// then place the children around the menu's origin, so they must run after the items are added.
Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

// The menu comes back autoreleased: a caller that wants to keep it must retain it or add it to a
// parent.
Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* menu = new (std::nothrow) Menu();
  if (menu && menu->initWithArray(items)) {
    menu->autorelease();
    return menu;
  }
  delete menu;
  return nullptr;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  // Placed at the middle of the screen; items are relative to its corner.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  Size visible = Director::getInstance()->getVisibleSize();
  setContentSize(visible);
  // With the anchor ignored, the menu's own (0, 0) lies at this position. For an 800 x 600 view
  // that is (400, 300), so an item at (0, 0) sits mid-screen.
  setPosition(Vec2(visible.width / 2, visible.height / 2));
  int z = 0;
  for (MenuItem* item : items) {
    // Nulls are skipped without using up a z: {a, null, b} gives a 0 and b 1. Later items lie on
    // top.
    if (item) addChild(item, z++);
  }
  listener_ = EventListenerTouchOneByOne::create();
  // The menu's own reference, given back in the destructor; onEnter needs the listener alive to
  // register it again.
  listener_->retain();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

Menu::~Menu() {
  if (selectedItem_) selectedItem_->release();
  // The node's own teardown drops its listener from the dispatcher.
  if (listener_) listener_->release();
}

void Menu::onEnter() {
  Layer::onEnter();
  // A cleanup (a move to another parent) dropped the listener; take it back.
  if (listener_ && !listener_->isRegistered())
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

// Walks the draw order backwards, so of two overlapping items the one drawn on top wins. Hidden
// and disabled items are passed over and do not shield those beneath. The touch is brought into
// menu space because rect() is in the item's parent space.
MenuItem* Menu::itemForTouch(Touch* touch) const {
  Vec2 local = convertToNodeSpace(touch->getLocation());
  std::vector<Node*> ordered = getChildrenInDrawOrder();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    if (item->rect().containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  // While an item is held, a second finger is turned away, so one touch cannot replace the item
  // another is pressing.
  if (!enabled_ || !isVisibleInTree() || selectedItem_) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  // Held while tracked: a callback elsewhere may remove it meanwhile.
  safeAssign(selectedItem_, item);
  selectedItem_->selected();
  return true;
}

// Sliding off an item lets go of it and sliding onto another picks that one up, so the release
// acts on the item last under the finger.
void Menu::onTouchMoved(Touch* touch, Event*) {
  MenuItem* now = itemForTouch(touch);
  if (now == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  safeAssign(selectedItem_, now);
  if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
  MenuItem* item = selectedItem_;
  // Cleared before the callback runs, so code called from activate() finds no item held. The
  // reference moves to the local and is released at the end.
  selectedItem_ = nullptr;
  if (!item) return;
  item->unselected();
  // Checked afresh, since the item may have been removed, hidden or disabled, or the menu
  // disabled, after the last move.
  if (item->getParent() == this && itemForTouch(touch) == item && enabled_) {
    // The callback may drop the last other reference to this menu while its method is still
    // running.
    retain();
    item->activate();
    release();
  }
  item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
  if (selectedItem_) {
    selectedItem_->unselected();
    selectedItem_->release();
  }
  selectedItem_ = nullptr;
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }

// Starting at -padding cancels the gap counted after the last child. Three children 20 high with
// padding 5 make 70, so y starts at 35 and the centres fall at 25, 0 and -25, first child on top.
// This relies on middle anchors, which MenuItem sets.
void Menu::alignItemsVerticallyWithPadding(float padding) {
  float height = -padding;
  for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2.0f;
  for (Node* child : getChildren()) {
    float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(Vec2(0, y - h / 2.0f));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }

// The same sum from left to right: widths 40 and 60 with padding 5 make 105, x starts at -52.5,
// and the centres are -32.5 and 22.5.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2.0f;
  for (Node* child : getChildren()) {
    float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(Vec2(x + w / 2.0f, 0));
    x += w + padding;
  }
}

}  // namespace engine
