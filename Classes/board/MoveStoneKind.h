// Kinds of moving obstacle: the values of Cell::move_kind when symbol is 11.
#pragma once

#include <cstdint>

using MoveStoneKind = int32_t;

inline constexpr MoveStoneKind MOVE_STONE = 0;         // 1..5 layers
inline constexpr MoveStoneKind MOVE_GHOST = 1;         // climbs a row per turn; 1 layer
inline constexpr MoveStoneKind MOVE_STATIC_STONE = 2;  // cannot be swapped; 1..5 layers
inline constexpr MoveStoneKind MOVE_HARD_STONE = 3;    // 1..5 layers
inline constexpr MoveStoneKind MOVE_BOTTLE = 4;        // 2 empty, 1 filled
