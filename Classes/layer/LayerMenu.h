// The home page: the first scene of the game. Its initialisation starts the
// central manager and builds the page from its scene file.
#pragma once

#include <new>

#include "engine/Layer.h"

namespace engine {
class Scene;
}

class LayerMenu : public engine::Layer {
 public:
  // A new scene holding one new home page (without it when the page fails).
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(LayerMenu)

  bool init() override;

  // The page's scene-file tree; null before init.
  engine::Node* root = nullptr;

 protected:
  LayerMenu() = default;
};
