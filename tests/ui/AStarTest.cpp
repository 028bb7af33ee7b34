// Grid path search: square and hexagonal grids, blocks, repeat searches.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/AStar.h"

namespace {

using Cells = std::vector<std::pair<int64_t, int64_t>>;

// Keeps the order of the path, which of_find() returns from goal to start; the expected lists in
// these tests therefore read backwards.
Cells cellsOf(const std::vector<AStarNode*>& path) {
  Cells out;
  for (const AStarNode* n : path) out.emplace_back(n->row, n->col);
  return out;
}

// Consecutive path cells must be neighbours of each other.
bool isConnected(const std::vector<AStarNode*>& path) {
  // Starts at the second cell, so an empty or one-cell path counts as connected.
  for (size_t i = 1; i < path.size(); ++i) {
    bool found = false;
    for (const AStarNode* n : path[i]->neighbours) found = found || n == path[i - 1];
    if (!found) return false;
  }
  return true;
}

TEST(AStar, SquareGridsWithoutBlocks) {
  AStar eight(3, 3, {}, 1);
  EXPECT_EQ(cellsOf(eight.of_find(0, 0, 2, 2)), (Cells{{2, 2}, {1, 1}, {0, 0}}));

  AStar four(3, 3, {}, 0);
  auto path = four.of_find(0, 0, 2, 2);
  // Several shortest routes exist with four neighbours, so the test fixes the length, both ends
  // and the links, not the exact cells. Four steps visit five cells.
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(cellsOf(path).front(), (std::pair<int64_t, int64_t>{2, 2}));
  EXPECT_EQ(cellsOf(path).back(), (std::pair<int64_t, int64_t>{0, 0}));
  EXPECT_TRUE(isConnected(path));
  // The front node is the goal, so its g is the cost of the whole path: 4 steps of 100.
  EXPECT_FLOAT_EQ(path.front()->g, 400.0f);
}

TEST(AStar, BlockedMiddleCutsTheLine) {
  // A nonzero entry blocks its cell, and a single row leaves no way round it.
  AStar grid(1, 3, {{0, 1, 0}}, 0);
  EXPECT_TRUE(grid.of_find(0, 0, 0, 2).empty());
  grid.free(0, 1);
  EXPECT_EQ(cellsOf(grid.of_find(0, 0, 0, 2)), (Cells{{0, 2}, {0, 1}, {0, 0}}));
  grid.block(0, 1);
  EXPECT_TRUE(grid.of_find(0, 0, 0, 2).empty());
}

TEST(AStar, PathGoesAroundAWall) {
  // row 2: . . .
  // row 1: # # .
  // row 0: . . .
  AStar grid(3, 3, {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 0);
  // Cell (1, 2) is the only gap in the wall, so just one shortest route exists and the exact list
  // can be compared.
  EXPECT_EQ(cellsOf(grid.of_find(0, 0, 2, 0)), (Cells{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
  // A second search on the same object starts from fresh costs.
  EXPECT_EQ(cellsOf(grid.of_find(2, 0, 2, 2)), (Cells{{2, 2}, {2, 1}, {2, 0}}));
}

TEST(AStar, SameCellAndOffGrid) {
  AStar grid(2, 2, {{1, 0}, {0, 0}}, 0);
  EXPECT_EQ(cellsOf(grid.of_find(0, 0, 0, 0)), (Cells{{0, 0}}));  // even when blocked
  // Start row, start column, goal row, goal column; each case puts exactly one of them off the 2 x
  // 2 grid.
  const std::vector<std::vector<int32_t>> outside = {{-1, 0, 1, 1}, {0, 0, 2, 0}, {0, 2, 0, 0}, {0, 0, 0, -1}};
  for (const auto& c : outside) EXPECT_TRUE(grid.of_find(c[0], c[1], c[2], c[3]).empty());
  // Off-grid cells must be ignored by both calls; the last check confirms that (0, 0) is still
  // blocked.
  grid.block(5, 5);
  grid.free(-1, 0);
  EXPECT_EQ(grid.get(2, 0), nullptr);
  EXPECT_FALSE(grid.is_valid(0, 2));
  EXPECT_TRUE(grid.get(0, 0)->blocked);
}

TEST(AStar, ShortGridRowsAreFree) {
  // Row 0 lacks its third value and row 1 is absent; cells without a value count as free.
  AStar grid(2, 3, {{0, 1}}, 0);
  EXPECT_TRUE(grid.get(0, 1)->blocked);
  EXPECT_FALSE(grid.get(0, 2)->blocked);
  EXPECT_FALSE(grid.get(1, 0)->blocked);
}

TEST(AStar, NeighbourOrderAndCentres) {
  struct Case {
    int32_t type;
    int32_t row;
    Cells neighbours;  // of the cell (row, 1) on a 3 x 3 grid
  };
  // Type 2 shifts even rows half a cell right and type 3 odd rows. A shifted row touches columns 1
  // and 2 of the rows beside it, an unshifted one columns 0 and 1. Row 0 has nothing below it,
  // which leaves four neighbours.
  const Case cases[] = {
      {0, 1, {{1, 2}, {1, 0}, {2, 1}, {0, 1}}},
      {1, 1, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {0, 0}, {0, 2}, {2, 2}, {2, 0}}},
      {2, 1, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 0}, {0, 0}}},
      {2, 0, {{0, 2}, {0, 0}, {1, 1}, {1, 2}}},
      {3, 1, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 2}, {0, 2}}},
      {3, 0, {{0, 2}, {0, 0}, {1, 1}, {1, 0}}},
  };
  for (const Case& c : cases) {
    AStar grid(3, 3, {}, c.type);
    Cells got;
    for (const AStarNode* n : grid.get(c.row, 1)->neighbours) got.emplace_back(n->row, n->col);
    // Compares vectors, so a changed neighbour order fails even when the cells are the same.
    EXPECT_EQ(got, c.neighbours) << "type " << c.type << " row " << c.row;
  }

  AStar square(3, 3, {}, 0);
  // On the square grid the row sets centreX (2 * 100 + 50) and the column centreY; on the
  // hexagonal grids below the column sets centreX and the row centreY.
  EXPECT_FLOAT_EQ(square.get(2, 0)->centreX, 250.0f);
  EXPECT_FLOAT_EQ(square.get(2, 0)->centreY, 50.0f);
  AStar evenShifted(3, 3, {}, 2);
  EXPECT_FLOAT_EQ(evenShifted.get(0, 1)->centreX, 200.0f);
  EXPECT_FLOAT_EQ(evenShifted.get(1, 1)->centreX, 150.0f);
  // Rows 86.6 apart with a half-cell shift of 50 keep slanted neighbours 100 apart, the same as
  // neighbours within a row.
  EXPECT_FLOAT_EQ(evenShifted.get(2, 0)->centreY, 50.0f + 2 * 86.6f);
  AStar oddShifted(3, 3, {}, 3);
  EXPECT_FLOAT_EQ(oddShifted.get(0, 1)->centreX, 150.0f);
  EXPECT_FLOAT_EQ(oddShifted.get(1, 1)->centreX, 200.0f);
}

TEST(AStar, Heuristics) {
  struct Case {
    int32_t type;
    float h;  // from (0, 0) to (2, 1)
  };
  // Square centres differ by (200, 100); hexagonal ones (type 2) by (100, 173.2).
  const Case cases[] = {{0, 300.0f}, {1, 100.0f + 141.42136f}, {2, 200.0f}, {3, 200.0f}};
  // Type 0 adds both differences, 200 + 100. Type 1 takes one diagonal of 141.42 and one straight
  // step of 100. The hexagonal types use the straight distance, sqrt(100² + 173.2²) = 200.
  for (const Case& c : cases) {
    AStar grid(3, 3, {}, c.type);
    grid.of_cal_h(grid.get(0, 0), grid.get(2, 1));
    EXPECT_NEAR(grid.get(0, 0)->h, c.h, 0.01f) << "type " << c.type;
  }
}

TEST(AStar, HexagonalPath) {
  AStar grid(3, 3, {}, 2);
  auto path = grid.of_find(0, 0, 2, 1);
  // Even rows sit half a cell right, so (0,0) reaches (2,1) by two slanted steps.
  EXPECT_EQ(cellsOf(path), (Cells{{2, 1}, {1, 1}, {0, 0}}));
  EXPECT_TRUE(isConnected(path));
}

TEST(AStar, MinFTakesEarliestOnTiesAndClosesIt) {
  AStar grid(1, 3, {}, 0);
  std::vector<AStarNode*> open = {grid.get(0, 0), grid.get(0, 1), grid.get(0, 2)};
  grid.get(0, 0)->f = 5;
  grid.get(0, 1)->f = 3;
  grid.get(0, 2)->f = 3;
  // Indexes 1 and 2 tie at 3 and the earlier wins. The call also takes the node out of the
  // caller's list and sets its state to 2.
  EXPECT_EQ(grid.of_get_min_f(open), grid.get(0, 1));
  EXPECT_EQ(grid.get(0, 1)->state, 2);
  EXPECT_EQ(open.size(), 2u);
  std::vector<AStarNode*> empty;
  EXPECT_EQ(grid.of_get_min_f(empty), nullptr);
}

TEST(AStarNode, ParentSetsCosts) {
  AStarNode a, b;
  a.centreX = 0;
  a.centreY = 0;
  a.g = 10;
  b.centreX = 30;
  b.centreY = 40;
  b.h = 7;
  // The parent's g plus the distance between centres: 10 + sqrt(30² + 40²) = 60. Adding h = 7
  // gives the f of 67 below.
  EXPECT_FLOAT_EQ(b.of_get_g_by(&a), 60.0f);
  b.of_set_parent(&a);
  EXPECT_FLOAT_EQ(b.g, 60.0f);
  EXPECT_FLOAT_EQ(b.f, 67.0f);
  b.of_set_parent(nullptr);
  EXPECT_FLOAT_EQ(b.g, 99999.0f);
  EXPECT_EQ(b.parent, nullptr);
  b.of_reset();
  EXPECT_FLOAT_EQ(b.h, 99999.0f);
  EXPECT_EQ(b.state, 0);
}

}  // namespace
