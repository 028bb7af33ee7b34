// A board controller on a small text board with goals, moves and sound on,
// driven the way the play scene drives it: touches handed to the touch
// handler, time advanced in frames of 1/60 s on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellGenerator.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/TestHooks.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "game_core/CoreWorld.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "support/BoardText.h"
#include "support/Jvm.h"

namespace movestest {

inline constexpr double kFrame = 1.0 / 60.0;

class MovesWorld : public coretest::CoreWorld {
 protected:
  void SetUp() override {
    CoreWorld::SetUp();
    g->sound_on = true;
    g->moves_total = 20;
    g->moves_left = 20;
    // A score goal out of reach, so no clear step thinks the level is won.
    setGoals("[target_score]99999999[target_score]");
    g->player->charge_use = false;
    g->player->charge_progress = 0;
    for (MagicItem* item : g->player->magic_items) {
      item->selected = false;
      item->count = 3;
    }
  }

  // The goals of the next board, from level-file keys.
  static void setGoals(const std::string& keys) {
    delete g->level_target;
    g->level_target = new LevelTarget(keys);
  }

  // The board of the text rows (top row first) in a 720-wide panel, with a
  // plain generator for its refill.
  PanelGame* board(std::initializer_list<std::string> rows) { return board(std::vector<std::string>(rows)); }

  // Rows (top row first) of a board without a match: colour (2 row + column) % 5,
  // with some squares given other tokens ({row, column} -> token).
  static std::vector<std::string> pattern(int rows, int cols,
                                          const std::vector<std::pair<CellPos, std::string>>& tokens = {}) {
    std::vector<std::string> out;
    for (int r = rows - 1; r >= 0; --r) {
      std::string line;
      for (int c = 0; c < cols; ++c) {
        std::string token = std::to_string((2 * r + c) % 5);
        for (const auto& [at, t] : tokens)
          if (at == CellPos(r, c)) token = t;
        line += (c ? " " : "") + token;
      }
      out.push_back(line);
    }
    return out;
  }
  PanelGame* board(const std::vector<std::string>& rows) {
    dropBoard();
    delete g->level_map;
    g->level_map = candytest::makeBoard(rows).release();
    g->level_map->levelTarget = g->level_target;
    delete g->generator;
    g->generator = new CellGenerator("", g->level_map->colors);
    PanelGame* b = buildOnCurrentLevel();
    engine::Audio::getInstance()->clearCalls();
    return b;
  }

  // A board built before in the same test goes, with its pending steps and
  // its layers, as the play scene's teardown would take it.
  void dropBoard() {
    if (board_ == nullptr) return;
    if (engine::Node* panel = board_->panelNode) {
      panel->stopAllActions();
      panel->removeAllChildren();
    }
    if (layer_ != nullptr) layer_->unschedule("board_update");
    delete board_;
    board_ = nullptr;
  }

  // The board's frame loop, scheduled on the play layer as the play scene does.
  void runFrameLoop() {
    PanelGame* b = board_;
    layer_->schedule([b](float dt) { b->update(dt); }, "board_update");
  }

  LevelMap& map() const { return *g->level_map; }
  Cell& cell(int r, int c) const { return *g->level_map->cells[r][c]; }
  std::vector<std::string> symbols() const { return candytest::symbolRows(*g->level_map); }

  // A touch at a point of board space (the symbol layer's space).
  engine::Touch* touchAt(const engine::Vec2& boardPoint) {
    const engine::Vec2 world = board_->symbolLayer->convertToWorldSpace(boardPoint);
    touch_ = new engine::Touch();
    touch_->autorelease();
    touch_->setTouchInfo(0, engine::test::viewPointFor(world), world);
    return touch_;
  }
  SpriteSymbol* sprite(int r, int c) const { return PanelGame::of_cell_entry(board_->symbolSprites, r, c); }
  engine::Vec2 centre(int r, int c) const { return board_->of_cell_center(r, c); }

  // Touch-began on a cell, as the play scene reports it.
  void press(int r, int c, bool doubleTap = false) {
    board_->do_touch_apptype_1(touchAt(centre(r, c)), false, doubleTap);
  }
  // A swipe from one cell onto another: touch-began, then the one swipe call.
  void swipe(int r0, int c0, int r1, int c1) {
    press(r0, c0);
    board_->do_touch_apptype_1(touchAt(centre(r1, c1)), true, false);
  }

  // Frames of 1/60 s until `seconds` have passed since `start`.
  void runUntil(double start, double seconds) {
    while (engine::now() - start < seconds - 1e-9) engine::test::frame();
  }

  size_t sounds(const std::string& file) const {
    return engine::Audio::getInstance()->countCalls("playEffect", file);
  }
  // Clock time of the first play of a sound, or -1.
  double soundTime(const std::string& file) const {
    for (const engine::AudioCall& call : engine::Audio::getInstance()->calls())
      if (call.op == "playEffect" && call.file == file) return call.time;
    return -1.0;
  }

  engine::Touch* touch_ = nullptr;
};

}  // namespace movestest
