// The cell generator: odds read from a section, the colour bags, and the cells
// each maker draws, replayed against the seeded C generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/CellGenerator.h"
#include "engine/Log.h"
#include "support/World.h"

namespace {

// Supplies a refill that allows both fruits. The generator hands back a raw pointer that the
// caller must delete, so the helper wraps it at once.
class GoalsGenerator : public candytest::WorldTest {
 protected:
  static std::unique_ptr<Cell> refill(const CellGenerator& gen, int colours, int movesLeft) {
    return std::unique_ptr<Cell>(gen.of_create_cell_by_new(colours, movesLeft, true, true));
  }
};

// The bag as a flat array of colour indices, each repeated by its weight.
std::vector<int> flatBag(const std::vector<int>& weights, int n) {
  // Weights 2, 0 and 1 give {0, 0, 2}, so a remainder of the total weight picks a colour directly.
  // Zero and negative weights add nothing, and the loop stops after index 5, at n or at the end of
  // the list, whichever comes first.
  std::vector<int> bag;
  for (int i = 0; i < n && i <= 5 && i < static_cast<int>(weights.size()); ++i) {
    for (int k = 0; k < weights[i]; ++k) bag.push_back(i);
  }
  return bag;
}

TEST_F(GoalsGenerator, ReadsEveryOddFromItsSection) {
  // The tags stand in no special order, some split by line breaks and some back to back, and the
  // spaces around the 4 must not spoil its value.
  CellGenerator gen(
      "[radio_tool_4]3[radio_tool_4]\r\n[radio_bomb_timer_30]40[radio_bomb_timer_30]\r\n"
      "[radio_hard_move_stone_5]9[radio_hard_move_stone_5][radio_fruit_13]-2[radio_fruit_13]"
      "[bomb_timer_base_number]7[bomb_timer_base_number][radio_color_3] 4 [radio_color_3]"
      "[radio_color_5][radio_color_5][radio_jelly_2]5[radio_jelly_2]",
      6);
  EXPECT_EQ(gen.radio_tool_4, 3);
  EXPECT_EQ(gen.radio_bomb_timer_30, 40);
  EXPECT_EQ(gen.radio_hard_move_stone_5, 9);
  EXPECT_EQ(gen.radio_fruit_13, -2);
  EXPECT_EQ(gen.bomb_timer_base_number, 7);
  EXPECT_EQ(gen.radio_jelly_2, 5);
  EXPECT_EQ(gen.radio_color_3, 4);
  EXPECT_EQ(gen.radio_color_5, -1);  // empty value
  EXPECT_EQ(gen.radio_color_0, -1);  // missing
  // A missing tool odd reads as 0, which means no trial, while a missing colour odd reads as -1.
  EXPECT_EQ(gen.radio_tool_1, 0);
  EXPECT_TRUE(gen.colorWeight.empty());
}

TEST_F(GoalsGenerator, BagTextsThatAreTooShortOrTooFewAreIgnored) {
  struct Case {
    const char* text;
    int colours;
    int64_t size;
  };
  // The size is the sum of the accepted weights. For -4:x:3:2 the negative and the unreadable
  // piece add 0, leaving 3 + 2 = 5. Eight fives give 30, because six of them are taken.
  const Case cases[] = {
      {"1:1:1", 6, 0},               // 5 characters
      {"100:100", 6, 0},             // 7 characters, two pieces
      {"10:0:0:0:0:0", 6, 10},
      {"20:20:20:10:10:20", 6, 100},
      {"20:20:20:10:10:20", 4, 70},  // only as many weights as colours
      {"5:5:5:5:5:5:5:5", 8, 30},    // colours 6 and 7 never enter a bag
      {"-4:x:3:2", 4, 5},
      {"10:10:10", 0, 0},
  };
  for (const Case& c : cases) {
    // The bag starts with a leftover colour, so a rejected text reaches size 0 only if parsing
    // empties the bag before it gives up.
    CellGenerator::ColorBag bag;
    bag.colors = {1};
    bag.cumulative = {1};
    CellGenerator::of_parse_weight_data(bag, c.text, c.colours);
    EXPECT_EQ(bag.size(), c.size) << c.text;
  }
}

TEST_F(GoalsGenerator, BagDrawsMatchTheFlatBagDrawForDraw) {
  const std::vector<int> weights = {20, 20, 20, 10, 10, 20};
  // The weights add up to 100, so colour 0 fills places 0 to 19, colour 1 places 20 to 39, colour
  // 2 places 40 to 59, and so on. A remainder of 45 therefore has to give colour 2.
  const std::vector<int> flat = flatBag(weights, 6);
  CellGenerator gen("[color_weight]20:20:20:10:10:20[color_weight]", 6);
  ASSERT_EQ(gen.colorWeight.size(), static_cast<int64_t>(flat.size()));

  for (unsigned seed : {1u, 7u, 12345u}) {
    // All 200 draws run first and are then replayed from the same seed. Each must use exactly two
    // random numbers, one for each colour, as a single extra call would shift every later pair.
    std::srand(seed);
    std::vector<std::pair<int, int>> drawn;
    for (int i = 0; i < 200; ++i) {
      int colour = -1, second = -1;
      gen.of_get_weight_colors(6, 20, colour, second);
      drawn.push_back({colour, second});
    }
    std::srand(seed);
    for (int i = 0; i < 200; ++i) {
      const int colour = flat[std::rand() % flat.size()];
      // The second colour comes from the remaining colours in ascending order with equal chances,
      // not from the weights. With colour 2 drawn the list is 0, 1, 3, 4, 5, and a remainder of 2
      // gives 3.
      std::vector<int> others;
      for (int c = 0; c < 6; ++c) {
        if (c != colour) others.push_back(c);
      }
      const int second = others[std::rand() % others.size()];
      ASSERT_EQ(drawn[i], std::make_pair(colour, second)) << "seed " << seed << " draw " << i;
    }
  }
}

TEST_F(GoalsGenerator, HugeWeightsAreClampedWithOneLogLine) {
  CellGenerator::ColorBag bag;
  // The first weight alone reaches the limit of a signed 32-bit integer, so the later colours get
  // no share and do not enter the bag. Several weights are dropped, yet one log line covers them
  // all.
  CellGenerator::of_parse_weight_data(bag, "2147483647:2147483647:2147483647:1", 6);
  EXPECT_EQ(bag.size(), 2147483647);
  EXPECT_EQ(bag.colors, (std::vector<int>{0}));
  EXPECT_EQ(engine::logcapture::lines().size(), 1u);

  // The line logged above has to go first, or the check for silence at the end would fail.
  engine::logcapture::clear();
  // 2000000000 + 147483647 is exactly 2147483647. The bag is used again on purpose: parsing must
  // replace its old content, not add to it.
  CellGenerator::of_parse_weight_data(bag, "2000000000:147483647:0", 6);
  EXPECT_EQ(bag.size(), 2147483647);
  // Places count from 0, so colour 0 ends at 1999999999 and colour 1 takes over at the next place,
  // up to the size less one.
  EXPECT_EQ(bag.at(1999999999), 0);
  EXPECT_EQ(bag.at(2000000000), 1);
  EXPECT_EQ(bag.at(2147483646), 1);
  EXPECT_TRUE(engine::logcapture::lines().empty());  // exactly at the limit: nothing dropped
}

TEST_F(GoalsGenerator, TheBagFollowsTheMovesLeft) {
  // Each bag holds a single colour, so the colour that comes out tells which bag was used.
  CellGenerator gen(
      "[color_weight]9:0:0:0:0:0[color_weight][color_weight_tail_10]0:9:0:0:0:0[color_weight_tail_10]"
      "[color_weight_tail_5]0:0:9:0:0:0[color_weight_tail_5]",
      6);
  struct Case {
    int movesLeft;
    int colour;  // -1: the bag is not used
  };
  // The values sit on both sides of each switch: above 10 the main bag, from 10 to 6 the first
  // tail, from 5 to 1 the second. With no moves left no bag is used, and both outputs keep the
  // values they came with.
  const Case cases[] = {{100, 0}, {11, 0}, {10, 1}, {6, 1}, {5, 2}, {1, 2}, {0, -1}, {-3, -1}};
  for (const Case& c : cases) {
    int colour = -1, second = -1;
    gen.of_get_weight_colors(6, c.movesLeft, colour, second);
    EXPECT_EQ(colour, c.colour) << c.movesLeft;
    if (c.colour >= 0) {
      // The bag has one colour here, so a differing second colour shows that it is not drawn from
      // the bag.
      EXPECT_NE(second, colour);
    }
  }

  // An empty tail bag falls through to the next one.
  CellGenerator tail10("[color_weight_tail_10]0:0:0:5[color_weight_tail_10]", 4);
  for (int i = 0; i < 50; ++i) {
    std::unique_ptr<Cell> cell = refill(tail10, 4, 3);
    EXPECT_EQ(cell->symbol, 3);
  }
}

TEST_F(GoalsGenerator, BagsWithFewerThanThreeColoursAreNeverUsed) {
  // The bags are filled for six colours but asked for two. Neither holds any weight on colours 0
  // and 1, so using one would show up as a changed first colour. The moves 3 and 50 try the tail
  // bag and the main bag.
  CellGenerator gen("[color_weight]0:0:9:9:9:9[color_weight][color_weight_tail_5]0:0:0:9:0:0[color_weight_tail_5]", 6);
  ASSERT_FALSE(gen.colorWeight.empty());
  for (int moves : {3, 50}) {
    int colour = 0, second = 1;
    gen.of_get_weight_colors(2, moves, colour, second);
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(second, 1);
  }
  // A two-colour level still fills its bag, but never draws from it.
  CellGenerator two("[color_weight]0:9:0:0:0:0[color_weight]", 2);
  EXPECT_EQ(two.colorWeight.size(), 9);
  // With an even draw between two colours, forty cells in a row without a 0 would be a chance of
  // one in 2 to the power of 40.
  int zeros = 0;
  for (int i = 0; i < 40; ++i) {
    std::unique_ptr<Cell> cell(two.of_create_cell_by_new(2, 50, false, false));
    EXPECT_TRUE(cell->symbol == 0 || cell->symbol == 1);
    zeros += cell->symbol == 0 ? 1 : 0;
  }
  EXPECT_GT(zeros, 0);  // the bag would have given colour 1 only
}

TEST_F(GoalsGenerator, PlainRefillDrawsColourThenSecondColour) {
  CellGenerator gen("", 5);
  for (int i = 0; i < 100; ++i) {
    const unsigned seed = 100 + i;
    std::srand(seed);
    const int colour = std::rand() % 5;
    // A second colour equal to the first moves up by one. The draw is at most 3, so the result is
    // at most 4 and stays inside the five colours.
    int second = std::rand() % 4;
    if (second == colour) second = colour + 1;
    // The third number of the sequence. The refill must leave the generator exactly here, which
    // proves that it made two draws and no more.
    const int next = std::rand();  // all-zero odds make no further draw

    std::srand(seed);
    std::unique_ptr<Cell> cell(gen.of_create_cell_by_new(5, 20, true, true));
    EXPECT_EQ(cell->symbol, colour);
    EXPECT_EQ(cell->tool, 0);
    // The second colour is drawn even though its odds are off, and then left out of the cell.
    // Dropping that draw would shift all the random numbers that follow.
    EXPECT_EQ(cell->color2, -1);
    EXPECT_EQ(std::rand(), next);
  }
}

TEST_F(GoalsGenerator, SecondColourIsTheDrawnOne) {
  // Odds of 1 pass on every trial, because any number modulo 1 is 0. The trial comes after the
  // colour draws, so it does not disturb the two values replayed below.
  CellGenerator gen("[radio_color2]1[radio_color2]", 5);
  std::srand(99);
  const int colour = std::rand() % 5;
  int second = std::rand() % 4;
  if (second == colour) second = colour + 1;
  std::srand(99);
  std::unique_ptr<Cell> cell(gen.of_create_cell_by_new(5, 20, false, false));
  EXPECT_EQ(cell->symbol, colour);
  EXPECT_EQ(cell->color2, second);
}

TEST_F(GoalsGenerator, TheLastPassingTrialWins) {
  struct Case {
    const char* section;
    int symbol, tool, bombState, timer, chocolate, moveKind, moveLayers;
  };
  // The trials run in a fixed order and a later one overwrites an earlier one. The timer after
  // tool 4 sets tool 10 and also puts bomb_state back to 0. The bottle after the hard stone
  // changes the kind from 3 to 4 but keeps its 2 layers.
  const Case cases[] = {
      {"[radio_tool_4]1[radio_tool_4][radio_bomb_timer_9]1[radio_bomb_timer_9]", -2, 10, 0, 9, 0, 0, 0},
      {"[radio_tool_4]1[radio_tool_4]", -2, 4, 1, 0, 0, 0, 0},
      {"[radio_tool_2]1[radio_tool_2][radio_tool_6]1[radio_tool_6]", -2, 6, 0, 0, 0, 0, 0},
      {"[radio_bomb_timer_5]1[radio_bomb_timer_5][radio_bomb_timer_30]1[radio_bomb_timer_30]", -2, 10, 0, 30, 0, 0, 0},
      {"[radio_chocolate_2]1[radio_chocolate_2]", 10, 0, 0, 0, 2, 0, 0},
      {"[radio_move_stone_3]1[radio_move_stone_3]", 11, 0, 0, 0, 0, 0, 3},
      {"[radio_move_stone_3]1[radio_move_stone_3][radio_hard_move_stone_2]1[radio_hard_move_stone_2]", 11, 0, 0, 0,
       0, 3, 2},
      {"[radio_hard_move_stone_2]1[radio_hard_move_stone_2][radio_bottle]1[radio_bottle]", 11, 0, 0, 0, 0, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    CellGenerator gen(c.section, 6);
    // The colour is drawn anew each time, and the outcome of the trials must not depend on it.
    for (int i = 0; i < 20; ++i) {
      std::unique_ptr<Cell> cell = refill(gen, 6, 20);
      // A symbol of -2 stands for any plain colour, as these trials leave the drawn colour in
      // place.
      if (c.symbol == -2) {
        EXPECT_GE(cell->symbol, 0);
        EXPECT_LE(cell->symbol, 5);
      } else {
        EXPECT_EQ(cell->symbol, c.symbol);
      }
      EXPECT_EQ(cell->tool, c.tool);
      EXPECT_EQ(cell->bomb_state, c.bombState);
      EXPECT_EQ(cell->timer, c.timer);
      EXPECT_EQ(cell->chocolate, c.chocolate);
      EXPECT_EQ(cell->move_kind, c.moveKind);
      EXPECT_EQ(cell->move_layers, c.moveLayers);
    }
  }
}

TEST_F(GoalsGenerator, FruitsComeOnlyWhenAllowed) {
  // Both odds pass each time, so the two flags alone decide. With both allowed the cell ends as
  // 13, because that trial runs after the one for 12.
  CellGenerator gen("[radio_fruit_12]1[radio_fruit_12][radio_fruit_13]1[radio_fruit_13]", 6);
  const struct {
    bool allow12, allow13;
    int symbol;
  } cases[] = {{true, true, 13}, {true, false, 12}, {false, true, 13}};
  for (const auto& c : cases) {
    std::unique_ptr<Cell> cell(gen.of_create_cell_by_new(6, 20, c.allow12, c.allow13));
    EXPECT_EQ(cell->symbol, c.symbol);
  }
  std::unique_ptr<Cell> none(gen.of_create_cell_by_new(6, 20, false, false));
  EXPECT_LE(none->symbol, 5);
}

TEST_F(GoalsGenerator, OneInNOddsPassAboutOnceInN) {
  // About 1000 coins are expected from 4000 cells, with a standard deviation near 27. The bounds
  // lie 200 away on either side, so a chance failure is very unlikely while odds of 1 in 3 or 1 in
  // 5 would be near or past a bound.
  CellGenerator gen("[radio_coin_1]4[radio_coin_1]", 6);
  int coins = 0;
  for (int i = 0; i < 4000; ++i) coins += refill(gen, 6, 20)->coin == 1 ? 1 : 0;
  EXPECT_GT(coins, 800);
  EXPECT_LT(coins, 1200);
}

TEST_F(GoalsGenerator, EggsNeverHatchEggsAndMayCarryObstacles) {
  // The egg odds pass whenever they are tried, so a cell without tool 11 shows that this maker
  // leaves that trial out. Lock and oil do not exclude each other and must both appear.
  CellGenerator egg("[radio_tool_11]1[radio_tool_11][radio_lock_2]1[radio_lock_2][radio_oil_1]1[radio_oil_1]", 6);
  for (int i = 0; i < 20; ++i) {
    std::unique_ptr<Cell> cell(egg.of_create_cell_by_tool_11(6));
    EXPECT_NE(cell->tool, 11);
    EXPECT_EQ(cell->lock, 2);
    EXPECT_EQ(cell->oil, 1);
  }
  CellGenerator stones("[radio_stone_4]1[radio_stone_4]", 6);
  std::unique_ptr<Cell> stone(stones.of_create_cell_by_tool_11(6));
  EXPECT_EQ(stone->symbol, 9);
  EXPECT_EQ(stone->stone, 0);
  EXPECT_EQ(stone->stone_layers, 4);
  // The bottle trial comes before the hard move stones for eggs.
  CellGenerator order("[radio_bottle]1[radio_bottle][radio_hard_move_stone_1]1[radio_hard_move_stone_1]", 6);
  std::unique_ptr<Cell> hard(order.of_create_cell_by_tool_11(6));
  // Kind 3 means the hard stone came last. In an ordinary refill the bottle comes last and the
  // same two odds end as kind 4, so the two trial orders must not be merged.
  EXPECT_EQ(hard->move_kind, 3);
}

TEST_F(GoalsGenerator, LuckCandiesCarryOnlySpecialsAndCoins) {
  // All six odds are certain to pass if tried. That only the coin shows up proves that the other
  // five trials are not run by this maker.
  CellGenerator luck(
      "[radio_tool_12]1[radio_tool_12][radio_tool_11]1[radio_tool_11][radio_chocolate_1]1[radio_chocolate_1]"
      "[radio_bomb_timer_5]1[radio_bomb_timer_5][radio_coin_2]1[radio_coin_2][radio_lock_1]1[radio_lock_1]",
      6);
  std::unique_ptr<Cell> plain(luck.of_create_cell_by_tool_12(6));
  EXPECT_LE(plain->symbol, 5);
  EXPECT_EQ(plain->tool, 0);
  EXPECT_EQ(plain->coin, 2);
  EXPECT_EQ(plain->lock, 0);

  // Both specials pass, and as in a refill the later one stays.
  CellGenerator specials("[radio_tool_1]1[radio_tool_1][radio_tool_9]1[radio_tool_9]", 6);
  std::unique_ptr<Cell> cell(specials.of_create_cell_by_tool_12(6));
  EXPECT_EQ(cell->tool, 9);
}

}  // namespace

namespace {

// Every field of a cell, square and content, in one list.
std::vector<int64_t> everyField(const Cell& x) {
  // Both comparisons below rest on this list, so a field added to Cell has to be added here as
  // well, or a difference in it would go unnoticed.
  std::vector<int64_t> v = {
      x.map, x.jelly, x.footcloth, x.bear, x.bear_rows, x.bear_cols, x.bear_row, x.bear_col, x.spawner,
      x.spawn_kind, x.spawn_kind2, x.spawn_odds, x.spawn_odds2, x.spawn_burst, x.spawn_by_moves, x.spawn_moves,
      x.spawn_burst_index, x.bar_up, x.bar_left, x.bar_right, x.bar_down, x.exit, x.road, x.portal_exit,
      x.portal_entrance, x.symbol, x.stone, x.lotus_open, x.stone_layers, x.last_layer, x.stone_color,
      x.charge_tool, x.move_layers, x.move_kind, x.bottle_color, x.chocolate, x.tool, x.bomb_state, x.wheel_mode,
      x.wheel_dir, x.timer, x.timer_fresh, x.color2, x.lock, x.oil, x.coin, x.wind, x.moveoil, x.havechocolate,
      x.havetool, x.collect_type, x.last_color, x.covered, x.covering_color, x.covering_need, x.covering_rows,
      x.covering_cols, x.covering_row, x.covering_col, x.covering_anchor, x.bigstone_type, x.bigstone_hits,
      x.bigstone_rows, x.bigstone_cols, x.bigstone_row, x.bigstone_col, x.bigstone_anchor, x.clearable,
      x.hit_again, x.ready, x.combined, x.no_match};
  for (const CellPos& p : x.list_from) v.insert(v.end(), {p.row, p.column});
  // Marks where one portal list ends and the other begins. Without it a position in list_from
  // would look the same as that position in list_to.
  v.push_back(-100);
  for (const CellPos& p : x.list_to) v.insert(v.end(), {p.row, p.column});
  for (char ch : x.haveobstacle) v.push_back(ch);
  return v;
}

// A square with a spawner, walls, a portal and a jelly, holding a special
// with a delayed obstacle, that a refill overwrites.
Cell usedSquare() {
  // The values differ from those of a fresh cell, both in the square and in its content. A refill
  // that clears too much or leaves something behind then shows up, which an empty target would
  // hide.
  Cell c;
  c.spawner = true;
  c.spawn_kind = 2;
  c.bar_left = true;
  c.list_from = {CellPos(3, 1)};
  c.jelly = 2;
  c.covering_need = 4;
  c.symbol = 3;
  c.tool = 5;
  c.lock = 1;
  c.color2 = 0;
  c.haveobstacle = "AB";
  c.clearable = false;
  c.combined = true;
  c.no_match = true;
  return c;
}

}  // namespace

// Whether the content is written straight into the square or made in a spare
// cell and copied over, the square ends the same and the same draws are made,
// whichever trials the generator runs.
TEST_F(GoalsGenerator, ContentWrittenInPlaceIsTheNewCellCopiedOver) {
  struct Case {
    std::string section;
    int colours;
    bool fruits;
    bool oneTrial = false;  // one trial on at 1 in 1: it draws once more than a plain generator
  };
  // These cases cover colour counts at the edges: none, one, two, and eight, which is more than
  // the six colours a bag can hold.
  std::vector<Case> cases = {{"", 5, false}, {"", 6, true},  {"", 0, false}, {"", 1, false},
                             {"", 2, false}, {"", 8, false}, {"[color_weight]1:2:3:4:5:6[color_weight]", 6, false},
                             {"[radio_coin_1]3[radio_coin_1][radio_color2]2[radio_color2]", 5, false}};
  for (const char* key :
       {"radio_tool_1", "radio_tool_2", "radio_tool_4", "radio_tool_5", "radio_tool_6", "radio_tool_7",
        "radio_tool_8", "radio_tool_9", "radio_tool_11", "radio_tool_12", "radio_bomb_timer_5", "radio_bomb_timer_7",
        "radio_bomb_timer_9", "radio_bomb_timer_12", "radio_bomb_timer_15", "radio_bomb_timer_20",
        "radio_bomb_timer_30", "radio_chocolate_1", "radio_chocolate_2", "radio_move_stone_1", "radio_move_stone_2",
        "radio_move_stone_3", "radio_move_stone_4", "radio_move_stone_5", "radio_hard_move_stone_1",
        "radio_hard_move_stone_2", "radio_hard_move_stone_3", "radio_hard_move_stone_4", "radio_hard_move_stone_5",
        "radio_bottle", "radio_color2", "radio_coin_1", "radio_coin_2", "radio_fruit_12", "radio_fruit_13"}) {
    const std::string tag = std::string("[") + key + "]";
    // Odds of 1 make the trial pass for every seed, and the fruits are allowed so that their
    // trials run too.
    cases.push_back({tag + "1" + tag, 6, true, true});
  }
  // Here the odds would pass but the flags forbid both fruits, so the two routes must agree on
  // leaving them out.
  cases.push_back({"[radio_fruit_12]1[radio_fruit_12][radio_fruit_13]1[radio_fruit_13]", 6, false});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " / " + std::to_string(c.colours));
    const CellGenerator gen(c.section, c.colours);
    const CellGenerator plain("", c.colours);
    for (unsigned seed = 1; seed <= 40; ++seed) {
      // Makes sure that the trial really runs. If its key were not read, the generator would equal
      // the plain one and the comparison below would prove nothing about it. The cell is filled
      // twice, but just the position in the random sequence matters.
      if (c.oneTrial) {
        std::srand(seed);
        Cell none;
        plain.of_fill_cell_by_new(none, c.colours, 20, c.fruits, c.fruits);
        const int plainNext = std::rand();
        std::srand(seed);
        gen.of_fill_cell_by_new(none, c.colours, 20, c.fruits, c.fruits);
        EXPECT_NE(std::rand(), plainNext);
      }
      // First route: fill a spare cell, then copy its content over the used square. The number
      // drawn next records how far the sequence has moved.
      std::srand(seed);
      Cell spare;
      gen.of_fill_cell_by_new(spare, c.colours, 20, c.fruits, c.fruits);
      Cell copied = usedSquare();
      Cell::of_copy_dynamic(&spare, &copied);
      const int next = std::rand();

      // Second route from the same seed, straight into an identical used square. Equal cells are
      // not enough: the next number must match as well, or later refills would drift apart.
      std::srand(seed);
      Cell written = usedSquare();
      gen.of_fill_content_by_new(written, c.colours, 20, c.fruits, c.fruits);
      EXPECT_EQ(everyField(written), everyField(copied));
      EXPECT_EQ(std::rand(), next);
    }
  }
}

// A generator whose trials are all off makes the same cell as one whose only
// trial draws and misses: the shortcut past the trials changes nothing.
TEST_F(GoalsGenerator, ANewCellWithNoTrialsIsTheOneWithTrialsThatMiss) {
  // With no trial to run, this generator can take the short way, while the other has to go through
  // its trials even though its single one misses.
  const CellGenerator plain("", 6);
  // Passes only when the draw is 0, which these seeds never give.
  const CellGenerator missing("[radio_coin_2]2147483647[radio_coin_2]", 6);
  // Colours past the play set are redrawn after the trials, so they are left
  // out here.
  for (int colours : {0, 1, 2, 5, 6}) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      std::srand(seed);
      std::unique_ptr<Cell> fast(plain.of_create_cell_by_new(colours, 20, true, true));
      std::srand(seed);
      std::unique_ptr<Cell> full(missing.of_create_cell_by_new(colours, 20, true, true));
      // Confirms that the trial missed. Had it passed, the cells would differ by the coin and not
      // because of the shortcut.
      ASSERT_EQ(full->coin, 0);
      EXPECT_EQ(everyField(*fast), everyField(*full)) << "colours " << colours << " seed " << seed;
    }
  }
}

// A new cell that no trial touched is a fresh cell holding its colour, as the
// normaliser leaves it, whether the generator runs trials or not.
TEST_F(GoalsGenerator, AnUntouchedNewCellIsAFreshCellOfItsColourNormalised) {
  // The empty section has no trials to run. The other one runs two that mostly miss, so untouched
  // cells come out of both ways.
  for (const char* section : {"", "[radio_tool_1]40[radio_tool_1][radio_coin_2]9[radio_coin_2]"}) {
    const CellGenerator gen(section, 6);
    int untouched = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
      std::srand(seed);
      std::unique_ptr<Cell> made(gen.of_create_cell_by_new(6, 20, false, false));
      // A cell that got a tool or a coin was touched by a trial and has no place in this
      // comparison.
      if (made->tool != 0 || made->coin != 0) continue;
      ++untouched;
      Cell expected;
      expected.symbol = made->symbol;
      // The colour must be set before this call, so that the normaliser sees the same symbol as in
      // the made cell.
      expected.of_format();
      EXPECT_EQ(everyField(*made), everyField(expected)) << section << " seed " << seed;
    }
    // Keeps the test from passing with nearly all cells skipped. With odds of 1 in 40 and 1 in 9,
    // about 39/40 * 8/9 of the 80 cells stay untouched, near 69, well above the bound.
    EXPECT_GT(untouched, 40) << section;
  }
}
