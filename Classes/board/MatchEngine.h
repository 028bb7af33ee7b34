// The match rules of one board: swap judgement, match finding, combinations,
// queued special effects, obstacle blasts and boosters. Created by the board
// once its level is loaded and deleted with it.
#pragma once

#include <cstdint>
#include <vector>

#include "board/Cell.h"
#include "board/CellPos.h"
#include "board/ExchangeType.h"

class LevelMap;

class MatchEngine {
 public:
  int32_t rows = 0;
  int32_t columns = 0;
  LevelMap* board = nullptr;  // the board that owns this engine (not owned)
  // The cells moved or tapped, each once at its latest move, oldest first;
  // the placement of new specials reads it from the end.
  std::vector<CellPos> movedCells;

  MatchEngine(int32_t rows, int32_t columns, LevelMap* board);

  // True when the square lies within rows x columns.
  bool is_on_board(int64_t row, int64_t column) const {
    return row >= 0 && row < rows && column >= 0 && column < columns;
  }
  bool is_on_board(CellPos p) const { return is_on_board(p.row, p.column); }

  // ---- swap judgement, match pass, blasts, boosters, hint; colour matrices are rows x columns ----
  ExchangeType of_get_action(int32_t row1, int32_t column1, int32_t row2, int32_t column2);
  ExchangeType of_get_action(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                             std::vector<std::vector<int32_t>>& colours, bool check);
  bool of_exists_bar(int32_t row1, int32_t column1, int32_t row2, int32_t column2) const;
  bool of_match(const std::vector<std::vector<int32_t>>& colours, int32_t row, int32_t column) const;
  std::vector<CellPos> of_match_box4(const std::vector<std::vector<int32_t>>& colours, int32_t row,
                                     int32_t column) const;
  std::vector<CellPos> of_match_box4_left_down(const std::vector<std::vector<int32_t>>& colours, int32_t row,
                                               int32_t column, int32_t value) const;
  bool is_have_match() const;

  int do_match();
  int do_match(bool hold_ready);
  int of_find_matches();
  int of_find_matches(bool hold_ready);
  bool of_match_combine_same_line(std::vector<std::vector<int32_t>>& colours, int32_t row, int32_t column,
                                  int32_t mode);
  bool of_match_combine_bomb(std::vector<std::vector<int32_t>>& colours, int32_t row, int32_t column);
  bool of_match_combine_fish(std::vector<std::vector<int32_t>>& colours, int32_t row, int32_t column);
  void of_set_combine_position(CellPos& current, CellPos candidate) const;
  void of_match_combine_set_source_pos(const std::vector<CellPos>& cells, CellPos target);
  bool of_footcolth_by_match(const std::vector<std::vector<int32_t>>& footcloth,
                             const std::vector<std::vector<int32_t>>& colours, int32_t row, int32_t column) const;
  void of_reset_hits();
  void of_reset_all_marks();
  void of_reset_wind_one();

  int do_exp_around_all();
  int do_exp_around_stone(int32_t row, int32_t column, const class CellEffect& source);
  int do_exp_around_move_stone(int32_t row, int32_t column, const class CellEffect& source);
  int do_exp_around_chocolate(int32_t row, int32_t column, const class CellEffect& source);
  int do_exp_around_oil(int32_t row, int32_t column, const class CellEffect& source);
  int do_exp_around_cake(int32_t row, int32_t column, const class CellEffect& source);
  void do_clear_cell_by_magic(int32_t row, int32_t column, bool cake_hit, bool force);
  std::vector<CellPos> of_get_hint_move();
  // Every acting move of the board from the bottom-left corner, each as two
  // cells (a tap as the same cell twice): for one cell the swap to the
  // right, then the swap upwards, then a tap. The hint is the first.
  void of_get_acting_moves(std::vector<CellPos>& out, bool first_only = false);

  // ---- combinations (MatchEngineClear.cpp) and queued special effects (MatchEngineTools.cpp) ----
  int do_clear(CellPos first, CellPos second, ExchangeType type);
  int do_clear_line_line(CellPos first, CellPos second);
  int do_clear_bomb_bomb(CellPos first, CellPos second);
  int do_clear_bomb_line(CellPos first, CellPos second);
  int do_clear_same(CellPos first, CellPos second);
  int do_clear_same_line(CellPos first, CellPos second);
  int do_clear_same_bomb(CellPos first, CellPos second);
  int do_clear_same_bomb2(CellPos first, CellPos second);
  int do_clear_same_same(CellPos first, CellPos second);
  int do_clear_fish_same(CellPos first, CellPos second);
  int do_clear_fish_line(CellPos first, CellPos second);
  int do_clear_fish_bomb(CellPos first, CellPos second);
  int do_clear_fish_fish(CellPos first, CellPos second);
  int do_clear_wheel_wheel(CellPos first, CellPos second);
  int do_clear_wheel_pub(CellPos first, CellPos second, ExchangeType type);
  int do_clear_wheel(CellPos first, CellPos second);
  int do_clear_wheel_line(CellPos first, CellPos second);
  int do_clear_wheel_bomb(CellPos first, CellPos second);
  int do_clear_wheel_same(CellPos first, CellPos second);
  int do_clear_wheel_fish(CellPos first, CellPos second);
  void of_footcloth_by_exchange_tool(ExchangeType type, CellPos first, CellPos second);
  int do_tool_line_row(CellPos origin, bool hit_self);
  int do_tool_line_col(CellPos origin, bool hit_self);
  int do_need_tool_clearing(class ToolNeeding& record);
  int do_need_tool_ending(const class ToolNeeding& record);
  int do_tool_bomb(CellPos origin, bool big);
  int do_tool_bomb_little(CellPos origin);
  int do_tool_same(class ToolNeeding& record);
  int do_tool_fish(const class ToolNeeding& record);
  int do_tool_bomb_line(const class ToolNeeding& record);
 private:
  // Working copies of the board for the match pass, the swap judgement and
  // the hint, kept between calls so that none of them allocates once the
  // board has played its first moves. Row-major, row 0 first; the const
  // queries fill them too.
  mutable std::vector<int32_t> grid_;     // colour of each cell, -1 none
  mutable std::vector<uint8_t> inMatch_;  // where of_match would find a match on grid_: the shapes, as below
  mutable std::vector<uint8_t> same_;     // whether each cell equals its right and upper neighbours
  std::vector<int32_t> region_;           // grid_ as the shapes of new specials start
  std::vector<int32_t> pending_;          // cells still holding a colour as the shapes start
  std::vector<int32_t> fill_;             // cells of the last region_fill
  std::vector<int32_t> stack_;
  std::vector<uint8_t> mark_;
  // The acting moves' grids, with a border of kPad empty cells all round.
  static constexpr int32_t kPad = 2;
  std::vector<int32_t> padded_;     // colour of each cell, -1 none
  static constexpr int32_t kColours = 8;
  std::vector<uint64_t> rowBits_;   // per colour, per row with a border of kPad: bit c for column c
  uint32_t coloursSeen_ = 0;        // the colours rowBits_ holds, as bits
  // Per row (and one clear row above the top) the cells' swap flags as bit masks.
  enum : int32_t { kSwapMask, kSpecialMask, kBarRightMask, kBarUpMask, kTapMask, kRowMasks };
  std::vector<uint64_t> rowFlags_;
  std::vector<uint64_t> across_;    // per row: bit c where swapping (r, c) and (r, c + 1) matches
  std::vector<uint64_t> upward_;    // per row: bit c where swapping (r, c) and (r + 1, c) matches
  std::vector<int8_t> cellClass_;   // special class of each cell for the pair table
  std::vector<uint8_t> cellFlags_;  // what a swap asks of each cell

  std::vector<size_t> hitsBefore_;  // the hit counts as a needing record starts
  bool blastable_ = false;  // whether the last match pass saw a cell a blast can reach

  // Blasts only reach stones, moving stones, chocolate and oil.
  static bool is_blastable(const Cell* cell) {
    return cell->map == 1 && (cell->symbol == SYMBOL_STONE || cell->symbol == SYMBOL_CHOCOLATE ||
                              cell->symbol == SYMBOL_MOVE_STONE || cell->oil >= 1);
  }
  void load_grid(bool skip_no_match) const;
  void swap_rows(std::vector<uint64_t>& across, std::vector<uint64_t>& upward) const;
  // The shapes mark_matches and mark_rows note per cell (the first three)
  // and for the whole grid (all but kCrossing and kAnyMatch from mark_matches).
  enum : uint8_t { kInRow = 1, kInColumn = 2, kInSquare = 4, kLongRun = 8, kCrossing = 16, kAnyMatch = 32 };
  uint8_t mark_matches() const;
  uint8_t mark_rows(bool per_cell);
  // The colours of grid_ as bytes, kNoColour for none, rows of byte_stride()
  // with a border past the last column and one row above the top.
  static constexpr uint8_t kNoColour = 0xff;
  std::vector<uint8_t> bytes_;
  int32_t byte_stride() const { return (columns + 7) / 8 * 8 + 8; }
  // mark_rows' rows, with two clear rows above the top: bit c for column c.
  std::vector<uint64_t> equalRight_;    // a cell equals its right neighbour
  std::vector<uint64_t> equalUp_;       // a cell equals its upper neighbour
  std::vector<uint64_t> matchRows_;     // a cell lies in a run or square
  std::vector<uint64_t> alongRows_;     // a cell lies in a run along its row
  std::vector<uint64_t> alongColumns_;  // a cell lies in a run along its column
  bool grid_match(int32_t row, int32_t column) const;
  int32_t region_fill(int32_t row, int32_t column);
};
