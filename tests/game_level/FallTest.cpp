// The frame loop's refill and fall on boards with holes: where a candy goes
// next, when it may enter a freshly cleared cell, generators, and the hand-over
// to the after-fall stages once the board is stable.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/SpriteSymbol.h"

#include <cmath>

namespace flowtest {
namespace {

using Fall = LevelWorld;

struct DownCase {
  const char* name;
  std::vector<std::string> rows;  // top row first; the moving candy is at (1, 1)
  bool oneDirect;
  CellPos expected;
  int spawnerColumn;  // -1: none; else (1, column) is an empty generator
};

// The candy at (1, 1) of a 4 x 3 board (rows 2 and 3 are holes).
TEST_F(Fall, DownTargetRules) {
  const std::vector<DownCase> cases = {
      {"straight", {"0 1 2", "3 . 4"}, false, CellPos(0, 1), -1},
      {"wall below: only a diagonal step", {"X 1v X", ". . ."}, true, CellPos(0, 0), -1},
      {"wall above the cell below stops it", {"X 1 X", "X .^ X"}, false, CellPos::none(), -1},
      {"only the lower-right is open", {"X 1 X", "X X ."}, false, CellPos(0, 2), -1},
      {"lower-left fed by the candy above it is dropped", {"0 1 X", ". X ."}, false, CellPos(0, 2), -1},
      {"both open, one direction: lower-left", {"X 1 X", ". X ."}, true, CellPos(0, 0), -1},
      {"lower-left under an empty generator is dropped", {". 1 X", ". X ."}, false, CellPos(0, 2), 0},
      {"a wall under the generator keeps the lower-left", {".v 1 X", ". X ."}, true, CellPos(0, 0), 0},
      {"an empty cell lets the walk go on up to a hole", {". 1 X", ". X #"}, false, CellPos(0, 0), -1},
      {"nothing below or beside", {"X 1 X", "X X X"}, false, CellPos::none(), -1},
  };
  for (const DownCase& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::string> rows = {"# # #", "# # #"};
    rows.insert(rows.end(), k.rows.begin(), k.rows.end());
    delete g->level_map;
    g->level_map = candytest::makeBoard(rows).release();
    if (k.spawnerColumn >= 0) cell(1, k.spawnerColumn).spawner = true;
    g->pub_video_down_one_direct = k.oneDirect;
    if (board_ == nullptr) buildOnCurrentLevel();
    EXPECT_EQ(board_->of_get_down_target(1, 1), k.expected);
  }
}

TEST_F(Fall, PortalExitTakesTheCandy) {
  PanelGame* board = play({"0 1 2", "X 3 X", "4 X 0", "5 X ."});
  EXPECT_EQ(board->of_get_down_target(2, 1), CellPos::none());
  cell(2, 1).list_to = {CellPos(1, 0), CellPos(0, 2)};  // the first exit is taken
  EXPECT_EQ(board->of_get_down_target(2, 1), CellPos(0, 2));
}

// Without pictures the contents still move, a cell per frame, the lower
// candy of a column first so the whole column drops together.
TEST_F(Fall, ColumnDropsTogetherLowerFirst) {
  PanelGame* board = play({"0 1 2", "3 4 5", "2 0 1", "1 . 3"});
  board->falling = 1;
  engine::test::frame();
  EXPECT_EQ(symbols(), (std::vector<std::string>{"0 . 2", "3 1 5", "2 4 1", "1 0 3"}));
}

// A resting candy above a cell cleared at t waits until t + 0.3 s (frame 18).
TEST_F(Fall, RestingCandyWaitsForAFreshlyClearedCell) {
  PanelGame* board = play({"X X X", "X 1 X", "X . X", "X X X"});
  board->clearStamp[1][1] = engine::now();
  board->falling = 1;
  const int frames = framesUntil([&] { return cell(1, 1).symbol == 1; }, 60);
  EXPECT_NEAR(frames, 18, 1);
}

// An empty generator that stays empty keeps the loop running and is reported
// once in the level; with a generator that makes cells the board settles.
TEST_F(Fall, GeneratorThatMakesNothingKeepsTheLoopRunning) {
  PanelGame* board = play({". 0 1", "1 2 0", "0 1 2", "2 0 1"});
  spawnersOnTop();
  delete g->generator;
  g->generator = nullptr;
  engine::logcapture::clear();
  board->busy = 1;
  board->falling = 1;
  engine::test::frames(120);
  EXPECT_EQ(board->falling, 1);
  EXPECT_EQ(board->turnCount, 0);
  int reports = 0;
  for (const std::string& line : engine::logcapture::lines())
    if (line.find("made no cell") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);

  g->generator = new CellGenerator("", map().colors);
  engine::test::frames(30);  // the new candy slides in from above its cell
  EXPECT_GE(cell(3, 0).symbol, 0);
  EXPECT_EQ(board->falling, 0);
  EXPECT_EQ(g->level_target->settleCount, 1);  // the after-fall stages took over once
}

}  // namespace
}  // namespace flowtest

namespace flowtest {
namespace {

using FallTiming = LevelWorld;

// Frames a straight drop of `cells` cells of `size` points takes: the candy
// covers 800 t + 250 t^2 points in t seconds, all in one accelerating segment.
int dropFrames(int cells, float size) {
  const double d = cells * static_cast<double>(size);
  const double t = (-800.0 + std::sqrt(640000.0 + 1000.0 * d)) / 500.0;
  return static_cast<int>(std::ceil(t * 60.0 - 1e-9));
}

// One cell and three cells: three cells take less than three one-cell drops,
// because the candy keeps its segment and its speed.
TEST_F(FallTiming, StraightDropsOfOneAndThreeCells) {
  for (int cells : {1, 3}) {
    SCOPED_TRACE(cells);
    // A 4 x 3 board: cells of 180 points.
    PanelGame* board = cells == 1 ? play({"X X X", "X 1 X", "X . X", "X X X"})
                                  : play({"X 1 X", "X . X", "X . X", "X . X"});
    const int top = cells == 1 ? 2 : 3;
    SpriteSymbol* sprite = board->symbolSprites[top][1];
    ASSERT_NE(sprite, nullptr);
    board->falling = 1;
    const int frames = framesUntil([&] { return sprite->fallMoving == 0 && cell(top - cells, 1).symbol == 1; }, 200);
    EXPECT_NEAR(frames, dropFrames(cells, board->cellHeight), 1);
    EXPECT_EQ(board->symbolSprites[top - cells][1], sprite);
    EXPECT_EQ(board->symbolSprites[top][1], nullptr);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), board->of_cell_center(top - cells, 1).y);
  }
  EXPECT_LT(dropFrames(3, 180.0f), 3 * dropFrames(1, 180.0f));
}

// A falling candy whose next cell was cleared 0.1 s ago waits there until the
// cell is 0.2 s clear.
TEST_F(FallTiming, MovingCandyWaitsForACellClearedJustBefore) {
  PanelGame* board = play({"# 1 #", "# . #", "# . #", "# X #", "# # #", "# # #", "# # #", "# # #", "# # #"});
  // Nine rows: cells of 80 points; the candy reaches (7, 1) after 6 frames.
  board->clearStamp[6][1] = engine::now();
  board->falling = 1;
  const int entered = framesUntil([&] { return cell(6, 1).symbol == 1; }, 60);
  EXPECT_NEAR(entered, 12, 1);
}

// A match formed by a landing is seen at once and cleared at the first
// landing at least 0.3 s later, while the rest of the board keeps falling.
TEST_F(FallTiming, LandingMatchClearedAtTheFirstLandingAfterItsDelay) {
  PanelGame* board = play({"X X X 4", "X X X .", "X X X .", "X X X .", "X X X .", "X X 3 .", "X X . .",
                           "2 X . .", ". 2 2 ."});
  // Column 0 lands first and makes 2 2 2; column 2 waits 0.3 s for its cell
  // and lands two cells lower more than 0.3 s after that; column 3 is still
  // falling then.
  board->clearStamp[2][2] = engine::now();
  board->falling = 1;
  const int seen = framesUntil([&] { return board->pendingMatch == 1; }, 60);
  EXPECT_NEAR(seen, dropFrames(1, board->cellHeight), 1);
  EXPECT_EQ(g->level_target->comboCount, 0);
  const int cleared = framesUntil([&] { return g->level_target->comboCount == 1; }, 120);
  EXPECT_NEAR(seen + cleared, 18 + dropFrames(2, board->cellHeight) - 1, 1);
  EXPECT_EQ(board->pendingMatch, 0);
  EXPECT_EQ(board->falling, 1);
  EXPECT_EQ(cell(1, 2).symbol, 3);
  EXPECT_EQ(board->symbolSprites[0][3], nullptr);  // column 3 has not landed yet
  // The second clear of the move plays the combo sound of its number.
  EXPECT_EQ(played("ttllxx_sfx/sound_combo1.mp3"), 1u);
  // The candy resting above the cleared row waits 0.3 s before it enters.
  EXPECT_EQ(cell(0, 2).symbol, SYMBOL_EMPTY);
  const int entered = framesUntil([&] { return cell(0, 2).symbol == 3; }, 60);
  EXPECT_NEAR(entered, 18, 1);
}

}  // namespace
}  // namespace flowtest
