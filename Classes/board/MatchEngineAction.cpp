// Swap judgement: what swapping two neighbours or tapping one cell does,
// walls between cells, whether a cell lies in a match, whether the board
// holds any match, the acting moves of a settled board and the hint. Nothing
// here changes the board; trial swaps are made in a colour grid and undone.
#include <bit>
#include <utility>

#include "board/ColourGrid.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "board/SymbolCode.h"
#include "manager/CandyManager.h"

namespace {

using colour_grid::Colours;
using colour_grid::ConstNestedGrid;
using colour_grid::NestedGrid;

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
  if (h == 0 || l == 0) return EXCHANGE_NONE;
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

//  . . 2 . .    the cell (*) matches when the equal run through it along
//  2 2 * 2 2    its row or its column holds three or more, or when it lies
//  . . 2 . .    in a 2x2 square of its colour
template <class Grid>
bool matches_at(const Grid& colours, int32_t rows, int32_t columns, int32_t row, int32_t column) {
  const int32_t v = colours(row, column);
  if (v < 0) return false;
  // Every run and square through the cell holds one of its neighbours.
  if (!(column > 0 && colours(row, column - 1) == v) && !(column + 1 < columns && colours(row, column + 1) == v) &&
      !(row > 0 && colours(row - 1, column) == v) && !(row + 1 < rows && colours(row + 1, column) == v))
    return false;
  int32_t across = 0;
  for (int32_t c = column - 1; c >= 0 && colours(row, c) == v; --c) ++across;
  for (int32_t c = column + 1; c < columns && colours(row, c) == v; ++c) ++across;
  if (across >= 2) return true;
  int32_t down = 0;
  for (int32_t r = row - 1; r >= 0 && colours(r, column) == v; --r) ++down;
  for (int32_t r = row + 1; r < rows && colours(r, column) == v; ++r) ++down;
  if (down >= 2) return true;
  auto full = [&](int32_t r, int32_t c) {
    return r >= 0 && c >= 0 && r + 1 < rows && c + 1 < columns && colours(r, c) == v && colours(r + 1, c) == v &&
           colours(r + 1, c + 1) == v && colours(r, c + 1) == v;
  };
  return full(row, column) || full(row, column - 1) || full(row - 1, column) || full(row - 1, column - 1);
}

// matches_at on a flat grid, asked once for each side of every swap the
// acting moves try: the same runs and squares, read from the neighbours.
[[gnu::always_inline]] inline bool flat_matches(const int32_t* v, int32_t rows, int32_t columns, int32_t row, int32_t column) {
  const int32_t i = row * columns + column, x = v[i];
  if (x < 0) return false;
  const bool l = column > 0 && v[i - 1] == x, rt = column + 1 < columns && v[i + 1] == x;
  const bool d = row > 0 && v[i - columns] == x, u = row + 1 < rows && v[i + columns] == x;
  if (!(l || rt || d || u)) return false;
  // Runs of three through the cell.
  if ((l && rt) || (l && column > 1 && v[i - 2] == x) || (rt && column + 2 < columns && v[i + 2] == x)) return true;
  if ((d && u) || (d && row > 1 && v[i - 2 * columns] == x) || (u && row + 2 < rows && v[i + 2 * columns] == x))
    return true;
  // The four squares around it, each two neighbours and their corner.
  return (u && rt && v[i + columns + 1] == x) || (u && l && v[i + columns - 1] == x) ||
         (d && rt && v[i - columns + 1] == x) || (d && l && v[i - columns - 1] == x);
}

bool auto_match() { return g == nullptr || g->pub_auto_match; }

// The board's own colours, read from its cells as they are asked for, with
// a trial swap of two cells: a single judgement reads a dozen cells, not
// the whole board.
struct CellColours {
  const LevelMap& board;
  int32_t row1, column1, row2, column2;
  mutable bool swapped = false;
  int32_t operator()(int32_t r, int32_t c) const {
    if (swapped) {
      if (r == row1 && c == column1) return board.cells[row2][column2]->of_get_color();
      if (r == row2 && c == column2) return board.cells[row1][column1]->of_get_color();
    }
    return board.cells[r][c]->of_get_color();
  }
};

template <class Grid>
void swap_cells(const Grid& colours, int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
  std::swap(colours(row1, column1), colours(row2, column2));
}
void swap_cells(const CellColours& colours, int32_t, int32_t, int32_t, int32_t) { colours.swapped = !colours.swapped; }

template <class Grid>
ExchangeType action_with(const MatchEngine& engine, const Grid& colours, int32_t row1, int32_t column1, int32_t row2,
                         int32_t column2, bool check) {
  if (!engine.is_on_board(row1, column1) || !engine.is_on_board(row2, column2)) return EXCHANGE_NONE;
  if (!are_neighbours(row1, column1, row2, column2)) return EXCHANGE_NONE;
  const Cell* first = engine.board->cells[row1][column1];
  const Cell* second = engine.board->cells[row2][column2];
  if (check && (!first->can_swap_special() || !second->can_swap_special() ||
                engine.of_exists_bar(row1, column1, row2, column2)))
    return EXCHANGE_NONE;

  const int32_t h = special_class(first), l = special_class(second);
  if (ExchangeType pair = pair_type(h, l); pair != EXCHANGE_NONE) return pair;
  if ((h == TOOL_SAME && is_color_symbol(second->of_get_color())) || (l == TOOL_SAME && is_color_symbol(first->of_get_color())))
    return EXCHANGE_SAME_COLOR;
  if ((h == TOOL_WHEEL && is_color_symbol(second->of_get_color())) ||
      (l == TOOL_WHEEL && is_color_symbol(first->of_get_color())))
    return EXCHANGE_WHEEL_COLOR;
  if (first->is_colored_special() || second->is_colored_special()) return EXCHANGE_NORMAL;
  if (!auto_match()) return EXCHANGE_NONE;

  swap_cells(colours, row1, column1, row2, column2);
  const bool matched = matches_at(colours, engine.rows, engine.columns, row1, column1) ||
                       matches_at(colours, engine.rows, engine.columns, row2, column2);
  swap_cells(colours, row1, column1, row2, column2);
  return matched ? EXCHANGE_NORMAL : EXCHANGE_NONE;
}

// A tap acts on a coloured special that may fire where it stands.
bool tap_acts(const Cell* cell) { return cell->can_swap_special() && cell->is_colored_special(); }

}  // namespace

ExchangeType MatchEngine::of_get_action(int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
  if (row1 == row2 && column1 == column2) {
    if (!is_on_board(row1, column1)) return EXCHANGE_NONE;
    return tap_acts(board->cells[row1][column1]) ? EXCHANGE_NORMAL : EXCHANGE_NONE;
  }
  if (!is_on_board(row1, column1) || !is_on_board(row2, column2) || !are_neighbours(row1, column1, row2, column2))
    return EXCHANGE_NONE;
  return action_with(*this, CellColours{*board, row1, column1, row2, column2}, row1, column1, row2, column2, false);
}

ExchangeType MatchEngine::of_get_action(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                                        Colours& colours, bool check) {
  return action_with(*this, NestedGrid{colours}, row1, column1, row2, column2, check);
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
  if (!auto_match()) return false;
  if (row < 0 || column < 0 || row >= rows || column >= columns) return false;
  return matches_at(ConstNestedGrid{colours}, rows, columns, row, column);
}

bool MatchEngine::grid_match(int32_t row, int32_t column) const {
  return flat_matches(grid_.data(), rows, columns, row, column);
}

void MatchEngine::load_grid(bool skip_no_match) const {
  grid_.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  int32_t* out = grid_.data();
  for (int32_t r = 0; r < rows; ++r) {
    const std::vector<Cell*>& line = board->cells[r];
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = line[c];
      *out++ = skip_no_match && cell->no_match ? -1 : cell->of_get_color();
    }
  }
}

uint8_t MatchEngine::mark_matches() const {
  // Every three in a row, three in a column and 2x2 square of one colour:
  // a cell is marked exactly when of_match would find it matching on
  // grid_, with a bit for each kind of shape it lies in. One sweep notes
  // which cells equal their right and upper neighbours; the shapes are
  // then looked for only from cells that do. Also says whether any run
  // is four or longer.
  const int32_t n = rows * columns;
  inMatch_.assign(grid_.size(), 0);
  same_.resize(grid_.size());
  const int32_t* v = grid_.data();
  uint8_t* in = inMatch_.data();
  uint8_t* same = same_.data();
  enum : uint8_t { kRight = 1, kUp = 2 };
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t base = r * columns;
    for (int32_t i = base; i < base + columns; ++i) {
      const int32_t x = v[i];
      same[i] = static_cast<uint8_t>(x >= 0 ? (i + 1 < base + columns && v[i + 1] == x ? kRight : 0) |
                                                  (i + columns < n && v[i + columns] == x ? kUp : 0)
                                            : 0);
    }
  }
  uint8_t found = 0;
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t e = same[i];
    if (e == 0) continue;
    if ((e & kRight) && (same[i + 1] & kRight)) {
      in[i] |= kInRow, in[i + 1] |= kInRow, in[i + 2] |= kInRow;
      found |= (same[i + 2] & kRight) ? kInRow | kLongRun : kInRow;
    }
    if ((e & kUp) && (same[i + columns] & kUp)) {
      in[i] |= kInColumn, in[i + columns] |= kInColumn, in[i + 2 * columns] |= kInColumn;
      found |= (same[i + 2 * columns] & kUp) ? kInColumn | kLongRun : kInColumn;
    }
    if (e == (kRight | kUp) && (same[i + columns] & kRight)) {
      in[i] |= kInSquare, in[i + 1] |= kInSquare, in[i + columns] |= kInSquare, in[i + columns + 1] |= kInSquare;
      found |= kInSquare;
    }
  }
  return found;
}

bool MatchEngine::is_have_match() const {
  load_grid(true);
  mark_matches();
  const bool matching = auto_match();
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = board->cells[r][c];
      if ((cell->is_goods() && cell->exit) || (matching && inMatch_[r * columns + c])) return true;
    }
  }
  return false;
}

void MatchEngine::swap_rows(std::vector<uint64_t>& across, std::vector<uint64_t>& upward) const {
  // For one colour, row by row, with bit c the cell of column c: left(x)
  // puts each cell's left neighbour on it, right(x) its right neighbour.
  // A cell that takes a colour from a swap matches by the runs and squares
  // that leave out the cell it came from: seen from the partner's side,
  //
  //   . u .     from the left: the run to the right, the runs through it
  //   p k r     up and down, and the two squares to the right
  //   . d .
  //
  // and alike for the other three sides. A swap of two equal colours
  // changes nothing: it matches where one of the two cells matches now.
  across.assign(static_cast<size_t>(rows), 0);
  upward.assign(static_cast<size_t>(rows), 0);
  auto left = [](uint64_t x) { return x << 1; };
  auto right = [](uint64_t x) { return x >> 1; };
  const int32_t height = rows + 2 * kPad;
  for (int32_t colour = 0; colour < kColours; ++colour) {
    if (!(coloursSeen_ & (1u << colour))) continue;
    const uint64_t* b = rowBits_.data() + colour * height + kPad;  // b[-2] .. b[rows + 1]
    for (int32_t r = 0; r < rows; ++r) {
      const uint64_t x = b[r], lx = left(x), rx = right(x), up = b[r + 1], down = b[r - 1];
      // Runs through a cell along its row and along its column.
      const uint64_t row_run = (lx & rx) | (lx & left(lx)) | (rx & right(rx));
      const uint64_t column_run = (down & up) | (down & b[r - 2]) | (up & b[r + 2]);
      const uint64_t square_up = (up & lx & left(up)) | (up & rx & right(up));
      const uint64_t square_down = (down & lx & left(down)) | (down & rx & right(down));
      const uint64_t matching_now = x & (row_run | column_run | square_up | square_down);
      // The colour arriving from the left (the swap of c - 1 and c) or
      // from the right.
      const uint64_t from_left = (rx & right(rx)) | column_run | (up & rx & right(up)) | (down & rx & right(down));
      const uint64_t from_right = (lx & left(lx)) | column_run | (up & lx & left(up)) | (down & lx & left(down));
      const uint64_t same_right = x & rx;
      across[r] |= (~same_right & ((x & right(from_left)) | (from_right & rx))) |
                   (same_right & (matching_now | right(matching_now)));
      // The colour arriving from below (the swap of r - 1 and r) or from
      // above.
      const uint64_t from_below = (up & b[r + 2]) | row_run | square_up;
      const uint64_t from_above = (down & b[r - 2]) | row_run | square_down;
      if (r > 0) upward[r - 1] |= ~(down & x) & down & from_below;
      upward[r] |= (~(x & up) & from_above & up) | (x & up & matching_now);
      if (r > 0) upward[r - 1] |= down & x & matching_now;
    }
  }
}

void MatchEngine::of_get_acting_moves(std::vector<CellPos>& out, bool first_only) {
  // For each cell from the bottom-left corner: the swap to the right, the
  // swap upwards, then a tap; each move as a pair of cells, a tap twice.
  // What a swap asks of its two cells is read from them once, up front,
  // into grids with a border of two empty cells all round, so that the
  // trial matches need no bounds tests. On boards up to 64 columns wide a
  // row's swaps of plain cells are judged all at once, from bit masks.
  out.clear();
  if (rows <= 0 || columns <= 0) return;
  const int32_t width = columns + 2 * kPad;
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(rows + 2 * kPad);
  const bool by_rows = columns <= 64;
  padded_.assign(n, -1);
  cellClass_.assign(n, 0);
  cellFlags_.assign(n, 0);
  if (by_rows) {
    rowBits_.assign(static_cast<size_t>(kColours) * static_cast<size_t>(rows + 2 * kPad), 0);
    rowFlags_.assign(static_cast<size_t>(kRowMasks) * static_cast<size_t>(rows + 1), 0);
  }
  coloursSeen_ = 0;
  enum : uint8_t { kSwaps = 1, kColoredSpecial = 2, kBarRight = 4, kBarUp = 8, kSpecial = 16 };
  for (int32_t r = 0; r < rows; ++r) {
    const std::vector<Cell*>& line = board->cells[r];
    uint64_t* masks = by_rows ? rowFlags_.data() + r * kRowMasks : nullptr;
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = line[c];
      const size_t i = static_cast<size_t>((r + kPad) * width + c + kPad);
      int32_t colour;
      uint8_t flag;
      // A plain candy, free to move: the common case, read in few tests.
      if (cell->map == 1 && is_color_symbol(cell->symbol) && cell->tool == TOOL_NONE && cell->lock <= 0 &&
          cell->oil <= 0 && cell->wind <= 0 && cell->moveoil <= 0 &&
          !(cell->bar_up && cell->bar_left && cell->bar_right && cell->bar_down)) {
        colour = cell->symbol;
        flag = kSwaps;
      } else {
        colour = cell->of_get_color();
        const int32_t kind = special_class(cell);
        cellClass_[i] = static_cast<int8_t>(kind);
        flag = static_cast<uint8_t>((cell->can_swap_special() ? kSwaps : 0) |
                                    (cell->is_colored_special() ? kColoredSpecial : 0) | (kind != 0 ? kSpecial : 0));
      }
      flag = static_cast<uint8_t>(flag | (cell->bar_right ? kBarRight : 0) | (cell->bar_up ? kBarUp : 0));
      padded_[i] = colour;
      cellFlags_[i] = flag;
      if (!by_rows) continue;
      const uint64_t bit = uint64_t{1} << c;
      if (colour >= 0) {
        rowBits_[static_cast<size_t>(colour * (rows + 2 * kPad) + r + kPad)] |= bit;
        coloursSeen_ |= 1u << colour;
      }
      if (flag & kSwaps) masks[kSwapMask] |= bit;
      if (flag & (kSpecial | kColoredSpecial)) masks[kSpecialMask] |= bit;
      if (flag & kBarRight) masks[kBarRightMask] |= bit;
      if (flag & kBarUp) masks[kBarUpMask] |= bit;
      if ((flag & kSwaps) && (flag & kColoredSpecial)) masks[kTapMask] |= bit;
    }
  }
  const bool matching = auto_match();
  int32_t* v = padded_.data();
  const int8_t* kind = cellClass_.data();
  const uint8_t* flags = cellFlags_.data();
  // matches_at on the bordered grid: the same runs and squares.
  auto matches = [v, width](int32_t i) {
    const int32_t x = v[i];
    if (x < 0) return false;
    const bool l = v[i - 1] == x, rt = v[i + 1] == x, d = v[i - width] == x, u = v[i + width] == x;
    if (!(l || rt || d || u)) return false;
    if ((l && (rt || v[i - 2] == x)) || (rt && v[i + 2] == x)) return true;
    if ((d && (u || v[i - 2 * width] == x)) || (u && v[i + 2 * width] == x)) return true;
    return (u && rt && v[i + width + 1] == x) || (u && l && v[i + width - 1] == x) ||
           (d && rt && v[i - width + 1] == x) || (d && l && v[i - width - 1] == x);
  };
  // action_with's judgement of a swap of two neighbours, from the flags.
  auto acts = [&](int32_t i, int32_t j, uint8_t bar) {
    if (!(flags[i] & kSwaps) || !(flags[j] & kSwaps) || (flags[i] & bar)) return false;
    if ((flags[i] | flags[j]) & kSpecial) {
      const int32_t h = kind[i], l = kind[j];
      if (pair_type(h, l) != EXCHANGE_NONE) return true;
      if ((h == TOOL_SAME && v[j] >= 0) || (l == TOOL_SAME && v[i] >= 0)) return true;
      if ((h == TOOL_WHEEL && v[j] >= 0) || (l == TOOL_WHEEL && v[i] >= 0)) return true;
    }
    if ((flags[i] | flags[j]) & kColoredSpecial) return true;
    if (!matching) return false;
    if (v[i] == v[j]) return matches(i) || matches(j);
    std::swap(v[i], v[j]);
    const bool matched = matches(i) || matches(j);
    std::swap(v[i], v[j]);
    return matched;
  };
  auto add = [&](int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
    out.push_back({r1, c1});
    out.push_back({r2, c2});
  };

  if (!by_rows) {
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) {
        const int32_t i = (r + kPad) * width + c + kPad;
        if (c + 1 < columns && acts(i, i + 1, kBarRight)) {
          add(r, c, r, c + 1);
          if (first_only) return;
        }
        if (r + 1 < rows && acts(i, i + width, kBarUp)) {
          add(r, c, r + 1, c);
          if (first_only) return;
        }
        if ((flags[i] & kSwaps) && (flags[i] & kColoredSpecial)) {
          add(r, c, r, c);
          if (first_only) return;
        }
      }
    }
    return;
  }

  if (matching) swap_rows(across_, upward_);
  const uint64_t last_column = uint64_t{1} << (columns - 1);
  for (int32_t r = 0; r < rows; ++r) {
    const uint64_t* masks = rowFlags_.data() + r * kRowMasks;
    const uint64_t* above = rowFlags_.data() + (r + 1) * kRowMasks;  // all clear past the top row
    const uint64_t swaps = masks[kSwapMask], special = masks[kSpecialMask];
    // Pairs that may swap at all, and those of them that hold a special.
    const uint64_t pair_right = swaps & (swaps >> 1) & ~masks[kBarRightMask] & ~last_column;
    const uint64_t pair_up = r + 1 < rows ? swaps & above[kSwapMask] & ~masks[kBarUpMask] : 0;
    const uint64_t odd_right = pair_right & (special | (special >> 1));
    const uint64_t odd_up = pair_up & (special | above[kSpecialMask]);
    uint64_t right_acts = matching ? pair_right & ~odd_right & across_[static_cast<size_t>(r)] : 0;
    uint64_t up_acts = matching ? pair_up & ~odd_up & upward_[static_cast<size_t>(r)] : 0;
    for (uint64_t rest = odd_right; rest != 0; rest &= rest - 1) {
      const int32_t c = std::countr_zero(rest), i = (r + kPad) * width + c + kPad;
      if (acts(i, i + 1, kBarRight)) right_acts |= uint64_t{1} << c;
    }
    for (uint64_t rest = odd_up; rest != 0; rest &= rest - 1) {
      const int32_t c = std::countr_zero(rest), i = (r + kPad) * width + c + kPad;
      if (acts(i, i + width, kBarUp)) up_acts |= uint64_t{1} << c;
    }
    const uint64_t taps = masks[kTapMask];
    for (uint64_t rest = right_acts | up_acts | taps; rest != 0; rest &= rest - 1) {
      const int32_t c = std::countr_zero(rest);
      const uint64_t bit = uint64_t{1} << c;
      if (right_acts & bit) {
        add(r, c, r, c + 1);
        if (first_only) return;
      }
      if (up_acts & bit) {
        add(r, c, r + 1, c);
        if (first_only) return;
      }
      if (taps & bit) {
        add(r, c, r, c);
        if (first_only) return;
      }
    }
  }
}

std::vector<CellPos> MatchEngine::of_get_hint_move() {
  if (board->helpOn && !board->helpPoints.empty()) return board->helpPoints;
  if (!board->helpingBooster.empty() && !board->helpingBoosterPoints.empty()) {
    const auto& points = board->helpingBoosterPoints;
    if (points.size() == 1) return {points[0], points[0]};
    return points;
  }
  // The first acting move from the bottom-left corner.
  std::vector<CellPos> hint;
  of_get_acting_moves(hint, true);
  if (hint.size() == 2 && hint[0] == hint[1]) hint.pop_back();
  return hint;
}
