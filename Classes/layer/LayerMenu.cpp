// The home page's scene and its start-up.
#include "layer/LayerMenu.h"

#include "engine/Scene.h"
#include "engine/SceneFile.h"
#include "manager/CandyManager.h"

namespace {
constexpr const char* kHomePageFile = "csb/tamber_ui_2021/layer_homepage.csb";
}

engine::Scene* LayerMenu::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (scene == nullptr) return nullptr;
  if (LayerMenu* layer = LayerMenu::create()) scene->addChild(layer);
  return scene;
}

bool LayerMenu::init() {
  if (!engine::Layer::init()) return false;
  setName("layer_menu_current");
  // Settings, screen metrics and saved state come before anything else of the page.
  if (g != nullptr) g->of_init();

  root = engine::SceneFile::createNode(kHomePageFile);
  if (root == nullptr) return false;
  if (g != nullptr) {
    g->of_set_ui_by_country(root);
    root->setScale(g->ui_scale);
  }
  addChild(root);
  return true;
}
