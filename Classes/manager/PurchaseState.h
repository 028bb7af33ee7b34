// Values of the player data's purchase state, which the coin shop polls.
#pragma once

#include <cstdint>

struct PurchaseState {
  static constexpr int32_t idle = 0;
  static constexpr int32_t waiting = 9;  // asked the host, no answer yet
  static constexpr int32_t bought = 1;
  static constexpr int32_t failed = 2;
};
