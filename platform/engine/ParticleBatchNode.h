// A parent that draws its particle systems from one texture in one batch.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class ParticleBatchNode : public Node {
 public:
  // Null when the picture cannot be loaded.
  static ParticleBatchNode* create(const std::string& file, int capacity = 500);
  static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = 500);
  bool initWithTexture(Texture2D* texture, int capacity);
  ~ParticleBatchNode() override;

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  int getCapacity() const { return capacity_; }

 protected:
  ParticleBatchNode() = default;

  Texture2D* texture_ = nullptr;
  int capacity_ = 0;
};

}  // namespace engine
