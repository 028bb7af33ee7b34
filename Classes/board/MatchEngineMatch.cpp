// The match pass: which cells a settled board clears by itself in one step
// of the cascade (matches, waiting specials, second hits, fruits leaving
// through exits), which specials the matches create and where, the region
// size of each new special and where footcloth spreads; and the resets of
// the per-pass bookkeeping.
//
// The pass works on the engine's flat colour grid: one sweep of the cells
// fills it, the runs and squares are marked a row at a time from bit masks,
// and the shapes of new specials are only looked for when the marks saw one,
// from cells that a hit is pending on.
#include <algorithm>
#include <cstring>
#include <new>

#include "board/ColourGrid.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "manager/CandyManager.h"

namespace {

using colour_grid::Colours;

// Most ready specials that fire in one pass, and most second hits.
constexpr int32_t kMaxReadyPerPass = 3;
constexpr int32_t kMaxHitAgainIndex = 99;
// Longest run on the largest board the reader accepts.
constexpr int32_t kMaxRun = 64;

bool in_symbol_range(int32_t symbol) { return symbol >= 0 && symbol <= SYMBOL_COLORLESS; }

using colour_grid::ConstNestedGrid;
using colour_grid::FlatGrid;
using colour_grid::NestedGrid;

// Positions in a fixed block: the cell, then its equal neighbours one way,
// then the other way.
// The block is left uninitialised: only its first n entries are ever read.
struct Run {
  CellPos* p = reinterpret_cast<CellPos*>(store);
  int32_t n = 0;
  alignas(CellPos) unsigned char store[kMaxRun * sizeof(CellPos)];
  Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  void add(int32_t r, int32_t c) {
    if (n < kMaxRun) new (p + n++) CellPos(r, c);
  }
  const CellPos* begin() const { return p; }
  const CellPos* end() const { return p + n; }
};

// The cell, then its equal neighbours one way along (dr, dc), then the
// other way.
template <class Grid>
void run_through(const MatchEngine& engine, const Grid& colours, int32_t row, int32_t column, int32_t dr, int32_t dc,
                 Run& run) {
  const int32_t v = colours(row, column);
  run.n = 0;
  run.add(row, column);
  for (int32_t r = row - dr, c = column - dc; engine.is_on_board(r, c) && colours(r, c) == v; r -= dr, c -= dc)
    run.add(r, c);
  for (int32_t r = row + dr, c = column + dc; engine.is_on_board(r, c) && colours(r, c) == v; r += dr, c += dc)
    run.add(r, c);
}

template <class Grid>
void run_across(const MatchEngine& engine, const Grid& colours, int32_t row, int32_t column, Run& run) {
  run_through(engine, colours, row, column, 0, 1, run);
}

template <class Grid>
void run_down(const MatchEngine& engine, const Grid& colours, int32_t row, int32_t column, Run& run) {
  run_through(engine, colours, row, column, 1, 0, run);
}

void set_source_pos(MatchEngine& engine, const Run& run, CellPos target) {
  for (const CellPos& p : run)
    if (engine.is_on_board(p)) engine.board->combineTarget[p.row][p.column] = target;
}

// Uses up the cells of a run or square and places its special on the plain
// cell moved most recently (or the last plain one); a run of specials only
// creates nothing but is still used up.
template <class Grid>
void place_special(MatchEngine& engine, const Grid& colours, const Run& cells, int32_t tool) {
  LevelMap& board = *engine.board;
  CellPos chosen = CellPos::none();
  for (const CellPos& p : cells) {
    colours(p.row, p.column) = -1;
    if (board.cells[p.row][p.column]->of_get_tool() > 0) continue;
    engine.of_set_combine_position(chosen, p);
  }
  if (!engine.is_on_board(chosen)) return;
  board.specialToCreate[chosen.row][chosen.column] = tool;
  set_source_pos(engine, cells, chosen);
}

template <class Grid>
bool combine_same_line(MatchEngine& engine, const Grid& colours, int32_t row, int32_t column, int32_t mode) {
  if (!engine.is_on_board(row, column) || colours(row, column) < 0) return false;
  // Four in a row clear the column they cross, four in a column the row.
  const bool line = mode == TOOL_LINE_ROW;
  const int32_t least = line ? 4 : 5;
  const int32_t across_tool = line ? TOOL_LINE_COL : TOOL_SAME;
  const int32_t down_tool = line ? TOOL_LINE_ROW : TOOL_SAME;

  Run run;
  run_across(engine, colours, row, column, run);
  int32_t tool = across_tool;
  if (run.n < least) {
    run_down(engine, colours, row, column, run);
    if (run.n < least) return false;
    tool = down_tool;
  }
  place_special(engine, colours, run, tool);
  return true;
}

template <class Grid>
bool combine_bomb(MatchEngine& engine, const Grid& colours, int32_t row, int32_t column) {
  if (!engine.is_on_board(row, column) || colours(row, column) < 0) return false;
  //  2 2 2      an across run of three or more crossed by a down run of
  //  . 2 .      three or more through one of its cells: the bomb goes on
  //  . 2 .      the crossing
  Run across, down;
  run_across(engine, colours, row, column, across);
  if (across.n < 3) return false;
  CellPos crossing = CellPos::none();
  for (const CellPos& p : across) {
    run_down(engine, colours, p.row, p.column, down);
    if (down.n >= 3) {
      crossing = p;
      break;
    }
  }
  if (crossing.is_none()) return false;

  for (const CellPos& p : across) colours(p.row, p.column) = -1;
  for (const CellPos& p : down) colours(p.row, p.column) = -1;
  engine.board->specialToCreate[crossing.row][crossing.column] = TOOL_BOMB;
  set_source_pos(engine, across, crossing);
  set_source_pos(engine, down, crossing);
  return true;
}

// Lower-left, upper-left, upper-right, lower-right: the fish placement
// examines a square in this order.
template <class Grid>
bool box4_left_down(const MatchEngine& engine, const Grid& colours, int32_t row, int32_t column, int32_t value,
                    Run& square) {
  square.n = 0;
  if (row < 0 || column < 0 || row + 1 >= engine.rows || column + 1 >= engine.columns) return false;
  if (colours(row, column) != value || colours(row + 1, column) != value || colours(row + 1, column + 1) != value ||
      colours(row, column + 1) != value)
    return false;
  square.add(row, column);
  square.add(row + 1, column);
  square.add(row + 1, column + 1);
  square.add(row, column + 1);
  return true;
}

// The cell as lower-left, lower-right, upper-left and upper-right corner.
template <class Grid>
bool box4(const MatchEngine& engine, const Grid& colours, int32_t row, int32_t column, Run& square) {
  square.n = 0;
  if (!engine.is_on_board(row, column)) return false;
  const int32_t v = colours(row, column);
  if (v < 0) return false;
  const CellPos corners[] = {{row, column}, {row, column - 1}, {row - 1, column}, {row - 1, column - 1}};
  for (const CellPos& p : corners)
    if (box4_left_down(engine, colours, p.row, p.column, v, square)) return true;
  return false;
}

template <class Grid>
bool combine_fish(MatchEngine& engine, const Grid& colours, int32_t row, int32_t column) {
  Run square;
  if (!box4(engine, colours, row, column, square)) return false;
  place_special(engine, colours, square, TOOL_FISH);
  return true;
}

std::vector<CellPos> to_vector(const Run& run) { return std::vector<CellPos>(run.begin(), run.end()); }

}  // namespace

int MatchEngine::do_match() { return do_match(false); }

int MatchEngine::do_match(bool hold_ready) {
  if (g != nullptr && !g->pub_auto_clear) return 0;
  const int count = of_find_matches(hold_ready);
  // Without anything a blast can reach, the pass's own count is the answer.
  if (!blastable_) return count;
  do_exp_around_all();
  return board->of_count_cells_to_clear();
}

int MatchEngine::of_find_matches() { return of_find_matches(false); }

int MatchEngine::of_find_matches(bool hold_ready) {
  const int32_t n = rows * columns;
  const bool auto_match = g == nullptr || g->pub_auto_match;

  // One sweep of the cells for the colour grid and what the pass asks of
  // the whole board. A ready colour bomb waits while a line, bomb, fish or
  // wheel is waiting, so that the board it sweeps is the one they leave.
  // Footcloth work is skipped on boards without any.
  bool another_ready = false, footcloth_here = false, footcloth_anywhere = false, blastable = false;
  // Whether any cell is ready, hit again or a fruit at an exit; an exit
  // makes no difference to any other cell.
  bool waiting = false;
  grid_.resize(static_cast<size_t>(n));
  // Boards up to 64 columns wide are marked a row at a time from bit masks,
  // read from a copy of the grid in bytes (kept on wider boards too, as it
  // costs less than a test per cell).
  const bool by_rows = columns <= 64;
  const int32_t stride = byte_stride();
  bytes_.assign(static_cast<size_t>(stride) * static_cast<size_t>(rows + 1), kNoColour);
  for (int32_t r = 0; r < rows; ++r) {
    const std::vector<Cell*>& line = board->cells[r];
    int32_t* out = grid_.data() + r * columns;
    uint8_t* byte = bytes_.data() + r * stride;
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = line[c];
      // A plain candy that waits for nothing: most cells, in few tests.
      if (cell->map == 1 && is_color_symbol(cell->symbol) && !cell->no_match && !cell->ready && !cell->hit_again &&
          cell->footcloth != 1 && cell->oil < 1) {
        out[c] = cell->symbol;
        byte[c] = static_cast<uint8_t>(cell->symbol);
        continue;
      }
      out[c] = cell->no_match ? -1 : cell->of_get_color();
      if (out[c] >= 0) byte[c] = static_cast<uint8_t>(out[c]);
      waiting = waiting || cell->ready || cell->hit_again ||
                (cell->exit && (cell->symbol == SYMBOL_GOODS_12 || cell->symbol == SYMBOL_GOODS_13));
      if (cell->ready && in_symbol_range(cell->symbol) && cell->clearable && cell->tool >= 1 && cell->tool <= 7 &&
          cell->tool != TOOL_SAME)
        another_ready = true;
      if (cell->footcloth == 1) {
        footcloth_anywhere = true;
        footcloth_here = footcloth_here || cell->is_playable();
      }
      blastable = blastable || is_blastable(cell);
    }
  }
  blastable_ = blastable;
  const uint8_t shapes = by_rows ? mark_rows(waiting) : mark_matches();

  // Without a match and with no cell waiting, only hits given before the
  // pass count; on a settled board there are none.
  if (by_rows && !waiting && !(shapes & kAnyMatch)) {
    bool any_hit = false;
    for (int32_t r = 0; r < rows && !any_hit; ++r)
      for (const CellEffect& effect : board->pendingHits[r]) any_hit = any_hit || !effect.hits.empty();
    if (!any_hit) {
      for (int32_t r = 0; r < rows; ++r) {
        std::fill_n(board->specialToCreate[r].begin(), columns, 0);
        std::fill_n(board->regionSize[r].begin(), columns, 0);
      }
      return 0;
    }
  }

  // grid_ loses the colour of every cell that gets no hit. The runs found
  // before stay valid for the cells still to come, since a cell in a run
  // always gets its hit; only a colour bomb held back could break that, and
  // then the runs are looked at again.
  FlatGrid colours{grid_.data(), columns};
  bool runs_stale = false, crossing = false;
  int32_t count = 0, fired = 0, again = 0;
  for (int32_t r = rows - 1; r >= 0; --r) {
    Cell* const* line = board->cells[r].data();
    CellEffect* hits = board->pendingHits[r].data();
    int32_t* held = grid_.data() + r * columns;
    if (!waiting && by_rows) {
      // Only the matches hit.
      const uint64_t matched = auto_match ? matchRows_[static_cast<size_t>(r)] : 0;
      for (int32_t c = 0; c < columns; ++c) {
        CellEffect& effect = hits[c];
        if ((matched >> c) & 1u) effect.add_hit(HIT_CLEAR, line[c]->symbol);
        if (effect.hits.empty()) {
          held[c] = -1;
        } else {
          ++count;
        }
      }
      continue;
    }
    if (!waiting) {
      const uint8_t* in = inMatch_.data() + r * columns;
      for (int32_t c = 0; c < columns; ++c) {
        CellEffect& effect = hits[c];
        if (in[c] != 0) {
          if (auto_match) effect.add_hit(HIT_CLEAR, line[c]->symbol);
          crossing = crossing || (in[c] & (kInRow | kInColumn)) == (kInRow | kInColumn);
        }
        if (effect.hits.empty()) {
          held[c] = -1;
        } else {
          ++count;
        }
      }
      continue;
    }
    for (int32_t c = 0; c < columns; ++c) {
      const int32_t i = r * columns + c;
      Cell* cell = line[c];
      CellEffect& effect = hits[c];
      const bool special_symbol = in_symbol_range(cell->symbol);
      if (!cell->ready && !cell->hit_again && !cell->exit) {
        // Only a match can hit a cell that waits for nothing.
        if (auto_match && (runs_stale ? grid_match(r, c) : inMatch_[i] != 0)) effect.add_hit(HIT_CLEAR, cell->symbol);
      } else if (special_symbol && cell->clearable && fired < kMaxReadyPerPass && cell->ready && !hold_ready) {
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
      } else if (auto_match && (runs_stale ? grid_match(r, c) : inMatch_[i] != 0)) {
        effect.add_hit(HIT_CLEAR, cell->symbol);
      }
      crossing = crossing || (inMatch_[i] & (kInRow | kInColumn)) == (kInRow | kInColumn);
      // From here on the grid holds a colour only where a hit is pending.
      if (effect.hits.empty()) {
        if (inMatch_[i] && auto_match && colours(r, c) >= 0) runs_stale = true;
        colours(r, c) = -1;
      } else {
        ++count;
      }
    }
  }

  // Footcloth spreads along the runs of a cleared colour that touch it.
  if (footcloth_here) {
    auto has = [&](int32_t r, int32_t c) {
      const Cell* cell = board->cells[r][c];
      return cell->is_playable() && cell->footcloth == 1;
    };
    for (int32_t row = 0; row < rows; ++row) {
      for (int32_t column = 0; column < columns; ++column) {
        const int32_t v = colours(row, column);
        if (v < 0) continue;
        bool touches = false;
        for (int32_t r = row - 1; !touches && r >= 0 && colours(r, column) == v; --r) touches = has(r, column);
        for (int32_t r = row + 1; !touches && r < rows && colours(r, column) == v; ++r) touches = has(r, column);
        for (int32_t c = column - 1; !touches && c >= 0 && colours(row, c) == v; --c) touches = has(row, c);
        for (int32_t c = column + 1; !touches && c < columns && colours(row, c) == v; ++c) touches = has(row, c);
        if (touches) board->pendingHits[row][column].spread_footcloth = true;
      }
    }
  }

  for (int32_t r = 0; r < rows; ++r) {
    std::fill_n(board->specialToCreate[r].begin(), columns, 0);
    std::fill_n(board->regionSize[r].begin(), columns, 0);
  }
  // The shapes of the grid as it was marked bound those left now, as hits
  // only take colours away: without a run of four, a crossing or a square
  // there is nothing to look for.
  const bool long_run = (shapes & kLongRun) != 0, square = (shapes & kInSquare) != 0;
  crossing = crossing || (shapes & kCrossing) != 0;
  if (!long_run && !crossing && !square) return count;
  // The cells that still hold a colour, in board order; the shape tests
  // only ever take colours away, so they need look at no other cell.
  pending_.clear();
  for (int32_t i = 0; i < n; ++i)
    if (grid_[i] >= 0) pending_.push_back(i);
  if (pending_.empty()) return count;
  region_.assign(grid_.begin(), grid_.end());

  // Bigger shapes first: each test uses up the cells it takes, so a cell
  // serves at most one new special.
  auto each_cell = [&](auto&& test) {
    for (int32_t i : pending_)
      if (grid_[i] >= 0) test(i / columns, i % columns);
  };
  if (long_run) each_cell([&](int32_t r, int32_t c) { combine_same_line(*this, colours, r, c, TOOL_SAME); });
  if (crossing) each_cell([&](int32_t r, int32_t c) { combine_bomb(*this, colours, r, c); });
  if (square) each_cell([&](int32_t r, int32_t c) { combine_fish(*this, colours, r, c); });
  if (long_run) each_cell([&](int32_t r, int32_t c) { combine_same_line(*this, colours, r, c, TOOL_LINE_ROW); });

  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      if (board->specialToCreate[r][c] < 1) continue;
      board->regionSize[r][c] = region_fill(r, c);
      if (!footcloth_anywhere) continue;
      bool touches = false;
      for (int32_t k : fill_) touches = touches || board->cells[k / columns][k % columns]->footcloth == 1;
      if (!touches) continue;
      for (int32_t k : fill_) board->pendingHits[k / columns][k % columns].spread_footcloth = true;
    }
  }
  return count;
}

uint8_t MatchEngine::mark_rows(bool per_cell) {
  // mark_matches a row at a time, bit c the cell of column c: which cells
  // equal their right and their upper neighbour, then the runs and squares
  // from those. matchRows_ gets every marked cell; inMatch_ gets the
  // shapes of each cell only when per_cell asks for them.
  //
  //   run along a row:     right[r] & right[r] >> 1 at its left cell
  //   run along a column:  up[r] & up[r + 1] at its lower cell
  //   square:              right[r] & up[r] & right[r + 1] at its lower-left cell
  const size_t height = static_cast<size_t>(rows) + 2;
  equalRight_.assign(height, 0);
  equalUp_.assign(height, 0);
  matchRows_.assign(height, 0);
  alongRows_.assign(height, 0);
  alongColumns_.assign(height, 0);
  uint64_t* right = equalRight_.data();
  uint64_t* up = equalUp_.data();
  // Eight cells at a time from bytes_: a byte of x ^ y is zero where the
  // two cells are equal, and a cell without colour (0xff) has its top bit
  // set. The row above the top and the bytes past the last column hold no
  // colour, so they equal nothing.
  constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full, kHigh = 0x8080808080808080ull;
  auto load = [](const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  // One bit per zero byte of z among the coloured bytes of x, byte i to bit i.
  auto equal_bits = [](uint64_t x, uint64_t z) {
    const uint64_t zero = ~(((z & kLow7) + kLow7) | z) & ~x & kHigh;
    return ((zero >> 7) * 0x0102040810204080ull) >> 56;
  };
  const int32_t stride = byte_stride();
  for (int32_t r = 0; r < rows; ++r) {
    const uint8_t* line = bytes_.data() + r * stride;
    uint64_t eq_right = 0, eq_up = 0;
    for (int32_t c = 0; c < columns; c += 8) {
      const uint64_t x = load(line + c);
      eq_right |= equal_bits(x, x ^ load(line + c + 1)) << c;
      eq_up |= equal_bits(x, x ^ load(line + stride + c)) << c;
    }
    right[r] = eq_right;
    up[r] = eq_up;
  }
  uint64_t* across = alongRows_.data();
  uint64_t* down = alongColumns_.data();
  uint64_t* squares = matchRows_.data();
  uint8_t found = 0;
  for (int32_t r = 0; r < rows; ++r) {
    const uint64_t run = right[r] & (right[r] >> 1);
    const uint64_t column = up[r] & up[r + 1];
    const uint64_t square = right[r] & up[r] & right[r + 1];
    if ((run & (run >> 1)) != 0 || (column & up[r + 2]) != 0) found |= kLongRun;
    across[r] |= run | (run << 1) | (run << 2);
    down[r] |= column;
    down[r + 1] |= column;
    down[r + 2] |= column;
    squares[r] |= square | (square << 1);
    squares[r + 1] |= square | (square << 1);
  }
  if (per_cell) inMatch_.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0);
  for (int32_t r = 0; r < rows; ++r) {
    if (across[r] & down[r]) found |= kCrossing;
    if (squares[r]) found |= kInSquare;
    if (per_cell) {
      uint8_t* in = inMatch_.data() + r * columns;
      for (int32_t c = 0; c < columns; ++c)
        in[c] = static_cast<uint8_t>(((across[r] >> c) & 1u) * kInRow | ((down[r] >> c) & 1u) * kInColumn |
                                     ((squares[r] >> c) & 1u) * kInSquare);
    }
    squares[r] |= across[r] | down[r];
    if (squares[r]) found |= kAnyMatch;
  }
  return found;
}

int32_t MatchEngine::region_fill(int32_t row, int32_t column) {
  // The four-connected cells of region_ equal to the start cell's value, in fill_.
  const int32_t value = region_[row * columns + column];
  mark_.assign(region_.size(), 0);
  fill_.clear();
  stack_.clear();
  stack_.push_back(row * columns + column);
  mark_[row * columns + column] = 1;
  while (!stack_.empty()) {
    const int32_t k = stack_.back();
    stack_.pop_back();
    fill_.push_back(k);
    const int32_t r = k / columns, c = k % columns;
    auto visit = [&](int32_t to) {
      if (mark_[to] == 0 && region_[to] == value) {
        mark_[to] = 1;
        stack_.push_back(to);
      }
    };
    if (r > 0) visit(k - columns);
    if (r < rows - 1) visit(k + columns);
    if (c > 0) visit(k - 1);
    if (c < columns - 1) visit(k + 1);
  }
  return static_cast<int32_t>(fill_.size());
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

bool MatchEngine::of_match_combine_same_line(Colours& colours, int32_t row, int32_t column, int32_t mode) {
  return combine_same_line(*this, NestedGrid{colours}, row, column, mode);
}

bool MatchEngine::of_match_combine_bomb(Colours& colours, int32_t row, int32_t column) {
  return combine_bomb(*this, NestedGrid{colours}, row, column);
}

bool MatchEngine::of_match_combine_fish(Colours& colours, int32_t row, int32_t column) {
  return combine_fish(*this, NestedGrid{colours}, row, column);
}

std::vector<CellPos> MatchEngine::of_match_box4(const Colours& colours, int32_t row, int32_t column) const {
  Run square;
  box4(*this, ConstNestedGrid{colours}, row, column, square);
  return to_vector(square);
}

std::vector<CellPos> MatchEngine::of_match_box4_left_down(const Colours& colours, int32_t row, int32_t column,
                                                          int32_t value) const {
  Run square;
  box4_left_down(*this, ConstNestedGrid{colours}, row, column, value, square);
  return to_vector(square);
}

void MatchEngine::of_reset_hits() {
  for (int32_t r = 0; r < rows; ++r) {
    Cell* const* line = board->cells[r].data();
    CellEffect* hits = board->pendingHits[r].data();
    int32_t* special = board->specialToCreate[r].data();
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = line[c];
      cell->clearable = true;
      cell->hit_again = false;
      cell->ready = false;
      cell->combined = false;
      hits[c].of_reset();
      special[c] = 0;
    }
  }
}

void MatchEngine::of_reset_all_marks() {
  // Once after every clear pass: one loop over each row does all four.
  for (int32_t r = 0; r < rows; ++r) {
    CellEffect* hits = board->pendingHits[r].data();
    int32_t* special = board->specialToCreate[r].data();
    CellPos* target = board->combineTarget[r].data();
    int32_t* region = board->regionSize[r].data();
    for (int32_t c = 0; c < columns; ++c) {
      hits[c].of_reset();
      special[c] = 0;
      target[c] = CellPos::none();
      region[c] = 0;
    }
  }
}

void MatchEngine::of_reset_wind_one() {
  for (auto& row : board->cells)
    for (Cell* cell : row)
      if (cell->wind == 1) cell->wind = 0;
}
