// Free lists of small memory blocks by size.
#include "engine/BlockPool.h"

#include <new>

namespace engine {
namespace {

// Blocks of up to kLargest bytes, in steps of kStep, each kept on the free
// list of its size once given back. The lists are per thread, so no lock is
// needed. Under a sanitizer every block goes to the heap, so that a use
// after free is still caught.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 512;

struct FreeBlock {
  FreeBlock* next;
};

thread_local FreeBlock* t_free[kLargest / kStep + 1] = {};

std::size_t sizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* BlockPool::take(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const std::size_t k = sizeClass(size);
  if (FreeBlock* b = t_free[k]) {
    t_free[k] = b->next;
    return b;
  }
  return ::operator new(k * kStep);
}

void BlockPool::give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size > kLargest) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  const std::size_t k = sizeClass(size);
  b->next = t_free[k];
  t_free[k] = b;
}

}  // namespace engine
