// The headless view and its design resolution.
#include "engine/GLView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace engine {
namespace {
// Maps between frame pixels and design coordinates, and passes touches to the director's
// dispatcher in both forms. An accepted frame size or design resolution recomputes the scales and
// viewport, which the point conversions and visible-area getters then read. The context attributes
// belong to no single view: they are file-level variables, so they can be set before a view
// exists.
GLContextAttrs g_attrs;
bool g_attrsSet = false;
}  // namespace

GLView* GLView::create(const std::string& viewName) {
  return createWithRect(viewName, Rect(0.0f, 0.0f, 720.0f, 1280.0f));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float) {
  GLView* made = new (std::nothrow) GLView();
  if (made && made->initWithRect(viewName, rect)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

bool GLView::initWithRect(const std::string& viewName, const Rect& rect) {
  viewName_ = viewName;
  setFrameSize(rect.size.width, rect.size.height);
  return true;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
  g_attrs = attrs;
  g_attrsSet = true;
}
GLContextAttrs GLView::getGLContextAttrs() { return g_attrs; }
bool GLView::hasGLContextAttrs() { return g_attrsSet; }
void GLView::resetGLContextAttrs() {
  g_attrs = GLContextAttrs();
  g_attrsSet = false;
}

void GLView::setFrameSize(float width, float height) {
  // A zero side would give a zero scale, which viewToDesign divides by. A refused call keeps the
  // previous frame.
  if (width <= 0.0f || height <= 0.0f) {
    log("engine: frame size %gx%g ignored", width, height);
    return;
  }
  frameSize_ = Size(width, height);
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0.0f || height <= 0.0f) {
    log("engine: design resolution %gx%g ignored", width, height);
    return;
  }
  requestedDesign_ = Size(width, height);
  hasDesign_ = true;
  policy_ = policy;
  updateDesignResolution();
}

Size GLView::getDesignResolutionSize() const { return hasDesign_ ? designSize_ : frameSize_; }

// Fixed-width and fixed-height policies widen the design size to the
// frame's shape; no-border crops, show-all letterboxes.
void GLView::updateDesignResolution() {
  if (!hasDesign_) {
    scaleX_ = scaleY_ = 1.0f;
    viewport_ = Rect(0.0f, 0.0f, frameSize_.width, frameSize_.height);
    return;
  }
  // Restarts from the requested size because the fixed policies overwrite one side of designSize_;
  // without this, a second frame change would build on the first one's result.
  designSize_ = requestedDesign_;
  float sx = frameSize_.width / designSize_.width;
  float sy = frameSize_.height / designSize_.height;
  // Take a frame of 800x1200 and a design of 400x400, so sx=2 and sy=3. NO_BORDER scales by 3 and
  // SHOW_ALL by 2; FIXED_HEIGHT uses 3 and makes the design about 266.7 wide; FIXED_WIDTH uses 2
  // and makes it 600 high; EXACT_FIT keeps both scales and stretches.
  switch (policy_) {
    case ResolutionPolicy::NO_BORDER:
      sx = sy = std::max(sx, sy);
      break;
    case ResolutionPolicy::SHOW_ALL:
      sx = sy = std::min(sx, sy);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      sx = sy;
      designSize_.width = frameSize_.width / sx;
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      sy = sx;
      designSize_.height = frameSize_.height / sy;
      break;
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNKNOWN:
      break;
  }
  scaleX_ = sx;
  scaleY_ = sy;
  float vw = designSize_.width * sx, vh = designSize_.height * sy;
  // Centres the scaled design in the frame. In the same example NO_BORDER gives x=-200, cropping
  // both sides, and SHOW_ALL gives y=200, a band above and below.
  viewport_ = Rect((frameSize_.width - vw) / 2.0f, (frameSize_.height - vh) / 2.0f, vw, vh);
}

Size GLView::getVisibleSize() const {
  // Only NO_BORDER pushes part of the design outside the frame. In that example about 266.7x400
  // units stay visible, starting at x of about 66.7.
  if (hasDesign_ && policy_ == ResolutionPolicy::NO_BORDER)
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  return getDesignResolutionSize();
}

Vec2 GLView::getVisibleOrigin() const {
  if (hasDesign_ && policy_ == ResolutionPolicy::NO_BORDER) {
    Size v = getVisibleSize();
    return Vec2((designSize_.width - v.width) / 2.0f, (designSize_.height - v.height) / 2.0f);
  }
  return Vec2();
}

Vec2 GLView::viewToDesign(const Vec2& p) const {
  float x = (p.x - viewport_.origin.x) / scaleX_;
  // Flips y before taking off the viewport offset, since the offset counts from the bottom. With
  // SHOW_ALL above, view y=200 becomes (1200-200-200)/2=400, the design's top edge.
  float y = (frameSize_.height - p.y - viewport_.origin.y) / scaleY_;
  return Vec2(x, y);
}

Vec2 GLView::designToView(const Vec2& p) const {
  float x = p.x * scaleX_ + viewport_.origin.x;
  // Undoes viewToDesign in reverse order: scale, add the offset, then flip.
  float y = frameSize_.height - (p.y * scaleY_ + viewport_.origin.y);
  return Vec2(x, y);
}

namespace {
void dispatch(const GLView* view, EventDispatcher::TouchPhase phase, int id, float x, float y) {
  Vec2 p(x, y);
  Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, p, view->viewToDesign(p));
}
}  // namespace

void GLView::handleTouchBegin(int id, float x, float y) { dispatch(this, EventDispatcher::TouchPhase::BEGAN, id, x, y); }
void GLView::handleTouchMove(int id, float x, float y) { dispatch(this, EventDispatcher::TouchPhase::MOVED, id, x, y); }
void GLView::handleTouchEnd(int id, float x, float y) { dispatch(this, EventDispatcher::TouchPhase::ENDED, id, x, y); }
void GLView::handleTouchCancel(int id, float x, float y) {
  dispatch(this, EventDispatcher::TouchPhase::CANCELLED, id, x, y);
}

}  // namespace engine
