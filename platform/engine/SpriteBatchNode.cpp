// Sprite batches.
#include "engine/SpriteBatchNode.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

// Creates autoreleased batch nodes that hold one texture, released on destruction, and record a
// capacity that nothing here enforces.
SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
  return createWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
  // The file-based create passes its lookup result on unchecked, so this test is what turns a
  // failed load into null.
  if (!texture) return nullptr;
  SpriteBatchNode* batch = new (std::nothrow) SpriteBatchNode();
  if (batch && batch->initWithTexture(texture, capacity)) {
    batch->autorelease();
    return batch;
  }
  delete batch;
  return nullptr;
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
  if (!Node::init()) return false;
  setTexture(texture);
  capacity_ = capacity;
  return true;
}

SpriteBatchNode::~SpriteBatchNode() {
  if (texture_) texture_->release();
}

void SpriteBatchNode::setTexture(Texture2D* texture) { safeAssign(texture_, texture); }

}  // namespace engine
