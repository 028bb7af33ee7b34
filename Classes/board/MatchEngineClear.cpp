// The clear step of one accepted move: an ordinary swap runs the match pass
// and fires the moved specials, a tap fires the tapped special, and every pair
// of specials has its own handler that queues hits and needing records. Also
// the row and column waves that every line effect uses.
#include <cstddef>
#include <utility>
#include <vector>

#include "board/Cell.h"
#include "board/CellEffect.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "board/ToolNeeding.h"

namespace {

Cell* cell_at(const MatchEngine& engine, CellPos p) { return engine.board->cells[p.row][p.column]; }

CellEffect& hits_at(const MatchEngine& engine, CellPos p) { return engine.board->pendingHits[p.row][p.column]; }

// A hit used up by the combination itself.
void flag_and_hit(const MatchEngine& engine, CellPos p, HitType hit) {
  cell_at(engine, p)->combined = true;
  hits_at(engine, p).hits.push_back(hit);
}

// Side on which the partner lies, seen from the wheel: 1 right, 2 below,
// 3 left, 4 above.
int32_t partner_side(CellPos wheel, CellPos partner) {
  if (partner.row > wheel.row) return 4;
  if (partner.row < wheel.row) return 2;
  if (partner.column < wheel.column) return 3;
  return 1;
}

ToolNeeding record_at(ToolNeedType kind, CellPos origin, int32_t color) {
  ToolNeeding record(kind);
  record.origin = origin;
  record.color = color;
  return record;
}

// Every cell holding the colour, board order.
std::vector<CellPos> cells_of_symbol(const MatchEngine& engine, int32_t symbol) {
  std::vector<CellPos> out;
  for (int32_t r = 0; r < engine.rows; ++r) {
    for (int32_t c = 0; c < engine.columns; ++c) {
      if (engine.board->cells[r][c]->symbol == symbol) out.push_back(CellPos(r, c));
    }
  }
  return out;
}

// The colour bomb of a colour-bomb pair: the looked-at cell when it holds
// one, else the other cell. Returns {colour bomb, partner}.
std::pair<CellPos, CellPos> split_same(const MatchEngine& engine, CellPos looked_at, CellPos other) {
  if (cell_at(engine, looked_at)->tool == TOOL_SAME) return {looked_at, other};
  return {other, looked_at};
}

// Colour bomb + something with a colour: the colour bomb is used up and one
// record takes every cell of the partner's colour.
int queue_same(MatchEngine& engine, CellPos looked_at, CellPos other, ToolNeedType kind) {
  if (!engine.is_on_board(looked_at) || !engine.is_on_board(other)) return 0;
  auto [same, partner] = split_same(engine, looked_at, other);
  flag_and_hit(engine, same, HIT_CLEAR);
  const int32_t colour = cell_at(engine, partner)->symbol;
  ToolNeeding record = record_at(kind, same, colour);
  record.targetColor = colour;
  record.colorCells = cells_of_symbol(engine, colour);
  engine.board->needings.push_back(record);
  return 1;
}

// Fish + line or fish + bomb: one fish whose aim keeps a follow-up, and a
// small blast where the pair met.
int queue_fish_follow_up(MatchEngine& engine, CellPos first, CellPos second, ToolNeedType kind) {
  if (!engine.is_on_board(first) || !engine.is_on_board(second)) return 0;
  flag_and_hit(engine, first, HIT_CLEAR);
  flag_and_hit(engine, second, HIT_CLEAR);
  const CellPos fish = cell_at(engine, second)->tool == TOOL_FISH ? second : first;
  const int32_t colour = cell_at(engine, fish)->symbol;
  ToolNeeding record = record_at(kind, second, colour);
  record.fishColor = colour;
  record.aims = engine.board->of_get_fish_positions(first, second, 1, kind);
  engine.board->needings.push_back(record);
  engine.board->needings.push_back(record_at(NEED_BOMB_LITTLE, second, colour));
  return 1;
}

}  // namespace

int MatchEngine::do_clear(CellPos first, CellPos second, ExchangeType type) {
  if (type == EXCHANGE_NONE) return 0;
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  // Only a cell's latest move counts for the placement, so an earlier entry
  // of the same cell goes: the list stays within the board's size.
  for (const CellPos& moved : {first, second}) {
    std::erase(movedCells, moved);
    movedCells.push_back(moved);
  }
  board->needings.clear();
  board->wheelNeedings.clear();
  of_reset_hits();
  if (type < EXCHANGE_NONE || type > EXCHANGE_MAX) return 0;

  switch (type) {
    case EXCHANGE_NORMAL:
      if (first == second) {
        hits_at(*this, first).hits.push_back(HIT_CLEAR);
        break;
      }
      of_find_matches(false);
      // A moved special fires even when it matched nothing.
      for (const auto& [moved, other] : {std::pair{first, second}, std::pair{second, first}}) {
        if (!cell_at(*this, moved)->is_colored_special()) continue;
        CellEffect& effect = hits_at(*this, moved);
        if (effect.hits.empty()) effect.hits.push_back(HIT_CLEAR);
        if (cell_at(*this, other)->footcloth == 1) effect.spread_footcloth = true;
      }
      break;
    case EXCHANGE_LINE_LINE: do_clear_line_line(first, second); break;
    case EXCHANGE_BOMB_BOMB: do_clear_bomb_bomb(first, second); break;
    case EXCHANGE_LINE_BOMB: do_clear_bomb_line(first, second); break;
    case EXCHANGE_SAME_COLOR: do_clear_same(first, second); break;
    case EXCHANGE_SAME_LINE: do_clear_same_line(first, second); break;
    case EXCHANGE_SAME_BOMB:
      if (board->sameBombType == 2 || board->sameBombType == 3) {
        do_clear_same_bomb2(first, second);
      } else {
        do_clear_same_bomb(first, second);
      }
      break;
    case EXCHANGE_SAME_SAME: do_clear_same_same(first, second); break;
    case EXCHANGE_FISH_SAME: do_clear_fish_same(first, second); break;
    case EXCHANGE_FISH_LINE: do_clear_fish_line(first, second); break;
    case EXCHANGE_FISH_BOMB: do_clear_fish_bomb(first, second); break;
    case EXCHANGE_FISH_FISH: do_clear_fish_fish(first, second); break;
    case EXCHANGE_WHEEL_WHEEL: do_clear_wheel_wheel(first, second); break;
    default: do_clear_wheel_pub(first, second, type); break;  // 13..17
  }
  of_footcloth_by_exchange_tool(type, first, second);
  // The match pass of a plain swap has just looked for cells a blast can
  // reach, on this same board.
  const bool looked = type == EXCHANGE_NORMAL && first != second;
  if (!looked || blastable_) do_exp_around_all();
  return board->of_count_cells_to_clear();
}

int MatchEngine::do_clear_line_line(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  flag_and_hit(*this, first, HIT_CLEAR);
  flag_and_hit(*this, second, HIT_CLEAR);
  do_tool_line_row(second, false);
  do_tool_line_col(second, false);
  board->needings.push_back(record_at(NEED_LINE_LINE, second, cell_at(*this, second)->of_get_color()));
  return 1;
}

int MatchEngine::do_clear_bomb_bomb(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  for (CellPos p : {first, second}) {
    cell_at(*this, p)->bomb_state = BOMB_STATE_BIG_ARMED;
    hits_at(*this, p).hits.push_back(HIT_CLEAR);
  }
  return 1;
}

// The 3 x 3 square around the second cell goes at once; three lines one way
// follow in the next step and three the other way in the step after.
int MatchEngine::do_clear_bomb_line(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  const CellPos line = cell_at(*this, second)->tool == TOOL_BOMB ? first : second;
  const int32_t colour = cell_at(*this, line)->of_get_color();
  for (CellPos p : {first, second}) {
    cell_at(*this, p)->combined = true;
    cell_at(*this, p)->tool = TOOL_NONE;
  }
  for (int32_t r = second.row - 1; r <= second.row + 1; ++r) {
    for (int32_t c = second.column - 1; c <= second.column + 1; ++c) {
      if (is_on_board(CellPos(r, c))) board->pendingHits[r][c].hits.push_back(HIT_BOMB);
    }
  }
  ToolNeeding record =
      record_at(first.row == second.row ? NEED_BOMB_LINE_ROW : NEED_BOMB_LINE_COL, second, colour);
  record.value = 1;
  board->needings.push_back(record);
  return 1;
}

int MatchEngine::do_clear_same(CellPos first, CellPos second) {
  return queue_same(*this, second, first, NEED_SAME);
}

int MatchEngine::do_clear_same_line(CellPos first, CellPos second) {
  return queue_same(*this, first, second, NEED_SAME_LINE);
}

int MatchEngine::do_clear_same_bomb2(CellPos first, CellPos second) {
  return queue_same(*this, first, second, NEED_SAME_BOMB);
}

// The bomb turns into a second colour bomb that goes off later on its own.
int MatchEngine::do_clear_same_bomb(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  auto [same, bomb] = split_same(*this, first, second);
  flag_and_hit(*this, same, HIT_CLEAR);
  Cell* second_same = cell_at(*this, bomb);
  const int32_t colour = second_same->symbol;
  second_same->symbol = SYMBOL_COLORLESS;
  second_same->tool = TOOL_SAME;
  second_same->ready = true;
  second_same->clearable = false;
  ToolNeeding record = record_at(NEED_SAME_BOMB, same, colour);
  record.targetColor = colour;
  record.colorCells = cells_of_symbol(*this, colour);
  board->needings.push_back(record);
  return 1;
}

int MatchEngine::do_clear_same_same(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  flag_and_hit(*this, first, HIT_SAME_SAME);
  flag_and_hit(*this, second, HIT_SAME_SAME);
  ToolNeeding& record = *board->sameSameRecord;
  record = ToolNeeding(NEED_SAME_SAME);
  record.origin = second;
  record.second = first;
  record.third = second;
  // Column by column, each from the bottom up.
  for (int32_t c = 0; c < columns; ++c) {
    for (int32_t r = 0; r < rows; ++r) {
      const CellPos p(r, c);
      if (p != first && p != second && board->cells[r][c]->is_clearable()) record.boardCells.push_back(p);
    }
  }
  return 1;
}

int MatchEngine::do_clear_fish_same(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  auto [same, fish] = split_same(*this, first, second);
  flag_and_hit(*this, same, HIT_CLEAR);
  const int32_t colour = cell_at(*this, fish)->symbol;
  ToolNeeding record = record_at(NEED_FISH_SAME, same, colour);
  record.targetColor = colour;
  record.colorCells = board->of_get_same_aims(colour, first, second);
  board->needings.push_back(record);
  return 1;
}

int MatchEngine::do_clear_fish_line(CellPos first, CellPos second) {
  return queue_fish_follow_up(*this, first, second, NEED_FISH_LINE);
}

int MatchEngine::do_clear_fish_bomb(CellPos first, CellPos second) {
  return queue_fish_follow_up(*this, first, second, NEED_FISH_BOMB);
}

// The second fish is left unflagged: cleared by hit 7 it sends three fish.
int MatchEngine::do_clear_fish_fish(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  flag_and_hit(*this, first, HIT_CLEAR);
  hits_at(*this, second).hits.push_back(HIT_FISH_SECOND);
  board->needings.push_back(record_at(NEED_BOMB, second, 0));
  return 1;
}

int MatchEngine::do_clear_wheel_pub(CellPos first, CellPos second, ExchangeType type) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  hits_at(*this, first).hits.push_back(HIT_CLEAR);
  hits_at(*this, second).hits.push_back(HIT_CLEAR);
  const bool second_is_wheel = cell_at(*this, second)->tool == TOOL_WHEEL;
  const CellPos wheel = second_is_wheel ? second : first;
  const CellPos partner = second_is_wheel ? first : second;
  Cell* cell = cell_at(*this, wheel);
  switch (type) {
    case EXCHANGE_WHEEL_LINE: cell->wheel_mode = 1; break;
    case EXCHANGE_WHEEL_BOMB: cell->wheel_mode = 4; break;
    case EXCHANGE_WHEEL_SAME: cell->wheel_mode = 2; break;
    case EXCHANGE_WHEEL_FISH: cell->wheel_mode = 5; break;
    default: cell->wheel_mode = 0; break;
  }
  cell->wheel_dir = partner_side(wheel, partner);
  return 1;
}

int MatchEngine::do_clear_wheel_wheel(CellPos first, CellPos second) {
  if (!is_on_board(first) || !is_on_board(second)) return 0;
  for (const auto& [wheel, partner] : {std::pair{first, second}, std::pair{second, first}}) {
    hits_at(*this, wheel).hits.push_back(HIT_CLEAR);
    cell_at(*this, wheel)->wheel_mode = 3;
    cell_at(*this, wheel)->wheel_dir = partner_side(wheel, partner);
  }
  return 1;
}

int MatchEngine::do_clear_wheel(CellPos first, CellPos second) {
  return do_clear_wheel_pub(first, second, EXCHANGE_WHEEL_COLOR);
}
int MatchEngine::do_clear_wheel_line(CellPos first, CellPos second) {
  return do_clear_wheel_pub(first, second, EXCHANGE_WHEEL_LINE);
}
int MatchEngine::do_clear_wheel_bomb(CellPos first, CellPos second) {
  return do_clear_wheel_pub(first, second, EXCHANGE_WHEEL_BOMB);
}
int MatchEngine::do_clear_wheel_same(CellPos first, CellPos second) {
  return do_clear_wheel_pub(first, second, EXCHANGE_WHEEL_SAME);
}
int MatchEngine::do_clear_wheel_fish(CellPos first, CellPos second) {
  return do_clear_wheel_pub(first, second, EXCHANGE_WHEEL_FISH);
}

void MatchEngine::of_footcloth_by_exchange_tool(ExchangeType type, CellPos first, CellPos second) {
  if (type <= EXCHANGE_NORMAL || !board->of_get_footcolth_by_region({first, second})) return;
  for (CellPos p : {first, second}) {
    if (is_on_board(p)) cell_at(*this, p)->footcloth = 1;
  }
  for (auto& row : board->pendingHits) {
    for (CellEffect& effect : row) {
      if (!effect.hits.empty()) effect.spread_footcloth = true;
    }
  }
}

namespace {

// One side of a wave: every cell of the run gets hit 3 with its travel delay;
// footcloth spreads outwards from the first footcloth cell met.
//
//   origin -> 1 1 F 1 1      F footcloth: spread flag on F and the two beyond
void line_wave(MatchEngine& engine, CellPos origin, int32_t dr, int32_t dc) {
  bool spreading = false;
  for (CellPos p(origin.row + dr, origin.column + dc); engine.is_on_board(p); p = CellPos(p.row + dr, p.column + dc)) {
    CellEffect& effect = hits_at(engine, p);
    effect.hits.push_back(HIT_LINE);
    effect.of_set_effect_time_post(origin, p, HIT_LINE);
    if (cell_at(engine, p)->footcloth >= 1) spreading = true;
    if (spreading) effect.spread_footcloth = true;
  }
}

}  // namespace

int MatchEngine::do_tool_line_row(CellPos origin, bool hit_self) {
  if (!is_on_board(origin)) return 0;
  line_wave(*this, origin, 0, -1);
  line_wave(*this, origin, 0, 1);
  if (hit_self) hits_at(*this, origin).hits.push_back(HIT_LINE);
  return 1;
}

int MatchEngine::do_tool_line_col(CellPos origin, bool hit_self) {
  if (!is_on_board(origin)) return 0;
  line_wave(*this, origin, -1, 0);
  line_wave(*this, origin, 1, 0);
  if (hit_self) hits_at(*this, origin).hits.push_back(HIT_LINE);
  return 1;
}
