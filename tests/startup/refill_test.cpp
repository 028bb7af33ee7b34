// New cells of the refill: scripted spawn codes and the choice of queue by the
// moves used, the generator's draws with a seeded generator, spawners with a
// kind, fruit still missing, the win bonus and the assist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StartupWorld.h"
#include "board/Cell.h"

namespace startuptest {
namespace {

struct CodeCase {
  int32_t code;
  bool made;
  int32_t symbol = 0, tool = 0, bomb_state = 0, timer = 0, move_kind = 0, move_layers = 0;
};

TEST(SpawnCode, Decoding) {
  const CodeCase cases[] = {
      {0, true, 0, TOOL_NONE, 0, 0, 0, 0},
      {5, true, 5, TOOL_NONE, 0, 0, 0, 0},
      {6, false},
      {7, false},
      {12, true, 12, TOOL_NONE, 0, 0, 0, 0},
      {13, true, 13, TOOL_NONE, 0, 0, 0, 0},
      {8, true, SYMBOL_COLORLESS, TOOL_SAME, 0, 0, 0, 0},
      {9053, true, SYMBOL_COLORLESS, TOOL_SAME, 0, 0, 0, 0},
      {9056, false},
      {11, true, SYMBOL_MOVE_STONE, TOOL_NONE, 0, 0, 0, 1},
      {1104, true, SYMBOL_MOVE_STONE, TOOL_NONE, 0, 0, 0, 4},
      {1133, true, SYMBOL_MOVE_STONE, TOOL_NONE, 0, 0, 3, 3},
      {1140, true, SYMBOL_MOVE_STONE, TOOL_NONE, 0, 0, 4, 2},
      {1101, false},
      {9012, true, 2, TOOL_LINE_ROW, 0, 0, 0, 0},
      {9025, true, 5, TOOL_LINE_COL, 0, 0, 0, 0},
      {9033, false},
      {9043, true, 3, TOOL_BOMB, BOMB_STATE_ARMED, 0, 0, 0},
      {9061, true, 1, TOOL_FISH, 0, 0, 0, 0},
      {9114, true, 4, TOOL_EGG, 0, 0, 0, 0},
      {9120, true, 0, TOOL_LUCK, 0, 0, 0, 0},
      {9016, false},
      {9017, false},
      {9070, false},
      {8712, true, 5, TOOL_TIMER_BOMB, 0, 12, 0, 0},
      {8300, true, 3, TOOL_TIMER_BOMB, 0, 1, 0, 0},
      // 40 moves become 35, and the cell's range holds a timer to 30.
      {8040, true, 0, TOOL_TIMER_BOMB, 0, 30, 0, 0},
      {8000, false},
      {-1, false},
      {100000, false},
  };
  for (const CodeCase& c : cases) {
    std::unique_ptr<Cell> cell(CandyManager::of_create_cell_by_code(c.code));
    ASSERT_EQ(cell != nullptr, c.made) << c.code;
    if (!cell) continue;
    EXPECT_EQ(cell->symbol, c.symbol) << c.code;
    EXPECT_EQ(cell->tool, c.tool) << c.code;
    EXPECT_EQ(cell->bomb_state, c.bomb_state) << c.code;
    EXPECT_EQ(cell->timer, c.timer) << c.code;
    EXPECT_EQ(cell->move_kind, c.move_kind) << c.code;
    EXPECT_EQ(cell->move_layers, c.move_layers) << c.code;
  }
}

class Refill : public StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    g->visible_size = engine::Size(720, 1280);
    g->of_load_level_list("001");
  }

  void start(int32_t index) {
    ASSERT_EQ(g->of_start(index), 1);
    // Every queue sized to the board, so tests can fill any of them.
    for (auto& matrix : g->level_map->spawnQueues) {
      matrix.resize(static_cast<size_t>(g->level_map->rows));
      for (auto& line : matrix) line.resize(static_cast<size_t>(g->level_map->columns));
    }
  }

  std::vector<SpawnCode>& queue(int q, int row, int column) {
    return g->level_map->spawnQueues[static_cast<size_t>(q)][static_cast<size_t>(row)][static_cast<size_t>(column)];
  }

  // Symbols of n new cells of one spawner.
  std::vector<int32_t> draw(int row, int column, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
      std::unique_ptr<Cell> cell(g->of_create_cell_new(row, column));
      out.push_back(cell ? cell->symbol : -100);
    }
    return out;
  }

  int top() const { return g->level_map->rows - 1; }
};

TEST_F(Refill, QueueOfTheHighestStepReached) {
  start(0);
  const int r = top();
  queue(SPAWN_QUEUE_BASE, r, 0) = {1};
  queue(SPAWN_QUEUE_STEP_5, r, 0) = {2};
  queue(SPAWN_QUEUE_STEP_10, r, 0) = {3};
  queue(SPAWN_QUEUE_STEP_15, r, 0) = {9043};
  queue(SPAWN_QUEUE_STEP_20, r, 0) = {4};
  g->moves_used = 17;
  std::unique_ptr<Cell> cell(g->of_create_cell_new_by_data(r, 0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->symbol, 3);
  EXPECT_EQ(cell->tool, TOOL_BOMB);
  EXPECT_EQ(cell->bomb_state, BOMB_STATE_ARMED);
  EXPECT_TRUE(queue(SPAWN_QUEUE_BASE, r, 0).empty());
  EXPECT_TRUE(queue(SPAWN_QUEUE_STEP_5, r, 0).empty());
  EXPECT_TRUE(queue(SPAWN_QUEUE_STEP_10, r, 0).empty());
  EXPECT_TRUE(queue(SPAWN_QUEUE_STEP_15, r, 0).empty());
  EXPECT_EQ(queue(SPAWN_QUEUE_STEP_20, r, 0), std::vector<SpawnCode>{4});
  // Nothing left below the step reached.
  EXPECT_EQ(g->of_create_cell_new_by_data(r, 0), nullptr);
  g->moves_used = 20;
  cell.reset(g->of_create_cell_new_by_data(r, 0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->symbol, 4);
}

TEST_F(Refill, StepsFallBackToLowerQueues) {
  start(0);
  const int r = top();
  struct Case {
    int64_t moves_used;
    int filled;    // the only queue holding a code
    bool expected; // whether it is used
  };
  const Case cases[] = {
      {0, SPAWN_QUEUE_BASE, true},     {4, SPAWN_QUEUE_STEP_5, false}, {5, SPAWN_QUEUE_STEP_5, true},
      {29, SPAWN_QUEUE_STEP_30, false}, {31, SPAWN_QUEUE_STEP_30, true}, {31, SPAWN_QUEUE_BASE, true},
      {12, SPAWN_QUEUE_STEP_5, true},
  };
  for (const Case& c : cases) {
    for (int q = 0; q < SPAWN_QUEUE_COUNT; ++q) queue(q, r, 1).clear();
    queue(c.filled, r, 1) = {2};
    g->moves_used = c.moves_used;
    std::unique_ptr<Cell> cell(g->of_create_cell_new_by_data(r, 1));
    EXPECT_EQ(cell != nullptr, c.expected) << "moves used " << c.moves_used << ", queue " << c.filled;
  }
}

TEST_F(Refill, ScriptedCodeFirstThenTheGenerator) {
  start(0);
  const int r = top();
  queue(SPAWN_QUEUE_BASE, r, 2) = {9016, 9120};
  // A code that makes no cell is still used up; the generator fills in.
  std::unique_ptr<Cell> cell(g->of_create_cell_new(r, 2));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(queue(SPAWN_QUEUE_BASE, r, 2), std::vector<SpawnCode>{9120});
  cell.reset(g->of_create_cell_new(r, 2));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->tool, TOOL_LUCK);
  EXPECT_TRUE(queue(SPAWN_QUEUE_BASE, r, 2).empty());
}

TEST_F(Refill, OnlySpawnersOnTheBoardMakeCells) {
  start(0);
  EXPECT_EQ(g->of_create_cell_new(0, 0), nullptr);  // not a spawner
  EXPECT_EQ(g->of_create_cell_new(-1, 0), nullptr);
  EXPECT_EQ(g->of_create_cell_new(top() + 1, 0), nullptr);
  EXPECT_EQ(g->of_create_cell_new(top(), g->level_map->columns), nullptr);
  EXPECT_EQ(g->of_create_cell_new_by_data(top(), -1), nullptr);
}

TEST_F(Refill, GeneratorDrawsReplayWithTheSameSeed) {
  start(1);  // six colours, line specials in the odds
  std::srand(99);
  const std::vector<int32_t> first = draw(top(), 3, 40);
  start(1);
  std::srand(99);
  EXPECT_EQ(draw(top(), 3, 40), first);
  for (int32_t symbol : first) {
    EXPECT_GE(symbol, 0);
    EXPECT_LT(symbol, g->level_map->colors);
  }
  // The spawner remembers the last colour it made.
  EXPECT_EQ(g->level_map->cells[top()][3]->last_color, first.back());
}

// With no assist and no script, the refill draws nothing of its own: its cells
// are the generator's, draw for draw; a spawner whose rule says no without a
// draw of its own hands over to the generator the same way.
TEST_F(Refill, RefillCellsAreTheGeneratorsDrawForDraw) {
  start(1);  // six colours, line specials in the odds
  const int r = top();
  Cell* kindSpawner = g->level_map->cells[r][6];
  kindSpawner->spawn_kind = 3;
  kindSpawner->spawn_by_moves = true;
  kindSpawner->spawn_odds = 5;
  kindSpawner->spawn_moves = 0;
  for (int column : {3, 6}) {
    SCOPED_TRACE("column " + std::to_string(column));
    ASSERT_TRUE(g->level_map->cells[r][column]->spawner);
    std::srand(4242);
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int i = 0; i < 30; ++i) {
      std::unique_ptr<Cell> cell(
          g->generator->of_create_cell_by_new(g->level_map->colors, static_cast<int>(g->moves_left), false, false));
      ASSERT_NE(cell, nullptr);
      expected.emplace_back(cell->symbol, cell->tool);
    }
    std::srand(4242);
    for (size_t i = 0; i < expected.size(); ++i) {
      std::unique_ptr<Cell> cell(g->of_create_cell_new(r, column));
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(std::make_pair(cell->symbol, cell->tool), expected[i]) << "cell " << i;
    }
  }
}

TEST_F(Refill, WinBonusPlaysWithSixColours) {
  start(8);  // four colours
  ASSERT_EQ(g->level_map->colors, 4);
  g->finishing = true;
  const int32_t last = g->level_map->cells[top()][0]->last_color;
  bool aboveFour = false;
  for (int i = 0; i < 60; ++i) {
    std::unique_ptr<Cell> cell(g->of_create_cell_new(top(), 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_GE(cell->symbol, 0);
    EXPECT_LT(cell->symbol, 6);
    EXPECT_EQ(cell->tool, TOOL_NONE);
    aboveFour = aboveFour || cell->symbol >= 4;
  }
  EXPECT_TRUE(aboveFour);
  EXPECT_EQ(g->level_map->colors, 6);
  EXPECT_EQ(g->level_map->cells[top()][0]->last_color, last);
}

TEST_F(Refill, AssistRepeatsTheLastColourOnce) {
  start(0);
  g->assist = 1;  // every draw of rand() mod 1 is 0
  std::vector<int32_t> symbols;
  std::vector<int32_t> memory;
  for (int i = 0; i < 6; ++i) {
    std::unique_ptr<Cell> cell(g->of_create_cell_new(top(), 4));
    ASSERT_NE(cell, nullptr);
    symbols.push_back(cell->symbol);
    memory.push_back(g->level_map->cells[top()][4]->last_color);
  }
  for (int i = 0; i < 6; i += 2) {
    EXPECT_EQ(memory[i], symbols[i]);
    EXPECT_EQ(symbols[i + 1], symbols[i]);  // the repeat
    EXPECT_EQ(memory[i + 1], -1);           // and the memory cleared
  }
}

TEST_F(Refill, SpawnerWithAKindWhoseRuleSaysNo) {
  start(0);
  Cell* spawner = g->level_map->cells[top()][5];
  spawner->spawn_kind = 3;  // moving stones, one every 5 moves
  spawner->spawn_by_moves = true;
  spawner->spawn_odds = 5;
  spawner->spawn_moves = 2;
  std::unique_ptr<Cell> cell(g->of_create_cell_new(top(), 5));
  ASSERT_NE(cell, nullptr);  // an ordinary cell, so the column still refills
  EXPECT_GE(cell->symbol, 0);
  EXPECT_LT(cell->symbol, g->level_map->colors);
  spawner->spawn_moves = 5;
  cell.reset(g->of_create_cell_new(top(), 5));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->symbol, SYMBOL_MOVE_STONE);
}

TEST_F(Refill, MissingFruitComesFromPlainSpawners) {
  start(5);  // two of each fruit to collect
  LevelMap& map = *g->level_map;
  map.hasFruitSpawner = false;
  for (auto& row : map.cells)
    for (Cell* cell : row)
      if (cell->symbol == SYMBOL_GOODS_12 || cell->symbol == SYMBOL_GOODS_13) cell->symbol = 0;
  int spawnerColumn = -1;
  for (int c = 0; c < map.columns; ++c)
    if (map.cells[top()][c]->spawner && map.cells[top()][c]->spawn_kind == 0) spawnerColumn = c;
  ASSERT_GE(spawnerColumn, 0);
  std::unique_ptr<Cell> cell(g->of_create_cell_new(top(), spawnerColumn));
  ASSERT_NE(cell, nullptr);
  // Both missing: fruit 13 is set last.
  EXPECT_EQ(cell->symbol, SYMBOL_GOODS_13);

  // Enough of both on the board: plain candies only.
  g->level_target->goal.s12 = 0;
  g->level_target->goal.s13 = 0;
  cell.reset(g->of_create_cell_new(top(), spawnerColumn));
  ASSERT_NE(cell, nullptr);
  EXPECT_LT(cell->symbol, SYMBOL_COLORLESS);
}

}  // namespace
}  // namespace startuptest
