// Single cells for the cell rule tests, built field by field.
#pragma once

#include <functional>

#include "board/Cell.h"
#include "board/SymbolCode.h"

namespace celltest {

// A default cell changed by f.
inline Cell make(const std::function<void(Cell&)>& f) {
  Cell c;
  f(c);
  return c;
}

inline Cell stone(int kind, int layers, int color = -1) {
  return make([=](Cell& c) {
    c.symbol = SYMBOL_STONE;
    c.stone = kind;
    c.stone_layers = layers;
    c.stone_color = color;
  });
}

inline Cell move_stone(int kind, int layers, int bottle = -1) {
  return make([=](Cell& c) {
    c.symbol = SYMBOL_MOVE_STONE;
    c.move_kind = kind;
    c.move_layers = layers;
    c.bottle_color = bottle;
  });
}

}  // namespace celltest
