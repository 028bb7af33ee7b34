// Free lists of small memory blocks by size, for objects made and dropped by
// the thousand every second of play (actions and their child lists).
#pragma once

#include <cstddef>

namespace engine {

class BlockPool {
 public:
  // A block of at least `size` bytes; from the heap when none of its size
  // is free or when it is large. Throws std::bad_alloc as operator new does.
  static void* take(std::size_t size);
  // Hands back a block from take with the same size.
  static void give(void* block, std::size_t size) noexcept;
};

}  // namespace engine
