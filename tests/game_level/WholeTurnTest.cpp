// One move, one cascade, one turn end: the input comes back only once every
// clear step the move started has run, whatever overlaps the fall; what a
// cascade leaves (a hit lotus, a released charge stone, a pending match, the
// combo sound) is settled within its own turn; the time limit and the
// continue offer meet a board that is either running or idle, never half.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelWorld.h"
#include "board/MatchEngine.h"
#include "engine/Log.h"
#include "manager/PlayerData.h"

namespace flowtest {
namespace {

using WholeTurn = LevelWorld;

// A swap in column 3 lines up three 2s; the 1 above them drops onto row 0
// and lines up three 1s beside what stands at (0, 0), while the generator
// column 5 is still filling, so that match is cleared from the fall itself
// with candies still landing after it. Nothing stands above the 1s, so nothing
// refills them. The 5 on the corner may only come straight down (walls keep
// it from sliding beside it). Columns 7 to 9 keep a move for the turn end.
class CascadeBoard : public LevelWorld {
 protected:
  PanelGame* build(const std::string& corner) {
    PanelGame* board = play({"# # # # # . # # # #",
                             "# # # # # . # # # #",
                             "# # # # # . # # # #",
                             "# # # # # . # # # #",
                             "# # # 2 # . # # # #",
                             "# # # 1 # . # # # #",
                             "5> # # 2 # . # # # 3",
                             corner + " 1< 1 2 # . # 3 3 4"},
                            kFarGoal, 20, 0, 6);
    cell(7, 5).spawner = true;
    // Colours that never line up in the generator's column.
    map().spawnQueues[SPAWN_QUEUE_BASE][7][5] = {4, 5, 4, 5, 4, 5, 4, 5};
    return board;
  }
  void swapInColumn3() { swipe(CellPos(2, 3), CellPos(3, 3)); }
};

// The lotus beside the match from the fall is hit in this turn, so this
// turn's end leaves it open at one layer; it grows back only after a turn in
// which nothing hit it.
TEST_F(CascadeBoard, LotusHitInTheCascadeStaysHitAfterTheTurnEnd) {
  PanelGame* board = build("X90x2");
  swapInColumn3();
  ASSERT_EQ(board->busy, 1);
  ASSERT_GE(framesUntil([&] { return board->busy == 0; }), 0);
  EXPECT_EQ(cell(0, 1).symbol, SYMBOL_EMPTY) << "the 1s were cleared";
  EXPECT_EQ(board->turnCount, 1);
  EXPECT_EQ(cell(0, 0).stone_layers, 1);
  engine::test::advance(3.0);
  EXPECT_EQ(board->turnCount, 1) << "one move, one turn end";
  EXPECT_EQ(cell(0, 0).stone_layers, 1) << "the hit lotus grew back";
  EXPECT_EQ(board->busy, 0);
  EXPECT_EQ(board->cascadeSteps, 0);
}

// A charge stone filled by the match from the fall keeps its cell (the 5
// above it stays put) until its blast, and the blast comes before the input
// does.
TEST_F(CascadeBoard, ChargeStoneReleasedDuringTheFallBlastsBeforeTheInputComesBack) {
  PanelGame* board = build("X40x2@1");
  cell(0, 0).charge_tool = TOOL_BOMB;
  swapInColumn3();
  int released = -1;
  int blast = -1;
  int stoneLeftEarly = 0;
  const size_t bombs = played("ttllxx_sfx/sound_tool_bomb.mp3");
  const int back = framesUntil([&] {
    if (released < 0 && cell(0, 0).stone_layers == 0) released = board->frameCount;
    if (blast < 0 && played("ttllxx_sfx/sound_tool_bomb.mp3") > bombs) blast = board->frameCount;
    if (released >= 0 && blast < 0 && cell(0, 0).symbol != SYMBOL_STONE) ++stoneLeftEarly;
    return board->busy == 0;
  });
  ASSERT_GE(back, 0);
  ASSERT_GE(released, 0) << "the stone never filled";
  ASSERT_GE(blast, 0) << "the input came back before the blast";
  EXPECT_NEAR(blast - released, 150, 2);  // 2.5 s
  EXPECT_EQ(stoneLeftEarly, 0);
  EXPECT_EQ(board->turnCount, 1);
  EXPECT_EQ(cell(0, 0).symbol, SYMBOL_EMPTY);
  engine::test::advance(4.0);
  EXPECT_EQ(board->turnCount, 1);
  EXPECT_EQ(board->cascadeSteps, 0);
}

// Two moves in a row, each a four in a column (its clear step makes a
// special, so it plays no clear sound) after which the 1 dropping onto row 1
// lines up three 1s on the settled board (combo 1): both moves play the
// combo sound.
TEST_F(WholeTurn, ComboSoundPlaysOnEachOfTwoConsecutiveMoves) {
  PanelGame* board = play({"# # 1 # # # # 1 # # # # #",
                           "# # 2 # # # # 2 # # # # #",
                           "# # 3 2 # # # 3 2 # # # 3",
                           "1 1 2 # # 1 1 2 # # # # 3",
                           "# # 2 # # # # 2 # # 3 3 4"});
  const char* combo1 = "ttllxx_sfx/sound_combo1.mp3";
  swipe(CellPos(2, 2), CellPos(2, 3));
  ASSERT_GE(framesUntil([&] { return board->busy == 0; }), 0);
  EXPECT_EQ(cell(1, 0).symbol, SYMBOL_EMPTY);
  EXPECT_EQ(played(combo1), 1u);
  swipe(CellPos(2, 7), CellPos(2, 8));
  ASSERT_GE(framesUntil([&] { return board->busy == 0; }), 0);
  EXPECT_EQ(cell(1, 5).symbol, SYMBOL_EMPTY);
  EXPECT_EQ(played(combo1), 2u);
  EXPECT_EQ(board->turnCount, 2);
}

// A match armed by a landing is spent with the fall that saw it: the next
// fall's match waits its own 0.3 s.
TEST_F(WholeTurn, PendingMatchDoesNotCarryIntoTheNextTurn) {
  PanelGame* board = play({"1 2 3", "4 5 1", "0 0 2", "3 4 0"});
  spawnersOnTop();
  board->pendingMatch = 1;
  board->pendingMatchTime = engine::now();
  swipe(CellPos(0, 2), CellPos(1, 2));
  EXPECT_EQ(board->pendingMatch, 0);
  ASSERT_GE(framesUntil([&] { return board->busy == 0; }), 0);
  EXPECT_EQ(board->pendingMatch, 0);
}

// ---- the time limit during a move --------------------------------------------

// The last second runs out (the play scene's own timer) while a swap's
// cascade runs; the swap lines up three 0s.
class TimeRunsOut : public LevelWorld {
 protected:
  PanelGame* playTimed(bool fiveSeconds) {
    PanelGame* board = play({"1 2 3", "4 5 1", "0 0 2", "3 4 0"}, kFarGoal, 0, 60);
    spawnersOnTop();
    if (fiveSeconds) cell(1, 0).tool = TOOL_ADD_SECONDS;
    g->time_left = 1;
    layer_->playing = 1;
    swipe(CellPos(0, 2), CellPos(1, 2));
    EXPECT_EQ(board->busy, 1);
    layer_->of_timing();  // the tick that reaches 0
    EXPECT_EQ(g->time_left, 0);
    EXPECT_EQ(layer_->playing, 0);
    return board;
  }
};

TEST_F(TimeRunsOut, FiveSecondsClearedInTheCascadeLetPlayGoOn) {
  PanelGame* board = playTimed(true);
  ASSERT_GE(framesUntil([&] { return g->time_left > 0; }, 60), 0);
  EXPECT_EQ(g->time_left, 5);
  const int resumed = framesUntil([&] { return layer_->playing == 1; }, 60);
  EXPECT_GE(resumed, 0);
  EXPECT_LE(resumed, 13);  // the waiting time-over's next 0.2 s poll
  ASSERT_GE(framesUntil([&] { return board->busy == 0; }), 0);
  EXPECT_EQ(layer_->playing, 1);
  const int64_t left = g->time_left;
  ASSERT_GE(left, 1);
  engine::test::advance(1.05);
  EXPECT_EQ(g->time_left, left - 1) << "the clock runs on";
  // A move is taken again.
  const int64_t used = g->moves_used;
  const std::vector<CellPos> hint = map().matchEngine->of_get_hint_move();
  ASSERT_GE(hint.size(), 2u);
  swipe(hint[0], hint[1]);
  EXPECT_EQ(g->moves_used, used + 1);
  EXPECT_EQ(board->mayFail, 1);
  EXPECT_EQ(board->timeOverHandled, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_time_over.mp3"), 0u);
  EXPECT_EQ(g->continue_count, 0);
}

TEST_F(TimeRunsOut, WithoutTimeBackTheLevelFailsOnTime) {
  PanelGame* board = playTimed(false);
  ASSERT_GE(framesUntil([&] { return board->timeOverHandled == 1; }), 0);
  EXPECT_EQ(g->time_left, 0);
  EXPECT_EQ(board->mayFail, 0);
  EXPECT_EQ(layer_->playing, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_time_over.mp3"), 1u);
  engine::test::advance(1.05);
  EXPECT_EQ(g->message, "fail_time_out");
  EXPECT_EQ(g->continue_count, 1);
}

// ---- the continue offer --------------------------------------------------------

const std::initializer_list<std::string> kPlayable = {"1 2 3", "4 5 1", "0 0 2", "3 4 0"};

// Out of time on an idle board: the continue offer is open. A full energy
// bar's late flight lands and starts nothing under it.
TEST_F(WholeTurn, EnergyArrivingUnderTheContinueOfferChangesNothing) {
  PanelGame* board = play(kPlayable, kFarGoal, 0, 60);
  g->player->charge_use = true;
  g->player->charge_need = 10;
  g->player->charge_progress = 10;
  g->time_left = 0;
  board->do_time_over();
  engine::test::advance(1.05);
  ASSERT_EQ(g->continue_count, 1);
  const auto before = symbols();
  const int64_t steps = g->level_target->clearSteps;
  board->do_energy_add_end(0, 0, 2);
  engine::test::advance(3.0);
  EXPECT_EQ(g->level_target->clearSteps, steps);
  EXPECT_EQ(board->busy, 0);
  EXPECT_EQ(board->falling, 0);
  EXPECT_EQ(board->cascadeSteps, 0);
  EXPECT_EQ(symbols(), before);
}

// After a bought continue the board takes the input only when nothing of a
// cascade is left to run.
TEST_F(WholeTurn, BoughtContinueLeavesTheBoardBusyOrIdleAsItIs) {
  struct Case {
    const char* what;
    void (*arrange)(PanelGame&);
    uint8_t busy;
  };
  const Case cases[] = {
      {"idle", [](PanelGame&) {}, 0},
      {"a clear step to come", [](PanelGame& b) { b.of_restart_cascade(1.0f); }, 1},
      {"falling", [](PanelGame& b) { b.falling = 1; }, 1},
      {"a same-colour pause", [](PanelGame& b) { b.waitLock = 1; }, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PanelGame* board = play(kPlayable);
    board->busy = 1;
    k.arrange(*board);
    board->busy = 0;  // what the play scene does when the continue is bought
    board->do_continue_clear_dangers();
    EXPECT_EQ(board->busy, k.busy);
  }
}

// ---- level data ----------------------------------------------------------------

// A portal from the bottom of an otherwise empty column to its top would drop
// the candy straight back into its entrance for ever: the fall does not use
// it, reports it once, and the board settles.
TEST_F(WholeTurn, PortalFeedingItsOwnEntranceIsNotUsed) {
  PanelGame* board = play({"1 . 2", "3 . 4", "5 . 1", "2 0 3"});
  cell(0, 1).list_to = {CellPos(3, 1)};
  cell(0, 1).portal_entrance = true;
  cell(3, 1).list_from = {CellPos(0, 1)};
  cell(3, 1).portal_exit = true;
  g->game_level = 12;
  engine::logcapture::clear();
  board->busy = 1;
  board->do_down_start();
  ASSERT_GE(framesUntil([&] { return board->busy == 0; }, 600), 0) << "the fall never settled";
  EXPECT_EQ(cell(0, 1).symbol, 0);
  const std::vector<std::string> lines = engine::logcapture::lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "[board] level 12: portal 0,1 -> 3,1 drops back into its own entrance; it is not used"),
            1);
}

// The same portal under a generator fills its column and is used.
TEST_F(WholeTurn, PortalUnderAGeneratorStillCarries) {
  PanelGame* board = play({". . .", "3 . 4", "5 . 1", "2 . 3"});
  cell(3, 1).spawner = true;
  cell(0, 1).list_to = {CellPos(2, 1)};
  EXPECT_FALSE(board->is_portal_loop(CellPos(0, 1), CellPos(2, 1)));
  cell(3, 1).spawner = false;
  EXPECT_TRUE(board->is_portal_loop(CellPos(0, 1), CellPos(2, 1)));
  cell(1, 1).bar_down = true;  // a wall in the way: nothing comes back down
  EXPECT_FALSE(board->is_portal_loop(CellPos(0, 1), CellPos(2, 1)));
}

// ---- the match rules' memory -----------------------------------------------------

// The cells a move touched are kept once each at their latest move, so the
// list stays within the board however long the level lasts.
TEST_F(WholeTurn, MovedCellsStayWithinTheBoard) {
  play(kPlayable);
  MatchEngine& rules = *map().matchEngine;
  for (int i = 0; i < 50; ++i) {
    rules.do_clear(CellPos(0, 0), CellPos(0, 1), EXCHANGE_NORMAL);
    rules.do_clear(CellPos(1, 1), CellPos(0, 1), EXCHANGE_NORMAL);
  }
  EXPECT_EQ(rules.movedCells, (std::vector<CellPos>{CellPos(0, 0), CellPos(1, 1), CellPos(0, 1)}));
}

}  // namespace
}  // namespace flowtest
