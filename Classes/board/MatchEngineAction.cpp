// Swap judgement: what swapping two neighbours or tapping one cell does,
// walls between cells, whether a cell lies in a match and whether the board
// holds any match. Nothing here changes the board; trial swaps are made in the
// caller's colour matrix and undone.
#include <utility>

#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "board/SymbolCode.h"
#include "manager/CandyManager.h"

namespace {

using Colours = std::vector<std::vector<int32_t>>;

// The special class of a cell for the pair table: 0 none, 1 line, 4 bomb,
// 5 colour bomb, 6 fish, 7 wheel. A special that already fired (ready) or a
// bomb past its first state no longer pairs.
int32_t special_class(const Cell* cell) {
  int32_t tool = cell->of_get_tool();
  if (cell->ready) return 0;
  if (tool == TOOL_BOMB && cell->bomb_state != BOMB_STATE_ARMED) return 0;
  switch (tool) {
    case TOOL_LINE_ROW:
    case TOOL_LINE_COL: return 1;
    case TOOL_BOMB:
    case TOOL_SAME:
    case TOOL_FISH:
    case TOOL_WHEEL: return tool;
    default: return 0;
  }
}

bool is_pair(int32_t h, int32_t l, int32_t a, int32_t b) { return (h == a && l == b) || (h == b && l == a); }

// The pair table; 0 when the two classes make no pair.
ExchangeType pair_type(int32_t h, int32_t l) {
  struct Pair {
    int32_t a, b;
    ExchangeType type;
  };
  static constexpr Pair kPairs[] = {
      {1, 1, EXCHANGE_LINE_LINE},  {4, 4, EXCHANGE_BOMB_BOMB},  {5, 5, EXCHANGE_SAME_SAME},
      {1, 4, EXCHANGE_LINE_BOMB},  {1, 5, EXCHANGE_SAME_LINE},  {4, 5, EXCHANGE_SAME_BOMB},
      {1, 6, EXCHANGE_FISH_LINE},  {4, 6, EXCHANGE_FISH_BOMB},  {5, 6, EXCHANGE_FISH_SAME},
      {6, 6, EXCHANGE_FISH_FISH},  {1, 7, EXCHANGE_WHEEL_LINE}, {4, 7, EXCHANGE_WHEEL_BOMB},
      {5, 7, EXCHANGE_WHEEL_SAME}, {6, 7, EXCHANGE_WHEEL_FISH}, {7, 7, EXCHANGE_WHEEL_WHEEL},
  };
  for (const Pair& p : kPairs)
    if (is_pair(h, l, p.a, p.b)) return p.type;
  return EXCHANGE_NONE;
}

bool are_neighbours(int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
  const int64_t dr = int64_t(row1) - row2, dc = int64_t(column1) - column2;
  return (dc == 0 && (dr == 1 || dr == -1)) || (dr == 0 && (dc == 1 || dc == -1));
}

}  // namespace

ExchangeType MatchEngine::of_get_action(int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
  if (row1 == row2 && column1 == column2) {
    if (row1 < 0 || column1 < 0 || row1 >= rows || column1 >= columns) return EXCHANGE_NONE;
    const Cell* cell = board->cells[row1][column1];
    return cell->can_swap_special() && cell->is_colored_special() ? EXCHANGE_NORMAL : EXCHANGE_NONE;
  }
  Colours colours = board->of_get_color_matrix();
  return of_get_action(row1, column1, row2, column2, colours, false);
}

ExchangeType MatchEngine::of_get_action(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                                        Colours& colours, bool check) {
  if (row1 < 0 || column1 < 0 || row2 < 0 || column2 < 0 || row1 >= rows || row2 >= rows || column1 >= columns ||
      column2 >= columns)
    return EXCHANGE_NONE;
  if (!are_neighbours(row1, column1, row2, column2)) return EXCHANGE_NONE;
  const Cell* first = board->cells[row1][column1];
  const Cell* second = board->cells[row2][column2];
  if (check && (!first->can_swap_special() || !second->can_swap_special() ||
                of_exists_bar(row1, column1, row2, column2)))
    return EXCHANGE_NONE;

  const int32_t h = special_class(first), l = special_class(second);
  if (ExchangeType pair = pair_type(h, l); pair != EXCHANGE_NONE) return pair;
  if ((h == TOOL_SAME && is_color_symbol(second->of_get_color())) || (l == TOOL_SAME && is_color_symbol(first->of_get_color())))
    return EXCHANGE_SAME_COLOR;
  if ((h == TOOL_WHEEL && is_color_symbol(second->of_get_color())) ||
      (l == TOOL_WHEEL && is_color_symbol(first->of_get_color())))
    return EXCHANGE_WHEEL_COLOR;

  std::swap(colours[row1][column1], colours[row2][column2]);
  const bool matched = of_match(colours, row1, column1) || of_match(colours, row2, column2);
  std::swap(colours[row1][column1], colours[row2][column2]);
  if (first->is_colored_special() || second->is_colored_special()) return EXCHANGE_NORMAL;
  return matched ? EXCHANGE_NORMAL : EXCHANGE_NONE;
}

bool MatchEngine::of_exists_bar(int32_t row1, int32_t column1, int32_t row2, int32_t column2) const {
  if (row1 < 0 || column1 < 0 || row2 < 0 || column2 < 0 || row1 >= rows || row2 >= rows || column1 >= columns ||
      column2 >= columns)
    return true;
  if (!are_neighbours(row1, column1, row2, column2)) return true;
  // The reader walls both sides, so the first cell's flags are enough.
  const Cell* cell = board->cells[row1][column1];
  if (row2 == row1 - 1) return cell->bar_down;
  if (row2 == row1 + 1) return cell->bar_up;
  if (column2 == column1 + 1) return cell->bar_right;
  return cell->bar_left;
}

bool MatchEngine::of_match(const Colours& colours, int32_t row, int32_t column) const {
  if (g != nullptr && !g->pub_auto_match) return false;
  if (row < 0 || column < 0 || row >= rows || column >= columns) return false;
  const int32_t v = colours[row][column];
  if (v < 0) return false;

  //  . . 2 . .    the cell (*) matches when the equal run through it along
  //  2 2 * 2 2    its row or its column holds three or more, or when it lies
  //  . . 2 . .    in a 2x2 square of its colour
  int32_t across = 0;
  for (int32_t c = column - 1; c >= 0 && colours[row][c] == v; --c) ++across;
  for (int32_t c = column + 1; c < columns && colours[row][c] == v; ++c) ++across;
  if (across >= 2) return true;
  int32_t down = 0;
  for (int32_t r = row - 1; r >= 0 && colours[r][column] == v; --r) ++down;
  for (int32_t r = row + 1; r < rows && colours[r][column] == v; ++r) ++down;
  if (down >= 2) return true;
  // The square test of of_match_box4, without building the list: the hint
  // search asks this for every pair of the board.
  auto full = [&](int32_t r, int32_t c) {
    return r >= 0 && c >= 0 && r + 1 < rows && c + 1 < columns && colours[r][c] == v && colours[r + 1][c] == v &&
           colours[r + 1][c + 1] == v && colours[r][c + 1] == v;
  };
  return full(row, column) || full(row, column - 1) || full(row - 1, column) || full(row - 1, column - 1);
}

std::vector<CellPos> MatchEngine::of_match_box4(const Colours& colours, int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
  const int32_t v = colours[row][column];
  if (v < 0) return {};
  // The cell as lower-left, lower-right, upper-left and upper-right corner.
  const CellPos corners[] = {{row, column}, {row, column - 1}, {row - 1, column}, {row - 1, column - 1}};
  for (const CellPos& p : corners) {
    std::vector<CellPos> square = of_match_box4_left_down(colours, p.row, p.column, v);
    if (square.size() == 4) return square;
  }
  return {};
}

std::vector<CellPos> MatchEngine::of_match_box4_left_down(const Colours& colours, int32_t row, int32_t column,
                                                          int32_t value) const {
  if (row < 0 || column < 0 || row + 1 >= rows || column + 1 >= columns) return {};
  // Lower-left, upper-left, upper-right, lower-right: the fish placement
  // examines a square in this order.
  std::vector<CellPos> square = {{row, column}, {row + 1, column}, {row + 1, column + 1}, {row, column + 1}};
  for (const CellPos& p : square)
    if (colours[p.row][p.column] != value) return {};
  return square;
}

bool MatchEngine::is_have_match() const {
  Colours colours = board->of_get_color_matrix();
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      if (board->cells[r][c]->no_match) colours[r][c] = -1;
  for (int32_t r = rows - 1; r >= 0; --r) {
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = board->cells[r][c];
      if ((cell->is_goods() && cell->exit) || of_match(colours, r, c)) return true;
    }
  }
  return false;
}
