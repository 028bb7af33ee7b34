// One frame of a sprite-frame animation: the frame and how many delay units
// it lasts.
#pragma once

#include "engine/Ref.h"

namespace engine {

class SpriteFrame;

class AnimationFrame : public Ref {
 public:
  static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
  ~AnimationFrame() override;

  SpriteFrame* getSpriteFrame() const { return frame_; }
  void setSpriteFrame(SpriteFrame* frame);
  float getDelayUnits() const { return delayUnits_; }
  void setDelayUnits(float units) { delayUnits_ = units; }

 protected:
  AnimationFrame() = default;

  SpriteFrame* frame_ = nullptr;
  float delayUnits_ = 1.0f;
};

}  // namespace engine
