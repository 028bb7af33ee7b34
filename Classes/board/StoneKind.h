// Kinds of static obstacle: the values of Cell::stone when symbol is 9.
#pragma once

#include <cstdint>

using StoneKind = int32_t;

inline constexpr StoneKind STONE_PLAIN = 0;
inline constexpr StoneKind STONE_OIL = 1;
// Cake bomb A and B: parts lower-left, upper-left, upper-right, lower-right.
inline constexpr StoneKind STONE_CAKE_A_FIRST = 10;
inline constexpr StoneKind STONE_CAKE_A_LAST = 13;
inline constexpr StoneKind STONE_CAKE_B_FIRST = 20;
inline constexpr StoneKind STONE_CAKE_B_LAST = 23;
inline constexpr StoneKind STONE_FACTORY = 30;  // colour factory, never destroyed
inline constexpr StoneKind STONE_CHARGE = 40;
inline constexpr StoneKind STONE_FIREFLY = 50;
inline constexpr StoneKind STONE_HARD = 60;
inline constexpr StoneKind STONE_MUSHROOM = 70;
inline constexpr StoneKind STONE_COVERING = 80;
inline constexpr StoneKind STONE_LOTUS = 90;
inline constexpr StoneKind STONE_BIGSTONE = 100;
