// The special new cell a spawner makes: chance mode with its two draws and
// the missing-fruit rule, move mode with and without bursts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "board/Cell.h"
#include "support/World.h"

namespace {

class CellSpawnTest : public candytest::WorldTest {
 protected:
  // A kind2 of -1 leaves only the first kind. A test that wants second odds above 1 must set them
  // on the returned cell, after of_format has run.
  static Cell spawner(int kind, int odds, int kind2) {
    Cell c;
    c.spawner = true;
    c.spawn_kind = kind;
    c.spawn_odds = odds;
    c.spawn_kind2 = kind2;
    c.of_format();  // as the level reader leaves it: second odds 1
    return c;
  }
};

TEST_F(CellSpawnTest, NothingFromCellsThatCannotSpawn) {
  Cell plain;
  Cell out;
  EXPECT_FALSE(plain.of_create_by_new_type(6, 9, true, true, true, true, &out));
  // Kind 0 in first place blocks the cell altogether, even though the second kind, 2, is a valid
  // one.
  Cell no_kind = spawner(0, 1, 2);
  EXPECT_FALSE(no_kind.of_create_by_new_type(6, 9, true, true, true, true, &out));
  Cell ok = spawner(3, 1, 3);
  EXPECT_FALSE(ok.of_create_by_new_type(6, 9, true, true, true, true, nullptr));
  EXPECT_EQ(out.symbol, -1);
}

TEST_F(CellSpawnTest, FirstKindAloneGivesFruitOnlyWhenTheBoardLacksIt) {
  // Of the four flags, the first pair asks for fruits 12 and 13 and the second pair says the board
  // lacks them. Alone, kind 1 needs both flags of the same fruit: true, false, true, false gives
  // 12.
  Cell s = spawner(1, 10, -1);
  ASSERT_EQ(s.spawn_odds2, 1);
  for (int i = 0; i < 100; ++i) {
    Cell out;
    EXPECT_FALSE(s.of_create_by_new_type(6, 9, true, true, false, false, &out));
    EXPECT_EQ(out.symbol, -1);
  }
  for (int i = 0; i < 20; ++i) {
    Cell out;
    EXPECT_TRUE(s.of_create_by_new_type(6, 9, true, false, true, false, &out));
    EXPECT_EQ(out.symbol, 12);
  }
  Cell out;
  EXPECT_TRUE(s.of_create_by_new_type(6, 9, false, true, false, true, &out));
  EXPECT_EQ(out.symbol, 13);
  Cell none;
  EXPECT_FALSE(s.of_create_by_new_type(6, 9, false, false, true, true, &none));
}

TEST_F(CellSpawnTest, BothFruitsNeededDrawTheLowBit) {
  for (unsigned seed : {3u, 4u, 5u, 6u, 77u}) {
    std::srand(seed);
    // Two numbers are thrown away first, since both kinds take their odds draw even at odds 1. The
    // third picks the fruit: odd gives 13, even 12.
    std::rand();
    std::rand();
    const int expected = (std::rand() & 1) ? 13 : 12;
    std::srand(seed);
    Cell s = spawner(1, 1, 1);
    Cell out;
    EXPECT_TRUE(s.of_create_by_new_type(6, 9, true, true, false, false, &out));
    EXPECT_EQ(out.symbol, expected) << seed;
  }
}

TEST_F(CellSpawnTest, KindsOfSpecial) {
  Cell timer = spawner(2, 1, 2);
  for (int i = 0; i < 30; ++i) {
    Cell out;
    // The first argument bounds the colour, here 0 to 3, and the second becomes the timer.
    ASSERT_TRUE(timer.of_create_by_new_type(4, 12, false, false, false, false, &out));
    EXPECT_GE(out.symbol, 0);
    EXPECT_LT(out.symbol, 4);
    EXPECT_EQ(out.tool, TOOL_TIMER_BOMB);
    EXPECT_EQ(out.timer, 12);
  }
  Cell no_colours;
  // With no colours in play the colour falls back to 0 instead of taking a remainder by zero.
  ASSERT_TRUE(timer.of_create_by_new_type(0, 5, false, false, false, false, &no_colours));
  EXPECT_EQ(no_colours.symbol, 0);

  // The second draw wins over the first.
  Cell second = spawner(2, 1, 3);
  Cell stone;
  ASSERT_TRUE(second.of_create_by_new_type(6, 9, false, false, false, false, &stone));
  EXPECT_EQ(stone.symbol, SYMBOL_MOVE_STONE);
  EXPECT_EQ(stone.move_layers, 1);
  EXPECT_EQ(stone.tool, 0);

  Cell choco = spawner(4, 1, 4);
  Cell out;
  ASSERT_TRUE(choco.of_create_by_new_type(6, 9, false, false, false, false, &out));
  EXPECT_EQ(out.symbol, SYMBOL_CHOCOLATE);
  EXPECT_EQ(out.chocolate, 1);
}

TEST_F(CellSpawnTest, SecondOddsAboveOneCanMiss) {
  for (unsigned seed : {1u, 2u, 3u}) {
    std::srand(seed);
    std::rand();
    // The second draw hits on a remainder of 0, one chance in three here; on a miss the first
    // kind's chocolate stands.
    const bool second = std::rand() % 3 == 0;
    std::srand(seed);
    Cell s = spawner(4, 1, 3);
    s.spawn_odds2 = 3;
    Cell out;
    ASSERT_TRUE(s.of_create_by_new_type(6, 9, false, false, false, false, &out));
    EXPECT_EQ(out.symbol, second ? SYMBOL_MOVE_STONE : SYMBOL_CHOCOLATE) << seed;
  }
}

// Which of the moves 1..count give a special; the board counts each move
// before it asks.
std::vector<int> special_moves(Cell s, int count) {
  std::vector<int> made;
  for (int move = 1; move <= count; ++move) {
    ++s.spawn_moves;
    Cell out;
    if (s.of_create_by_new_type(6, 9, false, false, false, false, &out)) {
      EXPECT_EQ(out.symbol, SYMBOL_CHOCOLATE);
      made.push_back(move);
    }
  }
  return made;
}

// Here spawn_odds is a period in moves. With period 5 and burst 3, moves 5, 6 and 7 give a
// special, then counting starts again after 7, so the next burst opens at 7 + 5 = 12. A burst of 0
// acts like 1.
TEST_F(CellSpawnTest, MoveModeCountsMoves) {
  struct Case {
    int burst;
    std::vector<int> moves;
  };
  const Case cases[] = {
      {0, {5, 10, 15}},
      {1, {5, 10, 15}},
      {3, {5, 6, 7, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    Cell s = spawner(4, 5, -1);
    s.spawn_by_moves = true;
    s.spawn_burst = c.burst;
    EXPECT_EQ(special_moves(s, 15), c.moves) << "burst " << c.burst;
  }
}

TEST_F(CellSpawnTest, MoveModeDrawsNothingRandom) {
  std::srand(9);
  const int first = std::rand();
  std::srand(9);
  Cell s = spawner(3, 1, -1);
  s.spawn_by_moves = true;
  s.spawn_moves = 1;
  Cell out;
  EXPECT_TRUE(s.of_create_by_new_type(6, 9, false, false, true, true, &out));
  EXPECT_EQ(out.symbol, SYMBOL_MOVE_STONE);
  // The next number is still the seed's first, which shows that the call drew none.
  EXPECT_EQ(std::rand(), first);
}

}  // namespace
