// Motion streaks.
#include "engine/MotionStreak.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

// Keeps the list of points that make up a trail behind the node. Entering the scene schedules
// update, which ages the points, drops the faded ones and records the present position once the
// node has moved far enough.
MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke,
                                   const Color3B& color, const std::string& path) {
  Texture2D* texture = TextureCache::getInstance()->addImage(path);
  if (!texture) log("MotionStreak: picture %s not loaded", path.c_str());
  return create(fade, minSegment, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke,
                                   const Color3B& color, Texture2D* texture) {
  MotionStreak* streak = new (std::nothrow) MotionStreak();
  if (streak && streak->initWithFade(fade, minSegment, stroke, color, texture)) {
    streak->autorelease();
    return streak;
  }
  delete streak;
  return nullptr;
}

bool MotionStreak::initWithFade(float fade, float minSegment, float stroke, const Color3B& color,
                                Texture2D* texture) {
  if (!Node::init()) return false;
  fade_ = fade;
  minSegment_ = minSegment;
  stroke_ = stroke;
  setColor(color);
  setTexture(texture);
  return true;
}

MotionStreak::~MotionStreak() {
  if (texture_) texture_->release();
}

void MotionStreak::setTexture(Texture2D* texture) { safeAssign(texture_, texture); }

void MotionStreak::onEnter() {
  Node::onEnter();
  // Done on each entry, because a cleanup on removal unschedules it.
  scheduleUpdate();
}

void MotionStreak::setPosition(const Vec2& position) {
  Node::setPosition(position);
  // Until a position is set, update records nothing, so the trail does not begin at the node's
  // default place.
  startingPositionInitialized_ = true;
}

void MotionStreak::update(float dt) {
  // Ageing comes before recording, so a new point starts at age 0. With a fade of 0.5 and steps of
  // 0.2 it goes at the third later update, at 0.6.
  for (TrailPoint& p : points_) p.age += dt;
  points_.erase(std::remove_if(points_.begin(), points_.end(),
                               [this](const TrailPoint& p) { return p.age >= fade_; }),
                points_.end());
  if (!startingPositionInitialized_) return;
  const Vec2& here = getPosition();
  // With a minimum of 3 and the last point at (0, 0), (2, 0) is skipped and (3, 0) recorded. A
  // node at rest gets a new point once its old ones have faded.
  if (points_.empty() || points_.back().position.distance(here) >= minSegment_)
    points_.push_back(TrailPoint{here, 0});
}

}  // namespace engine
