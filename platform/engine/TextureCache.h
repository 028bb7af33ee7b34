// The process-wide texture cache: one texture per key (a file's full path or
// a name the caller gives an image it decoded itself).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
 public:
  static TextureCache* getInstance();
  // Drops every texture and the instance itself (tests start clean with it).
  static void destroyInstance();

  // The texture of an image file, loaded once; null when the file is missing
  // or not a readable picture (logged).
  Texture2D* addImage(const std::string& path);
  // A texture for an image the caller decoded; an existing key keeps its
  // texture. Null for a null or empty image.
  Texture2D* addImage(Image* image, const std::string& key);

  // By the key as given or by the file's full path; null when absent.
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  // Removes every texture nothing but the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();

  size_t getTextureCount() const { return textures_.size(); }
  std::vector<std::string> getKeys() const;

 private:
  TextureCache() = default;
  ~TextureCache();
  std::string keyFor(const std::string& path) const;

  std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
