// Driving the engine from tests and the headless launcher.
#include "engine/TestHooks.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine::test {
namespace {

// Through the view, as the phone's touches come; without a view the points
// are taken as design points.
void touch(EventDispatcher::TouchPhase phase, const Vec2& viewPoint, int id) {
  GLView* view = Director::getInstance()->getOpenGLView();
  if (!view) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, viewPoint, viewPoint);
    return;
  }
  switch (phase) {
    case EventDispatcher::TouchPhase::BEGAN: view->handleTouchBegin(id, viewPoint.x, viewPoint.y); break;
    case EventDispatcher::TouchPhase::MOVED: view->handleTouchMove(id, viewPoint.x, viewPoint.y); break;
    case EventDispatcher::TouchPhase::ENDED: view->handleTouchEnd(id, viewPoint.x, viewPoint.y); break;
    case EventDispatcher::TouchPhase::CANCELLED: view->handleTouchCancel(id, viewPoint.x, viewPoint.y); break;
  }
}

}  // namespace

int advance(double seconds) {
  if (seconds <= 0.0) return 0;
  // A tolerance so that 0.1 s is six frames, not seven.
  int count = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
  frames(count);
  return count;
}

void frame() { Director::getInstance()->mainLoop(FRAME); }

void frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void touchDown(const Vec2& viewPoint, int id) { touch(EventDispatcher::TouchPhase::BEGAN, viewPoint, id); }
void touchMove(const Vec2& viewPoint, int id) { touch(EventDispatcher::TouchPhase::MOVED, viewPoint, id); }
void touchUp(const Vec2& viewPoint, int id) { touch(EventDispatcher::TouchPhase::ENDED, viewPoint, id); }
void touchCancel(const Vec2& viewPoint, int id) { touch(EventDispatcher::TouchPhase::CANCELLED, viewPoint, id); }

void tap(const Vec2& viewPoint) {
  touchDown(viewPoint);
  touchUp(viewPoint);
}

Vec2 viewPointFor(const Vec2& designPoint) {
  GLView* view = Director::getInstance()->getOpenGLView();
  return view ? view->designToView(designPoint) : designPoint;
}

void drag(const Vec2& fromDesign, const Vec2& toDesign, int steps) {
  if (steps < 1) steps = 1;
  touchDown(viewPointFor(fromDesign));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(viewPointFor(fromDesign + (toDesign - fromDesign) * t));
  }
  touchUp(viewPointFor(toDesign));
}

bool tapNode(Node* node) {
  if (!node) return false;
  const Size& s = node->getContentSize();
  Vec2 centre = node->convertToWorldSpace(Vec2(s.width / 2.0f, s.height / 2.0f));
  // Keep the node alive even if the tap removes it.
  node->retain();
  tap(viewPointFor(centre));
  node->release();
  return true;
}

Node* findNode(Node* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  for (Node* child : root->getChildren())
    if (Node* found = findNode(child, name)) return found;
  return nullptr;
}

bool pressButton(const std::string& name) {
  Node* node = findNode(Director::getInstance()->getRunningScene(), name);
  if (!node) {
    log("engine: no node named \"%s\" to press", name.c_str());
    return false;
  }
  return tapNode(node);
}

void sendKey(int keyCode) {
  EventDispatcher* d = Director::getInstance()->getEventDispatcher();
  d->dispatchKey(keyCode, true);
  d->dispatchKey(keyCode, false);
}

}  // namespace engine::test
