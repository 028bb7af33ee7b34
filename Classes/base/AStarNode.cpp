// Grid path search node: cost bookkeeping of one cell.
#include "base/AStarNode.h"

#include <cmath>

// Keeps the running cost of a route: taking a parent sets g to the parent's g plus the centre
// distance, then f from the h already stored, so h must be set first.
void AStarNode::of_reset() {
  f = g = h = unset;
  parent = nullptr;
  state = 0;
}

float AStarNode::of_distance_to(const AStarNode* node) const {
  float dx = centreX - node->centreX;
  float dy = centreY - node->centreY;
  return std::sqrt(dx * dx + dy * dy);
}

float AStarNode::of_get_g_by(const AStarNode* node) const {
  if (node == nullptr) return unset;
  return node->g + of_distance_to(node);
}

void AStarNode::of_set_parent(AStarNode* node) {
  parent = node;
  g = of_get_g_by(node);
  f = g + h;
}
