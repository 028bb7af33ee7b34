// A fresh world for the board controller: the manager reset, a running scene
// holding a play-screen layer with a "panel_game" node of a given width, and
// the board built on the manager's current level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/LevelMap.h"
#include "engine/Engine.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "startup/StartupWorld.h"
#include "support/BoardText.h"

namespace coretest {

// A play layer without its scene file, board or panels: the board tests build
// the board on it themselves.
class BareLayerGame : public LayerGame {
 public:
  static LayerGame* create() {
    auto* layer = new BareLayerGame();
    layer->init();
    layer->autorelease();
    return layer;
  }
  bool init() override { return engine::Layer::init(); }
};

class CoreWorld : public startuptest::StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    g->visible_size = engine::Size(720, 1280);
    scene_ = runEmptyScene();
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"pic/board/board_symbols.plist", "pic/board/board_layers.plist",
                              "pic/board/board_map.plist", "pic/hetu/hetu_particle.plist"})
      frames->addSpriteFramesWithFile(sheet);
    skeleton_ = engine::SkeletonData::createFromFile("spine/spine_symbol.json", "spine/spine_symbol.atlas");
    g->skeleton_symbol = skeleton_;
  }
  void TearDown() override {
    // The play scene stops the panel's actions before it deletes the board.
    if (board_ != nullptr && board_->panelNode != nullptr) board_->panelNode->stopAllActions();
    delete board_;
    board_ = nullptr;
    g->skeleton_symbol = nullptr;
    if (skeleton_ != nullptr) skeleton_->release();
    skeleton_ = nullptr;
    StartupWorld::TearDown();
  }

  // The play layer with an empty "panel_game" node of the given width.
  LayerGame* makeLayer(float panelWidth = 720.0f, float panelHeight = 720.0f) {
    layer_ = BareLayerGame::create();
    scene_->addChild(layer_);
    panel_ = engine::Node::create();
    panel_->setName("panel_game");
    panel_->setContentSize(engine::Size(panelWidth, panelHeight));
    layer_->addChild(panel_);
    return layer_;
  }

  // The board of a text board (top row first), with no goals.
  PanelGame* buildBoard(std::initializer_list<std::string> rows, float panelWidth = 720.0f) {
    delete g->level_map;
    g->level_map = candytest::makeBoard(rows).release();
    return buildOnCurrentLevel(panelWidth);
  }

  // The board of the manager's current level.
  PanelGame* buildOnCurrentLevel(float panelWidth = 720.0f) {
    if (layer_ == nullptr) makeLayer(panelWidth, panelWidth);
    board_ = new PanelGame(layer_);
    return board_;
  }

  engine::Scene* scene_ = nullptr;
  LayerGame* layer_ = nullptr;
  engine::Node* panel_ = nullptr;
  PanelGame* board_ = nullptr;
  engine::SkeletonData* skeleton_ = nullptr;
};

}  // namespace coretest
