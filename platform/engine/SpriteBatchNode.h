// A parent that draws its sprite children from one texture in one batch.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
 public:
  // Null when the picture cannot be loaded.
  static SpriteBatchNode* create(const std::string& file, int capacity = 29);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);
  bool initWithTexture(Texture2D* texture, int capacity);
  ~SpriteBatchNode() override;

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  int getCapacity() const { return capacity_; }

 protected:
  SpriteBatchNode() = default;

  Texture2D* texture_ = nullptr;
  int capacity_ = 0;
};

}  // namespace engine
