// Makes the new cells that enter a level (refill candies, and what broken eggs
// and luck candies leave) from the odds of one generator section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Cell;

class CellGenerator {
 public:
  // A weighted colour bag: colour i with weight w is as likely as w copies of
  // i in a flat bag would be, without ever holding those copies.
  struct ColorBag {
    std::vector<int> colors;
    // Running total of the weights, up to and including colors[i].
    std::vector<int64_t> cumulative;

    bool empty() const { return cumulative.empty(); }
    // The flat bag's size.
    int64_t size() const { return cumulative.empty() ? 0 : cumulative.back(); }
    void clear() { colors.clear(); cumulative.clear(); }
    // The colour the flat bag holds at index (0 <= index < size()).
    int at(int64_t index) const;
  };

  CellGenerator(const std::string& sectionText, int colorCount);

  void of_init(const std::string& sectionText, int colorCount);
  static void of_parse_weight_data(ColorBag& bag, const std::string& text, int colorCount);
  // May replace both colours from the bag that fits the moves left.
  void of_get_weight_colors(int colorCount, int movesLeft, int& color, int& color2) const;

  // New cells owned by the caller.
  Cell* of_create_cell_by_new(int colorCount, int movesLeft, bool fruit12, bool fruit13) const;
  // The same new cell written over out, which starts afresh.
  void of_fill_cell_by_new(Cell& out, int colorCount, int movesLeft, bool fruit12, bool fruit13) const;
  // The same new cell's content written straight into target, as
  // of_fill_cell_by_new into a spare cell then Cell::of_copy_dynamic would
  // leave it; target keeps its square.
  void of_fill_content_by_new(Cell& target, int colorCount, int movesLeft, bool fruit12, bool fruit13) const;
  Cell* of_create_cell_by_tool_11(int colorCount) const;
  Cell* of_create_cell_by_tool_12(int colorCount) const;

  // Each value is a chance of 1 in N (0 or less: never), named after its key.
  int32_t radio_map_none = 0;
  int32_t radio_jelly_1 = 0, radio_jelly_2 = 0, radio_jelly_3 = 0, radio_jelly_4 = 0, radio_jelly_5 = 0;
  int32_t radio_stone_1 = 0, radio_stone_2 = 0, radio_stone_3 = 0, radio_stone_4 = 0, radio_stone_5 = 0;
  int32_t radio_chocolate_1 = 0, radio_chocolate_2 = 0;
  int32_t radio_move_stone_1 = 0, radio_move_stone_2 = 0, radio_move_stone_3 = 0, radio_move_stone_4 = 0,
          radio_move_stone_5 = 0;
  int32_t radio_hard_move_stone_1 = 0, radio_hard_move_stone_2 = 0, radio_hard_move_stone_3 = 0,
          radio_hard_move_stone_4 = 0, radio_hard_move_stone_5 = 0;
  int32_t radio_bottle = 0;
  int32_t radio_bomb_timer_5 = 0, radio_bomb_timer_7 = 0, radio_bomb_timer_9 = 0, radio_bomb_timer_12 = 0,
          radio_bomb_timer_15 = 0, radio_bomb_timer_20 = 0, radio_bomb_timer_30 = 0;
  int32_t radio_color2 = 0;
  int32_t radio_lock_1 = 0, radio_lock_2 = 0;
  int32_t radio_oil_1 = 0, radio_oil_2 = 0;
  int32_t radio_coin_1 = 0, radio_coin_2 = 0;
  int32_t radio_tool_1 = 0, radio_tool_2 = 0, radio_tool_4 = 0, radio_tool_5 = 0, radio_tool_6 = 0,
          radio_tool_7 = 0, radio_tool_8 = 0, radio_tool_9 = 0, radio_tool_11 = 0, radio_tool_12 = 0;
  int32_t radio_fruit_12 = 0, radio_fruit_13 = 0;
  // Timer of timer bombs made by spawner cells.
  int32_t bomb_timer_base_number = 0;
  // Read from the level but unused; -1 when absent.
  int32_t radio_color_0 = -1, radio_color_1 = -1, radio_color_2 = -1, radio_color_3 = -1,
          radio_color_4 = -1, radio_color_5 = -1, radio_color_6 = -1, radio_color_7 = -1;
  ColorBag colorWeight, colorWeightTail5, colorWeightTail10;
};
