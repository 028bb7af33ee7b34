// The turn end on small boards: shuffles and their retries, the failure
// reasons with the continue step they ask for, the time-over step, lotus and
// the hand-back of the input.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelWorld.h"
#include "base/PF.h"
#include "engine/Clock.h"
#include "game/SpriteSymbol.h"

namespace flowtest {
namespace {

using TurnEnd = LevelWorld;

// Twelve candies, each colour twice: no shuffle can ever make a move.
const std::initializer_list<std::string> kHopeless = {"0 1 2", "3 4 5", "1 0 3", "2 5 4"};
// A board with a move: swapping the right-hand 2 and 0 lines up three 0s.
const std::initializer_list<std::string> kPlayable = {"1 2 3", "4 5 1", "0 0 2", "3 4 0"};

std::vector<std::string> sorted(std::vector<std::string> rows) {
  std::string all;
  for (const std::string& r : rows) all += r;
  std::sort(all.begin(), all.end());
  return {all};
}

// No move: shuffled 1 s after the turn end, again 3 s later, then lost for
// lack of matches 2 s after that, and the level ends 3 s later without a
// continue offer.
TEST_F(TurnEnd, HopelessBoardShufflesTwiceThenFailsAndFinishes) {
  PanelGame* board = play(kHopeless);
  board->busy = 1;
  const auto before = sorted(symbols());
  board->do_turn_end();
  EXPECT_EQ(board->turnCount, 1);
  EXPECT_EQ(board->shuffleCount, 0);

  const int first = framesUntil([&] { return board->shuffleCount == 1; });
  EXPECT_NEAR(first, 60, 1);
  EXPECT_EQ(sorted(symbols()), before);  // the same candies, moved about
  EXPECT_EQ(board->busy, 1);
  const int second = framesUntil([&] { return board->shuffleCount == 2; });
  EXPECT_NEAR(second, 180, 1);
  const int failed = framesUntil([&] { return board->mayFail == 0; });
  EXPECT_NEAR(failed, 120, 1);
  EXPECT_EQ(g->fails_in_row, 1);
  EXPECT_EQ(PF::read_string("_qqq_rrr_wwww_zzz_1112"), "1");
  const int finished = framesUntil([&] { return layer_->finish != nullptr; });
  EXPECT_NEAR(finished, 180, 1);
  EXPECT_EQ(g->continue_count, 0);  // no continue for lack of matches
  EXPECT_EQ(board->finishDone, 1);
}

// After a shuffle the board waits for the jumps to end, puts every candy on
// its cell and restarts the cascade 0.1 s later.
TEST_F(TurnEnd, AfterTheShuffleCandiesSitOnTheirCellsAndTheCascadeRestarts) {
  PanelGame* board = play(kPlayable);
  SpriteSymbol* sprite = board->symbolSprites[2][1];
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(board->of_cell_center(2, 1) + engine::Vec2(30.0f, -20.0f));
  sprite->jumping = 1;
  const int64_t steps = g->level_target->clearSteps;
  board->do_after_shuffle();
  engine::test::advance(0.5);
  EXPECT_EQ(g->level_target->clearSteps, steps);  // still waiting for the jump
  EXPECT_NE(sprite->getPosition(), board->of_cell_center(2, 1));
  sprite->jumping = 0;
  const int restarted = framesUntil([&] { return g->level_target->clearSteps > steps; }, 60);
  EXPECT_LE(restarted, 6 + 6 + 1);  // the next 0.1 s poll, then 0.1 s
  EXPECT_EQ(sprite->getPosition(), board->of_cell_center(2, 1));
}

TEST_F(TurnEnd, TooFewCellsToShuffleFailsWithoutShuffling) {
  PanelGame* board = play({"X X X", "X 1 X", "X X X", "X X X"});
  board->do_turn_end();
  const int failed = framesUntil([&] { return board->mayFail == 0; });
  EXPECT_NEAR(failed, 60 + 120, 1);
  EXPECT_EQ(board->shuffleCount, 1);
  EXPECT_EQ(cell(2, 1).symbol, 1);
}

TEST_F(TurnEnd, PreviewModelDoesNotShuffleAndReleasesInput) {
  PanelGame* board = play(kHopeless);
  g->model = "100";
  board->busy = 1;
  const auto before = symbols();
  board->do_turn_end();
  engine::test::advance(6.0);
  EXPECT_EQ(board->busy, 0);
  EXPECT_EQ(board->shuffleCount, 0);
  EXPECT_EQ(board->mayFail, 1);
  EXPECT_EQ(symbols(), before);
}

TEST_F(TurnEnd, NormalTurnEndGivesTheInputBack) {
  PanelGame* board = play(kPlayable);
  board->busy = 1;
  board->do_turn_end();
  EXPECT_EQ(board->busy, 0);
  EXPECT_EQ(board->mayFail, 1);
  engine::test::advance(2.0);
  EXPECT_EQ(board->shuffleCount, 0);
}

// What a lost level asks for, by reason: the continue dialog's key after
// 1 s, or the end of the level after 3 s.
TEST_F(TurnEnd, FailureReasonsAskForTheContinueStepOrTheEnd) {
  struct Case {
    FailReason reason;
    const char* key;  // nullptr: no continue offered
  };
  const Case cases[] = {{FAIL_MOVES_OUT, "fail_moves_out"},     {FAIL_TIME_OUT, "fail_time_out"},
                        {FAIL_NO_MORE_MATCH, nullptr},          {FAIL_TIMER_BOMB, "fail_moves_out"},
                        {FAIL_BUG_ESCAPE, "fail_bug_escape"},   {static_cast<FailReason>(7), nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.reason));
    PanelGame* board = play(kPlayable);
    g->message = "";
    g->continue_count = 0;
    board->do_finish_fail(k.reason);
    board->do_finish_fail(k.reason);  // a level fails once
    if (k.key != nullptr) {
      engine::test::advance(0.95);
      EXPECT_EQ(g->continue_count, 0);
      engine::test::advance(0.1);
      EXPECT_EQ(g->message, k.key);
      EXPECT_EQ(g->continue_count, 1);
      engine::test::advance(3.0);
      EXPECT_EQ(layer_->finish, nullptr);
    } else {
      engine::test::advance(2.95);
      EXPECT_EQ(layer_->finish, nullptr);
      engine::test::advance(0.1);
      EXPECT_NE(layer_->finish, nullptr);
      EXPECT_EQ(g->continue_count, 0);
    }
  }
  EXPECT_EQ(g->fails_in_row, 6);
}

TEST_F(TurnEnd, ContinueDialogAlreadyOnScreenIsNotOpenedTwice) {
  PanelGame* board = play(kPlayable);
  engine::Node* open = engine::Node::create();
  open->setName("dialog_continue_csb");
  layer_->addChild(open);
  board->of_open_continue_dialog(FAIL_MOVES_OUT);
  EXPECT_EQ(g->continue_count, 0);
}

TEST_F(TurnEnd, OutOfMovesOpensTheContinueStep) {
  PanelGame* board = play(kPlayable);
  g->moves_left = 0;
  board->busy = 1;
  board->do_turn_end();
  EXPECT_EQ(board->mayFail, 0);
  EXPECT_EQ(board->busy, 1);  // the continue dialog's result decides
  engine::test::advance(1.05);
  EXPECT_EQ(g->message, "fail_moves_out");
  EXPECT_EQ(g->continue_count, 1);
}

// A timer bomb at 0 loses the level even with moves left, and before the
// empty move limit does; the explosion sound tells the reasons apart.
TEST_F(TurnEnd, TimerBombAtZeroFailsBeforeTheMoveLimit) {
  for (int movesLeft : {5, 0}) {
    SCOPED_TRACE(movesLeft);
    PanelGame* board = play(kPlayable);
    cell(0, 0).tool = TOOL_TIMER_BOMB;
    cell(0, 0).timer = 0;
    g->moves_left = movesLeft;
    engine::Audio::getInstance()->clearCalls();
    board->do_turn_end();
    EXPECT_EQ(board->mayFail, 0);
    EXPECT_EQ(played("ttllxx_sfx/sound_tool_bomb.mp3"), 1u);
    engine::test::advance(1.05);
    EXPECT_EQ(g->message, "fail_moves_out");
  }
}

// After a move every timer bomb counts down; the one that reaches 0 loses the level.
TEST_F(TurnEnd, TimerBombCountingDownToZeroFails) {
  PanelGame* board = play(kPlayable);
  cell(0, 0).tool = TOOL_TIMER_BOMB;
  cell(0, 0).timer = 2;
  cell(0, 0).timer_fresh = false;
  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE(turn);
    board->moveMade = 1;
    board->busy = 1;
    board->do_turn_end();
    EXPECT_EQ(cell(0, 0).timer, 2 - turn);
    EXPECT_EQ(board->moveMade, 0);
  }
  EXPECT_EQ(board->mayFail, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_tool_bomb.mp3"), 1u);
  board->do_turn_end();  // no move: no count
  EXPECT_EQ(cell(0, 0).timer, 0);
}

TEST_F(TurnEnd, EscapedBugFailsFromTheSecondTurnEndOnly) {
  PanelGame* board = play({"M1 1 2", "3 4 5", "0 0 2", "3 4 0"});
  board->do_turn_end();  // first turn end: bugs are let be
  EXPECT_EQ(board->mayFail, 1);
  board->stageDone.bugsMoved = 1;
  board->do_turn_end();  // the bugs moved this turn
  EXPECT_EQ(board->mayFail, 1);
  board->stageDone.bugsMoved = 0;
  board->do_turn_end();
  EXPECT_EQ(board->mayFail, 0);
  engine::test::advance(1.05);
  EXPECT_EQ(g->message, "fail_bug_escape");
}

TEST_F(TurnEnd, LotusNotHitThisTurnGrowsBack) {
  PanelGame* board = play({"X90 1 2", "X90 4 5", "0 0 2", "3 4 0"});
  cell(3, 0).lotus_open = 1;  // not hit: still open
  cell(2, 0).stone_layers = 1;
  cell(2, 0).lotus_open = 0;  // hit during the turn
  board->do_turn_end();
  EXPECT_EQ(cell(3, 0).stone_layers, 2);
  EXPECT_EQ(cell(2, 0).stone_layers, 1);
  EXPECT_EQ(cell(2, 0).lotus_open, 1);
}

// Time over while the board is busy waits in steps of 0.2 s and then runs once.
TEST_F(TurnEnd, TimeOverWaitsForTheBoardThenFailsOnce) {
  PanelGame* board = play(kPlayable, kFarGoal, 0, 60);
  g->time_left = 0;
  board->busy = 1;
  board->do_time_over();
  board->do_time_over();
  engine::test::advance(1.0);
  EXPECT_EQ(board->timeOverHandled, 0);
  board->busy = 0;
  const int ran = framesUntil([&] { return board->timeOverHandled == 1; });
  EXPECT_LE(ran, 13);
  EXPECT_EQ(played("ttllxx_sfx/sound_time_over.mp3"), 1u);
  EXPECT_EQ(board->mayFail, 0);
  engine::test::advance(1.05);
  EXPECT_EQ(g->message, "fail_time_out");
  EXPECT_EQ(g->continue_count, 1);
}

TEST_F(TurnEnd, TimeOverWithGoalsReachedWins) {
  PanelGame* board = play(kPlayable, "[target_score]10[target_score]", 0, 60);
  g->level_target->of_add_score(100);
  g->time_left = 0;
  board->do_time_over();
  EXPECT_EQ(board->finished, 1);
  EXPECT_EQ(board->winComplete, 1);
  EXPECT_EQ(board->mayFail, 1);
}

TEST_F(TurnEnd, TimedLevelOutOfTimeAtTheTurnEnd) {
  PanelGame* board = play(kPlayable, kFarGoal, 0, 60);
  g->time_left = 0;
  board->busy = 1;
  board->do_turn_end();
  EXPECT_EQ(board->busy, 0);
  EXPECT_EQ(board->timeOverHandled, 1);
  EXPECT_EQ(board->mayFail, 0);
}

TEST_F(TurnEnd, ContinueClearsBugsAndDefusesTimerBombs) {
  PanelGame* board = play({"M1 1 2", "3 4 5", "0 0 2", "3 4 0"});
  cell(0, 0).tool = TOOL_TIMER_BOMB;
  cell(0, 0).timer = 2;
  cell(0, 1).tool = TOOL_TIMER_BOMB;
  cell(0, 1).timer = 9;
  board->do_continue_clear_dangers();
  EXPECT_EQ(cell(3, 0).symbol, SYMBOL_EMPTY);  // the bug left
  EXPECT_EQ(cell(0, 0).timer, 7);
  EXPECT_TRUE(cell(0, 0).timer_fresh);
  EXPECT_EQ(cell(0, 1).timer, 9);
  EXPECT_EQ(board->busy, 1);
}

}  // namespace
}  // namespace flowtest
