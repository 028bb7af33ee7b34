// The scene-graph node.
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ActionManager.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Keeps the scene tree and carries life-cycle calls, coordinates and opacity through it. A parent
// holds one reference to each child, while the child points back with a bare pointer. Removal
// leaves a null hole in the child list that is closed later, and g_treeVersion rises when the tree
// or a z order changes. Life-cycle calls run over retained snapshots, since callbacks may edit the
// tree. Actions, timers and listeners are handed to the Director's managers with the node as their
// target.
unsigned g_nextArrival = 1;
// Main thread only, as every node.
uint64_t g_treeVersion = 0;

}  // namespace

Node::Node() = default;

bool Node::init() { return true; }

Node::~Node() {
  // True when at least one entry is a live child rather than a hole; the death of a leaf leaves
  // the version alone.
  if (children_.size() > holes_) ++g_treeVersion;
  // Children first: they no longer have a parent to call back into.
  for (Node* child : children_) {
    if (!child) continue;
    // Someone else may still hold the child, which must not be left pointing at a dead parent.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  holes_ = 0;
  // Actions retain their target, so none can be left here; timers and
  // listeners only point at us and must not outlive us.
  if (Director* d = Director::getInstanceIfExists()) {
    if (d->getScheduler()) d->getScheduler()->unscheduleAllForTarget(this);
    if (d->getEventDispatcher()) d->getEventDispatcher()->removeEventListenersForTarget(this);
  }
  if (userObject_) userObject_->release();
  if (glProgram_) glProgram_->release();
}

// ---- hierarchy ---------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  if (!child) {
    log("engine: addChild with a null child ignored");
    return;
  }
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) {
    log("engine: addChild with a null child ignored");
    return;
  }
  // Set before insertion, because a running parent calls the child's onEnter from insertChild, and
  // that code may already look at the tag.
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) {
    log("engine: addChild with a null child ignored");
    return;
  }
  child->name_ = name;
  insertChild(child, localZOrder);
}

// All addChild forms end here. A refused child is only logged: it gains no reference and its
// parent stays as it was.
void Node::insertChild(Node* child, int z) {
  if (child->parent_) {
    log("engine: addChild of a node that already has a parent ignored (%s)", child->describe().c_str());
    return;
  }
  // Starts at this node, so adding a node to itself is caught as well as adding an ancestor. A
  // cycle would make the walks up parent_ endless.
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child) {
      log("engine: addChild would make a cycle; ignored");
      return;
    }
  }
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = z;
  child->orderOfArrival_ = g_nextArrival++;
  // The index the child is about to get, so it must be read before push_back. Holes count: with
  // three entries, one of them null, the slot is 3.
  child->slot_ = children_.size();
  children_.push_back(child);
  ++g_treeVersion;
  // Comes after the linking, so the callbacks see the child in its place. Under a parent that is
  // not running, the child waits for the parent's own onEnter.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// Order matters: exit callbacks and cleanup run while the child still has its parent, then the
// entry is emptied and the link cut.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
  // Keep the child alive through its exit callbacks.
  child->retain();
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // onExit may have changed the children; find the child again.
  if (index >= children_.size() || children_[index] != child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
      // A callback has already removed the child, and that removal gave back the parent's
      // reference. Only the one taken above is left to return.
      child->release();
      return;
    }
    index = static_cast<size_t>(it - children_.begin());
  }
  // Emptied rather than erased, so the slots of the later children stay right and nothing has to
  // shift.
  children_[index] = nullptr;
  ++holes_;
  // Closes up once more than half the entries are holes: of 5 entries, 2 holes stay (4 > 5 fails)
  // and the third triggers it (6 > 5).
  if (holes_ * 2 > children_.size()) closeHoles();
  child->parent_ = nullptr;
  ++g_treeVersion;
  child->release();  // the parent's reference
  child->release();  // ours
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// The parent may hold the last reference, in which case this node is gone when the call returns;
// touch no member after it.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  // A null from a failed lookup by tag or name ends here, as does a node that belongs to another
  // parent.
  if (!child || child->parent_ != this) return;
  size_t index = child->slot_;
  // The stored slot spares a search, but it is used only if it still points at this child;
  // otherwise the list is searched.
  if (index >= children_.size() || children_[index] != child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    index = static_cast<size_t>(it - children_.begin());
  }
  detachChild(child, index, cleanup);
}

// Moves the live children forward in place, which works because the write index never passes the
// read position. [a, null, b] becomes [a, b], and b's slot goes from 2 to 1.
void Node::closeHoles() const {
  size_t kept = 0;
  for (Node* c : children_) {
    if (!c) continue;
    c->slot_ = kept;
    children_[kept++] = c;
  }
  children_.resize(kept);
  holes_ = 0;
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) {
  removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Callbacks during removal may add or remove children; take a snapshot.
  std::vector<Node*> snapshot = getChildren();
  // The extra references keep the later children valid even if a callback for an earlier one
  // removes them.
  for (Node* c : snapshot) c->retain();
  for (Node* c : snapshot) {
    // An earlier callback may have removed this child or moved it to another parent; it is then
    // left alone.
    if (c->parent_ == this) removeChild(c, cleanup);
    c->release();
  }
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* c : getChildren())
    if (c->name_ == name) return c;
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* c : getChildren())
    if (c->tag_ == tag) return c;
  return nullptr;
}

// Sorts a copy by z. The sort is stable, so equal z keeps the order in the child list: a, b, c
// with z 1, 0, 1 come out as b, a, c.
std::vector<Node*> Node::getChildrenInDrawOrder() const {
  std::vector<Node*> out = getChildren();
  std::stable_sort(out.begin(), out.end(), [](const Node* a, const Node* b) {
    return a->localZOrder_ < b->localZOrder_;
  });
  return out;
}

void Node::setLocalZOrder(int z) {
  // Setting the same z again leaves the version as it is, since the order has not changed.
  if (z != localZOrder_) ++g_treeVersion;
  localZOrder_ = z;
}

uint64_t Node::treeVersion() { return g_treeVersion; }

// ---- geometry ------------------------------------------------------------

void Node::setPosition(const Vec2& position) { position_ = position; }

// Worked out once from the parent's present size: (0.5, 0.5) in an 800 x 600 parent gives (400,
// 300). A later resize or change of parent does not move the node, so call this after adding it.
void Node::setNormalizedPosition(const Vec2& p) {
  Size s = parent_ ? parent_->contentSize_ : Size();
  setPosition(Vec2(p.x * s.width, p.y * s.height));
}

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) { setScale(scale, scale); }
void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) { rotation_ = degrees; }

// ---- display state -------------------------------------------------------

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

// Multiplies the opacities upwards and stops at the first parent that does not cascade. Opacity
// 128 under a cascading parent at 128 gives 64.25, shown as 64. Rounding happens once, at the end,
// so deep trees do not pile up errors.
uint8_t Node::getDisplayedOpacity() const {
  float value = opacity_;
  for (const Node* n = this; n->parent_ && n->parent_->cascadeOpacity_; n = n->parent_)
    value = value * n->parent_->opacity_ / 255.0f;
  return static_cast<uint8_t>(std::lround(value));
}

void Node::setUserObject(Ref* object) { safeAssign(userObject_, object); }

void Node::setGLProgram(GLProgram* program) { safeAssign(glProgram_, program); }

// ---- transforms ------------------------------------------------------------

// Node space has its origin at the lower-left corner of the content box.
// To the parent: take off the anchor, scale, turn clockwise, then move to
// the position (the anchor's place in the parent, or the corner's when the
// anchor is ignored).
Vec2 Node::convertToParentSpace(const Vec2& p) const {
  // Example: size 100 x 50, middle anchor, position (200, 100), turned 90 degrees. The right
  // edge's middle (100, 25) is (50, 0) from the anchor, turns to (0, -50) and lands at (200, 50),
  // below the position because y points up.
  Vec2 ap = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
  float x = (p.x - ap.x) * scaleX_;
  float y = (p.y - ap.y) * scaleY_;
  double rad = rotation_ * std::numbers::pi / 180.0;
  float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
  // Clockwise by `rotation_` degrees.
  float rx = x * c + y * s;
  float ry = -x * s + y * c;
  return Vec2(rx + position_.x, ry + position_.y);
}

// Undoes convertToParentSpace step by step in reverse: position, turn, scale, anchor. In the
// example there, (200, 50) leads back to (100, 25). A change to one of the two methods needs its
// counterpart in the other, or touches stop matching what is placed.
Vec2 Node::convertFromParentSpace(const Vec2& p) const {
  float x = p.x - position_.x, y = p.y - position_.y;
  double rad = rotation_ * std::numbers::pi / 180.0;
  float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
  float ux = x * c - y * s;
  float uy = x * s + y * c;
  Vec2 ap = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
  // A zero scale has no inverse; the guard avoids dividing by zero and puts the point at the
  // anchor on that axis.
  float lx = scaleX_ != 0.0f ? ux / scaleX_ : 0.0f;
  float ly = scaleY_ != 0.0f ? uy / scaleY_ : 0.0f;
  return Vec2(lx + ap.x, ly + ap.y);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  Vec2 p = nodePoint;
  for (const Node* n = this; n; n = n->parent_) p = n->convertToParentSpace(p);
  return p;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  Vec2 p = worldPoint;
  // Runs from the root down to this node, since each step needs the point in the space of that
  // node's parent. The links only lead upwards, so the chain is collected first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->convertFromParentSpace(p);
  return p;
}

// Here the point is measured from the anchor instead of the lower-left corner. The anchor's offset
// is added even when the node ignores its anchor for positioning.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

namespace {
// The smallest upright rectangle around the four mapped corners. All four are needed because a
// turn or a negative scale can make a different corner the lowest or leftmost: 100 x 50 turned by
// 90 degrees gives 50 x 100.
template <typename F>
Rect hullOfCorners(const Size& s, F map) {
  Vec2 corners[4] = {map(Vec2(0, 0)), map(Vec2(s.width, 0)), map(Vec2(0, s.height)),
                     map(Vec2(s.width, s.height))};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

// In the parent's space and from this node's own content size; children that reach beyond it do
// not count.
Rect Node::getBoundingBox() const {
  return hullOfCorners(contentSize_, [this](const Vec2& p) { return convertToParentSpace(p); });
}

Rect Node::getWorldBoundingBox() const {
  return hullOfCorners(contentSize_, [this](const Vec2& p) { return convertToWorldSpace(p); });
}

// ---- actions -------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) {
    log("engine: runAction with a null action ignored (%s)", describe().c_str());
    return nullptr;
  }
  Director::getInstance()->getActionManager()->addAction(action, this);
  return action;
}

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) {
  Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- timers --------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  Director::getInstance()->getScheduler()->scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

// Does nothing by itself. A subclass that overrides it must also call scheduleUpdate, as
// MotionStreak does on entry.
void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  Director::getInstance()->getScheduler()->schedule(callback, static_cast<Node*>(this), interval, repeat, delay, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
  schedule(callback, 0.0f, key);
}

// Passes a repeat count of 0 where the plain form passes REPEAT_FOREVER. The key names the timer
// for unschedule and isScheduled.
void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// ---- life cycle ------------------------------------------------------------

void Node::onEnter() {
  // Set before the children enter, so a child added by one of their callbacks is entered at once
  // by insertChild.
  running_ = true;
  std::vector<Node*> snapshot = getChildren();
  for (Node* c : snapshot) c->retain();
  for (Node* c : snapshot) {
    // Skips children that left meanwhile, and those already running, which would otherwise enter
    // twice.
    if (c->parent_ == this && !c->running_) c->onEnter();
    c->release();
  }
}

void Node::onEnterTransitionDidFinish() {
  std::vector<Node*> snapshot = getChildren();
  for (Node* c : snapshot) c->retain();
  for (Node* c : snapshot) {
    if (c->parent_ == this) c->onEnterTransitionDidFinish();
    c->release();
  }
}

void Node::onExitTransitionDidStart() {
  std::vector<Node*> snapshot = getChildren();
  for (Node* c : snapshot) c->retain();
  for (Node* c : snapshot) {
    if (c->parent_ == this) c->onExitTransitionDidStart();
    c->release();
  }
}

void Node::onExit() {
  // Cleared first, so a child added by an exit callback is not entered into a tree that is
  // leaving.
  running_ = false;
  std::vector<Node*> snapshot = getChildren();
  for (Node* c : snapshot) c->retain();
  for (Node* c : snapshot) {
    if (c->parent_ == this && c->running_) c->onExit();
    c->release();
  }
}

// Ends the actions, timers and listeners of the whole subtree. A node that is to be used again
// must set them up anew, as Menu::onEnter does with its listener.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
  std::vector<Node*> snapshot = getChildren();
  for (Node* c : snapshot) c->retain();
  for (Node* c : snapshot) {
    // Unlike the enter and exit passes, there is no parent check: a child removed during the loop
    // is still cleaned up.
    c->cleanup();
    c->release();
  }
}

// Builds the path from the root down, with ? for a node without a name: an unnamed node under menu
// under scene reads scene/menu/?.
std::string Node::describe() const {
  std::string path;
  for (const Node* n = this; n; n = n->parent_) {
    std::string part = n->name_.empty() ? std::string("?") : n->name_;
    path = path.empty() ? part : part + "/" + path;
  }
  return path;
}

}  // namespace engine
