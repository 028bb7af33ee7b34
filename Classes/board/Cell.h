// One square of the board: the square itself (kind, layers, spawner, walls,
// portals) and what lies in it (candy, special, obstacle, covers, delayed
// contents), with the per-pass flags of the clear cascade. A plain record that
// the level reader, the board, the match rules and the board controller read
// and write directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/BombState.h"
#include "board/CellEffect.h"
#include "board/CellPos.h"
#include "board/HitType.h"
#include "board/MoveStoneKind.h"
#include "board/StoneKind.h"
#include "board/SymbolCode.h"
#include "board/ToolCode.h"

class Cell {
 public:
  // The square.
  int32_t map = 1;  // 1 playable; anything else is no playable square
  int32_t jelly = 0;
  int32_t footcloth = 0;
  int32_t bear = 0;  // 1 on the anchor (lower-left) of a jelly bear
  int32_t bear_rows = 0;
  int32_t bear_cols = 0;
  int32_t bear_row = -1;
  int32_t bear_col = -1;
  // Spawner settings.
  bool spawner = false;
  int32_t spawn_kind = 0;   // 0 none, 1 fruit, 2 timer bomb, 3 move stone, 4 chocolate
  int32_t spawn_kind2 = -1;
  int32_t spawn_odds = 1;
  int32_t spawn_odds2 = -1;
  int32_t spawn_burst = 0;
  bool spawn_by_moves = false;
  int32_t spawn_moves = 0;
  int32_t spawn_burst_index = 0;
  // Walls towards row + 1, column - 1, column + 1, row - 1.
  bool bar_up = false;
  bool bar_left = false;
  bool bar_right = false;
  bool bar_down = false;
  std::vector<CellPos> list_from;  // portal sources
  std::vector<CellPos> list_to;    // portal targets
  bool exit = false;
  bool road = false;
  bool portal_exit = false;
  bool portal_entrance = false;
  // The content.
  int32_t symbol = SYMBOL_EMPTY;
  int32_t stone = 0;
  int32_t lotus_open = 0;
  int32_t stone_layers = 0;
  bool last_layer = false;
  int32_t stone_color = -1;
  int32_t charge_tool = 0;
  int32_t move_layers = 0;
  int32_t move_kind = 0;
  int32_t bottle_color = -1;
  int32_t chocolate = 0;
  int32_t tool = TOOL_NONE;
  int32_t bomb_state = BOMB_STATE_NONE;
  int32_t wheel_mode = 0;
  int32_t wheel_dir = -1;
  int32_t timer = 0;
  bool timer_fresh = true;
  int32_t color2 = -1;
  // Covers over the content.
  int32_t lock = 0;
  int32_t oil = 0;
  int32_t coin = 0;
  int32_t wind = 0;  // 2 a wind stands here, 1 it has just left
  int32_t moveoil = 0;
  // Delayed contents, turned into content when the square empties.
  int32_t havechocolate = 0;
  int32_t havetool = 0;
  std::string haveobstacle = "0";
  int32_t collect_type = 0;
  int32_t last_color = -1;
  // Covering block.
  int32_t covered = 0;
  int32_t covering_color = 0;
  int32_t covering_need = 0;
  int32_t covering_rows = 0;
  int32_t covering_cols = 0;
  int32_t covering_row = -1;
  int32_t covering_col = -1;
  int32_t covering_anchor = 0;
  // Big-stone block.
  int32_t bigstone_type = 0;
  int32_t bigstone_hits = 0;
  int32_t bigstone_rows = 0;
  int32_t bigstone_cols = 0;
  int32_t bigstone_row = -1;
  int32_t bigstone_col = -1;
  int32_t bigstone_anchor = 0;
  // Per-pass flags.
  bool clearable = true;
  bool hit_again = false;
  bool ready = false;
  bool combined = false;
  bool no_match = false;

  Cell() = default;
  Cell(const Cell&) = default;
  Cell& operator=(const Cell&) = default;
  ~Cell() = default;

  // Lifetime and copies.
  Cell* of_clone() const;
  static void of_copy_all(const Cell* from, Cell* to);
  // The fall and the refill copy and empty contents many times a move, so
  // these two are inline.
  static void of_copy_dynamic(const Cell* from, Cell* to) {
    if (from == nullptr || to == nullptr) return;
    to->symbol = from->symbol;
    to->stone = from->stone;
    to->lotus_open = from->lotus_open;
    to->stone_layers = from->stone_layers;
    to->last_layer = from->last_layer;
    to->stone_color = from->stone_color;
    to->charge_tool = from->charge_tool;
    to->move_layers = from->move_layers;
    to->move_kind = from->move_kind;
    to->bottle_color = from->bottle_color;
    to->chocolate = from->chocolate;
    to->tool = from->tool;
    to->bomb_state = from->bomb_state;
    to->wheel_mode = from->wheel_mode;
    to->wheel_dir = from->wheel_dir;
    to->timer = from->timer;
    to->timer_fresh = from->timer_fresh;
    to->color2 = from->color2;
    to->lock = from->lock;
    to->oil = from->oil;
    to->coin = from->coin;
    to->wind = from->wind;
    to->moveoil = from->moveoil;
    to->havechocolate = from->havechocolate;
    to->havetool = from->havetool;
    if (from != to) copy_obstacle(from->haveobstacle, to->haveobstacle);
    to->collect_type = from->collect_type;
    to->bigstone_type = from->bigstone_type;
    to->bigstone_hits = from->bigstone_hits;
    to->bigstone_rows = from->bigstone_rows;
    to->bigstone_cols = from->bigstone_cols;
    to->bigstone_row = from->bigstone_row;
    to->bigstone_col = from->bigstone_col;
    to->bigstone_anchor = from->bigstone_anchor;
    to->clearable = from->clearable;
    to->hit_again = from->hit_again;
    to->ready = from->ready;
    to->combined = from->combined;
  }
  static bool do_exchange(Cell* a, Cell* b);
  bool do_reset_content() {
    symbol = SYMBOL_EMPTY;
    // -1 rather than 0: every test of a special asks for tool 1 or more.
    tool = -1;
    lock = 0;
    oil = 0;
    moveoil = 0;
    havechocolate = 0;
    havetool = 0;
    bomb_state = BOMB_STATE_NONE;
    timer = 0;
    wind = 0;
    stone = 0;
    stone_layers = 0;
    move_layers = 0;
    move_kind = 0;
    collect_type = 0;
    timer_fresh = false;
    if (haveobstacle.size() != 1 || haveobstacle[0] != '0') haveobstacle.assign(1, '0');
    return true;
  }
  void of_format();

  // Changes of content.
  bool do_set_tool(int32_t color, int32_t tool);
  bool do_color2();
  bool of_create_by_new_type(int32_t colors, int32_t timer, bool need12, bool need13,
                             bool none12, bool none13, Cell* out);

  // Hits.
  bool do_clear(CellEffect& effect);
  bool do_hit(const HitType& hit);
  HitType of_get_symbol_hit(CellEffect& effect) const;
  HitType of_get_lock_hit(CellEffect& effect) const;

  // Queries. The ones the match pass and the fall ask for every cell are
  // inline.
  bool is_playable() const { return map == 1; }
  bool can_move() const { return is_movable_symbol() && !is_walled(); }
  bool can_swap_special() const {
    if (!is_movable_symbol() || moveoil > 0) return false;
    if (symbol == SYMBOL_MOVE_STONE && move_kind == MOVE_STATIC_STONE) return false;
    // A coloured special fires where it stands, so walls do not hold it.
    return !is_walled() || is_colored_special();
  }
  bool is_movable_symbol() const {
    return map == 1 && lock <= 0 && oil <= 0 && symbol >= 0 && symbol != SYMBOL_STONE &&
           symbol != SYMBOL_CHOCOLATE && wind <= 0;
  }
  bool is_fall_blocked() const {
    return map != 1 || lock > 0 || oil > 0 || wind > 0 || symbol == SYMBOL_STONE ||
           symbol == SYMBOL_CHOCOLATE || bar_down;
  }
  // Whether content from source may come into this cell: 1 straight from
  // above, 2 from the upper left, 3 from the upper right.
  bool can_pass_bar(const Cell* source, int32_t direction) const {
    if (source == nullptr || !source->can_move()) return false;
    switch (direction) {
      case 1: return !source->bar_down && !bar_up;
      // Down then sideways, or sideways then down.
      case 2: return (!source->bar_down && !bar_left) || (!source->bar_right && !bar_up);
      case 3: return (!source->bar_down && !bar_right) || (!source->bar_left && !bar_up);
      default: return false;
    }
  }
  bool is_clearable() const {
    return map == 1 && wind <= 0 && symbol >= 0 && symbol != SYMBOL_GOODS_12 &&
           symbol != SYMBOL_GOODS_13 && clearable;
  }
  bool is_space() const { return map == 1 && wind <= 0 && symbol < 0; }
  bool is_plain_candy() const { return is_color_symbol(symbol) && is_plain_or_empty(); }
  bool is_plain_or_empty() const {
    return map == 1 && wind <= 0 && symbol <= 7 && !(tool >= 1 && tool <= 7) && lock <= 0 &&
           oil <= 0;
  }
  bool is_colored_special() const {
    return is_color_symbol(symbol) &&
           (tool == TOOL_LINE_ROW || tool == TOOL_LINE_COL || tool == TOOL_BOMB || tool == TOOL_FISH);
  }
  bool is_goods() const {
    return map == 1 && (symbol == SYMBOL_GOODS_12 || symbol == SYMBOL_GOODS_13);
  }
  bool is_ghost() const;
  bool is_bottle() const;
  bool is_cakebomb_a() const;
  bool is_cakebomb_b() const;
  bool is_firefly() const;
  bool is_mushroom() const;
  bool is_lotus() const;
  bool is_bigstone() const;
  bool is_factory_color(int32_t color) const;

  int32_t of_get_color() const { return map == 1 && is_color_symbol(symbol) ? symbol : -1; }
  int32_t of_get_tool() const { return map == 1 && symbol <= SYMBOL_COLORLESS ? tool : 0; }
  int32_t of_get_tool_class() const;

  // Pictures.
  std::string of_get_tex_file_symbol(bool plain) const;
  std::string of_get_tex_file_overlay() const;
  std::string of_get_tex_file_special() const;
  std::string of_get_tool_ani_name() const;

  std::string my_func_to_string(int32_t row, int32_t column) const;

 private:
  bool is_walled() const { return bar_up && bar_left && bar_right && bar_down; }
  // Nearly every text is the one letter "0": a letter copied over a letter
  // spares the string assignment.
  static void copy_obstacle(const std::string& from, std::string& to) {
    if (from.size() == 1 && to.size() == 1)
      to[0] = from[0];
    else
      to = from;
  }
};
