// Sprite frames.
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

// Builds frames that pair a texture with the part of it to draw. create finds or loads the picture
// through TextureCache, and both shorter factories end in the longest createWithTexture, which
// fills a new frame and autoreleases it, so whoever keeps a frame must retain it. The destructor
// gives back the frame's hold on its texture.
SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) return nullptr;
  Rect r = rect;
  if (r.size.width <= 0 || r.size.height <= 0) r = Rect(Vec2::ZERO, texture->getContentSize());
  return createWithTexture(texture, r);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  if (!texture) return nullptr;
  SpriteFrame* frame = new (std::nothrow) SpriteFrame();
  if (!frame) return nullptr;
  frame->setTexture(texture);
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize;
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

void SpriteFrame::setTexture(Texture2D* texture) { safeAssign(texture_, texture); }

// The copy shares the texture. The name is set separately because createWithTexture leaves it
// empty.
SpriteFrame* SpriteFrame::clone() const {
  SpriteFrame* copy = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
  if (copy) copy->name_ = name_;
  return copy;
}

}  // namespace engine
