// A candy the refill sets falling is stepped by the fall in the same frame,
// whichever column it moves into: its own, one already visited by the refill
// (a slide to the lower left, a portal to an earlier column) or one still to
// come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelWorld.h"
#include "game/SpriteSymbol.h"

namespace flowtest {
namespace {

using FallStep = LevelWorld;

struct StepCase {
  const char* name;
  std::vector<std::string> rows;  // top row first: one candy "1" and one open cell
  bool portal;                    // a portal from the candy's cell to the open cell
};

TEST_F(FallStep, StartedCandyIsSteppedInItsFirstFrame) {
  const std::vector<StepCase> cases = {
      {"straight down", {"X 1 X", "X . X"}, false},
      {"lower left", {"X 1 X", ". X X"}, false},
      {"lower right", {"X 1 X", "X X ."}, false},
      {"portal to an earlier column", {"X X 1", "X X X", ". X X"}, true},
      {"portal to a later column", {"1 X X", "X X X", "X X ."}, true},
  };
  for (const StepCase& k : cases) {
    SCOPED_TRACE(k.name);
    dropLevel();
    std::vector<std::string> rows = {"X X X"};
    rows.insert(rows.end(), k.rows.begin(), k.rows.end());
    delete g->level_map;
    g->level_map = candytest::makeBoard(rows).release();
    CellPos from = CellPos::none();
    CellPos open = CellPos::none();
    for (int r = 0; r < map().rows; ++r) {
      for (int c = 0; c < map().columns; ++c) {
        if (cell(r, c).symbol == 1) from = CellPos(r, c);
        if (cell(r, c).is_space()) open = CellPos(r, c);
      }
    }
    ASSERT_GE(from.row, 0);
    ASSERT_GE(open.row, 0);
    if (k.portal) cell(from.row, from.column).list_to = {open};
    g->pub_video_down_one_direct = true;
    PanelGame* board = buildOnCurrentLevel();
    SpriteSymbol* sprite = board->symbolSprites[from.row][from.column];
    ASSERT_NE(sprite, nullptr);
    board->falling = 1;
    board->of_update(1.0f / 60.0f);
    ASSERT_EQ(board->symbolSprites[open.row][open.column], sprite);
    EXPECT_EQ(sprite->fallMoving, 1);
    // Stepped once from where its fall began.
    EXPECT_GT(sprite->fallTime, 0.0);
    EXPECT_LT(sprite->getPositionY(), sprite->fallStart.y);
  }
}

}  // namespace
}  // namespace flowtest
