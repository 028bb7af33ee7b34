// The board of the running level: its size and colours, the two cell
// matrices, the per-level tables its level file fills (roads, spawn queues,
// help) and the per-pass matrices through which the match rules hand their
// results to the board controller. Built from the text of one level; draws
// nothing and reads no file but the help picture's existence.
//
// Operations are grouped by topic, each group in its own LevelMap*.cpp file
// with its declarations in a block of its own below.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/CellEffect.h"
#include "board/CellPos.h"
#include "board/MatchEngine.h"
#include "board/SpawnCode.h"
#include "board/ToolNeeding.h"

class LevelTarget;

class LevelMap {
 public:
  int32_t sameBombType = 0;             // colour bomb + bomb variant, set by the manager
  LevelTarget* levelTarget = nullptr;   // goals of the running level (not owned)
  int32_t rows = 0;                     // at least 4
  int32_t columns = 0;                  // at least 3
  int32_t colors = 0;                   // 3..6 colours in play
  int32_t topRow = 0;                   // where the search for escaped bugs starts
  int32_t chargeNeed = 0;               // charge a charge stone needs, at least 1
  bool hasFruitSpawner = false;         // some playable spawner can make fruit
  std::string bearPictureType;          // "bear" or "apple"
  MatchEngine* matchEngine = nullptr;   // owned
  std::vector<std::vector<Cell*>> cells;         // [row][column], owned; row 0 at the bottom
  std::vector<std::vector<Cell*>> coveredCells;  // what each covering hides, owned
  std::vector<int32_t> mapTopHalf;               // per column
  std::vector<std::vector<CellPos>> roads;       // conveyor paths
  std::array<SpawnQueueMatrix, SPAWN_QUEUE_COUNT> spawnQueues;  // order of kSpawnQueueKeys
  bool helpOn = false;
  std::string helpPicture;                        // under "pic/help/"
  std::vector<std::vector<int32_t>> helpRegion;   // 1 open during the help
  std::vector<CellPos> helpPoints;
  std::string helpingBooster;                     // "" or a name in "hammer,bomb"
  std::vector<CellPos> helpingBoosterPoints;
  std::vector<std::vector<CellEffect>> pendingHits;
  std::vector<std::vector<int32_t>> specialToCreate;  // ToolCode per cell, 0 none
  std::vector<std::vector<int32_t>> regionSize;
  std::vector<std::vector<CellPos>> combineTarget;
  ToolNeeding* sameSameRecord = nullptr;  // owned
  std::vector<ToolNeeding> needings;
  std::vector<ToolNeeding> wheelNeedings;

  // ---- construction (LevelMap.cpp) ----------------------------------------
  explicit LevelMap(const std::string& level_text);
  ~LevelMap();
  // The board owns raw cells; a copy would free them twice.
  LevelMap(const LevelMap&) = delete;
  LevelMap& operator=(const LevelMap&) = delete;

  void of_load(const std::string& screen_text);
  void of_load_help(const std::string& help_text);
  void of_format_all();

  // True when the square lies within rows x columns.
  bool is_on_board(int64_t row, int64_t column) const {
    return row >= 0 && row < rows && column >= 0 && column < columns;
  }

  // ---- refill sources and new colours (LevelMapRefill.cpp) ----------------
  bool can_move_path(const std::vector<CellPos>& path) const;
  int32_t of_get_rand_symbol(int32_t row, int32_t column) const;
  std::vector<std::vector<int32_t>> of_get_color_matrix() const;
  void of_step_spawner_sequences();
  CellPos of_get_from_point(int32_t row, int32_t column, const std::vector<std::vector<int32_t>>& blocked,
                            bool diagonal, bool second_flag) const;
  bool is_top_cell(int32_t row, int32_t column) const;

  // Further groups of operations follow, each in a block of its own.

  // ---- automatic goal counts and the jelly-bear test (LevelMapTargets.cpp) ----
  int32_t of_count_jelly() const;
  int32_t of_count_jelly_bear() const;
  int32_t of_count_cells_if_footcloth() const;
  int32_t of_count_footcloth() const;
  int32_t of_count_symbol(int symbol) const;
  int32_t of_count_cells_to_clear() const;
  int32_t of_cal_target_collect(int kind, int64_t& goal) const;
  int32_t of_cal_target_stone_0(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_stone_1(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_stone_10(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_stone_20(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_hardstone1(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_firefly(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_movestone(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_move_static_stone(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_hard_move_stone(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_chocolate(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_lock(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_oil(const std::string& levelText, int64_t& goal) const;
  int32_t of_cal_target_bottle(const std::string& levelText, int64_t& goal) const;
  bool is_bear_can_clear(int row, int column) const;

  // ---- placement of created specials and the help region (LevelMapPlacement.cpp) ----
  std::vector<CellPos> of_get_finish_succ_tool_create(int32_t n) const;
  std::vector<CellPos> of_get_start_game_tool_create(int32_t n) const;
  std::vector<CellPos> of_get_pos_create_symbol_or_tool(int32_t n, int32_t symbol,
                                                        std::vector<std::vector<int32_t>>& used) const;
  bool of_check_help_region_can_clicked(int32_t row, int32_t column) const;

  // ---- aims of fish and colour bombs (LevelMapAims.cpp), turn-stage queries (LevelMapTurn.cpp) ----
  std::vector<CellPos> of_get_fish_positions(CellPos from1, CellPos from2, int32_t count, ToolNeedType kind) const;
  std::vector<CellPos> of_get_fish_positions(CellPos from1, CellPos from2) const;
  bool of_is_target_area(int32_t row, int32_t column, const Cell* cell, ToolNeedType kind, bool footcloth_mode) const;
  std::vector<CellPos> of_get_same_aims(int32_t color, CellPos from1, CellPos from2) const;
  int32_t of_get_same_color_random(int32_t row, int32_t column) const;
  bool is_at_fish_aims(int32_t row, int32_t column) const;
  std::vector<CellPos> of_get_wind_positions() const;
  std::vector<CellPos> of_get_wind_to_positions(int32_t n) const;
  bool of_mark_cakebomb_last_layer();
  bool of_mark_mushroom_last_layer();
  std::vector<CellPos> of_get_shuffle_positions() const;
  std::vector<CellPos> of_get_escaped_bugs() const;
  // Asked for every cell after each move: only a moving obstacle can be a
  // climbing bug, so every other cell is answered here.
  CellPos of_get_bug_up_to(int32_t row, int32_t column) const {
    if (!is_on_board(row, column) || cells[row][column]->symbol != SYMBOL_MOVE_STONE) return CellPos::none();
    return of_get_bug_climb_to(row, column);
  }
  CellPos of_get_bug_climb_to(int32_t row, int32_t column) const;
  CellPos of_get_chocolate_position(bool with_spawners) const;
  std::vector<CellPos> of_get_timer_bomb_zero_positions() const;
  std::vector<CellPos> of_get_tool_positions() const;
  void of_arm_lotus();
  bool is_have_tool_need_doing(const std::vector<ToolNeeding>& list, ToolNeedType kind, int32_t value) const;
  bool of_get_footcolth_by_region(const std::vector<CellPos>& positions) const;
  std::vector<CellPos> of_get_bug_positions() const;
  std::vector<CellPos> of_get_timer_bomb_positions() const;
  std::vector<CellPos> of_get_symbol0_positions() const;
  bool is_have_tool_need_doing_same(const std::vector<ToolNeeding>& list) const;
  bool is_footcolth(int32_t row, int32_t column) const;
};
