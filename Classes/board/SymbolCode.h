// What stands in a square: the values of Cell::symbol.
#pragma once

#include <cstdint>

using SymbolCode = int32_t;

inline constexpr SymbolCode SYMBOL_EMPTY = -1;
inline constexpr SymbolCode SYMBOL_COLOR_FIRST = 0;  // candies of colour 0..7
inline constexpr SymbolCode SYMBOL_COLOR_LAST = 7;
inline constexpr SymbolCode SYMBOL_COLORLESS = 8;    // colour bomb or wheel
inline constexpr SymbolCode SYMBOL_STONE = 9;        // static obstacle, kind in Cell::stone
inline constexpr SymbolCode SYMBOL_CHOCOLATE = 10;
inline constexpr SymbolCode SYMBOL_MOVE_STONE = 11;  // moving obstacle, kind in Cell::move_kind
inline constexpr SymbolCode SYMBOL_GOODS_12 = 12;    // fruits
inline constexpr SymbolCode SYMBOL_GOODS_13 = 13;
inline constexpr SymbolCode SYMBOL_MAX = 13;
// A candy of one of the eight colours.
inline constexpr bool is_color_symbol(int32_t symbol) {
  return symbol >= SYMBOL_COLOR_FIRST && symbol <= SYMBOL_COLOR_LAST;
}
// Colours a level may use; normalising turns 6 and 7 into one of these.
inline constexpr int32_t SYMBOL_PLAY_COLORS = 6;
