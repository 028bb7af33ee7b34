// Every sample level played through the board controller to its result, one
// hinted move at a time, with the play scene's one-second timer and its
// answer to the continue offer (the player gives up) stood in for: the level
// ends won or lost, never stuck, and every lock of the cascade is down again.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "board/LevelList.h"
#include "board/MatchEngine.h"
#include "game/BoardEffects.h"

namespace flowtest {
namespace {

struct Outcome {
  bool ended = false;
  bool won = false;
  int moves = 0;
  int frames = 0;
};

class LevelPlay : public LevelWorld {
 protected:
  // Each level draws from a seed of its own, so a run repeats exactly.
  unsigned seedBase = 4000;

  // Plays level `number` (1-based) of the sample pack until its finish dialog
  // exists, at most `limit` frames.
  Outcome playToTheEnd(int number, int limit = 200000) {
    Outcome out;
    std::srand(static_cast<unsigned>(seedBase + number));
    g->of_load_level_list("001");
    if (g->of_start(number - 1) != 1) {
      ADD_FAILURE() << "level " << number << " does not start";
      return out;
    }
    PanelGame* board = playCurrentLevel();
    layer_->playing = 1;
    // The play scene's timer: time limit, then the hint's idle count.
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
    for (; out.frames < limit; ++out.frames) {
      if (layer_->finish != nullptr) break;
      if (g->continue_count != continues) {
        // The continue dialog was asked for: the player gives up.
        continues = g->continue_count;
        board->do_finish();
      }
      const bool limitsLeft = (g->moves_total < 1 || g->moves_left > 0) && (g->time_total < 1 || g->time_left > 0);
      if (board->busy == 0 && board->finished == 0 && board->mayFail == 1 && limitsLeft) {
        // The tutorial is dismissed; then the board's own hint is the move.
        map().helpOn = false;
        map().helpingBooster.clear();
        const std::vector<CellPos> hint = map().matchEngine->of_get_hint_move();
        if (hint.size() >= 2) swipe(hint[0], hint[1]);
        else if (hint.size() == 1) press(hint[0], true);
        ++out.moves;
      }
      engine::test::frame();
    }
    out.ended = layer_->finish != nullptr;
    out.won = g->level_target->is_passed();
    return out;
  }

  void expectLocksDown() const {
    EXPECT_EQ(board_->animationLock, 0);
    EXPECT_EQ(board_->waitLock, 0);
    EXPECT_EQ(board_->flightLock, 0);
    EXPECT_EQ(board_->effects->fish_in_flight, 0);
  }
};

class SampleLevel : public LevelPlay, public ::testing::WithParamInterface<int> {};

TEST_P(SampleLevel, PlaysToItsEndWithItsLocksDown) {
  const int number = GetParam();
  const Outcome out = playToTheEnd(number);
  ASSERT_TRUE(out.ended) << "stuck after " << out.moves << " moves and " << out.frames << " frames: busy "
                         << int(board_->busy) << ", falling " << int(board_->falling) << ", waiting "
                         << board_->is_symbol_waiting() << ", queued effects " << map().needings.size();
  EXPECT_GE(out.moves, 1);
  expectLocksDown();
  EXPECT_EQ(board_->finishDone, 1);
  // The dialog is up; whatever was still in the air comes down.
  engine::test::advance(5.0);
  expectLocksDown();
  const LevelEntry& entry = g->level_list->entries[static_cast<size_t>(number - 1)];
  if (out.won) {
    EXPECT_GE(entry.stars, 1);
    EXPECT_EQ(entry.bestScore, g->level_target->progress.score);
  } else {
    EXPECT_EQ(entry.stars, 0);
  }
}

// The pack's level list holds 70 levels (16 to 70 repeat the authored ones).
INSTANTIATE_TEST_SUITE_P(Pack, SampleLevel, ::testing::Range(1, 71));

}  // namespace
}  // namespace flowtest
