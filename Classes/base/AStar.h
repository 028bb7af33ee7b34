// Best-first path search over a grid of square cells (four or eight
// neighbours) or hexagonal cells (either row parity shifted half a cell).
#pragma once

#include <cstdint>
#include <vector>

#include "base/AStarNode.h"

class AStar {
 public:
  // type: 0 square 4 neighbours, 1 square 8 neighbours, 2 hexagonal with even
  // rows shifted, 3 hexagonal with odd rows shifted. grid[row][col] non-zero is
  // blocked; cells the grid does not reach are free.
  AStar(int32_t rows, int32_t cols, const std::vector<std::vector<int32_t>>& grid, int32_t type);
  ~AStar();
  AStar(const AStar&) = delete;
  AStar& operator=(const AStar&) = delete;

  // Goal first, start last; empty when unreachable or off the grid.
  std::vector<AStarNode*> of_find(int32_t r1, int32_t c1, int32_t r2, int32_t c2);

  void block(int32_t row, int32_t col);
  void free(int32_t row, int32_t col);
  AStarNode* get(int32_t row, int32_t col) const;
  bool is_valid(int32_t row, int32_t col) const;

  void of_cal_h(AStarNode* node, const AStarNode* goal) const;
  void of_find_reset_data(AStarNode* node, const AStarNode* goal);
  AStarNode* of_get_min_f(std::vector<AStarNode*>& open) const;

  int32_t type = 0;
  int32_t rows = 0;
  int32_t cols = 0;
  float cellSize = 100.0f;
  float diagonal = 141.42f;
  float hexRowHeight = 86.6f;
  std::vector<std::vector<AStarNode*>> nodes;

 private:
  bool is_shifted_row(int32_t row) const;
};
