// The three copies of a cell and the exchange of movable contents: what
// travels with the candy and what stays with the square.
#include <gtest/gtest.h>

#include <memory>

#include "board/Cell.h"

namespace {

// A square with every square property and every content field set away from
// the defaults.
Cell full_square() {
  Cell c;
  // The four bear numbers all differ, so a copy that crossed two of them would be noticed.
  c.jelly = 2; c.footcloth = 1; c.bear = 1; c.bear_rows = 2; c.bear_cols = 3; c.bear_row = 4; c.bear_col = 5;
  c.spawner = true; c.spawn_kind = 2; c.spawn_kind2 = 3; c.spawn_odds = 7; c.spawn_odds2 = 8;
  c.spawn_burst = 2; c.spawn_by_moves = true; c.spawn_moves = 3; c.spawn_burst_index = 1;
  c.bar_up = c.bar_left = c.bar_right = c.bar_down = true;
  // The lists have different lengths and positions, so swapping them or copying one into the other
  // shows up in the comparisons.
  c.list_from = {CellPos(1, 2)}; c.list_to = {CellPos(3, 4), CellPos(5, 6)};
  c.exit = c.road = c.portal_exit = c.portal_entrance = true;
  c.symbol = 4; c.stone = 60; c.lotus_open = 1; c.stone_layers = 3; c.last_layer = true; c.stone_color = 2;
  c.charge_tool = 4; c.move_layers = 2; c.move_kind = 3; c.bottle_color = 1; c.chocolate = 1;
  c.tool = 6; c.bomb_state = 3; c.wheel_mode = 5; c.wheel_dir = 2; c.timer = 9; c.timer_fresh = false;
  c.color2 = 1; c.lock = 1; c.oil = 2; c.coin = 2; c.wind = 2; c.moveoil = 1; c.havechocolate = 2;
  // haveobstacle is a string, unlike the numbers around it; "J" differs from the "0" that stands
  // for no obstacle.
  c.havetool = 4; c.haveobstacle = "J"; c.collect_type = 5; c.last_color = 3;
  // The covering fields belong to the square, although they sit among content fields here. Only
  // copy construction is expected to carry them over.
  c.covered = 1; c.covering_color = 3; c.covering_need = 40; c.covering_rows = 2; c.covering_cols = 2;
  c.covering_row = 6; c.covering_col = 7; c.covering_anchor = 1;
  c.bigstone_type = 2; c.bigstone_hits = 5; c.bigstone_rows = 2; c.bigstone_cols = 2; c.bigstone_row = 1;
  c.bigstone_col = 1; c.bigstone_anchor = 1;
  c.clearable = false; c.hit_again = true; c.ready = true; c.combined = true; c.no_match = true;
  return c;
}

// Compares the fields that travel with the candy. The checks do not stop at the first mismatch, so
// one run lists all the fields that a copy missed. A new content field has to be added here and in
// full_square(), or the tests below pass whether or not it is copied.
void expect_content_equal(const Cell& a, const Cell& b) {
  EXPECT_EQ(a.symbol, b.symbol); EXPECT_EQ(a.stone, b.stone); EXPECT_EQ(a.lotus_open, b.lotus_open);
  EXPECT_EQ(a.stone_layers, b.stone_layers); EXPECT_EQ(a.last_layer, b.last_layer);
  EXPECT_EQ(a.stone_color, b.stone_color); EXPECT_EQ(a.charge_tool, b.charge_tool);
  EXPECT_EQ(a.move_layers, b.move_layers); EXPECT_EQ(a.move_kind, b.move_kind);
  EXPECT_EQ(a.bottle_color, b.bottle_color); EXPECT_EQ(a.chocolate, b.chocolate); EXPECT_EQ(a.tool, b.tool);
  EXPECT_EQ(a.bomb_state, b.bomb_state); EXPECT_EQ(a.wheel_mode, b.wheel_mode); EXPECT_EQ(a.wheel_dir, b.wheel_dir);
  EXPECT_EQ(a.timer, b.timer); EXPECT_EQ(a.timer_fresh, b.timer_fresh); EXPECT_EQ(a.color2, b.color2);
  EXPECT_EQ(a.lock, b.lock); EXPECT_EQ(a.oil, b.oil); EXPECT_EQ(a.coin, b.coin); EXPECT_EQ(a.wind, b.wind);
  EXPECT_EQ(a.moveoil, b.moveoil); EXPECT_EQ(a.havechocolate, b.havechocolate); EXPECT_EQ(a.havetool, b.havetool);
  EXPECT_EQ(a.haveobstacle, b.haveobstacle); EXPECT_EQ(a.collect_type, b.collect_type);
  EXPECT_EQ(a.bigstone_type, b.bigstone_type); EXPECT_EQ(a.bigstone_hits, b.bigstone_hits);
  EXPECT_EQ(a.bigstone_rows, b.bigstone_rows); EXPECT_EQ(a.bigstone_cols, b.bigstone_cols);
  EXPECT_EQ(a.bigstone_row, b.bigstone_row); EXPECT_EQ(a.bigstone_col, b.bigstone_col);
  EXPECT_EQ(a.bigstone_anchor, b.bigstone_anchor);
  EXPECT_EQ(a.clearable, b.clearable); EXPECT_EQ(a.hit_again, b.hit_again); EXPECT_EQ(a.ready, b.ready);
  EXPECT_EQ(a.combined, b.combined);
}

// Compares the fields that stay with the square. last_color and no_match belong here, as
// of_copy_dynamic and do_exchange leave both behind. No field is in both helpers, so together they
// tell apart a copy that took too little from one that took too much.
void expect_square_equal(const Cell& a, const Cell& b) {
  EXPECT_EQ(a.map, b.map); EXPECT_EQ(a.jelly, b.jelly); EXPECT_EQ(a.footcloth, b.footcloth);
  EXPECT_EQ(a.bear, b.bear); EXPECT_EQ(a.bear_rows, b.bear_rows); EXPECT_EQ(a.bear_cols, b.bear_cols);
  EXPECT_EQ(a.bear_row, b.bear_row); EXPECT_EQ(a.bear_col, b.bear_col);
  EXPECT_EQ(a.spawner, b.spawner); EXPECT_EQ(a.spawn_kind, b.spawn_kind); EXPECT_EQ(a.spawn_kind2, b.spawn_kind2);
  EXPECT_EQ(a.spawn_odds, b.spawn_odds); EXPECT_EQ(a.spawn_odds2, b.spawn_odds2);
  EXPECT_EQ(a.spawn_burst, b.spawn_burst); EXPECT_EQ(a.spawn_by_moves, b.spawn_by_moves);
  EXPECT_EQ(a.spawn_moves, b.spawn_moves); EXPECT_EQ(a.spawn_burst_index, b.spawn_burst_index);
  EXPECT_EQ(a.bar_up, b.bar_up); EXPECT_EQ(a.bar_left, b.bar_left); EXPECT_EQ(a.bar_right, b.bar_right);
  EXPECT_EQ(a.bar_down, b.bar_down); EXPECT_EQ(a.list_from, b.list_from); EXPECT_EQ(a.list_to, b.list_to);
  EXPECT_EQ(a.exit, b.exit); EXPECT_EQ(a.road, b.road); EXPECT_EQ(a.portal_exit, b.portal_exit);
  EXPECT_EQ(a.portal_entrance, b.portal_entrance); EXPECT_EQ(a.last_color, b.last_color);
  EXPECT_EQ(a.covered, b.covered); EXPECT_EQ(a.covering_color, b.covering_color);
  EXPECT_EQ(a.covering_need, b.covering_need); EXPECT_EQ(a.covering_rows, b.covering_rows);
  EXPECT_EQ(a.covering_cols, b.covering_cols); EXPECT_EQ(a.covering_row, b.covering_row);
  EXPECT_EQ(a.covering_col, b.covering_col); EXPECT_EQ(a.covering_anchor, b.covering_anchor);
  EXPECT_EQ(a.no_match, b.no_match);
}

TEST(CellCopyTest, CopyConstructionCopiesEverything) {
  const Cell src = full_square();
  Cell copy(src);
  expect_content_equal(copy, src);
  expect_square_equal(copy, src);
  // Emptying the list in the copy must leave the two entries of the source alone, which shows that
  // the cells do not share their lists.
  copy.list_to.clear();
  EXPECT_EQ(src.list_to.size(), 2u);
}

TEST(CellCopyTest, CopyAllKeepsTargetPortalsCoveringAndNoMatch) {
  const Cell src = full_square();
  Cell target;
  // The target gets values of its own, different from both the source and a new cell, so that
  // "kept" can be told from "copied" and from "reset".
  target.list_from = {CellPos(9, 9)};
  target.covering_need = 7;
  Cell::of_copy_all(&src, &target);
  expect_content_equal(target, src);
  EXPECT_EQ(target.jelly, 2);
  EXPECT_TRUE(target.spawner);
  // last_color does come along here, though it stays behind in of_copy_dynamic.
  EXPECT_EQ(target.last_color, 3);
  // The target keeps its own entry (9, 9) instead of the source's (1, 2), and its list_to stays
  // empty although the source has two entries.
  EXPECT_EQ(target.list_from, std::vector<CellPos>{CellPos(9, 9)});
  EXPECT_TRUE(target.list_to.empty());
  EXPECT_EQ(target.covered, 0);
  // The 7 set above survives; the source had 40. The covering fields that were not set still have
  // the values of a new cell, such as -1 for the row.
  EXPECT_EQ(target.covering_need, 7);
  EXPECT_EQ(target.covering_row, -1);
  EXPECT_EQ(target.covering_anchor, 0);
  EXPECT_FALSE(target.no_match);
}

TEST(CellCopyTest, CloneHasNoPortalsAndADefaultCovering) {
  const Cell src = full_square();
  // of_clone returns a raw pointer that the caller has to delete, so it goes straight into a
  // unique_ptr.
  std::unique_ptr<Cell> clone(src.of_clone());
  // Stops the test here on null, because the next lines dereference the clone.
  ASSERT_NE(clone, nullptr);
  expect_content_equal(*clone, src);
  EXPECT_TRUE(clone->list_from.empty());
  EXPECT_TRUE(clone->list_to.empty());
  EXPECT_EQ(clone->covered, 0);
  // The source has 7 here; -1 is the value of a new cell, so the covering was not taken over.
  EXPECT_EQ(clone->covering_col, -1);
  EXPECT_FALSE(clone->no_match);
}

TEST(CellCopyTest, CopyDynamicMovesOnlyTheContent) {
  const Cell src = full_square();
  // The target starts out equal to this untouched cell, so comparing their squares afterwards
  // shows that no square field was written.
  const Cell before;
  Cell target;
  Cell::of_copy_dynamic(&src, &target);
  expect_content_equal(target, src);
  expect_square_equal(target, before);
}

TEST(CellCopyTest, CopiesIgnoreNullPointers) {
  Cell c = full_square();
  // Each call with one null side must leave the other side as it was. The cell is full, so
  // clearing or resetting it instead would be seen in the comparison below.
  Cell::of_copy_all(nullptr, &c);
  Cell::of_copy_all(&c, nullptr);
  Cell::of_copy_dynamic(nullptr, &c);
  Cell::of_copy_dynamic(&c, nullptr);
  // Copying a cell onto itself must not lose anything, for instance by clearing the target before
  // reading the source.
  Cell::of_copy_dynamic(&c, &c);
  expect_content_equal(c, full_square());
  EXPECT_EQ(c.haveobstacle, "J");
  // do_exchange reports a null on either side by returning false, and changes nothing.
  EXPECT_FALSE(Cell::do_exchange(nullptr, &c));
  EXPECT_FALSE(Cell::do_exchange(&c, nullptr));
  expect_content_equal(c, full_square());
}

TEST(CellCopyTest, ExchangeSwapsContentsAndLeavesSquares) {
  Cell a;
  a.symbol = 3;
  a.tool = 2;
  a.jelly = 2;
  a.color2 = 1;
  a.haveobstacle = "A";  // only a real obstacle square keeps one; here it just travels
  // b keeps the default content: symbol -1, tool 0 and no obstacle. Those values must turn up in a
  // after the exchange.
  Cell b;
  b.bar_left = true;
  b.list_to = {CellPos(0, 0)};
  EXPECT_TRUE(Cell::do_exchange(&a, &b));
  EXPECT_EQ(a.symbol, -1);
  EXPECT_EQ(a.tool, 0);
  // The jelly stays on a's square while the candy that stood on it moves to b, whose jelly remains
  // 0.
  EXPECT_EQ(a.jelly, 2);
  EXPECT_EQ(a.haveobstacle, "0");
  EXPECT_EQ(b.symbol, 3);
  EXPECT_EQ(b.tool, 2);
  EXPECT_EQ(b.color2, 1);
  EXPECT_EQ(b.jelly, 0);
  EXPECT_EQ(b.haveobstacle, "A");
  EXPECT_TRUE(b.bar_left);
  // The portal list stays with b, and a gains none.
  EXPECT_EQ(b.list_to.size(), 1u);
  EXPECT_TRUE(a.list_to.empty());

  // The same exchange with all fields set: y receives the whole content, x keeps the whole square,
  // and y's square stays that of a new cell.
  const Cell full = full_square();
  Cell x = full, y;
  EXPECT_TRUE(Cell::do_exchange(&x, &y));
  expect_content_equal(y, full);
  expect_square_equal(x, full);
  expect_square_equal(y, Cell());
  // By now x holds the default content that came from y. Exchanging a cell with itself counts as
  // success and must leave that content intact.
  EXPECT_TRUE(Cell::do_exchange(&x, &x));
  expect_content_equal(x, Cell());
}

TEST(CellCopyTest, ResetContentEmptiesForARefill) {
  Cell c = full_square();
  EXPECT_TRUE(c.do_reset_content());
  EXPECT_EQ(c.symbol, -1);
  // The reset puts -1 here, not the 0 of a new cell, so a cell that was reset is not equal to a
  // default one.
  EXPECT_EQ(c.tool, -1);
  EXPECT_EQ(c.lock, 0); EXPECT_EQ(c.oil, 0); EXPECT_EQ(c.moveoil, 0);
  EXPECT_EQ(c.havechocolate, 0); EXPECT_EQ(c.havetool, 0); EXPECT_EQ(c.bomb_state, 0);
  EXPECT_EQ(c.timer, 0); EXPECT_EQ(c.wind, 0); EXPECT_EQ(c.stone, 0); EXPECT_EQ(c.stone_layers, 0);
  EXPECT_EQ(c.move_layers, 0); EXPECT_EQ(c.move_kind, 0); EXPECT_EQ(c.collect_type, 0);
  // The timer is back at 0, and its fresh mark must be off too.
  EXPECT_FALSE(c.timer_fresh);
  EXPECT_EQ(c.haveobstacle, "0");
  // Left as they were.
  EXPECT_EQ(c.chocolate, 1); EXPECT_EQ(c.coin, 2); EXPECT_EQ(c.color2, 1); EXPECT_EQ(c.stone_color, 2);
  // A reset is not a full return to the defaults: these values come from the old content and are
  // still there for whoever fills the cell next.
  EXPECT_EQ(c.bottle_color, 1); EXPECT_EQ(c.wheel_mode, 5); EXPECT_EQ(c.wheel_dir, 2);
  EXPECT_TRUE(c.ready); EXPECT_FALSE(c.clearable); EXPECT_EQ(c.bigstone_hits, 5);
  // The -1 tool is no special to any query.
  EXPECT_EQ(c.of_get_tool_class(), 0);
  EXPECT_FALSE(c.is_colored_special());
}

}  // namespace
