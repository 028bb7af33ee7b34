// The flood fill of one colour region.
#include "board/PR.h"

namespace {

constexpr int32_t kOpen = 0;    // same value, not yet reached
constexpr int32_t kTaken = 2;   // reached and counted
constexpr int32_t kOther = 3;   // another value

}  // namespace

int PR::of_flood_fill(const std::vector<std::vector<int32_t>>& grid, int32_t row, int32_t column,
                      std::vector<std::vector<int32_t>>& marks, int32_t rows, int32_t columns,
                      std::vector<engine::Vec2>& out) {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return 0;
  if (grid.size() < static_cast<size_t>(rows)) return 0;
  for (int32_t i = 0; i < rows; ++i)
    if (grid[i].size() < static_cast<size_t>(columns)) return 0;

  const int32_t value = grid[row][column];
  marks.assign(rows, std::vector<int32_t>(columns, kOther));
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < columns; ++j)
      if (grid[i][j] == value) marks[i][j] = kOpen;

  out.clear();
  int count = 0;
  struct P {
    int32_t r, c;
  };
  std::vector<P> stack = {{row, column}};
  while (!stack.empty()) {
    const P p = stack.back();
    stack.pop_back();
    // A cell may be pushed twice before it is taken; only the first take
    // counts. Taken cells are exactly those already in out.
    if (marks[p.r][p.c] != kTaken) {
      out.emplace_back(static_cast<float>(p.r), static_cast<float>(p.c));
      ++count;
    }
    marks[p.r][p.c] = kTaken;
    if (p.r > 0 && marks[p.r - 1][p.c] == kOpen) stack.push_back({p.r - 1, p.c});
    if (p.r < rows - 1 && marks[p.r + 1][p.c] == kOpen) stack.push_back({p.r + 1, p.c});
    if (p.c > 0 && marks[p.r][p.c - 1] == kOpen) stack.push_back({p.r, p.c - 1});
    if (p.c < columns - 1 && marks[p.r][p.c + 1] == kOpen) stack.push_back({p.r, p.c + 1});
  }
  return count;
}
