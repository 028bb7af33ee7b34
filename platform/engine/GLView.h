// The headless view: a title, a frame size in pixels and the design
// resolution that maps view points onto the game's coordinates.
#pragma once

#include <string>

#include "engine/GLContextAttrs.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

class GLView : public Ref {
 public:
  // A frame of 720x1280 pixels unless set otherwise.
  static GLView* create(const std::string& viewName);
  static GLView* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f);

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();
  // Whether an application has set the attributes since the last reset.
  static bool hasGLContextAttrs();
  static void resetGLContextAttrs();

  const std::string& getViewName() const { return viewName_; }
  void setViewName(const std::string& name) { viewName_ = name; }

  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }
  // Without a design resolution the design size is the frame size.
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const;
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // View points are frame pixels with the origin at the top left, y down
  // (as the phone reports touches); design points have the origin at the
  // bottom left, y up.
  Vec2 viewToDesign(const Vec2& viewPoint) const;
  Vec2 designToView(const Vec2& designPoint) const;

  // Touches as the phone reports them, in view points; converted here and
  // handed to the director's event dispatcher.
  void handleTouchBegin(int id, float x, float y);
  void handleTouchMove(int id, float x, float y);
  void handleTouchEnd(int id, float x, float y);
  void handleTouchCancel(int id, float x, float y);

  bool isOpenGLReady() const { return true; }
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

 protected:
  GLView() = default;
  bool initWithRect(const std::string& viewName, const Rect& rect);
  void updateDesignResolution();

  std::string viewName_;
  Size frameSize_{720.0f, 1280.0f};
  Size requestedDesign_;
  Size designSize_;
  bool hasDesign_ = false;
  ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  Rect viewport_;
  bool ended_ = false;
};

}  // namespace engine
