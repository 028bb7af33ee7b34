// Why a level is lost; the turn end and the time-over step name it, the play
// scene picks the word and the continue offer by it.
#pragma once

#include <cstdint>

enum FailReason : int32_t {
  FAIL_MOVES_OUT = 0,
  FAIL_TIME_OUT = 1,
  FAIL_NO_MORE_MATCH = 2,
  FAIL_TIMER_BOMB = 3,
  FAIL_BUG_ESCAPE = 4,
};
