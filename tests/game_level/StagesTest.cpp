// The after-fall stages on settled boards: which stage restarts the cascade
// and after how long, which run once per turn, and the wheel's path.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "board/ToolNeeding.h"
#include "game/SpriteSymbol.h"
#include "manager/PlayerData.h"

namespace flowtest {
namespace {

using Stages = LevelWorld;

// Settled and without a match; (1, 2) and (0, 2) swapped would make one.
const std::initializer_list<std::string> kPlayable = {"1 2 3", "4 5 1", "0 0 2", "3 4 0"};

bool hitsPending(int r, int c) { return !g->level_map->pendingHits[r][c].hits.empty(); }

TEST_F(Stages, MatchOnTheSettledBoardIsClearedFirst) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 0 0", "3 4 2"});
  board->do_down_finish();
  EXPECT_TRUE(hitsPending(1, 0));
  EXPECT_EQ(board->stageDone.colourChange, 0);  // no stage ran
  const int cleared = framesUntil([&] { return cell(1, 0).symbol < 0; }, 30);
  EXPECT_NEAR(cleared, 3, 1);
}

TEST_F(Stages, ColourChangeWithoutMatchGoesOnToTheTurnEnd) {
  PanelGame* board = play(kPlayable);
  cell(3, 0).color2 = 5;  // 1 becomes 5: no match
  board->busy = 1;
  board->do_down_finish();
  EXPECT_EQ(cell(3, 0).symbol, 5);
  EXPECT_EQ(cell(3, 0).color2, 1);
  EXPECT_EQ(board->stageDone.colourChange, 1);
  EXPECT_EQ(board->colourChangeRedraw, 0);
  EXPECT_EQ(board->turnCount, 1);
  EXPECT_EQ(board->busy, 0);
}

TEST_F(Stages, ColourChangeThatMatchesRestartsAfterSevenTenths) {
  PanelGame* board = play(kPlayable);
  cell(1, 2).color2 = 0;  // 2 becomes 0: three 0s in row 1
  board->do_down_finish();
  EXPECT_EQ(board->turnCount, 0);
  const int cleared = framesUntil([&] { return cell(1, 0).symbol < 0; }, 80);
  EXPECT_NEAR(cleared, 42, 1);
  // Once per turn: the next settle does not change colours back.
  cell(1, 2).color2 = 3;
  board->stageDone.wind = 1;
  board->do_down_finish();
  EXPECT_EQ(cell(1, 2).color2, 3);
}

TEST_F(Stages, WindMovesAndAlwaysRestarts) {
  PanelGame* board = play({"1 2 3", "4w 5 1", "0 1 2", "3 4 0"});
  board->do_down_finish();
  EXPECT_EQ(cell(2, 0).wind, 1);
  int arrived = 0;
  CellPos to;
  for (int r = 0; r < map().rows; ++r)
    for (int c = 0; c < map().columns; ++c)
      if (cell(r, c).wind == 2) {
        ++arrived;
        to = CellPos(r, c);
      }
  ASSERT_EQ(arrived, 1);
  EXPECT_TRUE(hitsPending(to.row, to.column));
  EXPECT_EQ(board->turnCount, 0);
  const int restarted = framesUntil([&] { return !hitsPending(to.row, to.column); }, 80);
  EXPECT_NEAR(restarted, 48, 1);
}

TEST_F(Stages, RoadShiftsItsContentsAndWrapsTheFirstToTheLast) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 1 2", "3 4 0"});
  map().roads = {{CellPos(0, 0), CellPos(0, 1), CellPos(0, 2)}};
  SpriteSymbol* first = board->symbolSprites[0][0];
  board->do_down_finish();
  EXPECT_EQ(symbols().back(), "4 0 3");
  EXPECT_EQ(board->symbolSprites[0][2], first);
  EXPECT_EQ(played("ttllxx_sfx/sound_road.mp3"), 1u);
  engine::test::advance(0.4);
  EXPECT_FLOAT_EQ(first->getPositionX(), board->of_cell_center(0, 2).x);
}

// A long wheel shot in row 4 of a 9-column board, travelling left from
// column 6, visits 6 5 4 3 2 1 0 8 7, a cell every 0.5 s, and the cascade
// restarts 0.2 s after the last; a locked cell on the way only counts down.
TEST_F(Stages, WheelShotTravelsTheRowAndWraps) {
  std::vector<std::string> rows;
  for (int r = 8; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < 9; ++c) line += (c ? " " : "") + std::to_string((2 * r + c) % 5);
    rows.push_back(line);
  }
  PanelGame* board = play({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8]});
  cell(4, 3).lock = 1;
  ToolNeeding shot(NEED_WHEEL_LINE);
  shot.origin = CellPos(4, 6);
  shot.wheelDirection = 1;
  map().wheelNeedings.push_back(shot);
  board->do_down_finish();
  EXPECT_EQ(board->wheelStepsLeft, 9);
  EXPECT_TRUE(map().wheelNeedings.empty());

  const int order[] = {6, 5, 4, 3, 2, 1, 0, 8, 7};
  int previous = 0;
  for (int i = 0; i < 9; ++i) {
    const int col = order[i];
    SCOPED_TRACE(col);
    const int frames = framesUntil([&] { return board->wheelStepsLeft == 8 - i; }, 60);
    EXPECT_NEAR(frames, i == 0 ? 6 : 30, 1);
    previous += frames;
    EXPECT_EQ(cell(4, col).tool, col == 3 ? TOOL_NONE : TOOL_LINE_COL);
    EXPECT_EQ(hitsPending(4, col), col != 3);
  }
  const int64_t steps = g->level_target->clearSteps;
  const int restarted = framesUntil([&] { return g->level_target->clearSteps > steps; }, 60);
  EXPECT_NEAR(restarted, 12, 1);
  EXPECT_NEAR(previous, 6 + 8 * 30, 2);
}

TEST_F(Stages, ShortWheelShotMakesThreeLinesUpward) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 1 2", "3 4 0", "2 0 1"});
  ToolNeeding shot(NEED_WHEEL);
  shot.origin = CellPos(1, 1);
  shot.wheelDirection = 2;
  map().wheelNeedings.push_back(shot);
  board->do_down_finish();
  EXPECT_EQ(board->wheelStepsLeft, 3);
  engine::test::advance(1.2);
  EXPECT_EQ(board->wheelStepsLeft, 0);
  for (int r : {1, 2, 3}) EXPECT_EQ(cell(r, 1).tool, TOOL_LINE_ROW);
  EXPECT_NE(cell(4, 1).tool, TOOL_LINE_ROW);
}

TEST_F(Stages, ChocolateGrowsOnceAMoveAndNotAfterAHit) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 1 2", "C 4 0"});
  auto chocolate = [] { return g->level_map->of_count_symbol(SYMBOL_CHOCOLATE); };
  board->chocolateGrowMoves = 0;  // chocolate was hit this turn
  board->do_down_finish();
  EXPECT_EQ(chocolate(), 1);
  board->chocolateGrowMoves = 1;
  board->do_down_finish();
  EXPECT_EQ(chocolate(), 2);
  EXPECT_EQ(board->chocolateGrowMoves, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_create_chocolate.mp3"), 1u);
  board->do_down_finish();
  EXPECT_EQ(chocolate(), 2);
}

TEST_F(Stages, BugsClimbFromTheFirstTurnOnOncePerTurn) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 1 2", "3 M1 0"});
  board->do_down_finish();  // turn 0: bugs stay
  EXPECT_EQ(cell(0, 1).symbol, SYMBOL_MOVE_STONE);
  board->turnCount = 1;
  board->do_down_finish();
  EXPECT_EQ(cell(1, 1).symbol, SYMBOL_MOVE_STONE);
  EXPECT_EQ(board->stageDone.bugsMoved, 1);
  board->do_down_finish();
  EXPECT_EQ(cell(1, 1).symbol, SYMBOL_MOVE_STONE);
}

// A full bar restarts the clear step only when a cell can take its special;
// otherwise the turn ends and the player can move.
TEST_F(Stages, FullEnergyBarRestartsOnlyWhenItsSpecialHasACell) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> rows;
    int need;
    bool restarts;
  };
  const Case cases[] = {
      {"a free cell", kPlayable, 10, true},
      {"no cell for the special", {"1- 2- 3-", "4- 5- 1-", "0- 0- 2-", "3- 4- 0-"}, 10, false},
      {"a full value of 0", kPlayable, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PanelGame* board = play(k.rows);
    g->player->charge_use = true;
    g->player->charge_need = k.need;
    g->player->charge_progress = 10;
    board->busy = 1;
    board->do_down_finish();
    EXPECT_EQ(board->turnCount, k.restarts ? 0 : 1);
    EXPECT_EQ(board->busy, k.restarts ? 1 : 0);
  }
  g->player->charge_progress = 0;
}

TEST_F(Stages, MovesGiftEveryTenMovesInModel002) {
  PanelGame* board = play(kPlayable);
  g->model = "002";
  g->moves_used = 10;
  board->do_down_finish();
  EXPECT_EQ(board->stageDone.movesGift, 1);
  EXPECT_EQ(board->animationLock, 1);
  EXPECT_EQ(map().of_get_tool_positions().size(), 0u);  // tool 12 is no special of the bonus
  int lucks = 0;
  for (const auto& row : map().cells)
    for (const Cell* c : row) lucks += c->tool == TOOL_LUCK ? 1 : 0;
  EXPECT_EQ(lucks, 1);
  const int landed = framesUntil([&] { return board->animationLock == 0; }, 200);
  EXPECT_NEAR(landed, 90, 2);  // 0.3 s, the 1 s flight, 0.1 s, then 0.1 s hidden
  board->do_down_finish();  // once per turn
  EXPECT_EQ(board->animationLock, 0);

  PanelGame* other = play(kPlayable);
  g->model = "002";
  g->moves_used = 11;
  other->do_down_finish();
  EXPECT_EQ(other->stageDone.movesGift, 0);
  EXPECT_EQ(other->animationLock, 0);
}

TEST_F(Stages, GiftBoxDropsASpecialOnce) {
  PanelGame* board = play(kPlayable);
  board->stageDone.giftBoxPending = 1;
  board->do_down_finish();
  EXPECT_EQ(board->stageDone.giftBoxPending, 0);
  EXPECT_EQ(board->animationLock, 1);
  EXPECT_EQ(map().of_get_tool_positions().size(), 1u);
  EXPECT_EQ(played("ttllxx_sfx/sound_gift_boxshow.mp3"), 1u);
  const int landed = framesUntil([&] { return board->animationLock == 0; }, 200);
  EXPECT_NEAR(landed, 90, 2);
}

// A cake bomb at its last layer: every cell gets the board blast, the wait
// lock holds other clear steps off for 2.3 s, then the clear step runs.
TEST_F(Stages, CakeBombAtItsLastLayerBlastsTheBoard) {
  PanelGame* board = play({"1 2 3 4", "X11 X12 5 1", "X10 X13 1 2", "3 4 0 1"});
  board->do_down_finish();
  EXPECT_EQ(board->waitLock, 1);
  for (const auto& rowHits : map().pendingHits)
    for (const CellEffect& e : rowHits) EXPECT_FALSE(e.hits.empty());
  EXPECT_EQ(map().pendingHits[1][0].hits.back(), HIT_CAKE_BLAST);
  const int released = framesUntil([&] { return board->waitLock == 0; }, 200);
  EXPECT_NEAR(released, 138, 1);
  EXPECT_EQ(board->busy, 1);
}

}  // namespace
}  // namespace flowtest
