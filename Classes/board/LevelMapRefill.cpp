// Board queries about movement and colour: road paths, a random colour that
// completes no match, the colour matrix, spawner move counts, the source that
// refills a cell and the top of a column.
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "board/LevelMap.h"

bool LevelMap::can_move_path(const std::vector<CellPos>& path) const {
  if (path.size() < 2) return false;
  for (const CellPos& p : path)
    if (!is_on_board(p.row, p.column) || !cells[p.row][p.column]->can_move()) return false;
  return true;
}

int32_t LevelMap::of_get_rand_symbol(int32_t row, int32_t column) const {
  if (colors < 1) return 0;
  auto at = [&](int64_t r, int64_t c) -> int32_t {
    return is_on_board(r, c) ? cells[r][c]->symbol : -1;
  };
  const int32_t L1 = at(row, column - 1), L2 = at(row, column - 2);
  const int32_t R1 = at(row, column + 1), R2 = at(row, column + 2);
  const int32_t U1 = at(row + 1, column), U2 = at(row + 2, column);
  const int32_t D1 = at(row - 1, column), D2 = at(row - 2, column);
  const int32_t DL = at(row - 1, column - 1), DR = at(row - 1, column + 1);
  const int32_t UL = at(row + 1, column - 1), UR = at(row + 1, column + 1);

  // A loaded board has 3 to 6 colours: they fit one word of flags, which
  // spares two allocations a cell while a board is built.
  const bool few = colors <= 64;
  uint64_t struck_few = 0;
  std::vector<bool> struck_many(few ? 0 : static_cast<size_t>(colors), false);
  auto strike = [&](int32_t v) {
    if (v < 0 || v >= colors) return;
    if (few)
      struck_few |= uint64_t{1} << v;
    else
      struck_many[static_cast<size_t>(v)] = true;
  };
  //  . U2 .      a colour is struck when this cell would finish a line of
  //  L2 L1 * R1 R2   three through it, or a 2x2 box with a neighbouring pair
  //  . D2 .
  if (L1 >= 0 && (L1 == R1 || L1 == L2)) strike(L1);
  if (U1 >= 0 && (U1 == D1 || U1 == U2)) strike(U1);
  if (R1 >= 0 && R1 == R2) strike(R1);
  if (D1 >= 0 && D1 == D2) strike(D1);
  if (L1 >= 0 && L1 == DL && L1 == D1) strike(L1);
  if (R1 >= 0 && R1 == DR && R1 == D1) strike(R1);
  if (L1 >= 0 && L1 == UL && L1 == U1) strike(L1);
  if (R1 >= 0 && R1 == UR && R1 == U1) strike(R1);

  int32_t fallback = std::rand() % colors;
  if (few) {
    // The colours left, in increasing order; the draw picks one by its place.
    const uint64_t all = colors == 64 ? ~uint64_t{0} : (uint64_t{1} << colors) - 1;
    uint64_t left = all & ~struck_few;
    if (left == 0) return fallback;
    int32_t place = static_cast<int32_t>(static_cast<size_t>(std::rand()) % static_cast<size_t>(std::popcount(left)));
    for (; place > 0; --place) left &= left - 1;
    return std::countr_zero(left);
  }
  std::vector<int32_t> left;
  for (int32_t v = 0; v < colors; ++v)
    if (!struck_many[static_cast<size_t>(v)]) left.push_back(v);
  if (left.empty()) return fallback;
  return left[std::rand() % left.size()];
}

std::vector<std::vector<int32_t>> LevelMap::of_get_color_matrix() const {
  std::vector<std::vector<int32_t>> colours(rows, std::vector<int32_t>(columns, -1));
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) colours[r][c] = cells[r][c]->of_get_color();
  return colours;
}

void LevelMap::of_step_spawner_sequences() {
  for (auto& row : cells)
    for (Cell* cell : row)
      // Few cells count moves, so that is asked first.
      if (cell->spawn_by_moves && cell->spawner && cell->map == 1) cell->spawn_moves += 1;
}

CellPos LevelMap::of_get_from_point(int32_t row, int32_t column, const std::vector<std::vector<int32_t>>& blocked,
                                    bool diagonal, bool /*second_flag*/) const {
  if (!is_on_board(row, column)) return CellPos::none();
  const Cell* target = cells[row][column];
  // Portal sources first, in their order; a portal source may move on
  // regardless of walls.
  for (const CellPos& p : target->list_from)
    if (is_on_board(p.row, p.column) && cells[p.row][p.column]->is_movable_symbol()) return p;

  auto blocked_at = [&](int32_t r, int32_t c) {
    return r < static_cast<int32_t>(blocked.size()) && c < static_cast<int32_t>(blocked[r].size()) &&
           blocked[r][c] > 0;
  };

  // Straight up the column, passing empty and other non-moving cells. Every
  // source found from here on can move, so the first one is the answer.
  int32_t blocking_row = -1;
  for (int32_t i = row + 1; i < rows; ++i) {
    const Cell* above = cells[i][column];
    if (above->is_fall_blocked() || (above->spawner && above->symbol < 0 && blocked_at(i, column))) {
      blocking_row = i;
      break;
    }
    if (target->can_pass_bar(above, 1)) {
      if (!diagonal) return CellPos(i, column);
      break;
    }
    if (i == rows - 1) {
      for (const CellPos& p : above->list_from) {
        if (is_on_board(p.row, p.column) && cells[p.row][p.column]->is_fall_blocked()) {
          blocking_row = rows - 1;
          break;
        }
      }
      break;
    }
  }

  // Diagonal sources beside the blocked stretch, from its top down.
  if (diagonal && blocking_row > row) {
    for (int32_t k = blocking_row; k >= row + 1; --k) {
      const Cell* below = cells[k - 1][column];
      if (column >= 1) {
        const Cell* source = cells[k][column - 1];
        if (source->can_move() && below->can_pass_bar(source, 2)) return CellPos(k, column - 1);
      }
      if (column + 1 < columns) {
        const Cell* source = cells[k][column + 1];
        if (source->can_move() && below->can_pass_bar(source, 3)) return CellPos(k, column + 1);
      }
    }
  }
  return CellPos::none();
}

bool LevelMap::is_top_cell(int32_t row, int32_t column) const {
  if (!is_on_board(row, column) || cells[row][column]->map == 0) return false;
  for (int32_t i = row + 1; i < rows; ++i)
    if (cells[i][column]->map != 0) return false;
  return true;
}
