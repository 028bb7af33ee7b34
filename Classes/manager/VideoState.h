// Values of the player data's rewarded-video state, which waiting screens poll.
#pragma once

#include <cstdint>

struct VideoState {
  static constexpr int32_t none = 0;
  static constexpr int32_t requested = 1;
  static constexpr int32_t watched = 2;
  static constexpr int32_t not_watched = 3;
  // A request still unanswered after this many seconds counts as watched.
  static constexpr double wait_limit = 30.0;

  // The state a waiting screen acts on at one poll: a request older than the
  // limit (exactly the limit is not) turns into watched.
  static int32_t settle(int32_t& state, double request_time, double now) {
    if (state == requested && now - request_time > wait_limit) state = watched;
    return state;
  }
};
