// A sprite-frame animation: frames with delay units, the seconds per unit,
// the loop count and whether the sprite gets its first picture back.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class AnimationFrame;
class SpriteFrame;

class Animation : public Ref {
 public:
  static Animation* create();
  // Each frame one unit long.
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                           float delayPerUnit = 0.0f, unsigned loops = 1);
  static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                           unsigned loops = 1);
  ~Animation() override;

  void addSpriteFrame(SpriteFrame* frame);
  // False (and nothing added) when the picture cannot be loaded.
  bool addSpriteFrameWithFile(const std::string& filename);

  const std::vector<AnimationFrame*>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
  float getTotalDelayUnits() const { return totalDelayUnits_; }
  // One pass, in seconds.
  float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
  unsigned getLoops() const { return loops_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

  Animation* clone() const;

 protected:
  Animation() = default;

  std::vector<AnimationFrame*> frames_;
  float delayPerUnit_ = 0.0f;
  float totalDelayUnits_ = 0.0f;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
