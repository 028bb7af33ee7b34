// One finger on the screen, in design coordinates.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Touch : public Ref {
 public:
  Touch() = default;

  int getID() const { return id_; }
  // Design coordinates (origin bottom left).
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // View coordinates (frame pixels, origin top left).
  Vec2 getLocationInView() const { return viewLocation_; }
  Vec2 getPreviousLocationInView() const { return viewPrevious_; }
  Vec2 getStartLocationInView() const { return viewStart_; }

  void setTouchInfo(int id, const Vec2& viewPoint, const Vec2& designPoint);

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
  Vec2 viewLocation_;
  Vec2 viewPrevious_;
  Vec2 viewStart_;
  bool started_ = false;
};

}  // namespace engine
