// What a swap or a tap does: the answer of the swap judgement, the argument of
// the clear step and of the goals' combination counts.
#pragma once

#include <cstdint>

using ExchangeType = int32_t;

inline constexpr ExchangeType EXCHANGE_NONE = 0;         // the move is refused
inline constexpr ExchangeType EXCHANGE_NORMAL = 1;       // a match, a moved coloured special, a tapped special
inline constexpr ExchangeType EXCHANGE_LINE_LINE = 2;
inline constexpr ExchangeType EXCHANGE_BOMB_BOMB = 3;
inline constexpr ExchangeType EXCHANGE_LINE_BOMB = 4;
inline constexpr ExchangeType EXCHANGE_SAME_COLOR = 5;   // colour bomb + a cell with a colour
inline constexpr ExchangeType EXCHANGE_SAME_LINE = 6;
inline constexpr ExchangeType EXCHANGE_SAME_BOMB = 7;
inline constexpr ExchangeType EXCHANGE_SAME_SAME = 8;
inline constexpr ExchangeType EXCHANGE_FISH_SAME = 9;
inline constexpr ExchangeType EXCHANGE_FISH_LINE = 10;
inline constexpr ExchangeType EXCHANGE_FISH_BOMB = 11;
inline constexpr ExchangeType EXCHANGE_FISH_FISH = 12;
inline constexpr ExchangeType EXCHANGE_WHEEL_COLOR = 13; // wheel + a cell with a colour
inline constexpr ExchangeType EXCHANGE_WHEEL_LINE = 14;
inline constexpr ExchangeType EXCHANGE_WHEEL_BOMB = 15;
inline constexpr ExchangeType EXCHANGE_WHEEL_SAME = 16;
inline constexpr ExchangeType EXCHANGE_WHEEL_FISH = 17;
inline constexpr ExchangeType EXCHANGE_WHEEL_WHEEL = 18;
inline constexpr ExchangeType EXCHANGE_MAX = 18;
