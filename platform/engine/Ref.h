// The engine's reference-counted base object and its two-phase creation.
#pragma once

#include <new>

#include "engine/AutoreleasePool.h"

namespace engine {

class Ref {
 public:
  virtual ~Ref();

  void retain() { ++referenceCount_; }
  // Deletes the object when the count reaches zero. Inline: every frame
  // retains and releases each stepping action and its target.
  void release() {
    if (referenceCount_ > 1) --referenceCount_;
    else releaseLast();
  }
  // Hands one reference to the autorelease pool, released when it drains
  // at the end of the frame.
  Ref* autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
  }
  unsigned int getReferenceCount() const { return referenceCount_; }

  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  // Engine objects alive now, over all threads: a soak compares two
  // readings to show that nothing grows.
  static long liveCount();

 protected:
  Ref();

 private:
  // The last reference going, or a release too many (logged).
  void releaseLast();

  unsigned int referenceCount_ = 1;
};

// Retains a new value before releasing the old one, so assigning a member
// to itself is safe.
template <typename T>
void safeAssign(T*& slot, T* value) {
  if (slot == value) return;
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

}  // namespace engine

// `static Type* create()` over `virtual bool init()`: autoreleased on
// success, deleted and null on failure.
#define ENGINE_CREATE_FUNC(Type)              \
  static Type* create() {                     \
    Type* made = new (std::nothrow) Type();   \
    if (made && made->init()) {               \
      made->autorelease();                    \
      return made;                            \
    }                                         \
    delete made;                              \
    return nullptr;                           \
  }

// A new autoreleased object (null when out of memory); for use inside a
// class's own static create, where its constructor is reachable.
#define ENGINE_MAKE(Type)                    \
  ([]() -> Type* {                           \
    Type* made_ = new (std::nothrow) Type(); \
    if (made_) made_->autorelease();         \
    return made_;                            \
  }())
