// The progress timer.
#include "engine/ProgressTimer.h"

#include "engine/Log.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Node* sprite) {
  ProgressTimer* made = new (std::nothrow) ProgressTimer();
  if (made && made->initWithSprite(sprite)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

// A missing sprite (its picture was not found) still gives a timer, empty,
// so the screen that holds it keeps working.
bool ProgressTimer::initWithSprite(Node* sprite) {
  if (!sprite) log("engine: progress timer without a sprite");
  if (!Node::init()) return false;
  anchorPoint_ = Vec2(0.5f, 0.5f);
  setSprite(sprite);
  return true;
}

ProgressTimer::~ProgressTimer() {
  if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Node* sprite) {
  safeAssign(sprite_, sprite);
  if (sprite_) setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percent) {
  if (percent < 0.0f) percent = 0.0f;
  if (percent > 100.0f) percent = 100.0f;
  percentage_ = percent;
}

}  // namespace engine
