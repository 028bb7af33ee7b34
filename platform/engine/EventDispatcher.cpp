// Input delivery: listeners, touches and keys.
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {
namespace {

// True when `a` is drawn after `b`, so it lies above it. Drawing visits a
// node's children below zero, the node, then the rest, children in z order
// and then in the order they were added; so the order of two nodes is
// decided where their branches part, without visiting the tree.
bool drawnAfter(const Node* a, const Node* b) {
  // A node is never after itself. The sort needs that strictness, and it leaves listeners of one
  // node in the order they were added.
  if (a == b) return false;
  int depthA = 0;
  int depthB = 0;
  for (const Node* n = a->getParent(); n; n = n->getParent()) ++depthA;
  for (const Node* n = b->getParent(); n; n = n->getParent()) ++depthB;
  const Node* branchA = nullptr;  // the child of the common ancestor towards a
  const Node* branchB = nullptr;
  // Lifts the deeper node to the other's depth, then both climb together until they meet. If a is
  // a child of P (z 0) and b is P's sibling Q (z 1), a first climbs to P; then the branches are P
  // and Q, and 0 > 1 is false, so a lies below b.
  for (; depthA > depthB; --depthA) a = (branchA = a)->getParent();
  for (; depthB > depthA; --depthB) b = (branchB = b)->getParent();
  while (a != b) {
    a = (branchA = a)->getParent();
    b = (branchB = b)->getParent();
  }
  // a is b's ancestor: b comes first when its branch is below zero.
  if (!branchA) return branchB->getLocalZOrder() < 0;
  // Here b is a's ancestor. A branch at exactly zero is drawn after its parent, hence >= and not
  // >.
  if (!branchB) return branchA->getLocalZOrder() >= 0;
  if (branchA->getLocalZOrder() != branchB->getLocalZOrder())
    return branchA->getLocalZOrder() > branchB->getLocalZOrder();
  return branchA->getOrderOfArrival() > branchB->getOrderOfArrival();
}

const Node* rootOf(const Node* node) {
  while (node->getParent()) node = node->getParent();
  return node;
}

class TouchEvent : public Event {
 public:
  TouchEvent() : Event(Type::TOUCH) {}
};

}  // namespace

// Goes through the normal removal so that listeners kept alive elsewhere lose their registered
// flag and node pointer, and the nodes' listener counts drop back.
EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
  for (auto& t : touches_) t.second->release();
  touches_.clear();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) {
    log("engine: listener or node missing; listener not added");
    return;
  }
  // A listener has room for one node only, so it must be removed before it can be bound to
  // another.
  if (listener->registered_) {
    log("engine: listener added twice; ignored (%s)", node->describe().c_str());
    return;
  }
  listener->retain();
  listener->registered_ = true;
  listener->node_ = node;
  // Must stay in step with the registrations: removeEventListenersForTarget skips a node whose
  // count is zero.
  ++node->listenerCount_;
  listeners_.push_back(Registration{listener, node});
  // Makes the ordered list cached by orderedFor stale, so the next dispatch rebuilds it.
  ++listenersVersion_;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener) return;
  for (Registration& r : listeners_) {
    if (r.listener == listener) {
      if (r.node) --r.node->listenerCount_;
      // The entry is blanked, not erased, because a callback may remove listeners in mid-dispatch.
      // Loops over listeners_ therefore have to expect null listeners until compact runs.
      r.listener = nullptr;
      r.node = nullptr;
      listener->registered_ = false;
      listener->node_ = nullptr;
      ++listenersVersion_;
      // Comes after the listener's fields are reset, since this may be the last reference to it.
      listener->release();
      break;
    }
  }
  compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  // Most nodes have no listener: nothing to look for.
  if (node->listenerCount_ != 0) {
    // Collected first because removeEventListener may compact listeners_, which would break a loop
    // still walking it.
    std::vector<EventListener*> drop;
    for (Registration& r : listeners_)
      if (r.listener && r.node == node) drop.push_back(r.listener);
    for (EventListener* l : drop) removeEventListener(l);
  }
  // The count covers a node's own listeners only, so the children are visited even when it is
  // zero.
  if (recursive)
    for (Node* c : node->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> drop;
  for (Registration& r : listeners_)
    if (r.listener) drop.push_back(r.listener);
  for (EventListener* l : drop) removeEventListener(l);
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
  std::vector<EventListener*> out;
  for (const Registration& r : listeners_)
    if (r.listener && r.node == node) out.push_back(r.listener);
  return out;
}

size_t EventDispatcher::getListenerCount() const {
  size_t n = 0;
  for (const Registration& r : listeners_)
    if (r.listener) ++n;
  return n;
}

void EventDispatcher::compact() {
  // Dispatches can nest when a callback starts another one. Blank entries stay until the outermost
  // has finished.
  if (dispatching_ > 0) return;
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [](const Registration& r) { return !r.listener; }),
                   listeners_.end());
}

// Listeners of one kind whose nodes are in the running scene, topmost node
// first; listeners of one node in the order they were added.
std::vector<EventDispatcher::Registration> EventDispatcher::orderedFor(int type) const {
  std::vector<Registration> out;
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return out;
  // The sorted list is reused until the scene, the tree version or the listener version changes,
  // so a run of touch moves doesn't sort again. It holds both kinds of listener; the type and the
  // node's running state are checked on every call below.
  if (orderScene_ != scene || orderTree_ != Node::treeVersion() || orderListeners_ != listenersVersion_) {
    ordered_.clear();
    for (const Registration& r : listeners_)
      if (r.listener && rootOf(r.node) == scene) ordered_.push_back(r);
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](const Registration& a, const Registration& b) { return drawnAfter(a.node, b.node); });
    orderScene_ = scene;
    orderTree_ = Node::treeVersion();
    orderListeners_ = listenersVersion_;
  }
  for (const Registration& r : ordered_)
    if (static_cast<int>(r.listener->getType()) == type && r.node->isRunning()) out.push_back(r);
  return out;
}

Touch* EventDispatcher::touchFor(int id) {
  for (auto& t : touches_)
    if (t.first == id) return t.second;
  // The reference from new belongs to touches_ and is given up in dropTouch or in the destructor.
  Touch* touch = new Touch();
  touches_.emplace_back(id, touch);
  return touch;
}

void EventDispatcher::dropTouch(int id) {
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (touches_[i].first == id) {
      touches_[i].second->release();
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& viewPoint, const Vec2& designPoint) {
  // While disabled, ENDED and CANCELLED are ignored too, so claims and the Touch remain until a
  // later event for that id ends them.
  if (!enabled_) return;
  if (phase == TouchPhase::BEGAN) {
    // A finger that never lifted: its old claims are cancelled first.
    for (const Registration& r : listeners_) {
      auto* l = dynamic_cast<EventListenerTouchOneByOne*>(r.listener);
      if (l && std::find(l->claimedTouches.begin(), l->claimedTouches.end(), id) != l->claimedTouches.end()) {
        // The nested call reaches all claimers of this id and may compact listeners_, so the loop
        // must stop here and not advance.
        dispatchTouch(TouchPhase::CANCELLED, id, viewPoint, designPoint);
        break;
      }
    }
    // Forces a new Touch, so that its start point is taken from this press and not from the
    // previous one.
    dropTouch(id);
  }
  Touch* touch = touchFor(id);
  // Keeps the touch alive if a callback dispatches an event that drops the same id.
  touch->retain();
  touch->setTouchInfo(id, viewPoint, designPoint);

  ++dispatching_;
  std::vector<Registration> targets = orderedFor(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE));
  for (const Registration& r : targets) {
    // Targets are a copy, and these references keep its listeners and nodes valid even if a
    // callback removes them. Each is released after the loop.
    r.listener->retain();
    r.node->retain();
  }
  TouchEvent event;
  for (const Registration& r : targets) {
    auto* l = static_cast<EventListenerTouchOneByOne*>(r.listener);
    // Checked at each turn, because an earlier callback may have removed or disabled this
    // listener.
    if (!l->isRegistered() || !l->isEnabled()) continue;
    event.setCurrentTarget(r.node);
    auto claim = std::find(l->claimedTouches.begin(), l->claimedTouches.end(), id);
    if (phase == TouchPhase::BEGAN) {
      // A listener without onTouchBegan can't claim, so it gets none of the later phases either.
      bool claimed = l->onTouchBegan && l->onTouchBegan(touch, &event);
      if (claimed) {
        l->claimedTouches.push_back(id);
        // Only a claim swallows; a listener that answers false lets the touch go on down. Without
        // swallowing, several listeners can claim the same id and each then gets its moves.
        if (l->isSwallowTouches()) break;
      }
    } else if (claim != l->claimedTouches.end()) {
      // The claim is erased before the callback runs, as a callback that dispatches again could
      // change the vector and invalidate the iterator.
      if (phase != TouchPhase::MOVED) l->claimedTouches.erase(claim);
      if (phase == TouchPhase::MOVED && l->onTouchMoved) l->onTouchMoved(touch, &event);
      if (phase == TouchPhase::ENDED && l->onTouchEnded) l->onTouchEnded(touch, &event);
      if (phase == TouchPhase::CANCELLED && l->onTouchCancelled) l->onTouchCancelled(touch, &event);
    }
    if (event.isStopped()) break;
  }
  // Claims of listeners that were not reached (their node left) end with
  // the touch too.
  if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
    for (const Registration& r : listeners_) {
      // Blanked entries and keyboard listeners both give null from the cast and are skipped.
      if (auto* l = dynamic_cast<EventListenerTouchOneByOne*>(r.listener)) {
        auto it = std::find(l->claimedTouches.begin(), l->claimedTouches.end(), id);
        if (it != l->claimedTouches.end()) l->claimedTouches.erase(it);
      }
    }
  }
  for (const Registration& r : targets) {
    r.node->release();
    r.listener->release();
  }
  --dispatching_;
  compact();
  touch->release();
  if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) dropTouch(id);
}

// Keys have no claims: a release goes to the listeners in place at that moment, whether or not
// they saw the press. The topmost hears it first, and stopPropagation keeps it from those below.
void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
  if (!enabled_) return;
  ++dispatching_;
  std::vector<Registration> targets = orderedFor(static_cast<int>(EventListener::Type::KEYBOARD));
  for (const Registration& r : targets) {
    r.listener->retain();
    r.node->retain();
  }
  EventKeyboard event(keyCode, pressed);
  for (const Registration& r : targets) {
    auto* l = static_cast<EventListenerKeyboard*>(r.listener);
    if (!l->isRegistered() || !l->isEnabled()) continue;
    event.setCurrentTarget(r.node);
    if (pressed && l->onKeyPressed) l->onKeyPressed(keyCode, &event);
    if (!pressed && l->onKeyReleased) l->onKeyReleased(keyCode, &event);
    if (event.isStopped()) break;
  }
  for (const Registration& r : targets) {
    r.node->release();
    r.listener->release();
  }
  --dispatching_;
  compact();
}

// ---- listeners and touches -----------------------------------------------

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return ENGINE_MAKE(EventListenerTouchOneByOne); }

// Copies the callbacks and the swallow flag only. The copy has no claims, isn't registered and
// starts enabled, even if the source is disabled.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
  EventListenerTouchOneByOne* copy = create();
  if (!copy) return nullptr;
  copy->onTouchBegan = onTouchBegan;
  copy->onTouchMoved = onTouchMoved;
  copy->onTouchEnded = onTouchEnded;
  copy->onTouchCancelled = onTouchCancelled;
  copy->swallow_ = swallow_;
  return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() { return ENGINE_MAKE(EventListenerKeyboard); }

EventListenerKeyboard* EventListenerKeyboard::clone() {
  EventListenerKeyboard* copy = create();
  if (!copy) return nullptr;
  copy->onKeyPressed = onKeyPressed;
  copy->onKeyReleased = onKeyReleased;
  return copy;
}

void Touch::setTouchInfo(int id, const Vec2& viewPoint, const Vec2& designPoint) {
  id_ = id;
  // On the first call, start and previous equal the location, so there is no movement yet. With a
  // press at x 10 and a move to x 14, previous becomes 10 and location 14, while start stays 10.
  if (!started_) {
    started_ = true;
    start_ = designPoint;
    previous_ = designPoint;
    viewStart_ = viewPoint;
    viewPrevious_ = viewPoint;
  } else {
    // Must run before location_ is overwritten below.
    previous_ = location_;
    viewPrevious_ = viewLocation_;
  }
  location_ = designPoint;
  viewLocation_ = viewPoint;
}

}  // namespace engine
