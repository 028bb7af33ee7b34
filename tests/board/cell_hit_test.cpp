// The hit rules of a cell: each hit kind on each layer kind, the one counted
// hit per pass with its exceptions, the pending-hit queries and the start
// delay of the clear effect.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/Cell.h"
#include "cell_makers.h"

namespace {

// Runs hits against single cells and checks what is left of them. Tables of cases pair a starting
// cell with a list of hit numbers; a loop wraps the list in a CellEffect, calls do_clear, do_hit,
// a pending-hit query or the delay rule, and compares the answer with the row. Starting cells come
// from the small builders here and in celltest, with lambdas laying locks, oil, jelly or wind on
// top. The clear table also inspects the cell after the call, because the answer alone does not
// tell which layer went.
Cell candy(int color) {
  Cell c;
  c.symbol = color;
  return c;
}

using celltest::move_stone;
using celltest::stone;

// The colour is fixed at 2 so that a row can tell a bomb that fired but stayed (symbol 2) from one
// that went (symbol -1). The state is set directly, since the rows start both before firing (1 and
// 3) and after it (2).
Cell bomb(int state) {
  Cell c = candy(2);
  c.tool = TOOL_BOMB;
  c.bomb_state = state;
  return c;
}

// Fills the hit list and leaves the other fields at their defaults. The list is taken by value and
// then moved, so the const table row it came from keeps its own hits.
CellEffect effect_of(std::vector<HitType> hits) {
  CellEffect e;
  e.hits = std::move(hits);
  return e;
}

// One row for do_clear. The check receives the changed cell as const and reads the fields its row
// is about, so a layer that must stay has to be named there to be guarded.
struct ClearCase {
  const char* name;
  Cell cell;
  std::vector<HitType> hits;
  // Expected return value, which does not say whether the cell changed: a 3-layer stone hit twice
  // drops to 1 layer and returns false, while a candy that loses one of two locks returns true.
  bool spent;
  std::function<void(const Cell&)> check;
};

// A counted hit normally ends the taking of layers for the call: two locks and hits {1, 1, 1}
// leave one lock and the candy. Among the exceptions are plain stone and cake bomb B, whose upper
// layers fall without counting, so kind 21 with 5 layers and three hits ends at 2 and returns
// false.
TEST(CellClearTest, OneCountedLayerPerPassAndItsExceptions) {
  // The cell comes in by value, so f edits a private copy and the result can be written straight
  // into the table. It runs after the builder, which lets a row override what candy, bomb or stone
  // has set.
  const auto with = [](Cell c, const std::function<void(Cell&)>& f) { f(c); return c; };
  // A hit that the content ignores does not use up the call: a fruit given {3, 1} goes, though
  // {12, 3, 4} leaves it. Counters stop at their floor: the big-stone anchor of type 2 falls from
  // 9 to 5 under six hits, and the one of type 5 from 1 to 0 under two.
  const std::vector<ClearCase> cases = {
      {"candy on jelly goes with one jelly layer", with(candy(1), [](Cell& c) { c.jelly = 2; }), {1, 1},
       true, [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.jelly, 1); }},
      {"locked candy loses one lock", with(candy(3), [](Cell& c) { c.lock = 2; }), {1, 1, 1}, true,
       [](const Cell& c) { EXPECT_EQ(c.lock, 1); EXPECT_EQ(c.symbol, 3); }},
      {"oiled candy loses one oil", with(candy(3), [](Cell& c) { c.oil = 2; }), {4, 4}, true,
       [](const Cell& c) { EXPECT_EQ(c.oil, 1); EXPECT_EQ(c.symbol, 3); }},
      {"moving oil goes first", with(candy(3), [](Cell& c) { c.moveoil = 2; c.lock = 1; }), {5, 5}, true,
       [](const Cell& c) { EXPECT_EQ(c.moveoil, 1); EXPECT_EQ(c.lock, 1); }},
      {"empty square loses jelly per wave, not per colour bomb",
       with(Cell(), [](Cell& c) { c.jelly = 3; }), {1, 4, 5, 6}, false,
       [](const Cell& c) { EXPECT_EQ(c.jelly, 0); }},
      {"empty square: hits 2, 7, 9 take no jelly", with(Cell(), [](Cell& c) { c.jelly = 3; }), {2, 7, 9, 12},
       false, [](const Cell& c) { EXPECT_EQ(c.jelly, 3); }},
      {"3-layer stone hit twice stays", stone(0, 3), {1, 1}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.symbol, 9); }},
      {"3-layer stone hit three times goes", stone(0, 3), {1, 1, 1}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.stone, -1); }},
      {"hard stone and firefly take layers the same way", stone(60, 1), {3}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); }},
      {"bomb fires once and stops the list", with(bomb(1), [](Cell& c) { c.jelly = 2; }), {1, 1}, true,
       [](const Cell& c) {
         // Firing does not remove the bomb. It moves the state from 1 to 2, sets ready and drops
         // clearable; a cell that is not clearable takes no hits, so the fired bomb stays until
         // clearable is set again.
         EXPECT_EQ(c.bomb_state, 2); EXPECT_TRUE(c.ready); EXPECT_FALSE(c.clearable);
         // One of the two jelly layers is gone although the bomb itself is still in place, and the
         // second hit in the list changes nothing more.
         EXPECT_EQ(c.symbol, 2); EXPECT_EQ(c.jelly, 1); EXPECT_FALSE(c.hit_again);
       }},
      {"big bomb fires and asks for another hit", bomb(3), {4}, true,
       [](const Cell& c) {
         // State 3 leads to 4 and raises hit_again, the flag that the small bomb leaves unset.
         // Both wait on the board with ready set.
         EXPECT_EQ(c.bomb_state, 4); EXPECT_TRUE(c.hit_again); EXPECT_TRUE(c.ready);
         EXPECT_EQ(c.symbol, 2);
       }},
      {"combined bomb goes at its first hit", with(bomb(1), [](Cell& c) { c.combined = true; }), {1}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.bomb_state, 1); }},
      {"fired ready bomb goes, later hits take jelly",
       with(bomb(2), [](Cell& c) { c.ready = true; c.jelly = 3; c.color2 = 4; }), {1, 3, 5, 4}, true,
       [](const Cell& c) {
         // Here the list is not cut short: with four hits the bomb goes and the jelly falls from 3
         // to 0, while a plain candy given two hits loses one jelly of two. The marks of the bomb,
         // ready and color2, must go with it or the empty square would still carry them.
         EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.jelly, 0); EXPECT_FALSE(c.ready);
         EXPECT_EQ(c.color2, -1);
       }},
      {"ready line loses its covers and goes", with(candy(1), [](Cell& c) {
         // Two locks and one oil make three covers against two hits. The line still goes, so a
         // ready special drops its covers together instead of paying one hit for each.
         c.tool = 1; c.ready = true; c.lock = 2; c.oil = 1; c.jelly = 1; c.collect_type = 3; c.hit_again = true;
       }), {1, 1}, true,
       [](const Cell& c) {
         // The jelly stays at 1, unlike the plain candy row, where a layer goes along with the
         // candy.
         EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.lock, 0); EXPECT_EQ(c.oil, 0); EXPECT_EQ(c.jelly, 1);
         // An emptied collect_type is 0, whereas an emptied color2 is -1, so the two cannot share
         // one test for being unset.
         EXPECT_EQ(c.collect_type, 0); EXPECT_FALSE(c.hit_again); EXPECT_FALSE(c.ready);
       }},
      {"wind 2 blown away by a line wave", with(candy(1), [](Cell& c) { c.wind = 2; }), {3, 3}, true,
       [](const Cell& c) { EXPECT_EQ(c.wind, 1); EXPECT_EQ(c.symbol, 1); }},
      {"wind 2 passes an ordinary clear to the candy", with(candy(1), [](Cell& c) { c.wind = 2; }), {1}, true,
       [](const Cell& c) { EXPECT_EQ(c.wind, 2); EXPECT_EQ(c.symbol, -1); }},
      {"wind 1 takes nothing", with(candy(1), [](Cell& c) { c.wind = 1; }), {1}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 1); }},
      {"covered square takes nothing", with(candy(1), [](Cell& c) { c.covered = 1; }), {1, 4}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 1); }},
      {"not clearable takes nothing", with(candy(1), [](Cell& c) { c.clearable = false; }), {1}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 1); }},
      {"hole takes nothing", with(candy(1), [](Cell& c) { c.map = 0; }), {1}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 1); }},
      {"no hits", candy(1), {}, false, [](const Cell& c) { EXPECT_EQ(c.symbol, 1); }},
      {"wind arrival takes a locked candy at once", with(candy(2), [](Cell& c) { c.lock = 2; c.oil = 1; c.jelly = 1; }),
       {12}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.lock, 0); EXPECT_EQ(c.oil, 0); EXPECT_EQ(c.jelly, 1); }},
      {"wind arrival takes chocolate", with(Cell(), [](Cell& c) { c.symbol = 10; c.chocolate = 2; }), {12}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.chocolate, 0); }},
      {"wind arrival takes a move stone without spending", move_stone(0, 3), {12}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.move_layers, 0); }},
      {"wind arrival on a move stone spends a lock", with(move_stone(3, 2), [](Cell& c) { c.lock = 1; }), {12}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.lock, 0); }},
      {"wind arrival passes a fruit", with(Cell(), [](Cell& c) { c.symbol = 12; }), {12, 3, 4}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 12); }},
      {"fruit goes by an ordinary clear", with(Cell(), [](Cell& c) { c.symbol = 13; }), {3, 1}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); }},
      {"chocolate loses one layer", with(Cell(), [](Cell& c) { c.symbol = 10; c.chocolate = 2; }), {1, 1}, true,
       [](const Cell& c) { EXPECT_EQ(c.chocolate, 1); EXPECT_EQ(c.symbol, 10); }},
      {"move stone loses one layer", move_stone(2, 2), {4, 4}, true,
       [](const Cell& c) { EXPECT_EQ(c.move_layers, 1); EXPECT_EQ(c.symbol, 11); }},
      {"ghost takes no hits", move_stone(1, 1), {1, 12}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 11); EXPECT_EQ(c.move_layers, 1); }},
      {"empty bottle fills only by a match", move_stone(4, 2), {3, 4, 6}, false,
       [](const Cell& c) { EXPECT_EQ(c.move_layers, 2); }},
      {"empty bottle filled by a match", move_stone(4, 2), {1, 1}, true,
       [](const Cell& c) { EXPECT_EQ(c.move_layers, 1); EXPECT_EQ(c.bottle_color, 0); EXPECT_EQ(c.symbol, 11); }},
      {"filled bottle goes by any hit", with(move_stone(4, 1), [](Cell& c) { c.bottle_color = 3; }), {4}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.bottle_color, 3); }},
      {"colour factory keeps its last layer", stone(30, 1), {1, 4, 8}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.symbol, 9); }},
      {"colour factory loses layers down to one", stone(30, 3), {1, 1, 1}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); }},
      {"cake bomb A loses one counted layer", stone(11, 3), {1, 1}, true,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 2); }},
      {"cake bomb A ignores the board blast above its last layer", stone(10, 3), {8}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 3); }},
      {"cake bomb A at its last layer ignores hits 1..7",
       with(stone(12, 1), [](Cell& c) { c.last_layer = true; }), {1, 2, 3, 4, 5, 6, 7}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.symbol, 9); }},
      {"cake bomb A at its last layer goes by the board blast",
       with(stone(13, 1), [](Cell& c) { c.last_layer = true; }), {8}, true,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 0); EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.stone, -1); }},
      {"cake bomb A without the mark survives the board blast", stone(13, 1), {8}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 9); }},
      {"cake bomb B loses a layer for every hit", stone(21, 5), {2, 2, 1}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 2); }},
      {"cake bomb B stops at one layer", stone(21, 2), {2, 2, 2}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.symbol, 9); }},
      {"cake bomb B finishing blow", with(stone(20, 1), [](Cell& c) { c.last_layer = true; }), {11, 10}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.stone_layers, 0); }},
      {"mushroom finishing blow", with(stone(70, 1), [](Cell& c) { c.last_layer = true; }), {10, 11}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.stone, -1); }},
      {"mushroom without the mark keeps its last layer", stone(70, 2), {1, 11, 11}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.symbol, 9); }},
      {"big-stone anchor spends four of six hits",
       with(stone(100, 1), [](Cell& c) { c.bigstone_anchor = 1; c.bigstone_type = 2; c.bigstone_hits = 9; }),
       {1, 1, 1, 1, 1, 1}, true, [](const Cell& c) { EXPECT_EQ(c.bigstone_hits, 5); }},
      {"big-stone anchor stops at zero",
       with(stone(100, 1), [](Cell& c) { c.bigstone_anchor = 1; c.bigstone_type = 5; c.bigstone_hits = 1; }),
       {1, 1}, true, [](const Cell& c) { EXPECT_EQ(c.bigstone_hits, 0); EXPECT_EQ(c.symbol, 9); }},
      {"big-stone part that is not the anchor", with(stone(100, 1), [](Cell& c) { c.bigstone_type = 2; c.bigstone_hits = 9; }),
       {1, 1}, false, [](const Cell& c) { EXPECT_EQ(c.bigstone_hits, 9); }},
      {"closed lotus takes nothing", stone(90, 2), {1, 1}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 2); }},
      {"open lotus takes one layer and closes", with(stone(90, 2), [](Cell& c) { c.lotus_open = 1; }), {1, 1}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.lotus_open, 0); EXPECT_EQ(c.symbol, 9); }},
      {"open lotus at its last layer goes", with(stone(90, 1), [](Cell& c) { c.lotus_open = 2; }), {3}, true,
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.stone, -1); }},
      {"charge stone without charge takes nothing", stone(40, 0), {1, 4}, false,
       [](const Cell& c) { EXPECT_EQ(c.symbol, 9); }},
      {"charged stone and covering part take nothing", stone(40, 3), {1}, false,
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 3); }},
  };
  for (const ClearCase& cc : cases) {
    // The checks sit in lambdas far from this loop. Without the trace a failure inside one would
    // show its line but not the name of the row.
    SCOPED_TRACE(cc.name);
    // do_clear changes the cell and the table is const, so the call works on a copy.
    Cell cell = cc.cell;
    CellEffect e = effect_of(cc.hits);
    // The call must come before the check, which reads its outcome. EXPECT instead of ASSERT lets
    // that check run even when the return value is wrong.
    EXPECT_EQ(cell.do_clear(e), cc.spent);
    cc.check(cell);
  }
}

// Looks at the answer of do_hit to one hit, not at the cell afterwards. The 1-layer stone answers
// true and the 2-layer one false, while cake bomb A counts its hit already at 2 layers. Kinds
// without a rule, stone 55 and move kind 7, answer false instead of failing.
TEST(CellHitTest, SingleHitAnswers) {
  struct Case {
    const char* name;
    Cell cell;
    HitType hit;
    bool spent;
  };
  const Case cases[] = {
      {"no hit", candy(1), 0, false},
      {"candy", candy(1), 6, true},
      {"empty square", Cell(), 1, false},
      {"2-layer stone", stone(0, 2), 1, false},
      {"1-layer stone", stone(0, 1), 1, true},
      {"covering part", stone(80, 2), 1, false},
      {"unknown stone", stone(55, 2), 1, false},
      {"unknown move kind", move_stone(7, 2), 1, false},
      {"cake bomb A at 2 layers, hit 1", stone(10, 2), 1, true},
  };
  for (const Case& c : cases) {
    Cell cell = c.cell;
    EXPECT_EQ(cell.do_hit(c.hit), c.spent) << c.name;
  }
}

// Each lock and each oil uses up one hit, and the symbol gets the first hit after them: lock 1 and
// oil 1 with {3, 4, 5} give 5 for the symbol and 3, the first of the list, for the lock. With
// three covers nothing is left and the symbol's answer is 0.
TEST(CellHitTest, SymbolAndLockHitQueries) {
  struct Case {
    const char* name;
    int lock, oil, wind, symbol, map;
    std::vector<HitType> hits;
    // 0 means that no hit arrives. A candy without covers has lock_hit 0 even though the list is
    // not empty.
    HitType symbol_hit, lock_hit;
  };
  // The hits within a row differ from one another, so the returned number reveals its place in the
  // list. Two locks and {1, 4, 6} must give 6; skipping one cover too few would give 4.
  const Case cases[] = {
      {"locked twice reaches the third hit", 2, 0, 0, 3, 1, {1, 4, 6}, 6, 1},
      {"lock and oil", 1, 1, 0, 3, 1, {3, 4, 5}, 5, 3},
      {"covers outlast the hits", 2, 1, 0, 3, 1, {3, 4, 5}, 0, 3},
      {"plain candy", 0, 0, 0, 3, 1, {4, 1}, 4, 0},
      {"colourless special", 1, 0, 0, 8, 1, {4, 1}, 1, 4},
      {"empty list", 1, 0, 0, 3, 1, {}, 0, 0},
      {"wind", 1, 0, 2, 3, 1, {4, 1}, 0, 0},
      {"obstacle", 1, 0, 0, 9, 1, {4, 1}, 0, 0},
      {"hole", 1, 0, 0, 3, 0, {4, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    // Fields that a row does not list keep their defaults. Symbol 8 is therefore asked about with
    // tool 0, not as a colour bomb or wheel.
    Cell cell;
    cell.lock = c.lock;
    cell.oil = c.oil;
    cell.wind = c.wind;
    cell.symbol = c.symbol;
    cell.map = c.map;
    CellEffect e = effect_of(c.hits);
    EXPECT_EQ(cell.of_get_symbol_hit(e), c.symbol_hit) << c.name;
    // Uses the same cell and effect as the query above, so it also relies on that query leaving
    // both as they were.
    EXPECT_EQ(cell.of_get_lock_hit(e), c.lock_hit) << c.name;
  }
}

// A delay of 0 counts as not set, so a far wave may lift it to 0.05. Once above 0 it can be
// lowered, as from 0.3 to 0.05, but not raised. An ordinary hit in the list, such as the 1 in {3,
// 1}, keeps the value as it is.
TEST(CellEffectTest, StartDelayOfWavesAndOtherHits) {
  struct Case {
    const char* name;
    std::vector<HitType> hits;
    float before;
    CellPos to;
    HitType hit;
    float expected;
  };
  const Case cases[] = {
      {"near line wave is immediate", {3}, 0.0f, CellPos(0, 3), 3, 0.0f},
      {"far line wave", {3}, 0.0f, CellPos(0, 5), 3, 0.05f},
      {"empty list counts as waves", {}, 0.0f, CellPos(3, 4), 5, 0.4f},
      {"colour bomb and board blast are waves", {5, 8, 4}, 0.0f, CellPos(0, 5), 4, 0.05f},
      {"an ordinary hit freezes it", {3, 1}, 0.0f, CellPos(0, 5), 3, 0.0f},
      {"lowered to a nearer wave", {3}, 0.3f, CellPos(0, 5), 3, 0.05f},
      {"never raised", {1}, 0.05f, CellPos(0, 9), 1, 0.05f},
  };
  for (const Case& c : cases) {
    CellEffect e = effect_of(c.hits);
    // Has to be set before the call, because the rule compares the new delay with the one it
    // finds.
    e.delay = c.before;
    CellEffect& back = e.of_set_effect_time_post(CellPos(0, 0), c.to, c.hit);
    // Compares addresses, since the call must hand back the very effect it was given for further
    // calls to be chained on it.
    EXPECT_EQ(&back, &e);
    // Values such as 0.05 and 0.4 have no exact float form, hence the tolerance.
    EXPECT_NEAR(e.delay, c.expected, 1e-5) << c.name;
  }
}

// The fields are first moved off their defaults, as a forgotten reset would otherwise go
// unnoticed. A field added to CellEffect needs a line in both halves of this test.
TEST(CellEffectTest, ResetEmptiesEveryField) {
  CellEffect e;
  e.hits = {1, 3};
  e.hit_colors = {2, -1};
  e.mark_pos = CellPos(1, 1);
  e.spread_footcloth = true;
  e.delay = 0.4f;
  e.follow_kind = NEED_BOMB;
  e.follow_pos = CellPos(2, 3);
  e.of_reset();
  EXPECT_TRUE(e.hits.empty());
  EXPECT_TRUE(e.hit_colors.empty());
  EXPECT_TRUE(e.mark_pos.is_none());
  EXPECT_FALSE(e.spread_footcloth);
  // Exactly 0 is required: any leftover above it would make of_set_effect_time_post treat the
  // delay as already set.
  EXPECT_EQ(e.delay, 0.0f);
  EXPECT_EQ(e.follow_kind, 0);
  EXPECT_TRUE(e.follow_pos.is_none());
}

}  // namespace
