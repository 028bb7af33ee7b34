// The play screen; until it is built, an empty layer whose overlays show nothing.
#include "game/LayerGame.h"

#include <new>

#include "engine/Scene.h"

engine::Scene* LayerGame::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (scene == nullptr) return nullptr;
  if (LayerGame* layer = LayerGame::create()) scene->addChild(layer);
  return scene;
}

LayerGame* LayerGame::create() {
  auto* layer = new (std::nothrow) LayerGame();
  if (layer != nullptr && layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool LayerGame::init() { return engine::Layer::init(); }

LayerGame::~LayerGame() = default;

void LayerGame::doDialogAction(DialogBase*, DialogAction) {}
void LayerGame::do_pause() {}
bool LayerGame::is_tool_usable() { return true; }
void LayerGame::of_start() {}
void LayerGame::of_play_word_no_more_move() {}
void LayerGame::of_play_word_out_of_time() {}
void LayerGame::of_play_word_no_more_match() {}
void LayerGame::of_play_word_none() {}
void LayerGame::of_play_word_shuffling() {}
void LayerGame::of_play_word_praise() {}
void LayerGame::of_play_bonus_time() {}
void LayerGame::of_play_win_complete() {}
void LayerGame::of_play_fireworks(int) {}
