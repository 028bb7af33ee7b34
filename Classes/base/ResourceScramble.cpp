// Key scramble and picture window of packed assets.
#include "base/ResourceScramble.h"

// Both scrambles work in place and undo themselves when run twice. A 70-character key gives step
// 2, so bytes 0, 2, 4 change, and byte 72 meets key[2].
void ResourceScramble::xor_stride(unsigned char* data, size_t size, const std::string& key) {
  const size_t length = key.size();
  if (length == 0 || data == nullptr) return;
  const size_t step = stride_for(length);
  for (size_t i = 0; i < size; i += step) data[i] ^= static_cast<unsigned char>(key[i % length]);
}

void ResourceScramble::complement_window(unsigned char* data, size_t size) {
  if (data == nullptr) return;
  // A 100-byte picture has bytes 8 to 99 complemented; a large one stops after byte 519.
  const size_t end = size < kWindowEnd ? size : kWindowEnd;
  for (size_t i = kWindowStart; i < end; ++i) data[i] = static_cast<unsigned char>(~data[i]);
}
