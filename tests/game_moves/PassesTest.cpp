// The passes of the clear step: each kind of queued effect runs in its own
// pass, and the step re-arms itself after the pass's own wait.
#include "MovesWorld.h"

#include <algorithm>

#include "board/MatchEngine.h"

namespace movestest {
namespace {

using Passes = MovesWorld;

bool emptyAt(int r, int c) { return g->level_map->cells[r][c]->symbol == SYMBOL_EMPTY; }

// The move as the touch handler hands it to the rules, then the first clear
// step at once.
void play(CellPos a, CellPos b, ExchangeType type, PanelGame* board) {
  ASSERT_EQ(g->level_map->matchEngine->of_get_action(a.row, a.column, b.row, b.column), type);
  g->level_map->sameSameRecord->kind = NEED_NONE;
  g->level_map->sameSameRecord->boardCells.clear();
  g->level_map->matchEngine->do_clear(a, b, type);
  board->do_clear(type);
}

TEST_F(Passes, LineAndBombFireThreeRowsThenThreeColumns) {
  board(pattern(7, 7, {{{3, 2}, "0-"}, {{3, 3}, "1*"}}));
  const double t0 = engine::now();
  play({3, 2}, {3, 3}, EXCHANGE_LINE_BOMB, board_);
  // The 3 x 3 square at once.
  EXPECT_TRUE(emptyAt(3, 3) && emptyAt(2, 2) && emptyAt(4, 4));
  EXPECT_FALSE(emptyAt(3, 0));
  runUntil(t0, 0.2 + kFrame);
  for (int r : {2, 3, 4})
    for (int c = 0; c < 7; ++c) EXPECT_TRUE(emptyAt(r, c)) << r << "," << c;
  EXPECT_FALSE(emptyAt(0, 3));
  // The second half waits 0.75 s, not 0.2 s.
  runUntil(t0, 0.2 + 0.75 - kFrame);
  EXPECT_FALSE(emptyAt(0, 3));
  runUntil(t0, 0.2 + 0.75 + kFrame);
  for (int c : {2, 3, 4}) {
    EXPECT_TRUE(emptyAt(0, c) && emptyAt(6, c)) << c;
  }
  EXPECT_FALSE(emptyAt(0, 1));
  EXPECT_EQ(board_->falling, 0);
  // The blasts push the candies around them, which holds the fall for 0.5 s.
  runUntil(t0, 0.95 + 0.5 + kFrame);
  EXPECT_EQ(board_->falling, 1);
  EXPECT_TRUE(map().needings.empty());
}

TEST_F(Passes, ColourBombHoldsEveryClearStepForItsBeams) {
  board(pattern(5, 5, {{{2, 2}, "S"}}));
  const int colour = cell(2, 3).symbol;
  const double t0 = engine::now();
  play({2, 2}, {2, 3}, EXCHANGE_SAME_COLOR, board_);
  EXPECT_TRUE(emptyAt(2, 2));
  EXPECT_EQ(board_->waitLock, 1);
  runUntil(t0, 1.0);
  board_->do_clear(EXCHANGE_NORMAL);
  runUntil(t0, 1.7 - kFrame);
  EXPECT_EQ(map().of_count_symbol(colour), 5);
  runUntil(t0, 1.7 + kFrame);
  EXPECT_EQ(map().of_count_symbol(colour), 0);
  EXPECT_EQ(board_->waitLock, 0);
  // The cleared candies push their neighbours, which holds the fall for 0.5 s.
  runUntil(t0, 1.7 + 0.5 + kFrame);
  EXPECT_EQ(board_->falling, 1);
}

TEST_F(Passes, FishBlastsItsNeighboursThenFliesAfterPointNine) {
  // A goal of colour 1 gives the fish an aim it prefers.
  delete g->level_target;
  g->level_target = new LevelTarget("[target_s1]50[target_s1]");
  board(pattern(5, 5, {{{2, 2}, "0~"}}));
  map().levelTarget = g->level_target;
  const double t0 = engine::now();
  play({2, 2}, {2, 2}, EXCHANGE_NORMAL, board_);
  EXPECT_TRUE(emptyAt(2, 2));
  EXPECT_FALSE(emptyAt(2, 3));
  runUntil(t0, 0.2 + kFrame);
  EXPECT_TRUE(emptyAt(2, 1) && emptyAt(2, 3) && emptyAt(1, 2) && emptyAt(3, 2)) << "the small blast";
  CellPos aim = CellPos::none();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (std::count(map().pendingHits[r][c].hits.begin(), map().pendingHits[r][c].hits.end(), HIT_FISH)) aim = {r, c};
  ASSERT_FALSE(aim.is_none()) << "the fish took its aim in the same step";
  EXPECT_EQ(cell(aim.row, aim.column).symbol, 1);
  runUntil(t0, 0.2 + 0.9 - kFrame);
  EXPECT_EQ(cell(aim.row, aim.column).symbol, 1);
  runUntil(t0, 0.2 + 0.9 + kFrame);
  EXPECT_TRUE(emptyAt(aim.row, aim.column));
}

TEST_F(Passes, TwoColourBombsClearTheBoardAfterPointFour) {
  board(pattern(5, 5, {{{2, 2}, "S"}, {{2, 3}, "S"}}));
  const double t0 = engine::now();
  play({2, 2}, {2, 3}, EXCHANGE_SAME_SAME, board_);
  EXPECT_TRUE(emptyAt(2, 2) && emptyAt(2, 3));
  EXPECT_FALSE(emptyAt(0, 0));
  EXPECT_EQ(map().sameSameRecord->kind, NEED_NONE) << "the record is spent";
  runUntil(t0, 0.4 - kFrame);
  EXPECT_FALSE(emptyAt(0, 0));
  runUntil(t0, 0.4 + kFrame);
  EXPECT_EQ(symbols(), std::vector<std::string>(5, ". . . . ."));
}

TEST_F(Passes, NothingQueuedStartsTheFallAfterTheMinimumWait) {
  board({"3 4 5", "4 5 3", "1 2 2", "0 0 0"});
  ASSERT_GT(map().matchEngine->do_match(), 0);
  const double t0 = engine::now();
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(symbols()[3], ". . .");
  // The cleared plain candies push their neighbours: 0.5 s instead of 0.33 s.
  runUntil(t0, 0.5 - kFrame);
  EXPECT_EQ(board_->falling, 0);
  runUntil(t0, 0.5 + kFrame);
  EXPECT_EQ(board_->falling, 1);
}

TEST_F(Passes, StepWithNothingToClearWaitsOnlyTheMinimum) {
  board(pattern(4, 4));
  const double t0 = engine::now();
  board_->do_clear(EXCHANGE_NORMAL);
  runUntil(t0, 0.33 - kFrame);
  EXPECT_EQ(board_->falling, 0);
  runUntil(t0, 0.33 + kFrame);
  EXPECT_EQ(board_->falling, 1);
}

TEST_F(Passes, TapToContinueStopsEveryClearStep) {
  board({"3 4 5", "4 5 3", "1 2 2", "0 0 0"});
  ASSERT_GT(map().matchEngine->do_match(), 0);
  layer_->tapContinue = 1;
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(symbols()[3], "0 0 0");
  EXPECT_EQ(board_->busy, 0);
}

// The needing list is walked from its end while records leave it.
TEST_F(Passes, OnePassRunsItsRecordsLastFirstAndKeepsTheOthers) {
  board(pattern(5, 5));
  auto record = [](ToolNeedType kind, CellPos at, int value = 0) {
    ToolNeeding rec(kind);
    rec.origin = at;
    rec.value = value;
    return rec;
  };
  ToolNeeding fish = record(NEED_FISH, {0, 0});
  map().needings = {record(NEED_BOMB, {2, 2}), fish, record(NEED_BOMB_LITTLE, {2, 3}),
                    record(NEED_BOMB_LINE_ROW, {4, 4}, 1), record(NEED_LINE_ROW, {2, 0})};
  EXPECT_EQ(board_->do_need_tools(1), 4);
  ASSERT_EQ(map().needings.size(), 2u);
  EXPECT_EQ(map().needings[0].kind, NEED_FISH);
  EXPECT_EQ(map().needings[1].kind, NEED_BOMB_LINE_COL) << "three rows, then three columns";
  EXPECT_EQ(map().needings[1].value, 2);
  // Row 2 takes the row line before the blasts.
  EXPECT_EQ(map().pendingHits[2][1].hits, (std::vector<HitType>{HIT_LINE, HIT_BOMB}));
  EXPECT_EQ(map().pendingHits[2][4].hits, (std::vector<HitType>{HIT_LINE, HIT_BOMB}));
  EXPECT_EQ(map().pendingHits[2][3].hits, (std::vector<HitType>{HIT_LINE, HIT_BOMB}));
  // (3, 3): the three rows from (4, 4) first, then the small blast, then the bomb.
  EXPECT_EQ(map().pendingHits[3][3].hits, (std::vector<HitType>{HIT_LINE, HIT_BOMB, HIT_BOMB}));
  EXPECT_EQ(board_->do_need_tools(1), 1);
  EXPECT_EQ(board_->do_need_tools(1), 0);
  ASSERT_EQ(map().needings.size(), 1u);
  EXPECT_EQ(board_->do_need_tools(2), 1);
  EXPECT_TRUE(map().needings.empty());
  EXPECT_EQ(board_->do_need_tools(3), 0);
}

// Re-aiming drops the record's own old aims first: a fish whose only cell is
// the one it already aimed at keeps it instead of losing it to itself.
TEST_F(Passes, FishIsReAimedAtTheBoardOfTheMomentItFlies) {
  board({"# # #", "# # #", "0 # 1", "# # #"});
  ToolNeeding fish(NEED_FISH);
  fish.origin = CellPos(1, 0);
  fish.fishColor = 0;
  fish.aims = {CellPos(1, 2)};
  ToolNeeding stale = fish;
  stale.origin = CellPos(1, 2);
  stale.aims = {CellPos(3, 0)};  // a cell that is no longer there to hit
  map().needings = {fish, stale};
  EXPECT_EQ(board_->do_need_tools(2), 2);
  EXPECT_EQ(map().pendingHits[1][2].hits, std::vector<HitType>{HIT_FISH});
  EXPECT_EQ(map().pendingHits[1][0].hits, std::vector<HitType>{HIT_FISH}) << "the other fish found the free cell";
  EXPECT_TRUE(map().pendingHits[3][0].hits.empty());
  EXPECT_TRUE(map().needings.empty());
}

// The variant of the colour pass that also redraws the aims a colour bomb
// turned into lines once its beams have landed.
TEST_F(Passes, RefreshingColourPassLeavesTheNewLinesDrawnAfterTheBeams) {
  board(pattern(5, 5, {{{2, 2}, "S"}}));
  ToolNeeding rec(NEED_SAME_LINE);
  rec.origin = CellPos(2, 2);
  rec.targetColor = 1;
  map().needings = {rec};
  const std::vector<CellPos> aims = map().of_get_same_aims(1, rec.origin, rec.origin);
  ASSERT_FALSE(aims.empty());
  const double t0 = engine::now();
  EXPECT_EQ(board_->do_need_tools_refresh(false), 1);
  const CellPos a = aims.front();
  EXPECT_TRUE(cell(a.row, a.column).tool == TOOL_LINE_ROW || cell(a.row, a.column).tool == TOOL_LINE_COL);
  EXPECT_EQ(sprite(a.row, a.column)->tool, TOOL_NONE) << "still drawn as the plain candy";
  runUntil(t0, board_->sameBeamTime + kFrame);
  EXPECT_EQ(sprite(a.row, a.column)->tool, cell(a.row, a.column).tool);
}

}  // namespace
}  // namespace movestest
