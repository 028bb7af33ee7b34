// The animation cache.
#include "engine/AnimationCache.h"

#include "engine/Animation.h"

namespace engine {

namespace {
// Holds one reference to each animation filed under a name, taken when it is added and given back
// when it is replaced, removed or the cache goes. The instance is made on the first request, and a
// request after destroyInstance makes a new, empty one.
AnimationCache* g_animationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
  if (!g_animationCache) g_animationCache = new AnimationCache();
  return g_animationCache;
}

void AnimationCache::destroyInstance() {
  delete g_animationCache;
  g_animationCache = nullptr;
}

AnimationCache::~AnimationCache() { removeAllAnimations(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!animation) return;
  // Retained before the old entry is released, so filing the same animation again under its own
  // name cannot destroy it.
  animation->retain();
  auto it = animations_.find(name);
  if (it != animations_.end()) {
    it->second->release();
    it->second = animation;
  } else {
    animations_[name] = animation;
  }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  it->second->release();
  animations_.erase(it);
}

void AnimationCache::removeAllAnimations() {
  // The map is emptied before the first release, so code run by a destructor finds no entry
  // already given back.
  auto all = std::move(animations_);
  animations_.clear();
  for (auto& entry : all) entry.second->release();
}

}  // namespace engine
