// Sprite-frame animations and their frames.
#include "engine/Animation.h"

#include "engine/AnimationFrame.h"
#include "engine/SpriteFrame.h"

namespace engine {

// Builds animations as lists of retained frame entries, each pairing a sprite frame with a delay
// in units. Whatever appends an entry also adds its delay to totalDelayUnits_, and the two must
// stay in step because playback divides by that total. The create methods return autoreleased
// objects, so a caller that keeps one has to retain it.
AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
  AnimationFrame* made = new (std::nothrow) AnimationFrame();
  if (!made) return nullptr;
  made->setSpriteFrame(frame);
  made->delayUnits_ = delayUnits;
  made->autorelease();
  return made;
}

AnimationFrame::~AnimationFrame() {
  if (frame_) frame_->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) { safeAssign(frame_, frame); }

Animation* Animation::create() {
  Animation* made = new (std::nothrow) Animation();
  if (made) made->autorelease();
  return made;
}

// Each sprite frame goes through addSpriteFrame, so it lasts one unit and null ones are left out.
Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
  Animation* made = create();
  if (!made) return nullptr;
  for (SpriteFrame* frame : frames) made->addSpriteFrame(frame);
  made->delayPerUnit_ = delayPerUnit;
  made->loops_ = loops;
  return made;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
  Animation* made = create();
  if (!made) return nullptr;
  for (AnimationFrame* frame : frames) {
    // Null entries are skipped and add no delay.
    if (!frame) continue;
    frame->retain();
    made->frames_.push_back(frame);
    made->totalDelayUnits_ += frame->getDelayUnits();
  }
  made->delayPerUnit_ = delayPerUnit;
  made->loops_ = loops;
  return made;
}

Animation::~Animation() {
  for (AnimationFrame* frame : frames_) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  AnimationFrame* entry = AnimationFrame::create(frame, 1.0f);
  if (!entry) return;
  // The entry comes autoreleased; this reference keeps it until the destructor releases it.
  entry->retain();
  frames_.push_back(entry);
  totalDelayUnits_ += 1.0f;
}

bool Animation::addSpriteFrameWithFile(const std::string& filename) {
  SpriteFrame* frame = SpriteFrame::create(filename, Rect());
  // A frame that could not be made leaves the animation unchanged.
  if (!frame) return false;
  addSpriteFrame(frame);
  return true;
}

// The copy has its own list but shares the entries, so a change to one AnimationFrame shows in
// both animations.
Animation* Animation::clone() const {
  Animation* copy = create(frames_, delayPerUnit_, loops_);
  if (copy) copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

}  // namespace engine
