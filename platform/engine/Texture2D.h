// A texture: a decoded image's pixels, kept for drawing (nothing is uploaded
// anywhere).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
 public:
  Texture2D() = default;

  bool initWithImage(Image* image);
  // A blank (transparent) texture of the given pixel size (render targets).
  bool initWithSize(int pixelsWide, int pixelsHigh);

  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  Size getContentSizeInPixels() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
  }
  // Points equal pixels: the stand-in has no content scale.
  Size getContentSize() const { return getContentSizeInPixels(); }

  // The cache key the texture was stored under ("" when not cached).
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

  // The pixels as drawing reads and writes them: one native 32-bit word per
  // pixel (alpha, red, green, blue from the high byte down), colour
  // premultiplied by alpha, rows top first.
  const std::vector<uint32_t>& getPremultipliedPixels() const { return pixels_; }
  std::vector<uint32_t>& premultipliedPixels() { return pixels_; }

  void setAntiAliasTexParameters() { antiAlias_ = true; }
  void setAliasTexParameters() { antiAlias_ = false; }
  bool isAntiAlias() const { return antiAlias_; }

 private:
  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  std::vector<uint32_t> pixels_;
  std::string path_;
  bool antiAlias_ = true;
};

}  // namespace engine
