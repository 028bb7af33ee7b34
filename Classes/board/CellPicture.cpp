// Names of the sprite frames and animations that show a cell's content, and
// the cell's debugging line.
#include "board/Cell.h"

#include <string>

#include "manager/CandyManager.h"

namespace {

// Turns a cell's state into the names of sprite frames and animations, and into one text line for
// debugging. The picture methods share a pattern: a cell whose map is not 1 or whose symbol is
// negative yields an empty string, then the symbol picks a branch and the tool, obstacle kind or
// layer count completes the name. They only read the cell, so they can be called in any order. The
// debug line is the exception, since each call advances a counter shared by all cells.
std::string num(int32_t v) { return std::to_string(v); }

// The neutral frame of objects the board controller draws with nodes of its
// own (multi-square obstacles, chocolate, fireflies, the ghost, fruits).
const char* const kBatchBack = "batch_back_128.png";

}  // namespace

// The plain flag changes line specials alone: symbol 3 with TOOL_LINE_ROW gives row3.png, or
// f3.png when plain is true. Bombs, fish and the other tools keep their own frame either way.
std::string Cell::of_get_tex_file_symbol(bool plain) const {
  if (map != 1 || symbol < 0) return "";
  if (symbol <= SYMBOL_COLOR_LAST) {
    const std::string c = num(symbol);
    switch (tool) {
      case TOOL_NONE:
      case TOOL_ADD_SECONDS:
      case TOOL_ADD_MOVES:
        return "f" + c + ".png";
      case TOOL_LINE_ROW:
        return (plain ? "f" : "row") + c + ".png";
      case TOOL_LINE_COL:
        return (plain ? "f" : "col") + c + ".png";
      case TOOL_BOMB:
        return "bomb" + c + ".png";
      case TOOL_FISH:
        return "fish" + c + ".png";
      case TOOL_TIMER_BOMB:
        return "timer_bomb" + c + ".png";
      case TOOL_EGG:
        return "egg" + c + ".png";
      case TOOL_LUCK:
        return "luck" + c + ".png";
      default:
        return "";
    }
  }
  if (symbol == SYMBOL_COLORLESS) {
    if (tool == TOOL_SAME) return "same.png";
    if (tool == TOOL_WHEEL) return "wheel.png";
    return "";
  }
  if (symbol == SYMBOL_STONE) {
    const int32_t n = stone_layers;
    switch (stone) {
      case STONE_PLAIN:
        if (n < 1) return "";
        // Colours 0 to 7 select the tinted set, so colour 2 with 3 layers gives
        // stone_color2_3.png; any other value, such as -1, falls through to stone3.png.
        if (stone_color >= 0 && stone_color <= 7)
          return "stone_color" + num(stone_color) + "_" + num(n) + ".png";
        return "stone" + num(n) + ".png";
      case STONE_OIL:
        return n >= 1 ? "stone_oil.png" : "";
      case STONE_HARD:
        return n >= 1 ? "hardstone" + num(n) + ".png" : "";
      case STONE_MUSHROOM:
        return n >= 1 ? "mushroom" + num(n) + ".png" : "";
      case STONE_LOTUS:
        return "lotus" + num(n) + ".png";
      case STONE_FACTORY:
      case STONE_CHARGE:
      case STONE_FIREFLY:
      case STONE_COVERING:
      case STONE_BIGSTONE:
        return kBatchBack;
      default:
        if ((stone >= STONE_CAKE_A_FIRST && stone <= STONE_CAKE_A_LAST) ||
            (stone >= STONE_CAKE_B_FIRST && stone <= STONE_CAKE_B_LAST))
          return kBatchBack;
        return "";
    }
  }
  if (symbol == SYMBOL_CHOCOLATE) return kBatchBack;
  if (symbol == SYMBOL_MOVE_STONE) {
    const int32_t m = move_layers;
    switch (move_kind) {
      case MOVE_STONE:
        return m >= 1 ? "move_stone" + num(m) + ".png" : "";
      case MOVE_STATIC_STONE:
        return m >= 1 ? "move_static_stone" + num(m) + ".png" : "";
      case MOVE_HARD_STONE:
        return m >= 1 ? "hard_move_stone" + num(m) + ".png" : "";
      case MOVE_GHOST:
        return m == 1 ? kBatchBack : "";
      case MOVE_BOTTLE:
        // The layer count doubles as the bottle's state: 2 shows the empty bottle, 1 the bottle
        // numbered by bottle_color, and anything else shows nothing.
        if (m == 2) return "bottle_empty.png";
        if (m == 1) return "bottle" + num(bottle_color) + ".png";
        return "";
      default:
        return "";
    }
  }
  if (symbol == SYMBOL_GOODS_12 || symbol == SYMBOL_GOODS_13) return kBatchBack;
  return "";
}

std::string Cell::of_get_tex_file_overlay() const {
  if (map != 1 || symbol < 0 || symbol > SYMBOL_COLOR_LAST) return "";
  if (tool == TOOL_ADD_SECONDS) return "add5seconds.png";
  if (tool == TOOL_ADD_MOVES) return "add5moves.png";
  // A timer of 0 still has a picture, num0.png; a negative timer shows no number.
  if (tool == TOOL_TIMER_BOMB && timer >= 0) return "num" + num(timer) + ".png";
  return "";
}

// Unlike the frame lookup, this answers for specials alone, and its colour limit is
// SYMBOL_PLAY_COLORS, so an ordinary coloured cell gives an empty string.
std::string Cell::of_get_tex_file_special() const {
  if (map != 1 || symbol < 0) return "";
  if (symbol < SYMBOL_PLAY_COLORS) {
    const std::string c = num(symbol);
    switch (tool) {
      case TOOL_LINE_ROW: return "row" + c + ".png";
      case TOOL_LINE_COL: return "col" + c + ".png";
      case TOOL_BOMB: return "bomb" + c + ".png";
      case TOOL_FISH: return "fish" + c + ".png";
      default: return "";
    }
  }
  if (symbol == SYMBOL_COLORLESS) {
    if (tool == TOOL_SAME) return "same.png";
    if (tool == TOOL_WHEEL) return "wheel.png";
  }
  return "";
}

// These are animation names, without the .png ending. Fish has no case here, so callers must be
// ready for an empty name.
std::string Cell::of_get_tool_ani_name() const {
  if (map != 1 || symbol < 0) return "";
  if (symbol <= SYMBOL_COLOR_LAST) {
    const std::string c = num(symbol);
    switch (tool) {
      case TOOL_LINE_ROW: return "row" + c;
      case TOOL_LINE_COL: return "col" + c;
      case TOOL_BOMB: return "bomb" + c;
      default: return "";
    }
  }
  if (symbol == SYMBOL_COLORLESS) {
    if (tool == TOOL_SAME) return "same";
    if (tool == TOOL_WHEEL) return "wheel";
  }
  return "";
}

namespace {
// The manager numbers the debug lines; this one only stands in while it does
// not exist yet (a line asked for during static initialisation).
int32_t fallback_line_count = 0;

std::string pos_list(const std::vector<CellPos>& list) {
  std::string s = "[";
  for (const CellPos& p : list) s += "(" + num(p.row) + "," + num(p.column) + ")";
  return s + "]";
}
}  // namespace

std::string Cell::my_func_to_string(int32_t row, int32_t column) const {
  // This has to be a reference: the increment below must reach the manager's counter, or the local
  // one while g is null, or successive lines would carry the same number.
  int32_t& counter = g != nullptr ? g->debug_line_count : fallback_line_count;
  std::string s = num(counter) + ":(" + num(row) + "," + num(column) + ")-symbol=" +
                  num(symbol) + "-tool=" + num(tool) + "-list_from=" + pos_list(list_from) +
                  "-list_to=" + pos_list(list_to) + "\n";
  ++counter;
  return s;
}
