// Texture cache keyed by full path.
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
// Shares one texture per key and hands out borrowed pointers to it. Both addImage overloads look
// for an existing entry first and otherwise store a new texture; the map keeps the reference the
// texture was created with, so there is no retain on insertion and one release on removal. Callers
// that need a texture past its removal must retain it.
TextureCache* g_textureCache = nullptr;
}

TextureCache* TextureCache::getInstance() {
  if (!g_textureCache) g_textureCache = new TextureCache();
  return g_textureCache;
}

void TextureCache::destroyInstance() {
  delete g_textureCache;
  g_textureCache = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyFor(const std::string& path) const {
  std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  if (path.empty()) return nullptr;
  // This lookup also tries the full path, so two spellings of one file share a texture.
  if (Texture2D* known = getTextureForKey(path)) return known;
  std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (full.empty()) {
    log("TextureCache: image %s not found", path.c_str());
    return nullptr;
  }
  Image* image = new Image();
  Texture2D* texture = nullptr;
  if (image->initWithImageFile(full)) {
    texture = new Texture2D();
    if (texture->initWithImage(image)) {
      texture->setPath(full);
      textures_[full] = texture;
    } else {
      delete texture;
      texture = nullptr;
    }
  }
  // The texture has its own converted pixels by now, so the image is no longer needed.
  image->release();
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!image) return nullptr;
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  Texture2D* texture = new Texture2D();
  if (!texture->initWithImage(image)) {
    delete texture;
    return nullptr;
  }
  texture->setPath(key);
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  // The key as given comes first because names chosen by a caller need not be files.
  if (it != textures_.end()) return it->second;
  if (key.empty()) return nullptr;
  it = textures_.find(keyFor(key));
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      // Erased before the release, so the map does not hold a pointer to a destroyed texture.
      textures_.erase(it);
      texture->release();
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) it = textures_.find(keyFor(key));
  if (it == textures_.end()) return;
  Texture2D* texture = it->second;
  textures_.erase(it);
  texture->release();
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference; at 2 or more someone else still holds the
    // texture.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() {
  // Moving the map out first means code reached from a release sees an empty cache.
  auto textures = std::move(textures_);
  textures_.clear();
  for (auto& entry : textures) entry.second->release();
}

std::vector<std::string> TextureCache::getKeys() const {
  std::vector<std::string> keys;
  for (const auto& entry : textures_) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
