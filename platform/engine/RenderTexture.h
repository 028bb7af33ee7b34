// An off-screen canvas: begin, draw nodes, end. Its texture holds real
// pixels (one design point to one pixel, rows bottom first as a GL target
// keeps them); a sprite of its size shows the result. It also keeps the
// clear colour, how often it was drawn into and the nodes drawn.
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
  // Between begin and end: draws the node and its subtree as if it were a
  // root (its parent's transform left out) over what is there.
  void draw(Node* node);

  // The pixel at column x, row y counted from the bottom (design points),
  // colour not premultiplied; transparent outside the canvas.
  Color4B readPixel(int x, int y) const;
  int getPixelsWide() const;
  int getPixelsHigh() const;

  // Writes the canvas as a PNG, upright, under the writable folder; missing
  // folders of the name are made. Refuses an empty or absolute name and any
  // ".." part. False on any failure (logged).
  bool saveToFile(const std::string& fileName);
  // The PNG bytes of the canvas, upright (empty on failure).
  std::vector<unsigned char> encodePng() const;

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
