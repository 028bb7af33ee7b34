// The cell normaliser: range clamps, the rules between fields and the random
// colour it draws for colours past the play set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "board/Cell.h"
#include "support/World.h"

namespace {

// One row of the table: set changes a new cell, of_format runs on it, and check looks at the
// outcome. check takes the cell as const, so it cannot alter what it examines.
struct FormatCase {
  const char* name;
  std::function<void(Cell&)> set;
  std::function<void(const Cell&)> check;
};

class CellFormatTest : public candytest::WorldTest {};

TEST_F(CellFormatTest, ClampsAndCrossFieldRules) {
  // Each case states only the fields that matter; the others keep the values of a new cell, which
  // is playable and empty. Several cases come in pairs around a limit: with stone 50, jelly goes
  // at 100 layers but stays at 99, and with stone 30 it goes at one layer but stays at none. When
  // changing a limit in of_format, change both cases of the pair.
  const FormatCase cases[] = {
      {"ranges clamp high", [](Cell& c) {
         // The values lie outside the range on both sides: spawn_odds2 at 0 is too low and has to
         // rise to 1, while spawn_odds at 20000 has to fall to 10000.
         c.map = 9; c.jelly = 7; c.footcloth = 4; c.collect_type = 12; c.spawn_kind = 8;
         c.spawn_odds = 20000; c.spawn_odds2 = 0; c.covering_need = 999; c.covering_row = 40;
         c.bigstone_hits = 30; c.bigstone_col = -5;
       }, [](const Cell& c) {
         // map stops at 5, which is not a playable square. That is why jelly, footcloth and
         // collect_type end at 0 below instead of at the top of their own ranges.
         EXPECT_EQ(c.map, 5); EXPECT_EQ(c.spawn_kind, 4); EXPECT_EQ(c.spawn_odds, 10000);
         EXPECT_EQ(c.spawn_odds2, 1); EXPECT_EQ(c.covering_need, 300); EXPECT_EQ(c.covering_row, 20);
         // Positions have -1 as their lowest value, so -5 rises to -1 and not to 0.
         EXPECT_EQ(c.bigstone_hits, 16); EXPECT_EQ(c.bigstone_col, -1);
         // No playable square: what needs a square goes.
         EXPECT_EQ(c.jelly, 0); EXPECT_EQ(c.footcloth, 0); EXPECT_EQ(c.collect_type, 0);
       }},
      {"content ranges", [](Cell& c) {
         // The cell needs a normal candy (symbol 3) here. On an empty square or an obstacle, coin,
         // tool or lock would be cleared by other rules, and the clamps would not show.
         c.symbol = 3; c.tool = 20; c.bomb_state = 9; c.timer = 99; c.color2 = 9; c.lock = 9;
         c.oil = -3; c.coin = 5; c.jelly = -2;
       }, [](const Cell& c) {
         // Values too high stop at the top of the range, so tool goes from 20 to 12 and timer from
         // 99 to 30. The negative oil and jelly stop at 0.
         EXPECT_EQ(c.tool, 12); EXPECT_EQ(c.bomb_state, 4); EXPECT_EQ(c.timer, 30);
         EXPECT_EQ(c.color2, 7); EXPECT_EQ(c.lock, 3); EXPECT_EQ(c.oil, 0); EXPECT_EQ(c.coin, 2);
         EXPECT_EQ(c.jelly, 0);
       }},
      {"symbol past the table becomes a fruit", [](Cell& c) { c.symbol = 20; c.tool = 4; c.lock = 1; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, 13); EXPECT_EQ(c.tool, 0); EXPECT_EQ(c.lock, 0); }},
      {"symbol below empty", [](Cell& c) { c.symbol = -5; c.collect_type = 3; c.coin = 1; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.collect_type, 0); EXPECT_EQ(c.coin, 0); }},
      {"no first spawn kind drops the second", [](Cell& c) { c.spawn_kind = 0; c.spawn_kind2 = 3; },
       [](const Cell& c) { EXPECT_EQ(c.spawn_kind2, -1); EXPECT_EQ(c.spawn_odds2, 1); }},
      {"first spawn kind keeps the second", [](Cell& c) { c.spawn_kind = 1; c.spawn_kind2 = 3; },
       [](const Cell& c) { EXPECT_EQ(c.spawn_kind2, 3); }},
      {"stone with colour", [](Cell& c) { c.symbol = 9; c.stone = 0; c.stone_layers = 9; c.stone_color = 9; },
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 5); EXPECT_EQ(c.stone_color, 7); }},
      {"oil stone loses its colour", [](Cell& c) { c.symbol = 9; c.stone = 1; c.stone_layers = 3; c.stone_color = 2; },
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 1); EXPECT_EQ(c.stone_color, -1); }},
      {"cake bomb B", [](Cell& c) { c.symbol = 9; c.stone = 22; c.stone_layers = 8; },
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 6); }},
      {"charge stone", [](Cell& c) { c.symbol = 9; c.stone = 40; c.stone_layers = 300; c.stone_color = 4; c.charge_tool = 9; },
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 201); EXPECT_EQ(c.stone_color, 4); EXPECT_EQ(c.charge_tool, 7); }},
      {"lotus shuts its latch", [](Cell& c) { c.symbol = 9; c.stone = 90; c.stone_layers = 5; c.lotus_open = 1; },
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 2); EXPECT_EQ(c.lotus_open, 0); }},
      {"unknown stone kind is left alone", [](Cell& c) { c.symbol = 9; c.stone = 55; c.stone_layers = 77; c.stone_color = 3; },
       [](const Cell& c) { EXPECT_EQ(c.stone_layers, 77); EXPECT_EQ(c.stone_color, 3); }},
      {"static obstacle drops what cannot stand on it", [](Cell& c) {
         // Stone fields count only on symbol 9; the candy case further down gives symbol 2 a stone
         // and loses it. Here the stone is legal, and it is the candy's belongings on top of it
         // that have to go.
         c.symbol = 9; c.stone = 0; c.stone_layers = 2; c.tool = 4; c.lock = 2; c.oil = 1; c.coin = 1;
         c.chocolate = 2; c.move_layers = 3; c.moveoil = 2; c.havetool = 4; c.havechocolate = 1;
       }, [](const Cell& c) {
         EXPECT_EQ(c.tool, 0); EXPECT_EQ(c.lock, 0); EXPECT_EQ(c.oil, 0); EXPECT_EQ(c.coin, 0);
         // 2 and 3 are within the ranges seen in other cases, so these zeros come from the
         // obstacle rule and not from a clamp.
         EXPECT_EQ(c.chocolate, 0); EXPECT_EQ(c.move_layers, 0);
         EXPECT_EQ(c.moveoil, 2);  // below kind 30 moving oil stays
         EXPECT_EQ(c.havetool, 4); EXPECT_EQ(c.havechocolate, 1);  // delayed contents stay
       }},
      {"moving oil goes from a factory", [](Cell& c) { c.symbol = 9; c.stone = 30; c.stone_layers = 2; c.moveoil = 2; },
       [](const Cell& c) { EXPECT_EQ(c.moveoil, 0); }},
      {"delayed special 3 is none", [](Cell& c) { c.symbol = 9; c.stone_layers = 1; c.havetool = 3; },
       [](const Cell& c) { EXPECT_EQ(c.havetool, 0); }},
      {"delayed special clamps", [](Cell& c) { c.symbol = 9; c.stone_layers = 1; c.havetool = 9; },
       [](const Cell& c) { EXPECT_EQ(c.havetool, 7); }},
      {"obstacle letter Z", [](Cell& c) { c.symbol = 9; c.stone_layers = 1; c.haveobstacle = "Z"; },
       [](const Cell& c) { EXPECT_EQ(c.haveobstacle, "0"); }},
      {"obstacle letter empty", [](Cell& c) { c.symbol = 9; c.stone_layers = 1; c.haveobstacle = ""; },
       [](const Cell& c) { EXPECT_EQ(c.haveobstacle, "0"); }},
      {"obstacle letters AB", [](Cell& c) { c.symbol = 9; c.stone_layers = 1; c.haveobstacle = "AB"; },
       [](const Cell& c) { EXPECT_EQ(c.haveobstacle, "AB"); }},
      {"obstacle letters out of order", [](Cell& c) { c.symbol = 10; c.chocolate = 1; c.haveobstacle = "BA"; },
       [](const Cell& c) { EXPECT_EQ(c.haveobstacle, "0"); }},
      {"candy drops delayed contents", [](Cell& c) {
         // The reverse of the obstacle case: a plain candy that carries stone, chocolate, move
         // layers and delayed contents, none of which fit symbol 2.
         c.symbol = 2; c.havetool = 4; c.havechocolate = 2; c.haveobstacle = "A"; c.stone = 30;
         c.stone_layers = 3; c.stone_color = 2; c.move_layers = 2; c.chocolate = 1; c.lock = 1;
       }, [](const Cell& c) {
         EXPECT_EQ(c.havetool, 0); EXPECT_EQ(c.havechocolate, 0); EXPECT_EQ(c.haveobstacle, "0");
         // No stone colour is -1, because 0 is itself a colour number.
         EXPECT_EQ(c.stone, 0); EXPECT_EQ(c.stone_layers, 0); EXPECT_EQ(c.stone_color, -1);
         // The lock is the one field set here that may stand on a candy, so it must survive the
         // clean-up.
         EXPECT_EQ(c.move_layers, 0); EXPECT_EQ(c.chocolate, 0); EXPECT_EQ(c.lock, 1);
       }},
      {"chocolate", [](Cell& c) { c.symbol = 10; c.chocolate = 5; c.tool = 1; c.lock = 1; c.havechocolate = 2; c.havetool = 2; },
       [](const Cell& c) {
         // On its own symbol, 10, chocolate stays and is only clamped from 5 to 2, while the tool
         // and lock of a candy are dropped.
         EXPECT_EQ(c.chocolate, 2); EXPECT_EQ(c.tool, 0); EXPECT_EQ(c.lock, 0);
         // Chocolate cannot hold further chocolate for later, but it may hold a delayed special,
         // so the 2 in havetool stays.
         EXPECT_EQ(c.havechocolate, 0); EXPECT_EQ(c.havetool, 2);
       }},
      {"ghost", [](Cell& c) { c.symbol = 11; c.move_kind = 1; c.move_layers = 1; c.moveoil = 1; c.havechocolate = 1; c.chocolate = 1; },
       [](const Cell& c) { EXPECT_EQ(c.moveoil, 0); EXPECT_EQ(c.havechocolate, 0); EXPECT_EQ(c.chocolate, 0); }},
      {"move stone keeps moving oil and delayed chocolate", [](Cell& c) { c.symbol = 11; c.move_kind = 0; c.move_layers = 9; c.moveoil = 1; c.havechocolate = 1; },
       [](const Cell& c) { EXPECT_EQ(c.move_layers, 5); EXPECT_EQ(c.moveoil, 1); EXPECT_EQ(c.havechocolate, 1); }},
      {"bottle drops delayed chocolate", [](Cell& c) { c.symbol = 11; c.move_kind = 4; c.move_layers = 2; c.moveoil = 1; c.havechocolate = 1; c.bottle_color = 8; },
       [](const Cell& c) { EXPECT_EQ(c.moveoil, 1); EXPECT_EQ(c.havechocolate, 0); EXPECT_EQ(c.bottle_color, 5); }},
      {"tool 5 makes symbol 8", [](Cell& c) { c.symbol = 3; c.tool = 5; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, 8); EXPECT_EQ(c.tool, 5); }},
      {"wheel makes symbol 8", [](Cell& c) { c.symbol = 1; c.tool = 7; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, 8); EXPECT_EQ(c.tool, 7); }},
      {"symbol 8 with a line becomes a colour bomb", [](Cell& c) { c.symbol = 8; c.tool = 1; },
       [](const Cell& c) { EXPECT_EQ(c.tool, 5); }},
      {"symbol 8 with tool 3 becomes a colour bomb", [](Cell& c) { c.symbol = 8; c.tool = 3; },
       [](const Cell& c) { EXPECT_EQ(c.tool, 5); }},
      {"tool 3 becomes a row line", [](Cell& c) { c.symbol = 2; c.tool = 3; },
       [](const Cell& c) { EXPECT_EQ(c.tool, 1); }},
      {"second colour 0 on colour 0", [](Cell& c) { c.symbol = 0; c.color2 = 0; },
       [](const Cell& c) { EXPECT_EQ(c.color2, 1); }},
      {"second colour 4 on colour 4", [](Cell& c) { c.symbol = 4; c.color2 = 4; },
       [](const Cell& c) { EXPECT_EQ(c.color2, 3); }},
      {"wind takes a candy", [](Cell& c) { c.symbol = 2; c.tool = 4; c.wind = 2; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.tool, 0); }},
      {"wind takes a colour bomb", [](Cell& c) { c.symbol = 8; c.tool = 5; c.wind = 1; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.tool, 0); }},
      {"wind leaves chocolate", [](Cell& c) { c.symbol = 10; c.chocolate = 1; c.wind = 2; },
       [](const Cell& c) { EXPECT_EQ(c.symbol, 10); EXPECT_EQ(c.chocolate, 1); }},
      {"hole empties the square", [](Cell& c) {
         // map 0 is a hole. The other values are ordinary ones, so whatever changes is due to the
         // hole and not to a clamp.
         c.map = 0; c.symbol = 2; c.jelly = 3; c.lock = 2; c.oil = 1; c.bear = 1; c.wind = 2;
         c.moveoil = 1; c.havetool = 1; c.collect_type = 2; c.haveobstacle = "A";
       }, [](const Cell& c) {
         // An empty square is symbol -1, since 0 is a colour. The remaining fields go to 0, and
         // haveobstacle to the text "0".
         EXPECT_EQ(c.symbol, -1); EXPECT_EQ(c.jelly, 0); EXPECT_EQ(c.lock, 0); EXPECT_EQ(c.oil, 0);
         EXPECT_EQ(c.bear, 0); EXPECT_EQ(c.wind, 0); EXPECT_EQ(c.moveoil, 0); EXPECT_EQ(c.havetool, 0);
         EXPECT_EQ(c.collect_type, 0); EXPECT_EQ(c.haveobstacle, "0");
       }},
      {"no jelly on a road", [](Cell& c) { c.symbol = 1; c.jelly = 2; c.road = true; },
       [](const Cell& c) { EXPECT_EQ(c.jelly, 0); }},
      {"no jelly under a factory", [](Cell& c) { c.symbol = 9; c.stone = 30; c.stone_layers = 1; c.jelly = 2; },
       [](const Cell& c) { EXPECT_EQ(c.jelly, 0); }},
      {"jelly under a factory without layers", [](Cell& c) { c.symbol = 9; c.stone = 30; c.stone_layers = 0; c.jelly = 2; },
       [](const Cell& c) { EXPECT_EQ(c.jelly, 2); }},
      {"no jelly under a grown firefly", [](Cell& c) { c.symbol = 9; c.stone = 50; c.stone_layers = 100; c.jelly = 2; },
       [](const Cell& c) { EXPECT_EQ(c.jelly, 0); }},
      {"jelly under a young firefly", [](Cell& c) { c.symbol = 9; c.stone = 50; c.stone_layers = 99; c.jelly = 2; },
       [](const Cell& c) { EXPECT_EQ(c.jelly, 2); }},
  };
  for (const FormatCase& fc : cases) {
    // Adds the name of the case to any failure inside check, whose own lines do not tell which
    // case was running.
    SCOPED_TRACE(fc.name);
    // A new cell in each pass keeps one case from leaking values into the next.
    Cell cell;
    fc.set(cell);
    // Called once per case, so rules that depend on each other have to settle in a single call.
    // Symbol 3 with tool 5, for example, must already be symbol 8 when check runs.
    cell.of_format();
    fc.check(cell);
  }
}

TEST_F(CellFormatTest, DefaultCellIsPlayableAndEmpty) {
  Cell cell;
  cell.of_format();
  // The cases above rely on this: a cell whose map is not set counts as a playable square.
  EXPECT_TRUE(cell.is_space());
  EXPECT_EQ(cell.of_get_color(), -1);
  EXPECT_EQ(cell.of_get_tool(), 0);
  // The lowest value for the second odds is 1, not 0, even when there is no second spawn kind.
  EXPECT_EQ(cell.spawn_odds2, 1);
}

TEST_F(CellFormatTest, ColoursPastThePlaySetAreRedrawn) {
  // The generator is not seeded, so the range has to hold for whatever is drawn. Fifty rounds make
  // it unlikely that a draw outside 0 to 5 goes unnoticed.
  for (int round = 0; round < 50; ++round) {
    Cell cell;
    // Alternates between 6 and 7, the two symbols just above the play colours 0 to 5.
    cell.symbol = 6 + round % 2;
    cell.of_format();
    EXPECT_GE(cell.symbol, 0);
    EXPECT_LE(cell.symbol, 5);
  }
}

TEST_F(CellFormatTest, RedrawnColourNeverEqualsTheSecondColour) {
  // Find what the next draw gives, then give the cell that as its second
  // colour: the redrawn colour lands on it, and the second colour moves.
  for (unsigned seed : {1u, 7u, 99u, 12345u}) {
    std::srand(seed);
    // Has to be the same formula that of_format uses for its draw. If the number of play colours
    // or the way of drawing changes there, this line must change with it.
    const int next = std::rand() % 6;
    // Seeding again rewinds the sequence, so of_format draws the very number that was just read.
    std::srand(seed);
    Cell cell;
    cell.symbol = 7;
    // Before the redraw the two colours differ (7 and next); they clash only afterwards. So the
    // second colour has to be checked after the symbol has been redrawn.
    cell.color2 = next;
    cell.of_format();
    // Had the symbol been the one to give way, it would differ from the predicted draw.
    EXPECT_EQ(cell.symbol, next) << seed;
    EXPECT_NE(cell.color2, cell.symbol) << seed;
    // The second colour steps down by one, so a draw of 4 leaves it at 3. From 0 there is nothing
    // below, and it goes to 1 instead.
    EXPECT_EQ(cell.color2, next == 0 ? 1 : next - 1) << seed;
    // Only one draw was made.
    std::srand(seed);
    // Skips the number that of_format is going to use, so that the next line reads the second
    // number of the sequence.
    std::rand();
    const int after = std::rand();
    std::srand(seed);
    Cell again;
    again.symbol = 7;
    again.color2 = next;
    again.of_format();
    // After a single draw the generator stands at its second number. If of_format drew again to
    // avoid the clash, this would return the third, and everything drawn later from the same seed
    // would shift.
    EXPECT_EQ(std::rand(), after) << seed;
  }
}

TEST_F(CellFormatTest, WindRemovalDrawsNoColour) {
  std::srand(5);
  // The first number after the seed, kept to see later whether it has been used up.
  const int first = std::rand();
  std::srand(5);
  Cell cell;
  // 7 alone would call for a redraw, but the wind set below removes the candy anyway. The wind
  // rule therefore has to come before the draw.
  cell.symbol = 7;
  cell.wind = 2;
  cell.of_format();
  EXPECT_EQ(cell.symbol, -1);
  // The first number is still waiting, so of_format took none. Testing only for symbol -1 would
  // miss a colour that was drawn and then thrown away.
  EXPECT_EQ(std::rand(), first);
}

}  // namespace
