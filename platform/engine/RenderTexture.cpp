// Render textures.
#include "engine/RenderTexture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NodePainter.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

// Keeps a picture in memory as premultiplied pixels, one 32-bit word each with alpha in the top
// byte, then red, green and blue. Drawing counts only between begin and end: draw hands the node
// to NodePainter, which gets the pixel array and its size. The same pixels serve the child sprite
// that shows the canvas, readPixel and encodePng, and the last two turn the colours back to plain
// ones. saveToFile checks the name, encodes the picture and writes it.
RenderTexture* RenderTexture::create(int width, int height) {
  RenderTexture* canvas = new (std::nothrow) RenderTexture();
  if (canvas && canvas->initWithWidthAndHeight(width, height)) {
    canvas->autorelease();
    return canvas;
  }
  delete canvas;
  return nullptr;
}

// On failure the members are left as they are; create then deletes the canvas and the destructor
// gives back the texture.
bool RenderTexture::initWithWidthAndHeight(int width, int height) {
  if (!Node::init()) return false;
  texture_ = new (std::nothrow) Texture2D();
  if (!texture_ || !texture_->initWithSize(width, height)) return false;
  sprite_ = Sprite::createWithTexture(texture_);
  if (!sprite_) return false;
  // The picture of a canvas comes out upside down, as on the device.
  sprite_->setFlippedY(true);
  addChild(sprite_);
  setContentSize(texture_->getContentSize());
  return true;
}

// Gives back the reference that came with `new` in the init. texture_ is null if the init stopped
// before making it. The sprite was never retained by this class, so it is not released here.
RenderTexture::~RenderTexture() {
  if (texture_) texture_->release();
}

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  clear(r, g, b, a);
  begin();
}

// Counts finished begin and end pairs; an end without a begin changes nothing.
void RenderTexture::end() {
  if (drawing_) ++drawCount_;
  drawing_ = false;
}

// Works outside begin and end as well. Colours are multiplied by alpha before packing: clear(1, 0,
// 0, 0.5) fills with 0x80800000, as 127.5 rounds to 128 for both alpha and red.
void RenderTexture::clear(float r, float g, float b, float a) {
  clearColor_ = Color4F(r, g, b, a);
  drawnNames_.clear();
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const float alpha = std::clamp(a, 0.0f, 1.0f);
  const uint32_t word = channel(alpha) << 24 | channel(r * alpha) << 16 | channel(g * alpha) << 8 | channel(b * alpha);
  if (texture_) std::fill(texture_->premultipliedPixels().begin(), texture_->premultipliedPixels().end(), word);
}

void RenderTexture::draw(Node* node) {
  if (!drawing_ || !node || !texture_) return;
  // A node drawn twice is listed twice. Only clear empties the list; begin does not.
  drawnNames_.push_back(node->getName());
  NodePainter::paint(node, texture_->premultipliedPixels().data(), texture_->getPixelsWide(),
                     texture_->getPixelsHigh());
}

int RenderTexture::getPixelsWide() const { return texture_ ? texture_->getPixelsWide() : 0; }
int RenderTexture::getPixelsHigh() const { return texture_ ? texture_->getPixelsHigh() : 0; }

namespace {
// Divides the colour by alpha, with a / 2 added to round to nearest: channel 64 at alpha 128 gives
// (16320 + 64) / 128 = 128. Alpha 0 returns early to avoid dividing by zero, and the cap holds a
// channel larger than its alpha at 255.
Color4B unpremultiplied(uint32_t word) {
  const uint32_t a = word >> 24;
  if (a == 0) return Color4B(0, 0, 0, 0);
  auto channel = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
  return Color4B(channel(word >> 16 & 0xFF), channel(word >> 8 & 0xFF), channel(word & 0xFF), static_cast<uint8_t>(a));
}
}  // namespace

Color4B RenderTexture::readPixel(int x, int y) const {
  const int w = getPixelsWide(), h = getPixelsHigh();
  if (x < 0 || y < 0 || x >= w || y >= h) return Color4B(0, 0, 0, 0);
  return unpremultiplied(texture_->getPremultipliedPixels()[static_cast<size_t>(y) * w + x]);
}

std::vector<unsigned char> RenderTexture::encodePng() const {
  const int w = getPixelsWide(), h = getPixelsHigh();
  if (w <= 0 || h <= 0) return {};
  // Upright: the top row (the last one kept) first.
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  const std::vector<uint32_t>& pixels = texture_->getPremultipliedPixels();
  for (int row = 0; row < h; ++row) {
    // Rows are kept bottom first while PNG wants the top first: with h = 3, output row 0 reads
    // kept row 2.
    const uint32_t* src = pixels.data() + static_cast<size_t>(h - 1 - row) * w;
    unsigned char* dst = rgba.data() + static_cast<size_t>(row) * w * 4;
    for (int x = 0; x < w; ++x, dst += 4) {
      const Color4B c = unpremultiplied(src[x]);
      dst[0] = c.r;
      dst[1] = c.g;
      dst[2] = c.b;
      dst[3] = c.a;
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call has no buffer and only reports the size needed; the second one writes. A row
  // stride of 0 tells libpng that the rows are tightly packed.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) || size == 0) {
    png_image_free(&image);
    return {};
  }
  std::vector<unsigned char> out(size);
  const bool ok = png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  if (!ok) return {};
  // `size` now holds the bytes really written.
  out.resize(size);
  return out;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
  // A picture goes under the writable folder and nowhere else.
  bool unsafe = fileName.empty() || FileUtils::isAbsolutePath(fileName) || fileName.back() == '/';
  // Looks at the name part by part between slashes. Only a part that is exactly ".." is refused:
  // "a/../b" fails, "a..b" passes.
  for (size_t start = 0; !unsafe && start <= fileName.size();) {
    size_t end = fileName.find('/', start);
    if (end == std::string::npos) end = fileName.size();
    if (std::string_view(fileName).substr(start, end - start) == "..") unsafe = true;
    start = end + 1;
  }
  if (unsafe) {
    log("RenderTexture: picture name \"%s\" refused", fileName.c_str());
    return false;
  }
  const std::vector<unsigned char> png = encodePng();
  if (png.empty()) {
    log("RenderTexture: picture %s not encoded", fileName.c_str());
    return false;
  }
  const std::string full = FileUtils::getInstance()->getWritablePath() + fileName;
  std::error_code error;
  // The error is not looked at here; if the folder could not be made, the write below fails and is
  // logged.
  std::filesystem::create_directories(std::filesystem::path(full).parent_path(), error);
  if (!FileUtils::getInstance()->writeStringToFile(std::string(png.begin(), png.end()), full)) {
    log("RenderTexture: picture %s not written", full.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
