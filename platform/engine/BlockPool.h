// Free lists of small memory blocks by size, for objects made and dropped by
// the thousand every second of play (actions and their child lists).
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class BlockPool {
 public:
  // A block of at least `size` bytes; from the heap when none of its size
  // is free or when it is large. Throws std::bad_alloc as operator new does.
  static void* take(std::size_t size) {
    if (kPooled && size <= kLargest) {
      FreeBlock*& head = free_[sizeClass(size)];
      if (FreeBlock* b = head) {
        head = b->next;
        return b;
      }
    }
    return takeFromHeap(size);
  }
  // Hands back a block from take with the same size.
  static void give(void* block, std::size_t size) noexcept {
    if (kPooled && block && size <= kLargest) {
      FreeBlock*& head = free_[sizeClass(size)];
      auto* b = static_cast<FreeBlock*>(block);
      b->next = head;
      head = b;
      return;
    }
    ::operator delete(block);
  }

 private:
  // Blocks of up to kLargest bytes, in steps of kStep, each kept on the free
  // list of its size once given back. The lists are per thread, so no lock
  // is needed. Under a sanitizer every block goes to the heap, so that a use
  // after free is still caught.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_POOL_SANITIZED 1
#endif
#endif
#ifdef ENGINE_POOL_SANITIZED
  static constexpr bool kPooled = false;
#undef ENGINE_POOL_SANITIZED
#else
  static constexpr bool kPooled = true;
#endif
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kLargest = 512;

  struct FreeBlock {
    FreeBlock* next;
  };

  static constexpr std::size_t sizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }
  static void* takeFromHeap(std::size_t size);

  static inline thread_local FreeBlock* free_[kLargest / kStep + 1] = {};
};

}  // namespace engine
