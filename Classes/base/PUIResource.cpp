// Sprite-sheet preload and picture descrambling: the pictures of sheets
// marked ",e" are stored with a window of bytes complemented, undone here
// before the image is decoded.
#include <new>
#include <string>
#include <vector>

#include "base/AtlasEntry.h"
#include "base/PUI.h"
#include "base/ResourceScramble.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

void PUI::of_add_cache(const std::string& entry) {
  AtlasEntry atlas = AtlasEntry::parse(entry);
  auto* frames = engine::SpriteFrameCache::getInstance();
  if (!atlas.scrambled_picture) {
    frames->addSpriteFramesWithFile(atlas.plist());
    return;
  }
  engine::Texture2D* texture = of_get_texture_decode(atlas.png());
  if (!texture) return;  // already logged; a sheet without its picture adds no frames
  frames->addSpriteFramesWithFile(atlas.plist(), texture);
}

engine::Texture2D* PUI::of_get_texture_decode(const std::string& path) {
  auto* files = engine::FileUtils::getInstance();
  std::vector<unsigned char> data = files->getDataFromFile(files->fullPathForFilename(path));
  if (data.empty()) {
    engine::log("PUI::of_get_texture_decode: %s is missing or empty", path.c_str());
    return nullptr;
  }
  ResourceScramble::complement_window(data);

  auto* image = new (std::nothrow) engine::Image();
  if (!image) return nullptr;
  if (!image->initWithImageData(data.data(), data.size())) {
    engine::log("PUI::of_get_texture_decode: %s does not decode", path.c_str());
    image->release();
    return nullptr;
  }
  image->autorelease();
  auto* texture = new (std::nothrow) engine::Texture2D();
  if (!texture) return nullptr;
  if (!texture->initWithImage(image)) {
    engine::log("PUI::of_get_texture_decode: %s gives no texture", path.c_str());
    texture->release();
    return nullptr;
  }
  texture->autorelease();
  return texture;
}
