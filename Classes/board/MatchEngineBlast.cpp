// Obstacle blasts (a cleared candy or special damages the stones, moving
// stones, bottles, chocolate and oil next to it), the hit of a booster on one
// cell.
#include <algorithm>

#include "board/LevelMap.h"
#include "board/MatchEngine.h"

namespace {

constexpr float kNoDelay = 0.0001f;

// A blast hit; the smallest non-zero delay of the cells that blast a
// neighbour is the one it starts with.
void blast_hit(CellEffect& target, const CellEffect& source, HitType hit) {
  target.hits.push_back(hit);
  if (source.delay > kNoDelay && (target.delay < kNoDelay || target.delay > source.delay)) target.delay = source.delay;
}

bool has_colour(const CellEffect& source, int32_t colour) {
  return std::find(source.hit_colors.begin(), source.hit_colors.end(), colour) != source.hit_colors.end();
}

}  // namespace

int MatchEngine::do_exp_around_all() {
  // Blasts only reach stones, moving stones, chocolate and oil; a board
  // without any has nothing to blast.
  bool blastable = false;
  for (int32_t r = 0; r < rows && !blastable; ++r) {
    for (const Cell* cell : board->cells[r]) {
      if (is_blastable(cell)) {
        blastable = true;
        break;
      }
    }
  }
  if (!blastable) return 1;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      CellEffect& effect = board->pendingHits[r][c];
      if (effect.hits.empty() || !cell->is_playable() || cell->symbol < 0 || cell->symbol > SYMBOL_COLORLESS ||
          cell->wind > 0)
        continue;
      const HitType s = cell->of_get_symbol_hit(effect);
      const HitType k = cell->of_get_lock_hit(effect);
      // Stones break only under an ordinary or colour clear; waves and blasts
      // still break chocolate and oil.
      if (s == HIT_CLEAR || s == HIT_SAME) {
        do_exp_around_stone(r, c, effect);
        do_exp_around_move_stone(r, c, effect);
      }
      if (k == HIT_CLEAR || k == HIT_BOMB || s == HIT_CLEAR || s == HIT_LINE || s == HIT_BOMB || s == HIT_SAME) {
        do_exp_around_chocolate(r, c, effect);
        do_exp_around_oil(r, c, effect);
      }
    }
  }
  return 1;
}

int MatchEngine::do_exp_around_stone(int32_t row, int32_t column, const CellEffect& source) {
  for (const CellPos& p : CellPos::around(row, column)) {
    if (!is_on_board(p.row, p.column)) continue;
    Cell* cell = board->cells[p.row][p.column];
    if (!cell->is_playable() || cell->symbol != SYMBOL_STONE || cell->stone_layers < 1) continue;
    CellEffect& target = board->pendingHits[p.row][p.column];
    const bool matched = has_colour(source, cell->stone_color);
    const int32_t kind = cell->stone;
    if (kind == STONE_PLAIN) {
      // A coloured stone only breaks under a match of its colour.
      const bool coloured = cell->stone_color >= 0 && cell->stone_color <= 7;
      if (!coloured || matched) blast_hit(target, source, HIT_CLEAR);
    } else if (kind >= STONE_CAKE_B_FIRST && kind <= STONE_CAKE_B_LAST) {
      blast_hit(target, source, HIT_CAKE_B);
    } else if (kind == STONE_CHARGE || kind == STONE_COVERING) {
      // Untouched by blasts.
    } else if (kind == STONE_HARD) {
      if (cell->stone_layers == 1) blast_hit(target, source, HIT_CLEAR);
    } else if (kind == STONE_BIGSTONE) {
      if (cell->bigstone_type < 1) {
        blast_hit(target, source, HIT_CLEAR);
        continue;
      }
      // The hits of a big stone are counted on its anchor.
      const CellPos anchor = cell->bigstone_anchor ? p : CellPos(cell->bigstone_row, cell->bigstone_col);
      if (is_on_board(anchor.row, anchor.column))
        blast_hit(board->pendingHits[anchor.row][anchor.column], source, HIT_CLEAR);
    } else {
      blast_hit(target, source, HIT_CLEAR);
    }
  }
  return 1;
}

int MatchEngine::do_exp_around_move_stone(int32_t row, int32_t column, const CellEffect& source) {
  if (!is_on_board(row, column)) return 0;
  const Cell* origin = board->cells[row][column];
  const bool from_special = origin->tool >= 1 && origin->tool <= 7;
  for (const CellPos& p : CellPos::around(row, column)) {
    if (!is_on_board(p.row, p.column)) continue;
    Cell* cell = board->cells[p.row][p.column];
    if (!cell->is_playable() || cell->symbol != SYMBOL_MOVE_STONE || cell->move_layers < 1) continue;
    if (cell->move_kind != MOVE_STONE && cell->move_kind != MOVE_STATIC_STONE && cell->move_kind != MOVE_BOTTLE)
      continue;
    CellEffect& target = board->pendingHits[p.row][p.column];
    if (!cell->is_bottle()) {
      blast_hit(target, source, HIT_CLEAR);
      continue;
    }
    const bool matched = has_colour(source, cell->bottle_color);
    // The colour an empty bottle is filled with: the last match colour up to
    // the first entry of the bottle's own colour.
    int32_t fill = -1;
    for (int32_t v : source.hit_colors) {
      if (v >= 0) fill = v;
      if (v == cell->bottle_color) break;
    }
    if (cell->move_layers == 2) {
      if (from_special) continue;
      blast_hit(target, source, HIT_CLEAR);
      if (cell->bottle_color < 0) cell->bottle_color = fill;
    } else if (cell->move_layers == 1 && matched) {
      blast_hit(target, source, HIT_CLEAR);
    }
  }
  return 1;
}

int MatchEngine::do_exp_around_chocolate(int32_t row, int32_t column, const CellEffect& source) {
  for (const CellPos& p : CellPos::around(row, column)) {
    if (!is_on_board(p.row, p.column)) continue;
    const Cell* cell = board->cells[p.row][p.column];
    if (cell->is_playable() && cell->symbol == SYMBOL_CHOCOLATE && cell->chocolate >= 1)
      blast_hit(board->pendingHits[p.row][p.column], source, HIT_CLEAR);
  }
  return 1;
}

int MatchEngine::do_exp_around_oil(int32_t row, int32_t column, const CellEffect& source) {
  for (const CellPos& p : CellPos::around(row, column)) {
    if (!is_on_board(p.row, p.column)) continue;
    const Cell* cell = board->cells[p.row][p.column];
    CellEffect& target = board->pendingHits[p.row][p.column];
    // One blast at most, and none on an oiled cell that is hit itself.
    if (cell->is_playable() && cell->oil >= 1 && target.hits.empty()) blast_hit(target, source, HIT_CLEAR);
  }
  return 1;
}

int MatchEngine::do_exp_around_cake(int32_t row, int32_t column, const CellEffect& source) {
  for (const CellPos& p : CellPos::around(row, column)) {
    if (!is_on_board(p.row, p.column)) continue;
    const Cell* cell = board->cells[p.row][p.column];
    if (cell->symbol == SYMBOL_MOVE_STONE && cell->move_layers >= 1)
      blast_hit(board->pendingHits[p.row][p.column], source, HIT_CLEAR);
  }
  return 1;
}

void MatchEngine::do_clear_cell_by_magic(int32_t row, int32_t column, bool cake_hit, bool force) {
  if (!is_on_board(row, column)) return;
  const Cell* cell = board->cells[row][column];
  if (!cell->is_playable() || cell->wind > 0) return;
  const bool fruit = cell->symbol == SYMBOL_GOODS_12 || cell->symbol == SYMBOL_GOODS_13;
  if (!force && fruit && cell->moveoil <= 0) return;
  board->pendingHits[row][column].hits.push_back(cake_hit && cell->is_cakebomb_b() ? HIT_CAKE_B : HIT_CLEAR);
}
