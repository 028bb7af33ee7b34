// Views of a board's colours that the match rules read and write the same
// way, whether the caller handed a nested matrix or the engine's flat grid.
#pragma once

#include <cstdint>
#include <vector>

namespace colour_grid {

using Colours = std::vector<std::vector<int32_t>>;

struct NestedGrid {
  Colours& m;
  int32_t& operator()(int32_t r, int32_t c) const { return m[r][c]; }
};
struct ConstNestedGrid {
  const Colours& m;
  int32_t operator()(int32_t r, int32_t c) const { return m[r][c]; }
};
struct FlatGrid {
  int32_t* v;
  int32_t columns;
  int32_t& operator()(int32_t r, int32_t c) const { return v[r * columns + c]; }
};

}  // namespace colour_grid
