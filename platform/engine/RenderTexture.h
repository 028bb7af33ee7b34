// An off-screen canvas: begin, draw nodes, end. Headless, it keeps the clear
// colour, how often it was drawn into and the nodes visited, and a sprite of
// its size that shows the result.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class RenderTexture : public Node {
 public:
  // Null for a size below one pixel.
  static RenderTexture* create(int width, int height);
  bool initWithWidthAndHeight(int width, int height);
  ~RenderTexture() override;

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void end();
  void clear(float r, float g, float b, float a);
  // Records a node drawn between begin and end.
  void draw(Node* node);

  Sprite* getSprite() const { return sprite_; }
  const Color4F& getClearColor() const { return clearColor_; }
  int getDrawCount() const { return drawCount_; }
  bool isDrawing() const { return drawing_; }
  // Names of the nodes drawn since the last clear.
  const std::vector<std::string>& getDrawnNames() const { return drawnNames_; }

 protected:
  RenderTexture() = default;

  Sprite* sprite_ = nullptr;
  Texture2D* texture_ = nullptr;
  Color4F clearColor_{0, 0, 0, 0};
  int drawCount_ = 0;
  bool drawing_ = false;
  std::vector<std::string> drawnNames_;
};

}  // namespace engine
