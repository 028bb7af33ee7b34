// A fading trail behind a moving node: it records the points it passed
// (at least a minimum distance apart) and forgets them after the fade time.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class MotionStreak : public Node {
 public:
  struct TrailPoint {
    Vec2 position;
    float age = 0;
  };

  // A missing picture leaves the streak without one (logged).
  static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color,
                              const std::string& path);
  static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color,
                              Texture2D* texture);
  bool initWithFade(float fade, float minSegment, float stroke, const Color3B& color,
                    Texture2D* texture);
  ~MotionStreak() override;

  float getFade() const { return fade_; }
  float getMinSegment() const { return minSegment_; }
  float getStroke() const { return stroke_; }
  void setStroke(float stroke) { stroke_ = stroke; }
  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  // Blending is recorded only; the coin trail is additive.
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  void setBlendFunc(unsigned src, unsigned dst) { blend_ = BlendFunc{src, dst}; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  bool isBlendAdditive() const { return blend_ == BlendFunc::ADDITIVE; }
  void setFastMode(bool fast) { fastMode_ = fast; }
  bool isFastMode() const { return fastMode_; }
  void setStartingPositionInitialized(bool on) { startingPositionInitialized_ = on; }
  bool isStartingPositionInitialized() const { return startingPositionInitialized_; }
  // Forgets every recorded point.
  void reset() { points_.clear(); }

  const std::vector<TrailPoint>& getPoints() const { return points_; }

  void setPosition(const Vec2& position) override;
  void update(float dt) override;
  void onEnter() override;

 protected:
  MotionStreak() = default;

  float fade_ = 0;
  float minSegment_ = 0;
  float stroke_ = 0;
  Texture2D* texture_ = nullptr;
  BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  bool fastMode_ = false;
  bool startingPositionInitialized_ = false;
  std::vector<TrailPoint> points_;
};

}  // namespace engine
