// Texture records made from images.
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

bool Texture2D::initWithImage(Image* image) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
  pixelsWide_ = image->getWidth();
  pixelsHigh_ = image->getHeight();
  return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
  if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
  pixelsWide_ = pixelsWide;
  pixelsHigh_ = pixelsHigh;
  return true;
}

}  // namespace engine
