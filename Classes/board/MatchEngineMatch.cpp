// The match pass: which cells a settled board clears by itself in one step
// of the cascade (matches, waiting specials, second hits, fruits leaving
// through exits), which specials the matches create and where, the region
// size of each new special and where footcloth spreads; and the resets of
// the per-pass bookkeeping.
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "board/PR.h"
#include "manager/CandyManager.h"

namespace {

using Colours = std::vector<std::vector<int32_t>>;

// Most ready specials that fire in one pass, and most second hits.
constexpr int32_t kMaxReadyPerPass = 3;
constexpr int32_t kMaxHitAgainIndex = 99;

bool in_symbol_range(int32_t symbol) { return symbol >= 0 && symbol <= SYMBOL_COLORLESS; }

}  // namespace

int MatchEngine::do_match() { return do_match(false); }

int MatchEngine::do_match(bool hold_ready) {
  if (g != nullptr && !g->pub_auto_clear) return 0;
  of_find_matches(hold_ready);
  do_exp_around_all();
  return board->of_count_cells_to_clear();
}

int MatchEngine::of_find_matches() { return of_find_matches(false); }

int MatchEngine::of_find_matches(bool hold_ready) {
  Colours colours = board->of_get_color_matrix();
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      if (board->cells[r][c]->no_match) colours[r][c] = -1;

  // A ready colour bomb waits while a line, bomb, fish or wheel is waiting,
  // so that the board it sweeps is the one they leave.
  bool another_ready = false;
  for (int32_t r = 0; r < rows && !another_ready; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = board->cells[r][c];
      if (in_symbol_range(cell->symbol) && cell->clearable && cell->ready && cell->tool >= 1 && cell->tool <= 7 &&
          cell->tool != TOOL_SAME) {
        another_ready = true;
        break;
      }
    }
  }

  int32_t count = 0, fired = 0, again = 0;
  for (int32_t r = rows - 1; r >= 0; --r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      CellEffect& effect = board->pendingHits[r][c];
      const bool special_symbol = in_symbol_range(cell->symbol);
      if (special_symbol && cell->clearable && fired < kMaxReadyPerPass && cell->ready && !hold_ready) {
        if (!(another_ready && cell->tool == TOOL_SAME)) {
          effect.add_hit(HIT_CLEAR, cell->symbol);
          ++fired;
        }
      } else if (special_symbol && cell->clearable && again <= kMaxHitAgainIndex && cell->hit_again) {
        effect.hits.push_back(HIT_CLEAR);
        ++again;
      } else if ((cell->symbol == SYMBOL_GOODS_12 || cell->symbol == SYMBOL_GOODS_13) && cell->moveoil <= 0 &&
                 cell->exit) {
        effect.hits.push_back(HIT_CLEAR);
      } else if (of_match(colours, r, c)) {
        effect.add_hit(HIT_CLEAR, cell->symbol);
      }
      // From here on colours holds a colour only where a hit is pending.
      if (effect.hits.empty()) colours[r][c] = -1;
      else ++count;
    }
  }

  // Footcloth spreads along the runs of a cleared colour that touch it.
  Colours footcloth(rows, std::vector<int32_t>(columns, 0));
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) footcloth[r][c] = board->cells[r][c]->footcloth;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      if (colours[r][c] >= 0 && of_footcolth_by_match(footcloth, colours, r, c))
        board->pendingHits[r][c].spread_footcloth = true;

  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      board->specialToCreate[r][c] = 0;
      board->regionSize[r][c] = 0;
    }
  }
  const Colours region = colours;

  // Bigger shapes first: each test uses up the cells it takes, so a cell
  // serves at most one new special.
  auto each_cell = [&](auto&& test) {
    for (int32_t r = 0; r < rows; ++r)
      for (int32_t c = 0; c < columns; ++c)
        if (colours[r][c] >= 0) test(r, c);
  };
  each_cell([&](int32_t r, int32_t c) { of_match_combine_same_line(colours, r, c, TOOL_SAME); });
  each_cell([&](int32_t r, int32_t c) { of_match_combine_bomb(colours, r, c); });
  each_cell([&](int32_t r, int32_t c) { of_match_combine_fish(colours, r, c); });
  each_cell([&](int32_t r, int32_t c) { of_match_combine_same_line(colours, r, c, TOOL_LINE_ROW); });

  Colours marks;
  std::vector<engine::Vec2> cells;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      if (board->specialToCreate[r][c] < 1) continue;
      board->regionSize[r][c] = PR::of_flood_fill(region, r, c, marks, rows, columns, cells);
      bool touches = false;
      for (const engine::Vec2& p : cells)
        touches = touches || board->cells[static_cast<int32_t>(p.x)][static_cast<int32_t>(p.y)]->footcloth == 1;
      if (!touches) continue;
      for (const engine::Vec2& p : cells)
        board->pendingHits[static_cast<int32_t>(p.x)][static_cast<int32_t>(p.y)].spread_footcloth = true;
    }
  }
  return count;
}

bool MatchEngine::of_footcolth_by_match(const Colours& footcloth, const Colours& colours, int32_t row,
                                        int32_t column) const {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return false;
  const int32_t v = colours[row][column];
  if (v < 0) return false;
  auto has = [&](int32_t r, int32_t c) { return board->cells[r][c]->is_playable() && footcloth[r][c] == 1; };
  for (int32_t r = row - 1; r >= 0 && colours[r][column] == v; --r)
    if (has(r, column)) return true;
  for (int32_t r = row + 1; r < rows && colours[r][column] == v; ++r)
    if (has(r, column)) return true;
  for (int32_t c = column - 1; c >= 0 && colours[row][c] == v; --c)
    if (has(row, c)) return true;
  for (int32_t c = column + 1; c < columns && colours[row][c] == v; ++c)
    if (has(row, c)) return true;
  return false;
}

void MatchEngine::of_set_combine_position(CellPos& current, CellPos candidate) const {
  // The most recently moved candidate wins; without one, the last.
  for (size_t i = movedCells.size(); i-- > 0;) {
    if (movedCells[i] == current) return;
    if (movedCells[i] == candidate) {
      current = candidate;
      return;
    }
  }
  current = candidate;
}

void MatchEngine::of_match_combine_set_source_pos(const std::vector<CellPos>& cells, CellPos target) {
  for (const CellPos& p : cells)
    if (p.row >= 0 && p.column >= 0 && p.row < rows && p.column < columns) board->combineTarget[p.row][p.column] = target;
}

namespace {

// Uses up the cells of a run or square and places its special on the plain
// cell moved most recently (or the last plain one); a run of specials only
// creates nothing but is still used up.
void place_special(MatchEngine& engine, Colours& colours, const std::vector<CellPos>& cells, int32_t tool) {
  LevelMap& board = *engine.board;
  CellPos chosen = CellPos::none();
  for (const CellPos& p : cells) {
    colours[p.row][p.column] = -1;
    if (board.cells[p.row][p.column]->of_get_tool() > 0) continue;
    engine.of_set_combine_position(chosen, p);
  }
  if (chosen.row < 0 || chosen.column < 0 || chosen.row >= engine.rows || chosen.column >= engine.columns) return;
  board.specialToCreate[chosen.row][chosen.column] = tool;
  engine.of_match_combine_set_source_pos(cells, chosen);
}

// The cell, then its equal neighbours one way, then the other way.
std::vector<CellPos> run_across(const Colours& colours, int32_t columns, int32_t row, int32_t column) {
  const int32_t v = colours[row][column];
  std::vector<CellPos> run = {{row, column}};
  for (int32_t c = column - 1; c >= 0 && colours[row][c] == v; --c) run.push_back({row, c});
  for (int32_t c = column + 1; c < columns && colours[row][c] == v; ++c) run.push_back({row, c});
  return run;
}

std::vector<CellPos> run_down(const Colours& colours, int32_t rows, int32_t row, int32_t column) {
  const int32_t v = colours[row][column];
  std::vector<CellPos> run = {{row, column}};
  for (int32_t r = row - 1; r >= 0 && colours[r][column] == v; --r) run.push_back({r, column});
  for (int32_t r = row + 1; r < rows && colours[r][column] == v; ++r) run.push_back({r, column});
  return run;
}

}  // namespace

bool MatchEngine::of_match_combine_same_line(Colours& colours, int32_t row, int32_t column, int32_t mode) {
  if (row < 0 || column < 0 || row >= rows || column >= columns || colours[row][column] < 0) return false;
  // Four in a row clear the column they cross, four in a column the row.
  const bool line = mode == TOOL_LINE_ROW;
  const size_t least = line ? 4 : 5;
  const int32_t across_tool = line ? TOOL_LINE_COL : TOOL_SAME;
  const int32_t down_tool = line ? TOOL_LINE_ROW : TOOL_SAME;

  std::vector<CellPos> run = run_across(colours, columns, row, column);
  int32_t tool = across_tool;
  if (run.size() < least) {
    run = run_down(colours, rows, row, column);
    if (run.size() < least) return false;
    tool = down_tool;
  }
  place_special(*this, colours, run, tool);
  return true;
}

bool MatchEngine::of_match_combine_bomb(Colours& colours, int32_t row, int32_t column) {
  if (row < 0 || column < 0 || row >= rows || column >= columns || colours[row][column] < 0) return false;
  //  2 2 2      an across run of three or more crossed by a down run of
  //  . 2 .      three or more through one of its cells: the bomb goes on
  //  . 2 .      the crossing
  const std::vector<CellPos> across = run_across(colours, columns, row, column);
  if (across.size() < 3) return false;
  CellPos crossing = CellPos::none();
  std::vector<CellPos> down;
  for (const CellPos& p : across) {
    down = run_down(colours, rows, p.row, p.column);
    if (down.size() >= 3) {
      crossing = p;
      break;
    }
  }
  if (crossing.is_none()) return false;

  for (const CellPos& p : across) colours[p.row][p.column] = -1;
  for (const CellPos& p : down) colours[p.row][p.column] = -1;
  board->specialToCreate[crossing.row][crossing.column] = TOOL_BOMB;
  of_match_combine_set_source_pos(across, crossing);
  of_match_combine_set_source_pos(down, crossing);
  return true;
}

bool MatchEngine::of_match_combine_fish(Colours& colours, int32_t row, int32_t column) {
  const std::vector<CellPos> square = of_match_box4(colours, row, column);
  if (square.size() != 4) return false;
  place_special(*this, colours, square, TOOL_FISH);
  return true;
}

void MatchEngine::of_reset_hits() {
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      cell->clearable = true;
      cell->hit_again = false;
      cell->ready = false;
      cell->combined = false;
      board->pendingHits[r][c].of_reset();
      board->specialToCreate[r][c] = 0;
    }
  }
}

void MatchEngine::of_reset_all_marks() {
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      board->pendingHits[r][c].of_reset();
      board->specialToCreate[r][c] = 0;
      board->combineTarget[r][c] = CellPos::none();
      board->regionSize[r][c] = 0;
    }
  }
}

void MatchEngine::of_reset_wind_one() {
  for (auto& row : board->cells)
    for (Cell* cell : row)
      if (cell->wind == 1) cell->wind = 0;
}
