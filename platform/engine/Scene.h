// The root of a screen's node tree; sized to the window.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
 public:
  ENGINE_CREATE_FUNC(Scene)
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace engine
