// PNG decoding through libpng's memory reader.
#include "engine/Image.h"

#include <png.h>

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

// Decodes PNG bytes into RGBA pixels. The file loader fetches the bytes through FileUtils and
// hands them to the memory decoder, which drops the old picture first and fills in the size and
// pixels only after libpng has finished, so a failed decode leaves no half-read image.
bool Image::initWithImageData(const unsigned char* data, size_t length) {
  width_ = height_ = 0;
  pixels_.clear();
  if (!data || length < 8 || png_sig_cmp(data, 0, 8) != 0) return false;

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, length)) {
    png_image_free(&image);
    return false;
  }
  // Judges the size from the header, before the buffer is allocated. The largest accepted picture,
  // 8192x8192 at 4 bytes per pixel, takes 268,435,456 bytes.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  pixels_ = std::move(pixels);
  png_image_free(&image);
  return true;
}

bool Image::initWithImageFile(const std::string& path) {
  std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
  if (bytes.empty()) {
    log("Image: cannot read %s", path.c_str());
    return false;
  }
  if (!initWithImageData(bytes.data(), bytes.size())) {
    log("Image: %s is not a readable PNG", path.c_str());
    return false;
  }
  filePath_ = path;
  return true;
}

}  // namespace engine
