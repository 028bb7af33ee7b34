// Plays an Animation on a sprite: each frame shows for its delay units, the
// whole for the animation's loops.
#pragma once

#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
 public:
  // Null without an animation.
  static Animate* create(Animation* animation);
  bool initWithAnimation(Animation* animation);
  ~Animate() override;

  Animation* getAnimation() const { return animation_; }
  // Frames shown so far in the current loop (the index of the current one).
  int getCurrentFrameIndex() const { return nextFrame_ - 1; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  Animate* reverse() const override;

 protected:
  Animate() = default;

  Animation* animation_ = nullptr;
  // Where each frame starts, as a fraction of one pass.
  std::vector<float> splitTimes_;
  int nextFrame_ = 0;
  unsigned executedLoops_ = 0;
  SpriteFrame* originalFrame_ = nullptr;
  // The target as a sprite, found once at the start: every frame asks for
  // it. `spriteOf_` is the target it was found for.
  Node* spriteOf_ = nullptr;
  Sprite* sprite_ = nullptr;
};

}  // namespace engine
