// Sprite-frame animation action.
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

// Turns progress over all loops into sprite frames set on the target. initWithAnimation works out
// the total duration and where each frame starts within a pass; startWithTarget resets the
// counters and looks up the sprite; update shows the frames that have come due; stop puts the
// original frame back if one was kept. animation_ is used without a null test, so initialisation
// has to succeed before the other steps run.
Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  Animate* made = new (std::nothrow) Animate();
  if (made && made->initWithAnimation(animation)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

bool Animate::initWithAnimation(Animation* animation) {
  if (!animation) return false;
  float pass = animation->getDuration();
  // A loop count of 0 plays one pass, here and in update, which must agree on the count.
  if (!initWithDuration(pass * static_cast<float>(std::max(1u, animation->getLoops())))) return false;
  safeAssign(animation_, animation);
  splitTimes_.clear();
  splitTimes_.reserve(animation->getFrames().size());
  float accumulated = 0;
  float total = animation->getTotalDelayUnits();
  for (AnimationFrame* frame : animation->getFrames()) {
    // The start is stored before the frame's own delay is added: delays of 1, 2 and 1 units give
    // 0, 0.25 and 0.75. A total of 0 puts every start at 0.
    splitTimes_.push_back(total > 0 ? accumulated / total : 0.0f);
    accumulated += frame->getDelayUnits();
  }
  return true;
}

Animate::~Animate() {
  if (animation_) animation_->release();
  if (originalFrame_) originalFrame_->release();
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  nextFrame_ = 0;
  executedLoops_ = 0;
  // A restart without a stop in between would otherwise leak the reference to the earlier frame.
  if (originalFrame_) originalFrame_->release();
  originalFrame_ = nullptr;
  spriteOf_ = target;
  sprite_ = dynamic_cast<Sprite*>(target);
  if (Sprite* sprite = sprite_) {
    if (animation_->getRestoreOriginalFrame() && sprite->getSpriteFrame()) {
      originalFrame_ = sprite->getSpriteFrame();
      originalFrame_->retain();
    }
  }
}

void Animate::stop() {
  if (originalFrame_) {
    // This comes before the base class stops, while the target can still be asked for.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setSpriteFrame(originalFrame_);
    originalFrame_->release();
    originalFrame_ = nullptr;
  }
  spriteOf_ = nullptr;
  sprite_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(float t) {
  Node* target = getTarget();
  Sprite* sprite = target == spriteOf_ ? sprite_ : dynamic_cast<Sprite*>(target);
  const auto& frames = animation_->getFrames();
  if (!sprite || frames.empty()) return;
  unsigned loops = std::max(1u, animation_->getLoops());
  if (t < 1.0f) {
    float scaled = t * static_cast<float>(loops);
    unsigned loopNumber = static_cast<unsigned>(scaled);
    // A new loop starts again from the first frame. With 2 loops, t = 0.6 scales to 1.2: loop 1,
    // at 0.2 of its pass.
    if (loopNumber > executedLoops_) {
      nextFrame_ = 0;
      executedLoops_ = loopNumber;
    }
    t = std::fmod(scaled, 1.0f);
  } else {
    t = 1.0f;
  }
  int count = static_cast<int>(frames.size());
  for (int i = nextFrame_; i < count; ++i) {
    // The small slack lets a frame due exactly now show despite rounding. After a long step
    // several frames are set in turn and the last one stays.
    if (splitTimes_[i] > t + 1e-6f) break;
    sprite->setSpriteFrame(frames[i]->getSpriteFrame());
    nextFrame_ = i + 1;
  }
}

Animate* Animate::clone() const { return Animate::create(animation_->clone()); }

// The new animation shares the frame objects, only in the opposite order. create does not take the
// restore flag, so it is copied separately.
Animate* Animate::reverse() const {
  const auto& frames = animation_->getFrames();
  std::vector<AnimationFrame*> reversed(frames.rbegin(), frames.rend());
  Animation* backwards = Animation::create(reversed, animation_->getDelayPerUnit(),
                                           animation_->getLoops());
  if (!backwards) return nullptr;
  backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return Animate::create(backwards);
}

}  // namespace engine
