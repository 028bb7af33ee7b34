// Free lists of small memory blocks by size: the heap side.
#include "engine/BlockPool.h"

namespace engine {

// A pooled size takes the whole step, so the block can serve any size of
// its class once given back.
void* BlockPool::takeFromHeap(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  return ::operator new(sizeClass(size) * kStep);
}

}  // namespace engine
