// A decoded picture: PNG bytes (from memory or a file) into RGBA pixels.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Image : public Ref {
 public:
  Image() = default;

  // Decodes PNG bytes; false (and an empty image) when they are not a PNG
  // this decoder accepts. Never throws, never aborts.
  bool initWithImageData(const unsigned char* data, size_t length);
  // Reads the file through FileUtils (so the game's unscrambling applies).
  bool initWithImageFile(const std::string& path);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  // Rows top first, 4 bytes per pixel (R, G, B, A).
  const unsigned char* getData() const { return pixels_.data(); }
  size_t getDataLen() const { return pixels_.size(); }
  const std::vector<unsigned char>& getPixels() const { return pixels_; }
  // The file the image came from ("" when decoded from memory).
  const std::string& getFilePath() const { return filePath_; }

  // Larger pictures are refused: no texture of the game comes near it, and a
  // forged header must not make us allocate gigabytes.
  static constexpr int kMaxSide = 8192;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> pixels_;
  std::string filePath_;
};

}  // namespace engine
