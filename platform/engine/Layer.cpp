// The layer: a node sized to the visible area whose corner sits at its position.
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

bool Layer::init() {
  if (!Node::init()) return false;
  ignoreAnchor_ = true;
  anchorPoint_ = Vec2(0.5f, 0.5f);
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

}  // namespace engine
