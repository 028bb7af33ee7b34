// Texture records made from images.
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

// Fills a texture's pixel store, either from a decoded RGBA image with colour premultiplied by
// alpha or as a blank of a given size. Both ways reject sizes below 1 and return false before
// changing any field.
bool Texture2D::initWithImage(Image* image) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
  pixelsWide_ = image->getWidth();
  pixelsHigh_ = image->getHeight();
  const unsigned char* rgba = image->getData();
  const size_t count = static_cast<size_t>(pixelsWide_) * static_cast<size_t>(pixelsHigh_);
  pixels_.resize(count);
  for (size_t i = 0; i < count; ++i, rgba += 4) {
    const uint32_t a = rgba[3];
    // Adding 127 rounds to nearest: 255 at alpha 128 gives 32767 / 255 = 128.
    auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
    pixels_[i] = a << 24 | premultiply(rgba[0]) << 16 | premultiply(rgba[1]) << 8 | premultiply(rgba[2]);
  }
  return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
  if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Image::kMaxSide || pixelsHigh > Image::kMaxSide) return false;
  pixelsWide_ = pixelsWide;
  pixelsHigh_ = pixelsHigh;
  pixels_.assign(static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh), 0);
  return true;
}

}  // namespace engine
