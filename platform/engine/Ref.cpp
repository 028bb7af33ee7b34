// Reference counting and the autorelease pool.
#include "engine/Ref.h"

#include <algorithm>
#include <atomic>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::atomic<long> g_live{0};
}  // namespace

Ref::Ref() { g_live.fetch_add(1, std::memory_order_relaxed); }

Ref::~Ref() { g_live.fetch_sub(1, std::memory_order_relaxed); }

long Ref::liveCount() { return g_live.load(std::memory_order_relaxed); }

void Ref::releaseLast() {
  if (referenceCount_ == 0) {
    log("engine: release of an object already freed");
    return;
  }
  referenceCount_ = 0;
  delete this;
}

constinit AutoreleasePool AutoreleasePool::instance_;

void AutoreleasePool::clear() {
  // Destructors may autorelease more objects; keep draining until empty.
  // A clear from such a destructor leaves the rest to the loop running.
  if (clearing_) return;
  clearing_ = true;
  while (!objects_.empty()) {
    draining_.swap(objects_);
    for (Ref* r : draining_) r->release();
    draining_.clear();
  }
  clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
