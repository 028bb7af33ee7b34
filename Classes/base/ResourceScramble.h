// The two byte scrambles of packed assets, shared by the game's reads and the
// asset packer so that both always agree on the constants.
//  - Key scramble: byte[i] ^= key[i % L] at every s-th byte, s = 1 for keys
//    shorter than kStrideKeyLength, else floor(L / kStrideKeyLength).
//  - Picture window: bytes [kWindowStart, min(kWindowEnd, size)) complemented.
// Both are their own inverse.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ResourceScramble {
  // Key length from which the key scramble starts skipping bytes (T).
  static constexpr size_t kStrideKeyLength = 32;
  // Complemented window of scrambled pictures (A and B).
  static constexpr size_t kWindowStart = 8;
  static constexpr size_t kWindowEnd = 520;

  static size_t stride_for(size_t key_length) {
    return key_length < kStrideKeyLength ? 1 : key_length / kStrideKeyLength;
  }

  // Scrambles or unscrambles in place; an empty key changes nothing.
  static void xor_stride(unsigned char* data, size_t size, const std::string& key);
  static void xor_stride(std::vector<unsigned char>& data, const std::string& key) {
    xor_stride(data.data(), data.size(), key);
  }

  // Complements the picture window in place; data of kWindowStart bytes or
  // fewer is left as it is.
  static void complement_window(unsigned char* data, size_t size);
  static void complement_window(std::vector<unsigned char>& data) { complement_window(data.data(), data.size()); }
};
