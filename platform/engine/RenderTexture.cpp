// Render textures.
#include "engine/RenderTexture.h"

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
  RenderTexture* canvas = new (std::nothrow) RenderTexture();
  if (canvas && canvas->initWithWidthAndHeight(width, height)) {
    canvas->autorelease();
    return canvas;
  }
  delete canvas;
  return nullptr;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
  if (!Node::init()) return false;
  texture_ = new (std::nothrow) Texture2D();
  if (!texture_ || !texture_->initWithSize(width, height)) return false;
  sprite_ = Sprite::createWithTexture(texture_);
  if (!sprite_) return false;
  // The picture of a canvas comes out upside down, as on the device.
  sprite_->setFlippedY(true);
  addChild(sprite_);
  setContentSize(texture_->getContentSize());
  return true;
}

RenderTexture::~RenderTexture() {
  if (texture_) texture_->release();
}

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  clear(r, g, b, a);
  begin();
}

void RenderTexture::end() {
  if (drawing_) ++drawCount_;
  drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
  clearColor_ = Color4F(r, g, b, a);
  drawnNames_.clear();
}

void RenderTexture::draw(Node* node) {
  if (drawing_ && node) drawnNames_.push_back(node->getName());
}

}  // namespace engine
