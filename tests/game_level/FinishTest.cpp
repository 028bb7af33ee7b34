// The win and the level's end: the bonus time with moves or time left, tap
// to continue, the saved stars and best score, and the finish dialog.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "board/LevelList.h"
#include "manager/PlayerData.h"

namespace flowtest {
namespace {

using Finish = LevelWorld;

// Plain candies without a match, 5 x 4.
const std::initializer_list<std::string> kPlain = {"0 1 2 3", "2 3 0 1", "0 1 2 3", "2 3 0 1", "0 1 2 3"};
// A goal of 10 points, which the 100 points the tests add always pass, so the level counts as won.
const std::string kReached = "[target_score]10[target_score]";

// Counts row and column line candies only; a cell holding any other tool adds nothing.
int specials() {
  int n = 0;
  for (const auto& row : g->level_map->cells)
    for (const Cell* cell : row) n += cell->tool == TOOL_LINE_ROW || cell->tool == TOOL_LINE_COL ? 1 : 0;
  return n;
}

class Bonus : public LevelWorld {
 protected:
  // A won board whose win-complete pause (2.5 s) has just ended.
  PanelGame* wonBoard(std::initializer_list<std::string> rows, int moves, int time) {
    PanelGame* board = play(rows, kReached, moves, time);
    // The score has to pass the goal before the finish starts, since these tests call the win path
    // directly on a board that made no move.
    g->level_target->of_add_score(100);
    board->finished = 1;
    board->do_finish_succ();
    EXPECT_EQ(board->winComplete, 1);
    EXPECT_EQ(layer_->playing, 0);
    // The two advances bracket the 2.5 s pause: at 2.45 s no special may exist, and at 2.55 s the
    // first one is due. Callers therefore start about 0.05 s past a step, and each further 0.1 s
    // crosses exactly one more.
    engine::test::advance(2.45);
    EXPECT_EQ(specials(), 0);
    engine::test::advance(0.1);
    return board;
  }
};

TEST_F(Bonus, EveryMoveLeftBecomesALineSpecialATenthApart) {
  wonBoard(kPlain, 5, 0);
  // Read after the first special was made, so only the other four moves, at 2000 points each,
  // count towards the difference checked below.
  const int64_t score = g->level_target->progress.score;
  EXPECT_EQ(specials(), 1);
  EXPECT_EQ(g->moves_left, 4);
  for (int k = 2; k <= 5; ++k) {
    engine::test::advance(0.1);
    EXPECT_EQ(specials(), k);
    EXPECT_EQ(g->moves_left, 5 - k);
  }
  EXPECT_EQ(g->level_target->progress.score, score + 4 * 2000);
  EXPECT_EQ(played("ttllxx_sfx/sound_create.mp3"), 5u);
}

TEST_F(Bonus, EveryThreeSecondsLeftBecomeALineSpecial) {
  wonBoard(kPlain, 0, 10);
  // The first special has already used 3 of the 10 seconds. The next ones leave 4, 1 and then 0:
  // the last takes the single second that remains and the count stops at zero.
  EXPECT_EQ(g->time_left, 7);
  engine::test::advance(0.3);
  EXPECT_EQ(specials(), 4);  // ceil(10 / 3)
  EXPECT_EQ(g->time_left, 0);
}

TEST_F(Bonus, FewerPlainCandiesThanMoves) {
  // Only two cells hold a plain candy, so two of the five moves find a place, yet the moves left
  // must still end at 0.
  wonBoard({"X X X X", "X 0 X X", "X X 1 X", "X X X X"}, 5, 0);
  engine::test::advance(0.5);
  EXPECT_EQ(specials(), 2);
  EXPECT_EQ(g->moves_left, 0);
}

TEST_F(Bonus, TapToContinueStopsTheBonusAndFadesToTheDialog) {
  PanelGame* board = wonBoard(kPlain, 5, 0);
  layer_->tapContinue = 1;
  board->do_finish();
  // Half a second is enough for all the remaining moves, so a count still at 1 shows that the tap
  // stopped the bonus.
  engine::test::advance(0.5);
  EXPECT_EQ(specials(), 1);
  EXPECT_EQ(layer_->finish, nullptr);
  engine::test::advance(0.35);
  EXPECT_NE(layer_->finish, nullptr);
}

// The level list of the manager with level 1 holding the given record.
void listWithLevelOne(int64_t stars, int64_t best) {
  // Two entries are needed because winning level 1 also unlocks the entry after it.
  delete g->level_list;
  g->level_list = new LevelList();
  g->level_list->entries.resize(2);
  g->level_list->entries[0].number = 1;
  g->level_list->entries[1].number = 2;
  g->level_list->entries[0].unlocked = true;
  g->level_list->entries[0].stars = stars;
  g->level_list->entries[0].bestScore = best;
  g->game_level = 1;
}

TEST_F(Finish, WinNeverLowersTheSavedStarsOrBestScore) {
  struct Case {
    int64_t storedStars, storedBest, score;
    int64_t stars, best;
  };
  // Star thresholds: 40 % and 70 % of the three-star score of 3000.
  const Case cases[] = {{3, 50000, 1500, 3, 50000}, {0, 0, 1500, 1, 1500}, {1, 900, 3500, 3, 3500}, {0, 0, 20, 1, 20}};
  // A score of 1500 must not lower a stored 3 stars and 50000, but fills an empty record; 20
  // points pass the goal of 10 and still earn one star.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.score);
    play(kPlain,
         kReached + "[target_score_star1]1000[target_score_star1][target_score_star2]2000[target_score_star2]"
                    "[target_score_star3]3000[target_score_star3]");
    listWithLevelOne(k.storedStars, k.storedBest);
    g->level_target->of_add_score(k.score);
    board_->do_finish();
    const LevelEntry& entry = g->level_list->entries[0];
    EXPECT_EQ(entry.stars, k.stars);
    EXPECT_EQ(entry.bestScore, k.best);
    EXPECT_TRUE(g->level_list->entries[1].unlocked);
    // What was saved reads back the same.
    LevelList reread;
    // A separate list, so the values compared come from the load and not from the entries in
    // memory.
    reread.entries.resize(2);
    reread.of_load();
    EXPECT_EQ(reread.entries[0].stars, k.stars);
    EXPECT_EQ(reread.entries[0].bestScore, k.best);
  }
}

TEST_F(Finish, WonLevelOpensTheDialogAfterTheBonusWordOnce) {
  PanelGame* board = play(kPlain, kReached);
  listWithLevelOne(0, 0);
  g->level_target->of_add_score(100);
  board->do_finish();
  // The repeated call must change nothing: one win sound, and later the same dialog object.
  board->do_finish();
  EXPECT_EQ(played("ttllxx_sfx/sound_succ.mp3"), 1u);
  engine::test::advance(2.95);
  EXPECT_EQ(layer_->finish, nullptr);
  engine::test::advance(0.1);
  ASSERT_NE(layer_->finish, nullptr);
  DialogFinish* dialog = layer_->finish;
  engine::test::advance(3.0);
  EXPECT_EQ(layer_->finish, dialog);
  // The board slid out of sight.
  EXPECT_FLOAT_EQ(board->panelNode->getPositionX(), 2.0f * engine::Director::getInstance()->getVisibleSize().width);
}

TEST_F(Finish, LostLevelUsesALifeAndOpensTheDialogAtOnce) {
  // The default goal is out of reach, so finishing with no score is a loss; the second call must
  // not take another life.
  PanelGame* board = play(kPlain);
  g->player->lives = 5;
  board->do_finish();
  board->do_finish();
  EXPECT_EQ(g->player->lives, 4);
  EXPECT_NE(layer_->finish, nullptr);
}

}  // namespace
}  // namespace flowtest
