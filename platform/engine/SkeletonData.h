// A loaded skeleton file: its skins, its animations with their durations and
// its bounds. Shared by every SkeletonAnimation made from it.
#pragma once

#include <rapidjson/fwd.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class SkeletonData : public Ref {
 public:
  // Not autoreleased: the caller owns the one reference (release() it).
  // Null when the file is missing, not JSON or has a field of the wrong type.
  static SkeletonData* createFromFile(const std::string& skeletonFile,
                                      const std::string& atlasFile, float scale = 1.0f);
  // The same from the text of a skeleton file.
  static SkeletonData* createFromText(const std::string& text, const std::string& atlasFile,
                                      float scale = 1.0f);

  const std::string& getFile() const { return file_; }
  const std::string& getAtlasFile() const { return atlas_; }
  float getScale() const { return scale_; }
  const Size& getSize() const { return size_; }
  const std::vector<std::string>& getSkins() const { return skins_; }
  bool hasSkin(const std::string& name) const;
  const std::map<std::string, float>& getAnimations() const { return animations_; }
  bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
  // Seconds; -1 for an unknown animation.
  float getDuration(const std::string& animation) const;

 protected:
  SkeletonData() = default;
  static SkeletonData* createFromDocument(const rapidjson::Document& doc, const std::string& atlasFile, float scale);

 private:
  std::string file_;
  std::string atlas_;
  float scale_ = 1.0f;
  Size size_;
  std::vector<std::string> skins_;
  std::map<std::string, float> animations_;
};

}  // namespace engine
