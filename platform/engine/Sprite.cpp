// Sprites from files, textures and sprite frames.
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// Builds sprites and keeps their picture state in step: texture, optional frame, frame name,
// rectangle and content size. The static creators look up a texture or frame, then run an
// initialiser through one helper that returns an autoreleased sprite or null. Initialisers and
// setters end in the three-argument setTextureRect, which sets rectangle, rotation and content
// size together. The sprite releases its frame and texture when destroyed.
template <typename F>
Sprite* made(F&& initialise) {
  Sprite* sprite = new (std::nothrow) Sprite();
  if (sprite && initialise(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}
}  // namespace

Sprite* Sprite::create() {
  return made([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) return nullptr;
  return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) return nullptr;
  return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!texture) return nullptr;
  return made([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) return nullptr;
  Sprite* sprite = createWithSpriteFrame(frame);
  // Must follow creation, because setSpriteFrame stores the frame's own name; this replaces it
  // with the name that was looked up.
  if (sprite) sprite->frameName_ = name;
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  return made([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite::~Sprite() {
  if (frame_) frame_->release();
  if (texture_) texture_->release();
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

// The initialisers call Sprite::init directly: a subclass's init() may itself
// call them.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Sprite::init()) return false;
  safeAssign(texture_, texture);
  // Sets the rectangle directly, since setTexture would reset it to the whole picture.
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !Sprite::init()) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithFile(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) return false;
  return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame || !initWithSpriteFrame(frame)) return false;
  frameName_ = name;
  return true;
}

// Showing a whole texture drops the frame and its name, so getSpriteFrame and getSpriteFrameName
// don't report an old picture. A null texture gives a zero content size.
void Sprite::setTexture(Texture2D* texture) {
  safeAssign(texture_, texture);
  if (frame_) {
    frame_->release();
    frame_ = nullptr;
  }
  frameName_.clear();
  Size size = texture ? texture->getContentSize() : Size::ZERO;
  setTextureRect(Rect(Vec2::ZERO, size), false, size);
}

void Sprite::setTexture(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) {
    log("Sprite: picture %s not loaded", filename.c_str());
    return;
  }
  // Goes through the virtual overload, so a subclass that overrides it also sees changes made by
  // file name.
  setTexture(texture);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // Retained before the old frame is released: when both are the same object, releasing first
  // could destroy it.
  frame->retain();
  if (frame_) frame_->release();
  frame_ = frame;
  frameName_ = frame->getName();
  safeAssign(texture_, frame->getTexture());
  // Content size comes from the original size, not the rectangle: a 40x30 rectangle with a 64x64
  // original gives a 64x64 node.
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) return;
  setSpriteFrame(frame);
  frameName_ = name;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  if (!frame) return false;
  if (frame == frame_) return true;
  // A different frame object also matches if it has the same texture and rectangle; rotation and
  // original size are not compared.
  return frame->getTexture() == texture_ && frame->getRect() == rect_;
}

std::string Sprite::getTextureFile() const { return texture_ ? texture_->getPath() : std::string(); }

// Also clears the rotation flag and makes the content size equal to the rectangle's.
void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rectRotated_ = rotated;
  setContentSize(untrimmedSize);
}

}  // namespace engine
