// Driving the engine from tests and the headless launcher.
#include "engine/TestHooks.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace engine::test {
namespace {

// Lets a test act as the clock and the player. Frames run through frame, which calls Director's
// mainLoop with a fixed FRAME, and advance and frames repeat it. Finger input funnels through
// touch, with taps and drags built from it, while pressButton combines findNode, tapNode and the
// click report that noteClick leaves in g_clicks and g_lastClicked. The remaining helpers send
// keys or read engine state and saved files.
long g_clicks = 0;
const Node* g_lastClicked = nullptr;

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

// Partial frames round up: 0.11 s is 6.6 frames, so 7 run.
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

// Without a view the design point passes through unchanged, matching touch, which then treats its
// points as design points.
Vec2 viewPointFor(const Vec2& designPoint) {
  GLView* view = Director::getInstance()->getOpenGLView();
  return view ? view->designToView(designPoint) : designPoint;
}

// The last move lands on the end point before the finger lifts: with 4 steps from x 0 to 100 the
// moves are at 25, 50, 75 and 100. No frame is run in between.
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
  // True means the touch was sent, not that anything reacted to it; pressButton checks that.
  return true;
}

Node* findNode(Node* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  for (Node* child : root->getChildren())
    if (Node* found = findNode(child, name)) return found;
  return nullptr;
}

void noteClick(const Node* clicked) {
  ++g_clicks;
  g_lastClicked = clicked;
}

long clickCount() { return g_clicks; }

bool pressButton(const std::string& name) {
  Node* node = findNode(Director::getInstance()->getRunningScene(), name);
  if (!node) {
    log("engine: no node named \"%s\" to press", name.c_str());
    return false;
  }
  const long before = g_clicks;
  g_lastClicked = nullptr;
  // Only compared, never followed: the click may have removed the node.
  const Node* pressed = node;
  tapNode(node);
  // Another button that takes the tap raises the count too, so the last clicked node must also
  // match. Clearing it beforehand rules out a match left from an earlier press.
  return g_clicks > before && g_lastClicked == pressed;
}

void sendKey(int keyCode) {
  EventDispatcher* d = Director::getInstance()->getEventDispatcher();
  d->dispatchKey(keyCode, true);
  d->dispatchKey(keyCode, false);
}

std::vector<ParticleSystem*> liveParticles() { return ParticleSystem::getLiveSystems(); }

std::map<std::string, std::string> settingFiles() {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  const std::string folder = FileUtils::getInstance()->getWritablePath();
  std::error_code ec;
  // The error_code overload turns a missing folder into an empty result instead of an exception.
  if (folder.empty() || !fs::is_directory(folder, ec)) return files;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    // An empty file makes this insertion set the fail state, but text.str() is still empty, so the
    // file is listed with empty content.
    text << in.rdbuf();
    files[entry.path().filename().string()] = text.str();
  }
  return files;
}

std::string dumpSettingFiles() {
  std::string out;
  // The map sorts by file name, so the text has a fixed order.
  for (const auto& [name, content] : settingFiles()) out += name + ": " + content + "\n";
  return out;
}

long liveObjects() { return Ref::liveCount(); }

}  // namespace engine::test
