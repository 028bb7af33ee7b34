// Reference counting and the autorelease pool.
#include "engine/Ref.h"

#include <algorithm>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
  if (referenceCount_ == 0) {
    log("engine: release of an object already freed");
    return;
  }
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
  static AutoreleasePool pool;
  return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
  // Destructors may autorelease more objects; keep draining until empty.
  while (!objects_.empty()) {
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* r : draining) r->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
