// Picture and animation names of a cell's content.
#include <gtest/gtest.h>

#include <string>

#include "board/Cell.h"
#include "cell_makers.h"
#include "manager/CandyManager.h"

namespace {

using celltest::make;
using celltest::move_stone;
using celltest::stone;

// Checks the text a cell produces: file names for its picture, overlay and special, the name of
// its animation, and the line it writes for debugging. The name queries run over one table of
// cells and leave them unchanged. The debug line differs in that it goes through the global
// manager g and moves its counter, so that test needs g to exist and sets the counter itself.
Cell special(int color, int tool) {
  return make([=](Cell& c) { c.symbol = color; c.tool = tool; });
}

// One cell with the answers expected from the five name calls. An empty string means that the cell
// has nothing of that sort to show.
struct Names {
  const char* name;
  Cell cell;
  // Overlay, special and animation are listed apart because they do not go together: the fish of
  // colour 5 has a special picture but no animation, and the line of colour 7 has the animation
  // row7 but no special picture.
  std::string symbol, symbol_plain, overlay, special, ani;
};

// Names are built from a prefix and the colour or the layer count: a coloured stone of colour 4
// with 3 layers gives stone_color4_3.png, colour first. Colour 0 is a real colour (col0.png), and
// a timer at 0 still shows num0.png, so zero must not be read as nothing there.
TEST(CellPictureTest, NamesByContent) {
  // Expected for the kinds that answer with this one shared name. They still differ from holes and
  // unknown kinds, whose answer is empty.
  const std::string back = "batch_back_128.png";
  // The hole rows carry a line and a timer bomb to show that map 0 silences the names whatever the
  // cell holds.
  const Names cases[] = {
      {"candy", special(4, 0), "f4.png", "f4.png", "", "", ""},
      {"row line", special(3, 1), "row3.png", "f3.png", "", "row3.png", "row3"},
      {"column line", special(0, 2), "col0.png", "f0.png", "", "col0.png", "col0"},
      {"bomb", special(2, 4), "bomb2.png", "bomb2.png", "", "bomb2.png", "bomb2"},
      {"fish", special(5, 6), "fish5.png", "fish5.png", "", "fish5.png", ""},
      {"fish of colour 6", special(6, 6), "fish6.png", "fish6.png", "", "", ""},
      {"line of colour 7", special(7, 1), "row7.png", "f7.png", "", "", "row7"},
      {"five more seconds", special(1, 8), "f1.png", "f1.png", "add5seconds.png", "", ""},
      {"five more moves", special(1, 9), "f1.png", "f1.png", "add5moves.png", "", ""},
      {"timer bomb", make([](Cell& c) { c.symbol = 1; c.tool = 10; c.timer = 7; }), "timer_bomb1.png",
       "timer_bomb1.png", "num7.png", "", ""},
      {"timer bomb at zero", make([](Cell& c) { c.symbol = 1; c.tool = 10; c.timer = 0; }), "timer_bomb1.png",
       "timer_bomb1.png", "num0.png", "", ""},
      {"egg", special(3, 11), "egg3.png", "egg3.png", "", "", ""},
      {"luck", special(3, 12), "luck3.png", "luck3.png", "", "", ""},
      {"unused tool 3", special(3, 3), "", "", "", "", ""},
      {"colour bomb", special(8, 5), "same.png", "same.png", "", "same.png", "same"},
      {"wheel", special(8, 7), "wheel.png", "wheel.png", "", "wheel.png", "wheel"},
      {"symbol 8 without a special", special(8, 1), "", "", "", "", ""},
      {"coloured stone", stone(0, 3, 4), "stone_color4_3.png", "stone_color4_3.png", "", "", ""},
      {"stone", stone(0, 3), "stone3.png", "stone3.png", "", "", ""},
      {"stone without layers", stone(0, 0), "", "", "", "", ""},
      {"oil stone", stone(1, 1), "stone_oil.png", "stone_oil.png", "", "", ""},
      {"hard stone", stone(60, 2), "hardstone2.png", "hardstone2.png", "", "", ""},
      {"mushroom", stone(70, 1), "mushroom1.png", "mushroom1.png", "", "", ""},
      {"lotus", stone(90, 2), "lotus2.png", "lotus2.png", "", "", ""},
      {"cake bomb A", stone(11, 2), back, back, "", "", ""},
      {"cake bomb B", stone(23, 2), back, back, "", "", ""},
      {"factory", stone(30, 2, 1), back, back, "", "", ""},
      {"charge stone", stone(40, 2, 1), back, back, "", "", ""},
      {"firefly", stone(50, 2), back, back, "", "", ""},
      {"covering part", stone(80, 1), back, back, "", "", ""},
      {"big-stone part", stone(100, 1), back, back, "", "", ""},
      {"unknown stone", stone(55, 1), "", "", "", "", ""},
      {"chocolate", make([](Cell& c) { c.symbol = 10; c.chocolate = 2; }), back, back, "", "", ""},
      {"move stone", move_stone(0, 3), "move_stone3.png", "move_stone3.png", "", "", ""},
      {"static move stone", move_stone(2, 1), "move_static_stone1.png", "move_static_stone1.png", "", "", ""},
      {"hard move stone", move_stone(3, 5), "hard_move_stone5.png", "hard_move_stone5.png", "", "", ""},
      {"ghost", move_stone(1, 1), back, back, "", "", ""},
      {"empty bottle", move_stone(4, 2), "bottle_empty.png", "bottle_empty.png", "", "", ""},
      {"filled bottle", move_stone(4, 1, 2), "bottle2.png", "bottle2.png", "", "", ""},
      {"fruit", make([](Cell& c) { c.symbol = 12; }), back, back, "", "", ""},
      {"empty", Cell(), "", "", "", "", ""},
      {"hole", make([](Cell& c) { c.symbol = 3; c.tool = 1; c.map = 0; }), "", "", "", "", ""},
      {"hole with a timer bomb", make([](Cell& c) { c.symbol = 3; c.tool = 10; c.map = 0; }), "", "", "", "", ""},
  };
  for (const Names& n : cases) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(n.cell.of_get_tex_file_symbol(false), n.symbol);
    // With true a line gives the plain candy of its colour, so row3.png becomes f3.png. Bombs and
    // fish keep their own picture under either flag.
    EXPECT_EQ(n.cell.of_get_tex_file_symbol(true), n.symbol_plain);
    EXPECT_EQ(n.cell.of_get_tex_file_overlay(), n.overlay);
    EXPECT_EQ(n.cell.of_get_tex_file_special(), n.special);
    EXPECT_EQ(n.cell.of_get_tool_ani_name(), n.ani);
  }
}

// Each call prints the counter and then raises it by one: 41 is printed first, the default cell
// prints 42, and 43 is left.
TEST(CellPictureTest, DebugLineTakesTheManagersNumber) {
  // Stops the test here if there is no manager, as the next line writes through the pointer.
  ASSERT_NE(g, nullptr);
  // The counter belongs to the global manager, so its value on entry depends on what ran earlier.
  g->debug_line_count = 41;
  Cell c;
  c.symbol = 3;
  c.tool = 1;
  c.list_from = {CellPos(2, 3)};
  // Two entries, one with a negative row, show that positions are joined without a separator and
  // keep their sign.
  c.list_to = {CellPos(0, 1), CellPos(-1, 4)};
  EXPECT_EQ(c.my_func_to_string(5, 6), "41:(5,6)-symbol=3-tool=1-list_from=[(2,3)]-list_to=[(0,1)(-1,4)]\n");
  EXPECT_EQ(Cell().my_func_to_string(0, 0), "42:(0,0)-symbol=-1-tool=0-list_from=[]-list_to=[]\n");
  EXPECT_EQ(g->debug_line_count, 43);
}

}  // namespace
