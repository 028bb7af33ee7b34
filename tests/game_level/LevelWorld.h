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
#include "board/MatchEngine.h"
#include "dialog/DialogFinish.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/TestHooks.h"
#include "engine/Touch.h"
#include "game/BoardEffects.h"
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

  struct PlayOutcome {
    bool ended = false;
    bool won = false;
    int moves = 0;
    int frames = 0;
  };

  // Plays sample level `number` (1-based) by the board's hint until its
  // finish dialog exists, at most `limit` frames: a player who moves
  // `waitFrames` frames after the input comes back, with the play scene's
  // one-second timer and its answer to the continue offer (the player gives
  // up) stood in for. `watch` (board) runs every frame, after the move.
  template <typename Watch>
  PlayOutcome playSampleLevel(int number, int waitFrames, Watch watch, int limit = 200000) {
    PlayOutcome out;
    // Each level draws from a seed of its own, so a run repeats exactly.
    std::srand(static_cast<unsigned>(4000 + number));
    g->of_load_level_list("001");
    if (g->of_start(number - 1) != 1) {
      ADD_FAILURE() << "level " << number << " does not start";
      return out;
    }
    PanelGame* board = playCurrentLevel();
    layer_->playing = 1;
    layer_->schedule(
        [this, board](float) {
          if (layer_->playing == 0) return;
          if (g->time_total > 0) {
            --g->time_left;
            if (g->time_left <= 0) {
              g->time_left = 0;
              layer_->playing = 0;
              board->do_time_over();
              return;
            }
          }
          board->of_play_hint();
        },
        1.0f, "level_timer");

    int continues = g->continue_count;
    int idle = 0;  // frames the input has been with the player
    for (; out.frames < limit; ++out.frames) {
      if (layer_->finish != nullptr) break;
      if (g->continue_count != continues) {
        continues = g->continue_count;
        board->do_finish();
      }
      const bool limitsLeft = (g->moves_total < 1 || g->moves_left > 0) && (g->time_total < 1 || g->time_left > 0);
      const bool free = board->busy == 0 && board->finished == 0 && board->mayFail == 1 && limitsLeft;
      idle = free ? idle + 1 : 0;
      if (free && idle > waitFrames) {
        // The tutorial is dismissed; then the board's own hint is the move.
        map().helpOn = false;
        map().helpingBooster.clear();
        const std::vector<CellPos> hint = map().matchEngine->of_get_hint_move();
        if (hint.size() >= 2) swipe(hint[0], hint[1]);
        else if (hint.size() == 1) press(hint[0], true);
        ++out.moves;
        idle = 0;
      }
      watch(board);
      engine::test::frame();
    }
    out.ended = layer_->finish != nullptr;
    out.won = g->level_target->is_passed();
    return out;
  }

  // What a player meets between moves, watched frame by frame: a turn end
  // with the input already back (no move made since), and a swap whose
  // first clear step comes sooner than its own 0.3 s.
  struct TurnWatch {
    int turnsWithoutMove = 0;
    int earlyClears = 0;
    int frame = 0;
    int64_t movesUsed = -1;
    int moveFrame = -1;
    bool inputWithPlayer = false;
    int32_t turnAtInput = 0;

    void operator()(const PanelGame* board) {
      ++frame;
      if (movesUsed < 0) movesUsed = g->moves_used;
      if (g->moves_used != movesUsed) {
        movesUsed = g->moves_used;
        moveFrame = frame;
        inputWithPlayer = false;
      }
      if (moveFrame >= 0 && g->level_target->clearSteps >= 1) {
        // 0.3 s is 18 frames; one frame's slack.
        if (frame - moveFrame < 17) ++earlyClears;
        moveFrame = -1;
      }
      if (inputWithPlayer && board->turnCount != turnAtInput) {
        ++turnsWithoutMove;
        turnAtInput = board->turnCount;
      }
      if (!inputWithPlayer && board->busy == 0 && board->finished == 0 && board->mayFail == 1) {
        inputWithPlayer = true;
        turnAtInput = board->turnCount;
      }
    }
  };

  // Every lock and counter of the cascade is down.
  void expectLocksDown() const {
    EXPECT_EQ(board_->animationLock, 0);
    EXPECT_EQ(board_->waitLock, 0);
    EXPECT_EQ(board_->flightLock, 0);
    EXPECT_EQ(board_->cascadeSteps, 0);
    EXPECT_EQ(board_->effects->fish_in_flight, 0);
  }
};

}  // namespace flowtest
