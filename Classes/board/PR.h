// Region tools of the board rules: the flood fill that measures the region
// of one colour around a new special.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Types.h"

struct PR {
  // Size of the 4-connected region of cells equal to grid[row][column];
  // out receives its cells (x = row, y = column) in the order they were
  // reached. marks is scratch space, sized to rows x columns by the call.
  // 0, out untouched, when (row, column) lies outside rows x columns or the
  // grid is smaller than that.
  static int of_flood_fill(const std::vector<std::vector<int32_t>>& grid, int32_t row, int32_t column,
                           std::vector<std::vector<int32_t>>& marks, int32_t rows, int32_t columns,
                           std::vector<engine::Vec2>& out);
};
