// Carrying out one queued special effect (a needing record): line waves,
// bombs, the colour-bomb family (hits or new specials on every cell of a
// colour), fish hits with their follow-ups, and the three-line sweeps of
// bomb + line.
#include <cstdlib>
#include <vector>

#include "board/Cell.h"
#include "board/CellEffect.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "board/ToolNeeding.h"

namespace {

int32_t footcloth_at(const MatchEngine& engine, CellPos p) {
  return engine.is_on_board(p) ? engine.board->cells[p.row][p.column]->footcloth : 0;
}

void blast(MatchEngine& engine, CellPos origin, CellPos p) {
  CellEffect& effect = engine.board->pendingHits[p.row][p.column];
  effect.hits.push_back(HIT_BOMB);
  effect.of_set_effect_time_post(origin, p, HIT_BOMB);
}

bool is_same_family(ToolNeedType kind) {
  return kind == NEED_SAME || kind == NEED_SAME_LINE || kind == NEED_SAME_BOMB || kind == NEED_FISH_SAME;
}

}  // namespace

int MatchEngine::do_need_tool_clearing(ToolNeeding& record) {
  if (record.kind == NEED_NONE) return 0;
  const int32_t origin_footcloth = footcloth_at(*this, record.origin);
  // The hits each cell had before, to know which cells the effect reaches;
  // only an effect that starts on footcloth asks.
  std::vector<size_t>& before = hitsBefore_;
  before.clear();
  if (origin_footcloth == 1) {
    for (const auto& row : board->pendingHits) {
      for (const CellEffect& effect : row) before.push_back(effect.hits.size());
    }
  }

  switch (record.kind) {
    case NEED_LINE_ROW: do_tool_line_row(record.origin, record.spareOrigin == 0); break;
    case NEED_LINE_COL: do_tool_line_col(record.origin, record.spareOrigin == 0); break;
    case NEED_BOMB: do_tool_bomb(record.origin, false); break;
    case NEED_BOMB_LITTLE: do_tool_bomb_little(record.origin); break;
    case NEED_BOMB_BIG: do_tool_bomb(record.origin, true); break;
    default: break;
  }
  do_tool_same(record);
  do_tool_fish(record);
  do_tool_bomb_line(record);

  // An effect that starts on footcloth carries it to every cell it reaches.
  if (origin_footcloth == 1) {
    size_t i = 0;
    for (auto& row : board->pendingHits) {
      for (CellEffect& effect : row) {
        if (effect.hits.size() > before[i++]) effect.spread_footcloth = true;
      }
    }
  }
  do_exp_around_all();
  return 1;
}

int MatchEngine::do_need_tool_ending(const ToolNeeding& /*record*/) { return 1; }

// Every cell of the (2r+1) x (2r+1) square but the origin, bottom row first.
int MatchEngine::do_tool_bomb(CellPos origin, bool big) {
  const int32_t reach = big ? 2 : 1;
  for (int32_t r = origin.row - reach; r <= origin.row + reach; ++r) {
    for (int32_t c = origin.column - reach; c <= origin.column + reach; ++c) {
      const CellPos p(r, c);
      if (p != origin && is_on_board(p)) blast(*this, origin, p);
    }
  }
  return 1;
}

int MatchEngine::do_tool_bomb_little(CellPos origin) {
  const CellPos around[4] = {CellPos(origin.row, origin.column - 1), CellPos(origin.row, origin.column + 1),
                             CellPos(origin.row + 1, origin.column), CellPos(origin.row - 1, origin.column)};
  for (const CellPos& p : around) {
    if (is_on_board(p)) blast(*this, origin, p);
  }
  return 1;
}

int MatchEngine::do_tool_same(ToolNeeding& record) {
  if (!is_same_family(record.kind)) return 0;
  const int32_t origin_footcloth = footcloth_at(*this, record.origin);
  // The board has moved on since the record was made: list the colour anew.
  record.colorCells = board->of_get_same_aims(record.targetColor, record.origin, record.origin);
  for (const CellPos& p : record.colorCells) {
    if (!is_on_board(p)) continue;
    Cell* cell = board->cells[p.row][p.column];
    CellEffect& effect = board->pendingHits[p.row][p.column];
    // Covers take the hit; a covered candy is never turned into a special.
    const bool covered = cell->lock > 0 || cell->oil > 0 || cell->moveoil > 0;
    if (covered || record.kind == NEED_SAME) {
      effect.add_hit(HIT_SAME, record.targetColor);
      continue;
    }
    if (record.kind == NEED_SAME_BOMB) {
      if (board->sameBombType == 3 || board->sameBombType == 2) {
        cell->tool = TOOL_BOMB;
        cell->bomb_state = board->sameBombType == 3 ? BOMB_STATE_FIRED : BOMB_STATE_ARMED;
        cell->ready = true;
      } else {
        effect.hits.push_back(HIT_SAME);
      }
    } else if (record.kind == NEED_SAME_LINE) {
      cell->tool = std::rand() % 2 + 1;
      cell->ready = true;
    } else {  // fish + colour bomb
      cell->tool = TOOL_FISH;
      cell->hit_again = true;
      cell->ready = true;
    }
    if (origin_footcloth == 1) cell->footcloth = 1;
  }
  return 1;
}

int MatchEngine::do_tool_fish(const ToolNeeding& record) {
  if (record.kind < NEED_FISH || record.kind > NEED_FISH_PLAIN) return 0;
  for (const CellPos& aim : record.aims) {
    if (!is_on_board(aim)) continue;
    CellEffect& effect = board->pendingHits[aim.row][aim.column];
    effect.hits.push_back(HIT_FISH);
    if (record.kind == NEED_FISH_LINE || record.kind == NEED_FISH_BOMB) {
      effect.follow_kind = record.kind;
      effect.follow_pos = aim;
    }
  }
  return 1;
}

int MatchEngine::do_tool_bomb_line(const ToolNeeding& record) {
  const CellPos o = record.origin;
  if (record.kind == NEED_BOMB_LINE_COL) {
    for (const CellPos& p : {o, CellPos(o.row, o.column - 1), CellPos(o.row, o.column + 1)}) do_tool_line_col(p, false);
    return 1;
  }
  if (record.kind == NEED_BOMB_LINE_ROW) {
    for (const CellPos& p : {o, CellPos(o.row - 1, o.column), CellPos(o.row + 1, o.column)}) do_tool_line_row(p, false);
    return 1;
  }
  return 0;
}
