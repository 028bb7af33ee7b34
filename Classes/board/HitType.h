// The kind of one hit on a cell; 0 is no hit.
#pragma once

#include <cstdint>

using HitType = int32_t;

inline constexpr HitType HIT_NONE = 0;
inline constexpr HitType HIT_CLEAR = 1;          // match, ready special, booster, ...
inline constexpr HitType HIT_CAKE_B = 2;         // booster or blast on a cake-bomb-B part
inline constexpr HitType HIT_LINE = 3;
inline constexpr HitType HIT_BOMB = 4;
inline constexpr HitType HIT_SAME = 5;
inline constexpr HitType HIT_FISH = 6;
inline constexpr HitType HIT_FISH_SECOND = 7;
inline constexpr HitType HIT_CAKE_BLAST = 8;     // the only end of cake bomb A's last layer
inline constexpr HitType HIT_SAME_SAME = 9;
inline constexpr HitType HIT_CAKE_B_LAST = 10;   // finishing blow to cake bomb B
inline constexpr HitType HIT_MUSHROOM_LAST = 11; // finishing blow to mushrooms
inline constexpr HitType HIT_WIND = 12;          // wind arrival: removes the content at once
