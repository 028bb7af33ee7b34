// Aims of fish and colour bombs: which cells a fish flies to (preferring cells
// that still advance an unmet goal), which cells of a colour a colour-bomb
// effect takes, and which colour a fired colour bomb picks on its own.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"

namespace {

bool unmet(int64_t goal, int64_t progress) { return goal > 0 && progress < goal; }

bool is_fruit(int32_t symbol) { return symbol == SYMBOL_GOODS_12 || symbol == SYMBOL_GOODS_13; }

bool has_footcloth(const LevelMap& map, CellPos pos) {
  return map.is_on_board(pos.row, pos.column) && map.cells[pos.row][pos.column]->footcloth >= 1;
}

// A fruit above the cell falls into it once the way is clear, so the cells
// under a fruit count for the fruit goal. The walk ends below a wall, at a
// square that is not playable, or at the top of the board.
//
//   F     fruit 12          F
//   1  <- goal cell         =  <- wall on the lower side of the fruit's cell
//   1  <- goal cell         1  <- not a goal cell
bool fruit_comes_down(const LevelMap& map, int32_t row, int32_t column, const Cell* cell, int32_t fruit) {
  for (int32_t r = row + 1; map.is_on_board(row, column) && r < map.rows; ++r) {
    const Cell* above = map.cells[r][column];
    if (above->map != 1 || above->bar_down) break;
    if (above->symbol == fruit) return true;
  }
  if (cell->symbol == fruit && cell->moveoil > 0) return true;
  for (const CellPos& from : cell->list_from) {
    if (map.is_on_board(from.row, from.column) && map.cells[from.row][from.column]->symbol == fruit) return true;
  }
  return false;
}

// Takes entry rand() % size out of the list.
CellPos take_random(std::vector<CellPos>& list) {
  const size_t i = static_cast<size_t>(std::rand()) % list.size();
  CellPos picked = list[i];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  return picked;
}

// The goals still open, read once per aim search instead of once per cell.
struct OpenGoals {
  bool any = false;
  bool stone_10 = false, stone_20 = false, jelly = false, s12 = false, s13 = false;
  bool line = false, bomb = false, same = false;
  bool stone_0 = false, stone_1 = false, hardstone1 = false, firefly = false;
  bool movestone = false, move_static_stone = false, hard_move_stone = false, bottle = false;
  bool chocolate = false, lock = false, oil = false, footcloth = false, bear = false;
  bool colour[8] = {};
  bool collect[9] = {};
  bool big[8] = {};
  bool any_colour = false;

  explicit OpenGoals(const LevelTarget* target) {
    if (target == nullptr) return;
    const LevelTarget::Goals& g = target->goal;
    const LevelTarget::Progress& p = target->progress;
    stone_10 = unmet(g.stone_10, p.stone_10);
    stone_20 = unmet(g.stone_20, p.stone_20);
    jelly = unmet(g.jelly, p.jelly);
    s12 = unmet(g.s12, p.s12);
    s13 = unmet(g.s13, p.s13);
    line = unmet(g.line, p.line);
    bomb = unmet(g.bomb, p.bomb);
    same = unmet(g.same, p.same);
    stone_0 = unmet(g.stone_0, p.stone_0);
    stone_1 = unmet(g.stone_1, p.stone_1);
    hardstone1 = unmet(g.hardstone1, p.hardstone1);
    firefly = unmet(g.firefly, p.firefly);
    movestone = unmet(g.movestone, p.movestone);
    move_static_stone = unmet(g.move_static_stone, p.move_static_stone);
    hard_move_stone = unmet(g.hard_move_stone, p.hard_move_stone);
    bottle = unmet(g.bottle, p.bottle);
    chocolate = unmet(g.chocolate, p.chocolate);
    lock = unmet(g.lock, p.lock);
    oil = unmet(g.oil, p.oil);
    footcloth = unmet(g.footcloth, p.footcloth);
    bear = unmet(g.bear, p.bear);
    const int64_t colour_goal[8] = {g.s0, g.s1, g.s2, g.s3, g.s4, g.s5, g.s6, g.s7};
    const int64_t colour_done[8] = {p.s0, p.s1, p.s2, p.s3, p.s4, p.s5, p.s6, p.s7};
    const int64_t collect_goal[9] = {g.collect1, g.collect2, g.collect3, g.collect4, g.collect5,
                                     g.collect6, g.collect7, g.collect8, g.collect9};
    const int64_t collect_done[9] = {p.collect1, p.collect2, p.collect3, p.collect4, p.collect5,
                                     p.collect6, p.collect7, p.collect8, p.collect9};
    const int64_t big_goal[8] = {g.bigstone_type1, g.bigstone_type2, g.bigstone_type3, g.bigstone_type4,
                                 g.bigstone_type5, g.bigstone_type6, g.bigstone_type7, g.bigstone_type8};
    const int64_t big_done[8] = {p.bigstone_type1, p.bigstone_type2, p.bigstone_type3, p.bigstone_type4,
                                 p.bigstone_type5, p.bigstone_type6, p.bigstone_type7, p.bigstone_type8};
    bool open = stone_10 || stone_20 || jelly || s12 || s13 || line || bomb || same || stone_0 || stone_1 ||
                hardstone1 || firefly || movestone || move_static_stone || hard_move_stone || bottle ||
                chocolate || lock || oil || footcloth || bear;
    for (int i = 0; i < 8; ++i) {
      colour[i] = unmet(colour_goal[i], colour_done[i]);
      big[i] = unmet(big_goal[i], big_done[i]);
      any_colour = any_colour || colour[i];
      open = open || big[i];
    }
    for (int i = 0; i < 9; ++i) {
      collect[i] = unmet(collect_goal[i], collect_done[i]);
      open = open || collect[i];
    }
    any = open || any_colour;
  }
};

bool is_target_area(const LevelMap& map, const OpenGoals& open, int32_t row, int32_t column, const Cell* cell,
                    ToolNeedType kind, bool footcloth_mode) {
  // Every cell a fish prefers advances some open goal.
  if (!open.any) return false;
  const int32_t symbol = cell->symbol;
  const bool stone = symbol == SYMBOL_STONE;

  // Cells a fish cannot advance anything on.
  if (is_fruit(symbol) && cell->moveoil <= 0) return false;
  if (symbol < 0 && cell->jelly <= 0 && cell->footcloth >= 1) return false;
  if (symbol == SYMBOL_MOVE_STONE && cell->move_kind == MOVE_GHOST) return false;
  if (cell->wind > 0) return false;
  if (stone && cell->stone == STONE_MUSHROOM && cell->stone_layers <= 1) return false;
  if (stone && cell->stone == STONE_LOTUS && cell->lotus_open <= 0) return false;
  if (cell->covered >= 1) return false;

  const bool cake_a = stone && cell->stone >= STONE_CAKE_A_FIRST && cell->stone <= STONE_CAKE_A_LAST;
  const bool cake_b = stone && cell->stone >= STONE_CAKE_B_FIRST && cell->stone <= STONE_CAKE_B_LAST;
  if (cake_a && cell->stone_layers > 1 && open.stone_10) return true;
  if (cake_b && cell->stone_layers > 1 && open.stone_20) return true;
  if ((cake_a || cake_b) && cell->stone_layers < 2) return false;

  if (cell->jelly > 0 && open.jelly) return true;

  if (symbol >= 0 && symbol <= 7 && open.colour[symbol]) return true;
  if (open.any_colour) {
    for (int32_t colour = 0; colour < 8; ++colour) {
      if (open.colour[colour] && cell->is_factory_color(colour)) return true;
    }
  }

  if (symbol >= 0) {
    if (open.s12 && fruit_comes_down(map, row, column, cell, SYMBOL_GOODS_12)) return true;
    if (open.s13 && fruit_comes_down(map, row, column, cell, SYMBOL_GOODS_13)) return true;
  }

  const bool coloured = symbol >= 0 && symbol <= 7;
  if (coloured && (cell->tool == TOOL_LINE_ROW || cell->tool == TOOL_LINE_COL) && open.line) return true;
  if (coloured && cell->tool == TOOL_BOMB && open.bomb) return true;
  if (symbol == SYMBOL_COLORLESS && cell->tool == TOOL_SAME && open.same) return true;

  if (stone && cell->stone_layers > 0) {
    if (cell->stone == STONE_PLAIN && open.stone_0) return true;
    if (cell->stone == STONE_OIL && open.stone_1) return true;
    if (cell->stone == STONE_HARD && open.hardstone1) return true;
    if (cell->stone == STONE_FIREFLY && open.firefly) return true;
  }
  if (symbol == SYMBOL_MOVE_STONE && cell->move_layers > 0) {
    if (cell->move_kind == MOVE_STONE && open.movestone) return true;
    if (cell->move_kind == MOVE_STATIC_STONE && open.move_static_stone) return true;
    if (cell->move_kind == MOVE_HARD_STONE && open.hard_move_stone) return true;
    if (cell->move_kind == MOVE_BOTTLE && cell->move_layers == 1 && open.bottle) return true;
  }

  if (symbol == SYMBOL_CHOCOLATE && cell->chocolate > 0 && open.chocolate) return true;
  if (cell->lock > 0 && open.lock) return true;
  if (cell->oil > 0 && open.oil) return true;

  if (footcloth_mode && cell->footcloth <= 0 && open.footcloth) return true;

  if (cell->collect_type >= 1 && cell->collect_type <= 9 && open.collect[cell->collect_type - 1]) return true;

  // A combined fish leaves a line or a bomb behind; on a big stone only the
  // anchor would take it, so the other parts are no goal for such a fish.
  const bool leaves_follow_up = kind == NEED_FISH_BOMB || kind == NEED_FISH_LINE;
  if (!(leaves_follow_up && cell->bigstone_type >= 1 && cell->bigstone_anchor != 1)) {
    if (cell->bigstone_type >= 1 && cell->bigstone_type <= 8 && open.big[cell->bigstone_type - 1]) return true;
  }

  return open.bear && cell->jelly > 0 && map.is_on_board(cell->bear_row, cell->bear_col) &&
         map.cells[cell->bear_row][cell->bear_col]->bear == 1;
}

bool is_fish(ToolNeedType kind) { return kind == NEED_FISH || kind == NEED_FISH_BOMB || kind == NEED_FISH_LINE; }

}  // namespace

std::vector<CellPos> LevelMap::of_get_fish_positions(CellPos from1, CellPos from2, int32_t count,
                                                     ToolNeedType kind) const {
  const bool footcloth_mode = has_footcloth(*this, from1) || has_footcloth(*this, from2);
  const OpenGoals open(levelTarget);
  // Reused between searches: a search runs several times a move and keeps
  // nothing of these.
  static thread_local std::vector<int32_t> skipped;
  static thread_local std::vector<CellPos> goal_cells;
  static thread_local std::vector<CellPos> other_cells;

  // The cells no fish may take (the pair that fired, the aims of fish already
  // flying) as board indices in board order, so that the sweep meets them in
  // turn; -1 ends the list.
  skipped.clear();
  const auto skip = [&](CellPos pos) {
    if (is_on_board(pos.row, pos.column)) skipped.push_back(pos.row * columns + pos.column);
  };
  skip(from1);
  skip(from2);
  for (const ToolNeeding& record : needings) {
    if (!is_fish(record.kind)) continue;
    for (const CellPos& aim : record.aims) skip(aim);
  }
  std::sort(skipped.begin(), skipped.end());
  skipped.push_back(-1);

  goal_cells.clear();
  other_cells.clear();
  const int32_t* next_skipped = skipped.data();
  int32_t index = 0;
  for (int32_t r = 0; r < rows; ++r) {
    Cell* const* row = cells[r].data();
    for (int32_t c = 0; c < columns; ++c, ++index) {
      if (index == *next_skipped) {
        while (*next_skipped == index) ++next_skipped;
        continue;
      }
      const Cell* cell = row[c];
      if (cell->map != 1 || cell->wind != 0 || !cell->clearable) continue;
      if (is_fruit(cell->symbol) && cell->moveoil <= 0) continue;
      // With every goal met no cell is a goal cell, and the test is skipped.
      if (open.any && is_target_area(*this, open, r, c, cell, kind, footcloth_mode)) {
        goal_cells.push_back(CellPos(r, c));
      } else {
        other_cells.push_back(CellPos(r, c));
      }
    }
  }
  // More goal cells than fish: empty ones go first, the highest rows first.
  for (size_t i = goal_cells.size(); i > 0 && goal_cells.size() > static_cast<size_t>(std::max(count, 0)); --i) {
    const CellPos& pos = goal_cells[i - 1];
    if (cells[pos.row][pos.column]->symbol < 0) goal_cells.erase(goal_cells.begin() + static_cast<std::ptrdiff_t>(i - 1));
  }
  std::vector<CellPos> aims;
  const size_t available = goal_cells.size() + other_cells.size();
  if (count > 0 && available > 0) aims.reserve(std::min(static_cast<size_t>(count), available));
  for (int32_t n = 0; n < count; ++n) {
    if (!goal_cells.empty()) {
      aims.push_back(take_random(goal_cells));
    } else if (!other_cells.empty()) {
      aims.push_back(take_random(other_cells));
    }
  }
  return aims;
}

std::vector<CellPos> LevelMap::of_get_fish_positions(CellPos from1, CellPos from2) const {
  return of_get_fish_positions(from1, from2, 1, NEED_NONE);
}

bool LevelMap::of_is_target_area(int32_t row, int32_t column, const Cell* cell, ToolNeedType kind,
                                 bool footcloth_mode) const {
  if (cell == nullptr || levelTarget == nullptr) return false;
  return is_target_area(*this, OpenGoals(levelTarget), row, column, cell, kind, footcloth_mode);
}

std::vector<CellPos> LevelMap::of_get_same_aims(int32_t color, CellPos from1, CellPos from2) const {
  std::vector<CellPos> out;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const CellPos pos(r, c);
      if (pos == from1 || pos == from2) continue;
      const Cell* cell = cells[r][c];
      if (cell->map != 1 || cell->symbol != color) continue;
      // A covered candy is only taken when its queued hits have not already
      // used up its covers and the candy itself.
      const size_t hits = pendingHits[r][c].hits.size();
      const int64_t covers = int64_t(cell->lock) + cell->oil + cell->moveoil;
      if (hits == 0 || static_cast<int64_t>(hits) == covers) out.push_back(pos);
    }
  }
  return out;
}

int32_t LevelMap::of_get_same_color_random(int32_t row, int32_t column) const {
  std::vector<int32_t> seen;
  for (const CellPos& n : CellPos::around(row, column)) {
    if (!is_on_board(n.row, n.column)) continue;
    const int32_t colour = cells[n.row][n.column]->of_get_color();
    if (colour >= 0 && colour <= 7) seen.push_back(colour);
  }
  if (!seen.empty()) return seen[static_cast<size_t>(std::rand()) % seen.size()];
  return colors > 0 ? std::rand() % colors : 0;
}

bool LevelMap::is_at_fish_aims(int32_t row, int32_t column) const {
  const CellPos pos(row, column);
  for (const ToolNeeding& record : needings) {
    if (!is_fish(record.kind)) continue;
    for (const CellPos& aim : record.aims) {
      if (aim == pos) return true;
    }
  }
  return false;
}
