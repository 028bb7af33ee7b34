// The two-step bomb: the values of Cell::bomb_state.
//   1 -> (first blast) 2 -> (second hit) gone
//   3 -> (first blast, hit again next pass) 4 -> gone
#pragma once

#include <cstdint>

using BombState = int32_t;

inline constexpr BombState BOMB_STATE_NONE = 0;
inline constexpr BombState BOMB_STATE_ARMED = 1;
inline constexpr BombState BOMB_STATE_FIRED = 2;
inline constexpr BombState BOMB_STATE_BIG_ARMED = 3;  // made by bomb + bomb
inline constexpr BombState BOMB_STATE_BIG_FIRED = 4;
inline constexpr BombState BOMB_STATE_MAX = 4;
