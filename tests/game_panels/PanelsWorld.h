// The play layer with its real scene file, a board on a small text board and
// both panels made the way the play scene makes them (board first, then the
// top panel, then the bottom panel), with the character's shared skeleton
// loaded as the home page leaves it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/ExchangeType.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneFile.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/TestHooks.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "game/PanelDown.h"
#include "game/PanelUp.h"
#include "game_moves/MovesWorld.h"
#include "manager/PlayerData.h"

namespace panelstest {

using movestest::kFrame;

class PanelsWorld : public movestest::MovesWorld {
 protected:
  void SetUp() override {
    MovesWorld::SetUp();
    girlData_ = engine::SkeletonData::createFromFile("spine/TMLX_girl.skel", "spine/TMLX_girl.atlas");
    g->skeleton_girl = girlData_;
    g->game_level = 7;
    g->first_pass = false;
    g->moves_added = 0;
    g->time_total = g->time_left = 0;
  }
  void TearDown() override {
    dropPanels();
    g->skeleton_girl = nullptr;
    if (girlData_ != nullptr) girlData_->release();
    MovesWorld::TearDown();
  }

  void dropPanels() {
    if (board_ != nullptr && board_->panelNode != nullptr) board_->panelNode->stopAllActions();
    if (layer_ == nullptr) return;
    delete layer_->panelUp;
    layer_->panelUp = nullptr;
    delete layer_->panelDown;
    layer_->panelDown = nullptr;
  }

  // Everything of the last level gone, as a fresh play scene would start.
  void dropLevel() {
    dropPanels();
    delete board_;
    board_ = nullptr;
    if (layer_ != nullptr) layer_->removeFromParent();
    layer_ = nullptr;
  }

  // The play layer holding the play screen's scene file; the board's
  // "panel_game" is the file's own.
  void makeGameLayer() {
    layer_ = coretest::BareLayerGame::create();
    ASSERT_NE(layer_, nullptr);
    scene_->addChild(layer_);
    engine::Node* file = engine::SceneFile::createNode("csb/tamber_ui_2021/layer_game.csb");
    ASSERT_NE(file, nullptr);
    layer_->addChild(file, 1);
  }

  // Goals from level-file keys, as the manager's level start lists them.
  static void goals(const std::string& keys) {
    setGoals(keys);
    g->level_target->of_rebuild_target_list();
  }

  // The board of the rows with the goals set before, and both panels.
  void level(const std::vector<std::string>& rows) {
    makeGameLayer();
    board(rows);
    layer_->board = board_;
    layer_->started = 1;  // the start sequence is over
    layer_->playing = 1;
    layer_->panelUp = up_ = new PanelUp(layer_);
    layer_->panelDown = down_ = new PanelDown(layer_);
    engine::Audio::getInstance()->clearCalls();
  }
  void level(std::initializer_list<std::string> rows) { level(std::vector<std::string>(rows)); }
  // A board of that size without a match.
  void level(int rows, int cols) { level(pattern(rows, cols)); }

  // The top row of playable cells become generators.
  void spawnersOnTop() const {
    for (Cell* c : map().cells[map().rows - 1])
      if (c->map == 1) c->spawner = true;
  }

  // Swipes the first pair of neighbours whose swap the board accepts; false
  // when there is none.
  bool swipeAnyMatch() {
    for (int r = 0; r < map().rows; ++r)
      for (int c = 0; c < map().columns; ++c) {
        if (c + 1 < map().columns && map().matchEngine->of_get_action(r, c, r, c + 1) != EXCHANGE_NONE) {
          swipe(r, c, r, c + 1);
          return true;
        }
        if (r + 1 < map().rows && map().matchEngine->of_get_action(r, c, r + 1, c) != EXCHANGE_NONE) {
          swipe(r, c, r + 1, c);
          return true;
        }
      }
    return false;
  }

  // Frames until the board takes touches again; the frames run, or -1.
  int framesUntilIdle(int limit = 6000) {
    for (int n = 0; n <= limit; ++n) {
      if (board_->busy == 0) return n;
      engine::test::frame();
    }
    return -1;
  }

  engine::Node* node(const std::string& name) const { return engine::test::findNode(layer_, name); }
  engine::Node* under(const std::string& parent, const std::string& name) const {
    return engine::test::findNode(node(parent), name);
  }
  std::string text(engine::Node* label) const {
    auto* bm = dynamic_cast<engine::ui::TextBMFont*>(label);
    return bm != nullptr ? bm->getString() : "<no label>";
  }
  std::string text(const std::string& name) const { return text(node(name)); }
  bool shown(engine::Node* n) const { return n != nullptr && n->isVisible(); }

  engine::SkeletonAnimation* girl() const { return up_ != nullptr ? up_->girl : nullptr; }
  std::string girlNow() const { return girl() != nullptr ? girl()->getCurrentAnimationName(0) : "<no girl>"; }

  PanelUp* up_ = nullptr;
  PanelDown* down_ = nullptr;
  engine::SkeletonData* girlData_ = nullptr;
};

}  // namespace panelstest
