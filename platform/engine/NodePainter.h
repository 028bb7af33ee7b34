// Draws a node tree into 32-bit pixels with cairo, the way the engine
// composes it: children in draw order (z below 0 under their parent, the
// rest over it), visible nodes only, each node's anchor, position, scale,
// rotation and flips, opacity and colour as they cascade, clipping nodes
// through their stencils, and each kind's own picture (sprites, labels,
// shapes, progress timers, widgets). Particles and skeletons keep no
// geometry of their own and draw nothing.
#pragma once

#include <cstdint>

namespace engine {

class Node;

class NodePainter {
 public:
  // `pixels` holds width x height premultiplied ARGB words (see Texture2D)
  // with the bottom row first, as a render target's: the point (x, y) of
  // the node's parent space falls in pixel column x of row y. The node's
  // own parent is left out: the node is drawn as if it were a root.
  static void paint(Node* node, uint32_t* pixels, int width, int height);
};

}  // namespace engine
