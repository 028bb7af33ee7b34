// The scene: a node sized to the window whose corner sits at its position.
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

bool Scene::init() {
  if (!Node::init()) return false;
  ignoreAnchor_ = true;
  anchorPoint_ = Vec2(0.5f, 0.5f);
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
