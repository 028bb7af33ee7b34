// Read-only queries of a cell and the two content changes (set a special,
// swap the two colours of a two-colour candy).
#include <gtest/gtest.h>

#include <functional>

#include "board/Cell.h"
#include "cell_makers.h"

namespace {

using celltest::make;

// Covers the questions other board code asks of a cell before acting on it, and the two calls that
// change its content. The query tables build a cell field by field and compare several answers
// about it side by side, since rules that look alike part on walls, covers and holes. Walls are
// four flags on the cell, and a wall between neighbours may sit on either of them, so passing from
// one cell to another is tested with both.
void wall_all(Cell& c) { c.bar_up = c.bar_left = c.bar_right = c.bar_down = true; }

// Three walls still let a cell move; it takes the fourth to stop it. With four walls a row line
// may still take part in a special swap, while a plain candy and the colour bomb may not.
TEST(CellQueryTest, MoveAndSwapRules) {
  struct Case {
    const char* name;
    Cell cell;
    // The answers are not interchangeable. Moving oil leaves can_move true but forbids the special
    // swap, and an empty cell is not movable yet does not block a fall either.
    bool can_move, can_swap_special, movable, fall_blocked;
  };
  // For a fall the bottom wall alone decides among the walls: the row with just that wall is
  // blocked though it can move, and the row with the other three is not blocked.
  const Case cases[] = {
      {"candy", make([](Cell& c) { c.symbol = 2; }), true, true, true, false},
      {"walled row line", make([](Cell& c) { c.symbol = 2; c.tool = 1; wall_all(c); }), false, true, true, true},
      {"walled plain candy", make([](Cell& c) { c.symbol = 2; wall_all(c); }), false, false, true, true},
      {"walled colour bomb", make([](Cell& c) { c.symbol = 8; c.tool = 5; wall_all(c); }), false, false, true, true},
      {"three walls", make([](Cell& c) { c.symbol = 2; c.bar_up = c.bar_left = c.bar_right = true; }), true, true, true, false},
      {"locked", make([](Cell& c) { c.symbol = 2; c.lock = 1; }), false, false, false, true},
      {"oiled", make([](Cell& c) { c.symbol = 2; c.oil = 1; }), false, false, false, true},
      {"moving oil", make([](Cell& c) { c.symbol = 2; c.moveoil = 1; }), true, false, true, false},
      {"wind", make([](Cell& c) { c.symbol = 2; c.wind = 1; }), false, false, false, true},
      {"empty", Cell(), false, false, false, false},
      {"stone", make([](Cell& c) { c.symbol = 9; c.stone_layers = 1; }), false, false, false, true},
      {"chocolate", make([](Cell& c) { c.symbol = 10; c.chocolate = 1; }), false, false, false, true},
      {"move stone", make([](Cell& c) { c.symbol = 11; c.move_layers = 1; }), true, true, true, false},
      {"static move stone", make([](Cell& c) { c.symbol = 11; c.move_kind = 2; c.move_layers = 1; }), true, false, true, false},
      {"fruit", make([](Cell& c) { c.symbol = 12; }), true, true, true, false},
      {"hole", make([](Cell& c) { c.symbol = 2; c.map = 0; }), false, false, false, true},
      {"wall below", make([](Cell& c) { c.symbol = 2; c.bar_down = true; }), true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.cell.can_move(), c.can_move);
    EXPECT_EQ(c.cell.can_swap_special(), c.can_swap_special);
    EXPECT_EQ(c.cell.is_movable_symbol(), c.movable);
    EXPECT_EQ(c.cell.is_fall_blocked(), c.fall_blocked);
  }
}

// Directions 1, 2 and 3 mean that the source lies straight above, above-left or above-right. A
// diagonal has two ways round the corner and needs one of them open. From above-left, down then
// right crosses the source's bottom and this cell's left side; right then down crosses the
// source's right side and this cell's top.
TEST(CellQueryTest, PassingWallsIntoTheCellBelow) {
  struct Case {
    const char* name;
    // Gets both cells because either one's flag can shut a step: straight down is closed by the
    // source's bar_down as well as by the bar_up of the cell below.
    std::function<void(Cell& source, Cell& here)> set;
    int direction;
    bool passes;
  };
  const Case cases[] = {
      {"straight down, open", [](Cell&, Cell&) {}, 1, true},
      {"straight down, source walled below", [](Cell& s, Cell&) { s.bar_down = true; }, 1, false},
      {"straight down, walled above here", [](Cell&, Cell& h) { h.bar_up = true; }, 1, false},
      {"above-left, down then right", [](Cell& s, Cell&) { s.bar_right = true; }, 2, true},
      {"above-left, right then down", [](Cell& s, Cell&) { s.bar_down = true; }, 2, true},
      {"above-left, both ways shut", [](Cell& s, Cell& h) { s.bar_down = true; h.bar_up = true; }, 2, false},
      {"above-left, left side and right side shut", [](Cell& s, Cell& h) { h.bar_left = true; s.bar_right = true; }, 2, false},
      {"above-right, down then left", [](Cell& s, Cell&) { s.bar_left = true; }, 3, true},
      {"above-right, left then down", [](Cell& s, Cell& h) { s.bar_down = true; h.bar_right = true; }, 3, true},
      {"above-right, both ways shut", [](Cell&, Cell& h) { h.bar_right = true; h.bar_up = true; }, 3, false},
      {"source cannot move", [](Cell& s, Cell&) { s.lock = 1; }, 1, false},
      {"unknown direction", [](Cell&, Cell&) {}, 4, false},
  };
  for (const Case& c : cases) {
    Cell source;
    // The source needs content, since an empty cell cannot move and would turn each answer into
    // false. It is filled before set runs, so a row can still add a lock to it.
    source.symbol = 1;
    Cell here;
    c.set(source, here);
    EXPECT_EQ(here.can_pass_bar(&source, c.direction), c.passes) << c.name;
  }
  // A null source is a plain no, not an error.
  EXPECT_FALSE(Cell().can_pass_bar(nullptr, 1));
}

// The timer bomb counts as a plain candy in spite of its tool, whereas a line or a fish is a
// coloured special. The colour bomb is neither, as its symbol 8 is not a colour. A candy already
// spent in this pass is no longer clearable but is still plain.
TEST(CellQueryTest, ContentTests) {
  struct Case {
    const char* name;
    Cell cell;
    // A row fixes six answers at once, so a change to one rule shows its effect on the others. For
    // a hole that holds a line, colored_special stays true while the other five are false.
    bool clearable, space, plain, plain_or_empty, colored_special, goods;
  };
  const Case cases[] = {
      {"candy", make([](Cell& c) { c.symbol = 0; }), true, false, true, true, false, false},
      {"row line", make([](Cell& c) { c.symbol = 5; c.tool = 1; }), true, false, false, false, true, false},
      {"fish", make([](Cell& c) { c.symbol = 7; c.tool = 6; }), true, false, false, false, true, false},
      {"timer bomb is plain", make([](Cell& c) { c.symbol = 1; c.tool = 10; }), true, false, true, true, false, false},
      {"colour bomb", make([](Cell& c) { c.symbol = 8; c.tool = 5; }), true, false, false, false, false, false},
      {"empty", Cell(), false, true, false, true, false, false},
      {"locked candy", make([](Cell& c) { c.symbol = 1; c.lock = 1; }), true, false, false, false, false, false},
      {"wind", make([](Cell& c) { c.symbol = 1; c.wind = 2; }), false, false, false, false, false, false},
      {"fruit", make([](Cell& c) { c.symbol = 13; }), false, false, false, false, false, true},
      {"spent this pass", make([](Cell& c) { c.symbol = 1; c.clearable = false; }), false, false, true, true, false, false},
      {"stone", make([](Cell& c) { c.symbol = 9; }), true, false, false, false, false, false},
      {"hole", make([](Cell& c) { c.symbol = 1; c.tool = 1; c.map = 0; }), false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.cell.is_clearable(), c.clearable);
    EXPECT_EQ(c.cell.is_space(), c.space);
    EXPECT_EQ(c.cell.is_plain_candy(), c.plain);
    EXPECT_EQ(c.cell.is_plain_or_empty(), c.plain_or_empty);
    EXPECT_EQ(c.cell.is_colored_special(), c.colored_special);
    EXPECT_EQ(c.cell.is_goods(), c.goods);
  }
}

// A kind is recognised by its number together with at least one layer left: 10 with 1 layer is
// cake bomb A, 10 with 0 layers is not. Kinds 10 and 13 belong to A and 14 does not.
TEST(CellQueryTest, ObstacleKinds) {
  // The colour is always 3, which gives the factory checks one colour that matches and one that
  // does not.
  auto st = [](int kind, int layers) {
    return make([=](Cell& c) { c.symbol = 9; c.stone = kind; c.stone_layers = layers; c.stone_color = 3; });
  };
  auto mv = [](int kind, int layers) {
    return make([=](Cell& c) { c.symbol = 11; c.move_kind = kind; c.move_layers = layers; });
  };
  EXPECT_TRUE(st(10, 1).is_cakebomb_a());
  EXPECT_TRUE(st(13, 3).is_cakebomb_a());
  EXPECT_FALSE(st(14, 3).is_cakebomb_a());
  EXPECT_FALSE(st(10, 0).is_cakebomb_a());
  EXPECT_TRUE(st(23, 1).is_cakebomb_b());
  EXPECT_FALSE(st(13, 1).is_cakebomb_b());
  EXPECT_TRUE(st(50, 1).is_firefly());
  EXPECT_TRUE(st(70, 1).is_mushroom());
  EXPECT_TRUE(st(90, 1).is_lotus());
  EXPECT_FALSE(st(90, 0).is_lotus());
  EXPECT_TRUE(st(100, 1).is_bigstone());
  EXPECT_TRUE(st(30, 1).is_factory_color(3));
  EXPECT_FALSE(st(30, 1).is_factory_color(2));
  // Same colour and layers but another kind: a matching colour does not make a charge stone a
  // factory.
  EXPECT_FALSE(st(40, 1).is_factory_color(3));
  EXPECT_TRUE(mv(1, 1).is_ghost());
  EXPECT_FALSE(mv(1, 0).is_ghost());
  EXPECT_TRUE(mv(4, 2).is_bottle());
  EXPECT_FALSE(mv(0, 2).is_bottle());
  // The same mushroom that passed above is refused once map is 0.
  Cell hole = st(70, 1);
  hole.map = 0;
  EXPECT_FALSE(hole.is_mushroom());
}

// Colour and tool are filtered by content, not just read back: symbol 9 with tool 4 gives colour
// -1 and tool 0. Tools 1, 2 and 6 are in class 1, tools 4, 5 and 7 in class 2, and tools 3 and 10
// fall in class 0 although the tool itself is still reported.
TEST(CellQueryTest, ColourToolAndClass) {
  struct Case {
    int map, symbol, tool;
    int color, tool_out, tool_class;
  };
  const Case cases[] = {
      {1, 3, 0, 3, 0, 0},  {1, 3, 1, 3, 1, 1},  {1, 3, 2, 3, 2, 1},  {1, 3, 3, 3, 3, 0},
      {1, 3, 4, 3, 4, 2},  {1, 8, 5, -1, 5, 2}, {1, 3, 6, 3, 6, 1},  {1, 8, 7, -1, 7, 2},
      {1, 3, 10, 3, 10, 0}, {1, 9, 4, -1, 0, 0}, {1, -1, 0, -1, 0, 0}, {0, 3, 4, -1, 0, 0},
      {1, 12, 1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    Cell cell;
    cell.map = c.map;
    cell.symbol = c.symbol;
    cell.tool = c.tool;
    EXPECT_EQ(cell.of_get_color(), c.color) << c.symbol << "/" << c.tool;
    EXPECT_EQ(cell.of_get_tool(), c.tool_out) << c.symbol << "/" << c.tool;
    EXPECT_EQ(cell.of_get_tool_class(), c.tool_class) << c.symbol << "/" << c.tool;
  }
}

// Tools 5 and 7 replace the colour, so colour 2 with tool 5 gives symbol 8. Tool 4 also starts
// bomb_state at 1, the state from which a hit fires the bomb; the other tools leave it at 0.
TEST(CellContentTest, SetTool) {
  struct Case {
    int map, color, tool;
    bool ok;
    int symbol, tool_out, bomb_state;
  };
  const Case cases[] = {
      {1, 3, 4, true, 3, 4, 1},   {1, 3, 1, true, 3, 1, 0},  {1, 2, 5, true, 8, 5, 0},
      {1, 0, 7, true, 8, 7, 0},   {1, 9, 1, false, -1, 0, 0}, {1, -1, 1, false, -1, 0, 0},
      {1, 3, 0, false, -1, 0, 0}, {0, 3, 4, false, -1, 0, 0},
  };
  for (const Case& c : cases) {
    // A new cell for each row means that a refused call must leave the defaults -1, 0 and 0, which
    // shows that nothing was half written.
    Cell cell;
    cell.map = c.map;
    EXPECT_EQ(cell.do_set_tool(c.color, c.tool), c.ok) << c.color << "/" << c.tool;
    EXPECT_EQ(cell.symbol, c.symbol) << c.color << "/" << c.tool;
    EXPECT_EQ(cell.tool, c.tool_out) << c.color << "/" << c.tool;
    EXPECT_EQ(cell.bomb_state, c.bomb_state) << c.color << "/" << c.tool;
  }
}

// The colours trade places, so 2 and 5 become 5 and 2 and neither is lost. Without a second colour
// (-1) the call refuses and the symbol stays 5.
TEST(CellContentTest, SecondColourSwap) {
  Cell c;
  c.symbol = 2;
  c.color2 = 5;
  EXPECT_TRUE(c.do_color2());
  EXPECT_EQ(c.symbol, 5);
  EXPECT_EQ(c.color2, 2);
  c.color2 = -1;
  EXPECT_FALSE(c.do_color2());
  EXPECT_EQ(c.symbol, 5);
  Cell special;
  special.symbol = 8;
  special.color2 = 1;
  // Symbol 8 has no colour to trade, so a valid color2 is not enough.
  EXPECT_FALSE(special.do_color2());
  Cell hole;
  hole.map = 0;
  hole.symbol = 1;
  hole.color2 = 2;
  EXPECT_FALSE(hole.do_color2());
  // The refusal must also leave the content of the hole untouched.
  EXPECT_EQ(hole.symbol, 1);
}

}  // namespace
