// A standard allocator over the block pool, for the short lists that
// composite actions keep.
#pragma once

#include <cstddef>

#include "engine/BlockPool.h"

namespace engine {

template <typename T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) {}

  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::give(p, n * sizeof(T)); }

  template <typename U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine
