// A node that counts its constructions and destructions, to see that a
// removal really frees it.
#pragma once

#include "engine/Node.h"

namespace candytest {

struct CountedNode : engine::Node {
  static inline int alive = 0;
  CountedNode() { ++alive; }
  ~CountedNode() override { --alive; }
  ENGINE_CREATE_FUNC(CountedNode)
};

}  // namespace candytest
