// Particle batches.
#include "engine/ParticleBatchNode.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

// Builds a node that holds one texture and a capacity for the particle systems under it. Both
// factories end in createWithTexture, which refuses a null texture before allocating, so a picture
// that fails to load yields null.
ParticleBatchNode* ParticleBatchNode::create(const std::string& file, int capacity) {
  return createWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
  if (!texture) return nullptr;
  ParticleBatchNode* batch = new (std::nothrow) ParticleBatchNode();
  if (batch && batch->initWithTexture(texture, capacity)) {
    batch->autorelease();
    return batch;
  }
  delete batch;
  return nullptr;
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
  if (!Node::init()) return false;
  setTexture(texture);
  // Only recorded for getCapacity; nothing here limits the number of children by it.
  capacity_ = capacity;
  return true;
}

ParticleBatchNode::~ParticleBatchNode() {
  if (texture_) texture_->release();
}

void ParticleBatchNode::setTexture(Texture2D* texture) { safeAssign(texture_, texture); }

}  // namespace engine
