// Named animations shared between screens.
#pragma once

#include <map>
#include <string>

namespace engine {

// Maps names to animations and owns a reference to each; the private constructor and destructor
// leave making and deleting the cache to its static calls.
class Animation;

class AnimationCache {
 public:
  static AnimationCache* getInstance();
  static void destroyInstance();

  void addAnimation(Animation* animation, const std::string& name);
  // Null when unknown.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAllAnimations();

 private:
  AnimationCache() = default;
  ~AnimationCache();

  // Each pointer carries one reference that belongs to the map.
  std::map<std::string, Animation*> animations_;
};

}  // namespace engine
