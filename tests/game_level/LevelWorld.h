// A board controller playing a small level: a text board (top row first)
// with goals, a move or time limit, a generator and the play layer's panels,
// the board's per-frame update scheduled on the play layer as the play scene
// does it, and helpers to read the board back.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "board/CellGenerator.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "dialog/DialogFinish.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/TestHooks.h"
#include "engine/Touch.h"
#include "game/PanelUp.h"
#include "game_core/CoreWorld.h"
#include "manager/CandyManager.h"
#include "support/BoardText.h"

namespace flowtest {

// A goal no test board reaches, so that turns end instead of winning.
inline const std::string kFarGoal = "[target_score]99999999[target_score]";

class LevelWorld : public coretest::CoreWorld {
 protected:
  void SetUp() override {
    CoreWorld::SetUp();
    std::srand(7);
    g->sound_on = true;
  }
  void TearDown() override {
    dropLevel();
    CoreWorld::TearDown();
  }

  // Removes the play layer and its board as the play scene's teardown does:
  // the panel's pending steps stopped first.
  void dropLevel() {
    if (board_ != nullptr && board_->panelNode != nullptr) board_->panelNode->stopAllActions();
    delete board_;
    board_ = nullptr;
    if (layer_ != nullptr) {
      delete layer_->finish;
      layer_->finish = nullptr;
      delete layer_->panelUp;
      layer_->panelUp = nullptr;
      layer_->board = nullptr;
      layer_->removeFromParent();
      layer_ = nullptr;
    }
  }

  // The board of the rows with the goals and limits of `keys` (level-file
  // keys such as kFarGoal); moves 0 with time above 0 makes a timed level.
  PanelGame* play(std::initializer_list<std::string> rows, const std::string& keys = kFarGoal, int moves = 20,
                  int time = 0, int colors = 6) {
    dropLevel();
    delete g->level_map;
    g->level_map = candytest::makeBoard(rows, colors).release();
    delete g->level_target;
    g->level_target = new LevelTarget(keys);
    g->level_map->levelTarget = g->level_target;
    delete g->generator;
    g->generator = new CellGenerator("", g->level_map->colors);
    g->moves_total = g->moves_left = moves;
    g->time_total = g->time_left = moves >= 1 ? 0 : time;
    g->moves_used = 0;
    makeLayer();
    layer_->panelUp = new PanelUp(layer_);
    PanelGame* board = buildOnCurrentLevel();
    layer_->board = board;
    layer_->schedule([board](float dt) { board->update(dt); }, "board_update");
    return board;
  }

  LevelMap& map() const { return *g->level_map; }
  Cell& cell(int row, int col) const { return *g->level_map->cells[row][col]; }

  // The top row of playable cells become generators.
  void spawnersOnTop() const {
    for (Cell* c : map().cells[map().rows - 1])
      if (c->map == 1) c->spawner = true;
  }

  std::vector<std::string> symbols() const { return candytest::symbolRows(map()); }

  // Times the sound effect was played.
  static size_t played(const std::string& file) {
    return engine::Audio::getInstance()->countCalls("playEffect", file);
  }

  // The board of the manager's current level (after CandyManager::of_start).
  PanelGame* playCurrentLevel() {
    dropLevel();
    makeLayer();
    layer_->panelUp = new PanelUp(layer_);
    PanelGame* board = buildOnCurrentLevel();
    layer_->board = board;
    layer_->schedule([board](float dt) { board->update(dt); }, "board_update");
    return board;
  }

  // A touch at the centre of a cell, as the play scene hands it on.
  engine::Touch* touchAt(int row, int col) {
    const engine::Vec2 world = board_->symbolLayer->convertToWorldSpace(board_->of_cell_center(row, col));
    auto* touch = new engine::Touch();
    touch->autorelease();
    touch->setTouchInfo(0, engine::test::viewPointFor(world), world);
    return touch;
  }
  void press(CellPos p, bool doubleTap = false) { board_->do_touch_apptype_1(touchAt(p.row, p.column), false, doubleTap); }
  // Touch-began on one cell, then the swipe onto its neighbour.
  void swipe(CellPos from, CellPos to) {
    press(from);
    board_->do_touch_apptype_1(touchAt(to.row, to.column), true, false);
  }

  // Frames of 1/60 s until `done` holds, at most `limit`; the frames run, or -1.
  template <typename Done>
  int framesUntil(Done done, int limit = 6000) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      engine::test::frame();
    }
    return -1;
  }
};

}  // namespace flowtest
