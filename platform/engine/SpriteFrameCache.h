// Named sprite frames from sprite-sheet property lists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;
class PlistValue;

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // Frames of a sheet with the picture the sheet names (metadata
  // textureFileName, else the list's own name with ".png"), relative to the
  // list's folder. A sheet already loaded is not read again. Problems are
  // logged and add nothing.
  void addSpriteFramesWithFile(const std::string& plist);
  // The same with a texture the caller made (a descrambled picture).
  void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when unknown (logged).
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  // Drops frames nothing but the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();

  size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache();
  bool addFrames(const std::string& plist, const PlistValue& sheet, Texture2D* texture);
  std::string keyFor(const std::string& plist) const;

  // Hashed: the game looks frames up by name many times a frame.
  std::unordered_map<std::string, SpriteFrame*> frames_;
  // Which frame names each sheet added, keyed by the sheet's full path.
  std::map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
