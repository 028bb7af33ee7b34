// A full-screen node grouping a screen's content; sized to the visible area.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
 public:
  ENGINE_CREATE_FUNC(Layer)
  bool init() override;

 protected:
  Layer() = default;
};

}  // namespace engine
