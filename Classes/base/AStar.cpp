// Grid path search: best-first search with a per-grid-type heuristic.
#include "base/AStar.h"

#include <algorithm>
#include <cmath>

namespace {

struct Offset {
  int32_t dr;
  int32_t dc;
};

constexpr Offset kSides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Offset kDiagonals[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// Hexagonal rows: the two extra neighbours lean towards the shifted side.
constexpr Offset kLeanLeft[] = {{1, -1}, {-1, -1}};
constexpr Offset kLeanRight[] = {{1, 1}, {-1, 1}};

}  // namespace

// Builds the nodes in two passes, because a neighbour link needs the node it points to: the first
// creates and places every cell, the second links them. Negative sizes become 0, leaving an empty
// board on which every lookup fails.
AStar::AStar(int32_t rowCount, int32_t colCount, const std::vector<std::vector<int32_t>>& grid,
             int32_t gridType)
    : type(gridType), rows(std::max(rowCount, 0)), cols(std::max(colCount, 0)) {
  nodes.resize(rows);
  for (int32_t r = 0; r < rows; ++r) {
    nodes[r].resize(cols);
    for (int32_t c = 0; c < cols; ++c) {
      auto* node = new AStarNode();
      node->row = r;
      node->col = c;
      int32_t cell = 0;
      if (r < static_cast<int32_t>(grid.size()) && c < static_cast<int32_t>(grid[r].size()))
        cell = grid[r][c];
      node->of_set_value(cell);
      if (type == 2 || type == 3) {
        // With the default sizes in type 2, cell (0, 0) sits at (100, 50) and cell (1, 0) at (50,
        // 136.6), about 100 apart, so a step to any hexagonal neighbour costs nearly the same.
        node->centreX = (c + 0.5f) * cellSize + (is_shifted_row(r) ? cellSize / 2 : 0.0f);
        node->centreY = cellSize / 2 + hexRowHeight * r;
      } else {
        node->centreX = (r + 0.5f) * cellSize;
        node->centreY = (c + 0.5f) * cellSize;
      }
      nodes[r][c] = node;
    }
  }

  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < cols; ++c) {
      std::vector<Offset> offsets(std::begin(kSides), std::end(kSides));
      if (type == 1) {
        offsets.insert(offsets.end(), std::begin(kDiagonals), std::end(kDiagonals));
      } else if (type == 2 || type == 3) {
        // Type 2 shifts even rows right, so odd rows reach left; type 3 mirrors it.
        bool odd = (r % 2) != 0;
        bool leanLeft = (type == 2) ? odd : !odd;
        const Offset* extra = leanLeft ? kLeanLeft : kLeanRight;
        offsets.push_back(extra[0]);
        offsets.push_back(extra[1]);
      }
      for (const Offset& o : offsets) {
        // Edge cells simply get fewer links. Blocked cells are linked too, so block() and free()
        // work later without rebuilding the lists.
        if (is_valid(r + o.dr, c + o.dc)) nodes[r][c]->neighbours.push_back(nodes[r + o.dr][c + o.dc]);
      }
    }
  }
}

AStar::~AStar() {
  // The board owns its nodes, so pointers from get() or of_find() end with it.
  for (auto& line : nodes)
    for (AStarNode* node : line) delete node;
}

bool AStar::is_shifted_row(int32_t row) const {
  bool even = (row % 2) == 0;
  return type == 2 ? even : !even;
}

bool AStar::is_valid(int32_t row, int32_t col) const {
  return row >= 0 && row < rows && col >= 0 && col < cols;
}

AStarNode* AStar::get(int32_t row, int32_t col) const {
  return is_valid(row, col) ? nodes[row][col] : nullptr;
}

void AStar::block(int32_t row, int32_t col) {
  if (is_valid(row, col)) nodes[row][col]->blocked = true;
}

void AStar::free(int32_t row, int32_t col) {
  if (is_valid(row, col)) nodes[row][col]->blocked = false;
}

// Estimates the remaining cost in the same units as the step costs. For type 1 with dx 300 and dy
// 100 it gives 200 + 141.42 = 341.42, the length of an unobstructed walk.
void AStar::of_cal_h(AStarNode* node, const AStarNode* goal) const {
  float dx = std::fabs(node->centreX - goal->centreX);
  float dy = std::fabs(node->centreY - goal->centreY);
  if (type == 0) {
    node->h = dx + dy;
  } else if (type == 1) {
    // Straight part plus the diagonal part of an eight-way walk.
    float lo = std::min(dx, dy);
    float hi = std::max(dx, dy);
    node->h = hi - lo + std::sqrt(2 * lo * lo);
  } else {
    node->h = std::sqrt(dx * dx + dy * dy);
  }
}

// Clears every node, since costs, states and parents of the previous search would otherwise leak
// into this one. Block flags survive.
void AStar::of_find_reset_data(AStarNode* /*node*/, const AStarNode* goal) {
  for (auto& line : nodes) {
    for (AStarNode* n : line) {
      n->of_reset();
      of_cal_h(n, goal);
    }
  }
}

// Scans the unsorted list, so a cost lowered in place needs no reordering; the node taken is
// marked closed.
AStarNode* AStar::of_get_min_f(std::vector<AStarNode*>& open) const {
  if (open.empty()) return nullptr;
  size_t best = 0;
  for (size_t i = 1; i < open.size(); ++i) {
    if (open[i]->f < open[best]->f) best = i;  // strict: the earliest entry wins ties
  }
  AStarNode* node = open[best];
  open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
  node->state = 2;
  return node;
}

std::vector<AStarNode*> AStar::of_find(int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
  if (!is_valid(r1, c1) || !is_valid(r2, c2)) return {};
  AStarNode* start = nodes[r1][c1];
  AStarNode* goal = nodes[r2][c2];
  if (start == goal) return {start};

  of_find_reset_data(start, goal);
  // Must follow the reset, which leaves g at its large unset value.
  start->f = start->g = start->h = 0;
  start->state = 1;
  std::vector<AStarNode*> open{start};

  while (!open.empty()) {
    AStarNode* current = of_get_min_f(open);
    // Stopping when the goal is taken, not when it is first seen, lets a cheaper route still
    // replace its parent.
    if (current == goal) break;
    for (AStarNode* next : current->neighbours) {
      if (next->state == 2 || next->blocked) continue;
      float through = next->of_get_g_by(current);
      if (next->state == 0) {
        next->of_set_parent(current);
        next->state = 1;
        open.push_back(next);
      } else if (next->g > through) {
        next->of_set_parent(current);
      }
    }
  }

  std::vector<AStarNode*> path;
  // Start equal to goal returned earlier, so a null parent here means the goal was never reached,
  // for example because it is blocked.
  if (goal->parent == nullptr) return path;
  for (AStarNode* n = goal; n != nullptr; n = n->parent) {
    path.push_back(n);
    if (n == start) break;
  }
  return path;
}
