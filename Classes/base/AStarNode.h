// One cell of the grid path search.
#pragma once

#include <cstdint>
#include <vector>

// Holds one cell's position, block flag and links beside the scratch values of the current search;
// links and parent are plain pointers it never deletes, and of_reset() clears only the scratch
// values.
class AStarNode {
 public:
  static constexpr float unset = 99999.0f;

  int64_t row = 0;
  int64_t col = 0;
  float f = unset;
  float g = unset;
  float h = unset;
  bool blocked = false;
  float centreX = 0.0f;
  float centreY = 0.0f;
  int32_t state = 0;  // 0 new, 1 open, 2 closed
  std::vector<AStarNode*> neighbours;
  AStarNode* parent = nullptr;

  void of_set_value(int32_t isBlocked) { blocked = isBlocked != 0; }
  void of_reset();
  void of_set_parent(AStarNode* node);
  float of_get_g_by(const AStarNode* node) const;
  float of_distance_to(const AStarNode* node) const;
};
