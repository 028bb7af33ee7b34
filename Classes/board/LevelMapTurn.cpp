// Board queries the board controller runs between moves: wind, the last
// layers of cake bombs and mushrooms, shuffle, climbing bugs, chocolate
// growth, timer bombs, specials left at the win, lotus latches, queued
// effects and footcloth. They choose cells; the controller moves and draws.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/SymbolCode.h"

namespace {

bool is_cake_a_part(const Cell* cell) {
  return cell->symbol == SYMBOL_STONE && cell->stone >= STONE_CAKE_A_FIRST && cell->stone <= STONE_CAKE_A_LAST;
}

// symbol 11, ghost, exactly one layer.
bool is_climbing_bug(const Cell* cell) {
  return cell->symbol == SYMBOL_MOVE_STONE && cell->move_kind == MOVE_GHOST && cell->move_layers == 1;
}

// Calls visit(row, column, cell) for the cells passing the test, in board
// order, until a visit returns true; true when one did. The stages between
// moves sweep the whole board several times and rarely find anything, so
// the sweep is a bare walk over each row's cells.
template <typename Test, typename Visit>
bool sweep(const LevelMap& map, Test test, Visit visit) {
  const int32_t height = map.rows;
  const int32_t width = map.columns;
  if (width <= 0) return false;
  for (int32_t r = 0; r < height; ++r) {
    Cell* const* first = map.cells[r].data();
    Cell* const* const end = first + width;
    for (Cell* const* p = first; p != end; ++p) {
      if (test(*p) && visit(r, static_cast<int32_t>(p - first), *p)) return true;
    }
  }
  return false;
}

// Playable cells passing the test, in board order. The tests only read the
// cell, so the square's kind can be asked second.
template <typename Test>
std::vector<CellPos> collect(const LevelMap& map, Test test) {
  std::vector<CellPos> out;
  sweep(map, [&](const Cell* cell) { return test(cell) && cell->map == 1; },
        [&](int32_t r, int32_t c, const Cell*) {
          out.push_back(CellPos(r, c));
          return false;
        });
  return out;
}

// Moves up to n entries, each at rand() % (entries left), from the list into
// the result.
std::vector<CellPos> draw_random(std::vector<CellPos> from, size_t n) {
  std::vector<CellPos> out;
  while (out.size() < n && !from.empty()) {
    const size_t i = static_cast<size_t>(std::rand()) % from.size();
    out.push_back(from[i]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

}  // namespace

std::vector<CellPos> LevelMap::of_get_wind_positions() const {
  return collect(*this, [](const Cell* cell) { return cell->wind == 2; });
}

std::vector<CellPos> LevelMap::of_get_wind_to_positions(int32_t n) const {
  if (n <= 0) return {};
  auto free_cells = collect(*this, [](const Cell* cell) { return cell->wind == 0 && !is_cake_a_part(cell); });
  return draw_random(std::move(free_cells), static_cast<size_t>(n));
}

// A cake bomb is found by its lower-left part; the four parts are
//   (r+1, c) (r+1, c+1)
//   (r,   c) (r,   c+1)
bool LevelMap::of_mark_cakebomb_last_layer() {
  for (int32_t r = 0; r + 1 < rows; ++r) {
    for (int32_t c = 0; c + 1 < columns; ++c) {
      const Cell* base = cells[r][c];
      if (base->symbol != SYMBOL_STONE || (base->stone != STONE_CAKE_A_FIRST && base->stone != STONE_CAKE_B_FIRST))
        continue;
      Cell* parts[4] = {cells[r][c], cells[r + 1][c], cells[r + 1][c + 1], cells[r][c + 1]};
      if (!std::all_of(std::begin(parts), std::end(parts), [](const Cell* p) { return p->stone_layers == 1; }))
        continue;
      for (Cell* part : parts) part->last_layer = true;
      return true;
    }
  }
  return false;
}

bool LevelMap::of_mark_mushroom_last_layer() {
  bool seen = false;
  // Only stones need the full test.
  const auto mushroom = [](const Cell* cell) { return cell->symbol == SYMBOL_STONE && cell->is_mushroom(); };
  const bool layered = sweep(*this, mushroom, [&](int32_t, int32_t, const Cell* cell) {
    seen = true;
    return cell->stone_layers > 1;
  });
  if (layered || !seen) return false;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = cells[r][c];
      if (cell->symbol != SYMBOL_STONE || !cell->is_mushroom()) continue;
      cell->last_layer = true;
      pendingHits[r][c].hits.push_back(HIT_MUSHROOM_LAST);
    }
  }
  return true;
}

std::vector<CellPos> LevelMap::of_get_shuffle_positions() const {
  auto movable = collect(*this, [](const Cell* cell) {
    return cell->can_move() && cell->symbol <= SYMBOL_COLORLESS && cell->tool <= TOOL_ADD_MOVES && cell->moveoil <= 0;
  });
  const size_t n = movable.size();
  return draw_random(std::move(movable), n);
}

std::vector<CellPos> LevelMap::of_get_escaped_bugs() const {
  std::vector<CellPos> out;
  if (rows <= 0) return out;
  const int32_t top = std::clamp(topRow, 0, rows - 1);
  const int32_t width = columns;
  for (int32_t r = top; r >= 0; --r) {
    Cell* const* row = cells[r].data();
    for (int32_t c = 0; c < width; ++c) {
      if (!is_climbing_bug(row[c])) continue;
      // The square cells above the bug: count them, and find the lowest.
      int32_t squares_above = 0;
      for (int32_t up = r + 1; up < rows; ++up) squares_above += cells[up][c]->map != 0 ? 1 : 0;
      bool escaped = squares_above == 0;
      if (!escaped && r + 1 < rows) {
        const Cell* next = cells[r + 1][c];
        // Under the column's last square, which it cannot pass.
        escaped = next->map != 0 && squares_above == 1 && !next->can_move();
      }
      if (escaped) out.push_back(CellPos(r, c));
    }
  }
  return out;
}

CellPos LevelMap::of_get_bug_climb_to(int32_t row, int32_t column) const {
  if (!is_on_board(row, column)) return CellPos::none();
  const Cell* bug = cells[row][column];
  if (bug->map != 1 || !is_climbing_bug(bug) || !is_on_board(row + 1, column)) return CellPos::none();
  if (cells[row + 1][column]->can_move()) return CellPos(row + 1, column);
  if (is_on_board(row + 2, column) && cells[row + 2][column]->can_move()) return CellPos(row + 2, column);
  return CellPos::none();
}

CellPos LevelMap::of_get_chocolate_position(bool with_spawners) const {
  std::vector<CellPos> candidates;
  const auto grow_around = [&](int32_t r, int32_t c, const Cell* cell) {
    const bool chocolate = cell->map == 1 && cell->symbol == SYMBOL_CHOCOLATE && cell->chocolate >= 1;
    if (!chocolate && !(with_spawners && cell->map == 5)) return false;
    for (const CellPos& n : {CellPos(r, c + 1), CellPos(r, c - 1), CellPos(r + 1, c), CellPos(r - 1, c)}) {
      if (!is_on_board(n.row, n.column)) continue;
      const Cell* to = cells[n.row][n.column];
      if (to->can_move() && to->symbol <= SYMBOL_COLORLESS && to->moveoil <= 0) candidates.push_back(n);
    }
    return false;
  };
  if (with_spawners) {
    sweep(*this, [](const Cell* cell) { return cell->symbol == SYMBOL_CHOCOLATE || cell->map == 5; }, grow_around);
  } else {
    sweep(*this, [](const Cell* cell) { return cell->symbol == SYMBOL_CHOCOLATE; }, grow_around);
  }
  // Plain cells first; specials are eaten only when nothing else is next to it.
  // A refilled cell carries tool -1, which counts as no special.
  std::vector<CellPos> plain;
  for (const CellPos& p : candidates) {
    if (cells[p.row][p.column]->tool <= TOOL_NONE) plain.push_back(p);
  }
  if (!plain.empty()) return plain[static_cast<size_t>(std::rand()) % plain.size()];
  if (!candidates.empty()) return candidates[static_cast<size_t>(std::rand()) % candidates.size()];
  return CellPos::none();
}

std::vector<CellPos> LevelMap::of_get_timer_bomb_zero_positions() const {
  return collect(*this, [](const Cell* cell) {
    return is_color_symbol(cell->symbol) && cell->tool == TOOL_TIMER_BOMB && cell->timer <= 0;
  });
}

std::vector<CellPos> LevelMap::of_get_tool_positions() const {
  return collect(*this, [](const Cell* cell) {
    return cell->symbol >= 0 && cell->symbol <= SYMBOL_COLORLESS && cell->lock <= 0 && cell->oil <= 0 &&
           cell->wind <= 0 && cell->tool >= TOOL_LINE_ROW && cell->tool <= TOOL_WHEEL;
  });
}

void LevelMap::of_arm_lotus() {
  for (auto& row : cells) {
    for (Cell* cell : row) {
      if (cell->symbol == SYMBOL_STONE && cell->is_lotus()) cell->lotus_open = 1;
    }
  }
}

bool LevelMap::is_have_tool_need_doing(const std::vector<ToolNeeding>& list, ToolNeedType kind,
                                       int32_t value) const {
  return std::any_of(list.begin(), list.end(),
                     [&](const ToolNeeding& record) { return record.kind == kind && record.value == value; });
}

bool LevelMap::of_get_footcolth_by_region(const std::vector<CellPos>& positions) const {
  return std::any_of(positions.begin(), positions.end(),
                     [this](const CellPos& p) { return is_footcolth(p.row, p.column) && cells[p.row][p.column]->map == 1; });
}

std::vector<CellPos> LevelMap::of_get_bug_positions() const {
  return collect(*this, [](const Cell* cell) {
    return cell->symbol == SYMBOL_MOVE_STONE && cell->move_kind == MOVE_GHOST && cell->move_layers >= 1;
  });
}

std::vector<CellPos> LevelMap::of_get_timer_bomb_positions() const {
  return collect(*this, [](const Cell* cell) { return is_color_symbol(cell->symbol) && cell->timer > 0; });
}

std::vector<CellPos> LevelMap::of_get_symbol0_positions() const {
  return collect(*this, [](const Cell* cell) { return cell->symbol == 0; });
}

bool LevelMap::is_have_tool_need_doing_same(const std::vector<ToolNeeding>& list) const {
  return std::any_of(list.begin(), list.end(), [](const ToolNeeding& record) {
    return record.kind == NEED_SAME || record.kind == NEED_SAME_LINE || record.kind == NEED_SAME_BOMB ||
           record.kind == NEED_FISH_SAME;
  });
}

bool LevelMap::is_footcolth(int32_t row, int32_t column) const {
  return is_on_board(row, column) && cells[row][column]->footcloth == 1;
}
