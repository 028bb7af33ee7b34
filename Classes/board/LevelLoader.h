// Reader of the level file's sections: every layer section of the "screen"
// part, the spawn queues and the help sections, written into the board being
// built. Short-lived: the board makes one for the duration of its load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/SpawnCode.h"

class LevelMap;

class LevelLoader {
 public:
  int32_t rows = 0;
  int32_t columns = 0;
  LevelMap* board = nullptr;  // not owned

  LevelLoader(int32_t rows, int32_t columns, LevelMap* board);

  // Square layout.
  void load_s_map(std::string text);
  void load_s_map_top_half(std::string text);
  void load_s_jelly(std::string text);
  void load_s_new(std::string text);
  void load_s_from(std::string text);
  void load_s_exit(std::string text);
  void load_s_bar(std::string text);
  void load_s_road(std::string text);

  // Content.
  void load_d_symbol(std::string text);
  void load_d_tool(std::string text);
  void load_d_bomb_timer(std::string text);
  void load_d_color2(std::string text);
  void load_d_lock(std::string text);
  void load_d_oil(std::string text);
  void load_d_coin(std::string text);
  void load_d_wind(std::string text);
  void load_d_moveoil(std::string text);
  void load_d_havechocolate(std::string text);
  void load_d_havetool(std::string text);
  void load_d_haveobstacle(std::string text);
  void load_d_collect(std::string text);
  void load_d_footcloth(std::string text);
  void load_d_jelly_bear(std::string text, std::string auto_move);
  void of_mark_bear_cells();

  // Obstacles placed over the content.
  void load_d_factory_symbol(std::string text);
  void load_d_charge_need_color(std::string color_text, std::string tool_text);
  void load_d_stone_0_color(std::string text);
  void load_d_firefly(std::string text);
  void load_d_hardstone(std::string text);
  void load_d_mushroom(std::string text);
  void load_s_lotus(std::string text);
  void load_d_move_static_stone(std::string text);
  void load_d_hard_move_stone(std::string text);
  void load_d_bigstone(std::string text);
  // Read after every cell is normalised.
  void load_s_covering(std::string text);

  // Spawn queues and help.
  void of_load_data_new(std::string text, SpawnQueueMatrix& queue);
  void of_load_data_new_replace_repeat(std::string& line);
  void load_help_screen(std::string text);
  void load_help_points(std::string text);

  // One layer of a tile-map document as layer-section text; no screen uses it.
  void parse_tmx_standard1(std::string& result, const std::string& layer, const std::string& document);

  // Number conversions of the level text: the C library's decimal reading
  // (leading blanks, a sign, the leading digits; anything else gives 0),
  // saturated instead of overflowing.
  static int64_t of_to_long(const std::string& text);
  static int32_t of_to_int(const std::string& text);
  // A line list: lines of at least 3 characters, each split at ",".
  static std::vector<std::vector<std::string>> of_line_fields(const std::string& text);

 private:
  bool is_on_board(int64_t row, int64_t column) const;
};
