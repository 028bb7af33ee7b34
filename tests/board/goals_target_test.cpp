// Level goals: reading them, counting each cell change into progress, points
// and goal pictures, combinations, score, stars and the passed test.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/Cell.h"
#include "board/LevelTarget.h"
#include "engine/FileUtils.h"
#include "support/World.h"

namespace {

using Progress = LevelTarget::Progress;
using Counter = int64_t Progress::*;

// Treats Progress as a plain run of int64_t counters. A new counter stops the build at the
// assertion below until the number is updated, which is a reminder to add test cases for it.
constexpr size_t kCounters = sizeof(Progress) / sizeof(int64_t);
static_assert(kCounters == 55, "one counter per goal plus the fish and fish-and-colour-bomb counters");

// Compares two progress records counter by counter, naming the index.
void expectSameProgress(const Progress& actual, const Progress& expected) {
  // Both records are copied into arrays so that all counters are compared, including those a case
  // does not name. A failure prints the position of the counter in the declaration of Progress.
  int64_t a[kCounters], e[kCounters];
  std::memcpy(a, &actual, sizeof a);
  std::memcpy(e, &expected, sizeof e);
  for (size_t i = 0; i < kCounters; ++i) EXPECT_EQ(a[i], e[i]) << "progress counter #" << i;
}

// Fixture for tests of LevelTarget alone, with cells made by hand and no board. Call useSettings
// before constructing a target, since the score type is already fixed once the constructor is
// done.
class GoalsTarget : public candytest::WorldTest {
 protected:
  // Only this folder is searched, so the sample pack's settings stay out.
  void useSettings(const std::string& folder) {
    engine::FileUtils::getInstance()->setSearchPaths({candytest::testAssets() + "/goals/" + folder});
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }
};

// One row of the table: two functions that shape a default cell into its state before and after,
// the clearSteps to set on the target, and the results expected. Counters missing from progress
// must stay at 0, and pictures are compared in order.
struct CellChange {
  const char* name;
  std::function<void(Cell&)> before;
  std::function<void(Cell&)> after;
  int64_t clearSteps;
  int64_t points;
  std::vector<std::pair<Counter, int64_t>> progress;
  std::vector<std::string> pictures;
};

// Sets up a candy. In the table tool 1 is a row line, 2 a column line, 4 a bomb, 5 a colour bomb,
// 6 a fish, 7 a wheel and 10 a timer bomb. For bombs, state 1 is armed and 2 has fired once; 3 and
// 4 are the same two states for a bomb from a bomb pair.
void candy(Cell& c, int colour, int tool = 0, int bombState = 0) {
  c.symbol = colour;
  c.tool = tool;
  c.bomb_state = bombState;
}
// Resets only the candy fields. Used on a fresh cell it gives an empty square, but on a used cell
// jelly, locks and stone layers would remain.
void empty(Cell& c) { c.symbol = -1; c.tool = 0; c.bomb_state = 0; }
// Symbol 9 marks a stone; kind tells the sorts apart and layers is how many hits are left in it.
void stone(Cell& c, int kind, int layers) {
  c.symbol = 9;
  c.stone = kind;
  c.stone_layers = layers;
}
// Symbol 11 marks the movable blockers. Kind 0 is a move stone, 1 a ghost, 2 a static move stone,
// 3 a hard move stone and 4 a bottle.
void moving(Cell& c, int kind, int layers) {
  c.symbol = 11;
  c.move_kind = kind;
  c.move_layers = layers;
}
// A big stone is a stone of kind 100 whose remaining hits are kept in bigstone_hits, not in its
// layers. Only the part with anchor 1 scores and counts, so a stone made of several parts is not
// counted once for each part.
void bigstone(Cell& c, int type, int hits, int anchor) {
  stone(c, 100, 1);
  c.bigstone_type = type;
  c.bigstone_hits = hits;
  c.bigstone_anchor = anchor;
}

// The points add up by part. A candy gives 20 times clearSteps, and the extra for a special is not
// multiplied: a row line in step two gives 20 * 2 + 500 = 540. Jelly gives 1000 for a change,
// whether it loses one layer or three. Locks, oil and stones give 100 a layer, chocolate and
// fireflies 200. Jelly, lock and candy together give 1000 + 100 + 20 = 1120.
const std::vector<CellChange>& cellChanges() {
  // Most layered blockers count towards their goal once, when the last layer goes, so jelly 2 to 1
  // scores without progress. Fireflies count each layer and big stones each hit: 5 to 3 and 4 to 2
  // both add 2, with two pictures. A bomb counts its colour at the first blast, for no points, and
  // again on removal, when the bomb itself is counted; one removed while still armed counts only
  // its colour. Pictures do not always follow the counters, as the fish shows: it is counted
  // without a picture of its own.
  static const std::vector<CellChange> cases = {
      {"jelly 2 to 1 on an empty square", [](Cell& c) { c.jelly = 2; }, [](Cell& c) { c.jelly = 1; }, 1, 1000, {}, {}},
      {"jelly 1 to 0", [](Cell& c) { c.jelly = 1; }, [](Cell& c) { c.jelly = 0; }, 1, 1000,
       {{&Progress::jelly, 1}}, {"jelly1.png"}},
      {"jelly 3 to 0 at once", [](Cell& c) { c.jelly = 3; }, [](Cell& c) { c.jelly = 0; }, 1, 1000,
       {{&Progress::jelly, 1}}, {"jelly1.png"}},
      {"plain candy in the first step", [](Cell& c) { candy(c, 2); }, empty, 1, 20, {{&Progress::s2, 1}}, {"f2.png"}},
      {"plain candy in the third step", [](Cell& c) { candy(c, 5); }, empty, 3, 60, {{&Progress::s5, 1}}, {"f5.png"}},
      {"row line of colour 3 in the second step", [](Cell& c) { candy(c, 3, 1); }, empty, 2, 540,
       {{&Progress::s3, 1}, {&Progress::line, 1}}, {"f3.png", "target_line.png"}},
      {"column line", [](Cell& c) { candy(c, 0, 2); }, empty, 1, 520, {{&Progress::s0, 1}, {&Progress::line, 1}},
       {"f0.png", "target_line.png"}},
      {"bomb's first blast", [](Cell& c) { candy(c, 4, 4, 1); }, [](Cell& c) { candy(c, 4, 4, 2); }, 1, 0,
       {{&Progress::s4, 1}}, {"f4.png"}},
      {"bomb's first blast from a bomb pair", [](Cell& c) { candy(c, 1, 4, 3); }, [](Cell& c) { candy(c, 1, 4, 4); },
       1, 0, {{&Progress::s1, 1}}, {"f1.png"}},
      {"fired bomb removed", [](Cell& c) { candy(c, 4, 4, 2); }, empty, 1, 1020,
       {{&Progress::s4, 1}, {&Progress::bomb, 1}}, {"f4.png", "target_bomb.png"}},
      {"armed bomb removed at its first hit", [](Cell& c) { candy(c, 4, 4, 1); }, empty, 1, 20, {{&Progress::s4, 1}},
       {"f4.png"}},
      {"timer bomb", [](Cell& c) { candy(c, 2, 10); c.timer = 5; }, empty, 1, 1020, {{&Progress::s2, 1}}, {"f2.png"}},
      {"fish", [](Cell& c) { candy(c, 1, 6); }, empty, 1, 520, {{&Progress::s1, 1}, {&Progress::fish, 1}}, {"f1.png"}},
      {"colour bomb", [](Cell& c) { candy(c, 8, 5); }, empty, 1, 1520, {{&Progress::same, 1}}, {"target_same.png"}},
      {"wheel", [](Cell& c) { candy(c, 8, 7); }, empty, 2, 40, {}, {}},
      {"candy that stays", [](Cell& c) { candy(c, 2); }, [](Cell& c) { candy(c, 2); }, 1, 0, {}, {}},
      {"empty square", empty, empty, 1, 0, {}, {}},
      {"stone layer", [](Cell& c) { stone(c, 0, 2); }, [](Cell& c) { stone(c, 0, 1); }, 1, 100, {}, {}},
      {"stone removed", [](Cell& c) { stone(c, 0, 2); }, empty, 1, 200, {{&Progress::stone_0, 1}},
       {"target_stone1.png"}},
      {"oil stone", [](Cell& c) { stone(c, 1, 1); }, empty, 1, 100, {{&Progress::stone_1, 1}}, {"stone_oil.png"}},
      {"cake bomb A part 10", [](Cell& c) { stone(c, 10, 3); }, empty, 1, 300, {{&Progress::stone_10, 1}},
       {"target_stone_10.png"}},
      {"cake bomb A part 11", [](Cell& c) { stone(c, 11, 3); }, empty, 1, 300, {}, {}},
      {"cake bomb B part 20", [](Cell& c) { stone(c, 20, 1); }, empty, 1, 100, {{&Progress::stone_20, 1}},
       {"target_stone_20.png"}},
      {"hard stone", [](Cell& c) { stone(c, 60, 1); }, empty, 1, 100, {{&Progress::hardstone1, 1}},
       {"hardstone1.png"}},
      {"mushroom", [](Cell& c) { stone(c, 70, 1); }, empty, 1, 100, {}, {}},
      {"firefly loses two layers", [](Cell& c) { stone(c, 50, 5); }, [](Cell& c) { stone(c, 50, 3); }, 1, 400,
       {{&Progress::firefly, 2}}, {"target_firefly.png", "target_firefly.png"}},
      {"firefly removed", [](Cell& c) { stone(c, 50, 2); }, empty, 1, 400, {{&Progress::firefly, 2}},
       {"target_firefly.png", "target_firefly.png"}},
      {"big stone anchor of type 3 from 4 to 2 hits", [](Cell& c) { bigstone(c, 3, 4, 1); },
       [](Cell& c) { bigstone(c, 3, 2, 1); }, 1, 200, {{&Progress::bigstone_type3, 2}},
       {"target_bigstone_type3.png;2", "target_bigstone_type3.png;3"}},
      {"big stone part that is no anchor", [](Cell& c) { bigstone(c, 3, 4, 0); },
       [](Cell& c) { bigstone(c, 3, 2, 0); }, 1, 0, {}, {}},
      {"chocolate layer", [](Cell& c) { c.symbol = 10; c.chocolate = 2; },
       [](Cell& c) { c.symbol = 10; c.chocolate = 1; }, 1, 200, {}, {}},
      {"chocolate removed", [](Cell& c) { c.symbol = 10; c.chocolate = 1; }, empty, 1, 200,
       {{&Progress::chocolate, 1}}, {"chocolate1.png"}},
      {"move stone", [](Cell& c) { moving(c, 0, 1); }, empty, 1, 100, {{&Progress::movestone, 1}},
       {"move_stone1.png"}},
      {"ghost", [](Cell& c) { moving(c, 1, 1); }, empty, 1, 100, {}, {}},
      {"static move stone", [](Cell& c) { moving(c, 2, 2); }, empty, 1, 200, {{&Progress::move_static_stone, 1}},
       {"target_move_static_stone.png"}},
      {"hard move stone", [](Cell& c) { moving(c, 3, 1); }, empty, 1, 100, {{&Progress::hard_move_stone, 1}},
       {"target_hard_move_stone.png"}},
      {"bottle", [](Cell& c) { moving(c, 4, 2); }, empty, 1, 200, {{&Progress::bottle, 1}}, {"target_bottle.png"}},
      {"fruit 12", [](Cell& c) { c.symbol = 12; }, empty, 1, 0, {{&Progress::s12, 1}}, {"f12.png"}},
      {"fruit 13", [](Cell& c) { c.symbol = 13; }, empty, 1, 0, {{&Progress::s13, 1}}, {"f13.png"}},
      {"lock 2 to 1", [](Cell& c) { candy(c, 0); c.lock = 2; }, [](Cell& c) { candy(c, 0); c.lock = 1; }, 1, 100, {},
       {}},
      {"lock 1 to 0", [](Cell& c) { candy(c, 0); c.lock = 1; }, [](Cell& c) { candy(c, 0); }, 1, 100,
       {{&Progress::lock, 1}}, {"lock1.png"}},
      {"oil 2 to 0", [](Cell& c) { candy(c, 0); c.oil = 2; }, [](Cell& c) { candy(c, 0); }, 1, 200,
       {{&Progress::oil, 1}}, {"oil1.png"}},
      {"collectable of kind 3", [](Cell& c) { candy(c, 1); c.collect_type = 3; }, empty, 1, 20,
       {{&Progress::s1, 1}, {&Progress::collect3, 1}}, {"f1.png", "target_collect3.png"}},
      {"jelly bear freed", [](Cell& c) { c.bear = 1; c.bear_rows = 2; c.bear_cols = 2; }, [](Cell& c) { c.bear = 0; },
       1, 1000, {{&Progress::bear, 1}}, {"target_bear.png"}},
      {"jelly, lock and candy at once", [](Cell& c) { candy(c, 0); c.jelly = 1; c.lock = 1; }, empty, 1, 1120,
       {{&Progress::jelly, 1}, {&Progress::lock, 1}, {&Progress::s0, 1}}, {"jelly1.png", "f0.png", "lock1.png"}},
  };
  // The table is built on the first call and lives until the program ends, so the reference stays
  // valid.
  return cases;
}

TEST_F(GoalsTarget, EveryCellChangeCountsItsPointsProgressAndPictures) {
  for (const CellChange& change : cellChanges()) {
    SCOPED_TRACE(change.name);
    LevelTarget target("");
    // Must be set before of_cal, which multiplies the candy points by it.
    target.clearSteps = change.clearSteps;
    // Fresh cells for each case, so no layer carries over from the one before.
    Cell before, after;
    change.before(before);
    change.after(after);

    Progress expected;
    for (const auto& [counter, delta] : change.progress) expected.*counter += delta;

    EXPECT_EQ(target.of_cal(&before, &after), change.points);
    // The expected score counter is 0 even where points were returned: of_cal does not add the
    // points itself, so its caller has to pass them to of_add_score.
    expectSameProgress(target.progress, expected);
    EXPECT_EQ(target.of_get_target_play_imgs(&before, &after), change.pictures);
  }
}

// Here the points grow with settleCount in place of clearSteps. A plain candy gives 250 at count 3
// and 500 at count 8, and a special gives 200 more, so 450 at count 3. The special at count 9
// gives 700, which is 500 + 200, so the growth has stopped by count 8. Jelly, stones, locks and
// the colour bomb give nothing.
TEST_F(GoalsTarget, ScoreTypeTwoScoresOnlyCandies) {
  useSettings("score_type_2");
  struct Case {
    const char* name;
    std::function<void(Cell&)> before, after;
    int64_t settleCount;
    int64_t points;
  };
  const Case cases[] = {
      {"plain candy", [](Cell& c) { candy(c, 0); }, empty, 3, 250},
      {"special", [](Cell& c) { candy(c, 0, 1); }, empty, 3, 450},
      {"timer bomb", [](Cell& c) { candy(c, 0, 10); }, empty, 3, 450},
      {"plain candy, long cascade", [](Cell& c) { candy(c, 0); }, empty, 8, 500},
      {"special, long cascade", [](Cell& c) { candy(c, 0, 4, 2); }, empty, 9, 700},
      {"bomb's first blast", [](Cell& c) { candy(c, 3, 4, 1); }, [](Cell& c) { candy(c, 3, 4, 2); }, 2, 200},
      {"candy losing its lock", [](Cell& c) { candy(c, 3); c.lock = 1; }, [](Cell& c) { candy(c, 3); }, 2, 0},
      {"stone layer", [](Cell& c) { stone(c, 0, 2); }, [](Cell& c) { stone(c, 0, 1); }, 3, 0},
      {"colour bomb", [](Cell& c) { candy(c, 8, 5); }, empty, 3, 0},
      {"jelly alone", [](Cell& c) { c.jelly = 1; }, empty, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelTarget target("");
    // With any other type the call below would leave the points as they are, and each case would
    // fail for a misleading reason.
    ASSERT_EQ(target.scoreType, 2);
    target.settleCount = c.settleCount;
    Cell before, after;
    c.before(before);
    c.after(after);
    int64_t points = target.of_cal(&before, &after);
    // The points are passed by reference: the call replaces what of_cal worked out and returns the
    // same number, so both are checked.
    EXPECT_EQ(target.of_cal_score_type2(&before, &after, points), c.points);
    EXPECT_EQ(points, c.points);
  }
}

TEST_F(GoalsTarget, ScoreTypeComesFromTheSettingsAndDefaultsToOne) {
  // Only the setting for type 2 changes anything; the folder for type 3 and the one without a
  // setting both end at 1.
  const std::pair<const char*, int64_t> cases[] = {{"score_type_2", 2}, {"score_type_3", 1}, {"no_config", 1}};
  for (const auto& [folder, type] : cases) {
    useSettings(folder);
    LevelTarget target("");
    EXPECT_EQ(target.scoreType, type) << folder;
  }
  useSettings("score_type_3");
  LevelTarget target("");
  Cell before, after;
  candy(before, 0);
  // An arbitrary number that the candy rules would not give, so any change to it would show.
  int64_t points = 777;
  EXPECT_EQ(target.of_cal_score_type2(&before, &after, points), 777);  // type 1 leaves the points alone
}

// Each goal is read from between two copies of its tag, and a goal without a tag is 0. Text that
// does not start with a digit, such as "x7", also gives 0, so a damaged goal asks nothing of the
// player.
TEST_F(GoalsTarget, GoalsAndThresholdsAreReadFromTheLevel) {
  LevelTarget target(
      "[target_score]5000[target_score]\r\n[target_s2]30[target_s2]\r\n[target_s13]4[target_s13]\r\n"
      "[target_same_bomb]2[target_same_bomb]\r\n[target_lock]10[target_lock]\r\n"
      "[target_bigstone_type8]3[target_bigstone_type8]\r\n[target_hardstone1]x7[target_hardstone1]\r\n"
      "[target_score_star1]1[target_score_star1][target_score_star2]2[target_score_star2]"
      "[target_score_star3]700[target_score_star3]");
  EXPECT_EQ(target.goal.score, 5000);
  EXPECT_EQ(target.goal.s2, 30);
  EXPECT_EQ(target.goal.s13, 4);
  EXPECT_EQ(target.goal.same_bomb, 2);
  EXPECT_EQ(target.goal.lock, 10);
  EXPECT_EQ(target.goal.bigstone_type8, 3);
  EXPECT_EQ(target.goal.hardstone1, 0);  // no leading digits
  EXPECT_EQ(target.goal.jelly, 0);
  EXPECT_EQ(target.goal.bear, 0);
  EXPECT_EQ(target.bonusPoints, 2000);
  EXPECT_EQ(target.star3, 700);
}

TEST_F(GoalsTarget, StarThresholdsAreSharesOfTheThreeStarScore) {
  // Each row holds the three-star score and the expected one- and two-star scores, which are 40%
  // and 70% of it. The product is a floating-point number cut to a whole one: 700 * 0.7 comes out
  // just under 490 and gives 489, and 90 * 0.7 gives 62. Rounding or whole-number arithmetic would
  // give 490 and 63 and shift the limits.
  const int64_t cases[][3] = {{700, 280, 489}, {1000, 400, 700}, {90, 36, 62}, {0, 0, 0}, {1, 0, 0}};
  for (const auto& c : cases) {
    // The level's own values for one and two stars, 5 and 6, must have no effect on the result.
    LevelTarget target("[target_score_star1]5[target_score_star1][target_score_star2]6[target_score_star2]"
                       "[target_score_star3]" + std::to_string(c[0]) + "[target_score_star3]");
    EXPECT_EQ(target.star1, c[1]) << c[0];
    EXPECT_EQ(target.star2, c[2]) << c[0];
    EXPECT_EQ(target.star3, c[0]);
  }
}

TEST_F(GoalsTarget, StarsFollowTheScore) {
  LevelTarget target("[target_score_star3]1000[target_score_star3]");
  // Starts above the first scores, to show that the best score stays at 500 until the running
  // score passes it, at 699.
  target.bestScore = 500;
  struct Step {
    int64_t points, score, best, stars;
  };
  // The limits for 1000 are 400, 700 and 1000, and each is tried one point below and exactly on
  // it: 399 gives no star, 400 gives the first. The steps build on each other, so their order
  // matters.
  const Step steps[] = {
      {0, 0, 500, 0},   {399, 399, 500, 0}, {1, 400, 500, 1},    {299, 699, 699, 1},
      {1, 700, 700, 2}, {299, 999, 999, 2}, {1, 1000, 1000, 3},  {5000, 6000, 6000, 3},
  };
  for (const Step& s : steps) {
    target.of_add_score(s.points);
    EXPECT_EQ(target.progress.score, s.score);
    EXPECT_EQ(target.bestScore, s.best);
    EXPECT_EQ(target.stars, s.stars) << "at score " << s.score;
  }
}

// Without a three-star score all limits are 0, and a score of 0 already reaches them. The stars
// are still 0 after construction, because they are worked out in of_add_score; adding 0 points is
// enough to bring them up to date.
TEST_F(GoalsTarget, ALevelWithoutThresholdsHasThreeStarsAtOnce) {
  LevelTarget target("[target_score_star1]100[target_score_star1][target_score_star2]200[target_score_star2]");
  EXPECT_EQ(target.star1, 0);
  EXPECT_EQ(target.star2, 0);
  EXPECT_EQ(target.stars, 0);
  target.of_add_score(0);
  EXPECT_EQ(target.stars, 3);
}

TEST_F(GoalsTarget, CombinationsCountAndShowTheirPictures) {
  struct Case {
    int32_t type;
    std::vector<std::pair<Counter, int64_t>> progress;
    std::vector<std::string> pictures;
  };
  // Some combinations also count their parts. Type 4 adds one bomb and one line besides the pair,
  // and type 7 adds a bomb, while type 2 counts the pair of lines but no single line. Type 9 is
  // counted without a picture. The last row holds types that change nothing, among them the
  // unknown numbers -1 and 99.
  const std::vector<Case> cases = {
      {0, {}, {}},
      {1, {}, {}},
      {2, {{&Progress::line_line, 1}}, {"target_line_line.png"}},
      {3, {{&Progress::bomb_bomb, 1}}, {"target_bomb_bomb.png"}},
      {4, {{&Progress::bomb_line, 1}, {&Progress::bomb, 1}, {&Progress::line, 1}},
       {"target_bomb_line.png", "target_bomb.png", "target_line.png"}},
      {5, {}, {}},
      {6, {{&Progress::same_line, 1}}, {"target_same_line.png"}},
      {7, {{&Progress::same_bomb, 1}, {&Progress::bomb, 1}}, {"target_same_bomb.png", "target_bomb.png"}},
      {8, {{&Progress::same_same, 1}}, {"target_same_same.png"}},
      {9, {{&Progress::same_fish, 1}}, {}},
      {10, {}, {}}, {12, {}, {}}, {13, {}, {}}, {18, {}, {}}, {-1, {}, {}}, {99, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LevelTarget target("");
    Progress expected;
    for (const auto& [counter, delta] : c.progress) expected.*counter += delta;
    // The result is 1 for every type, even an unknown one, so it does not tell whether anything
    // was counted.
    EXPECT_EQ(target.of_cal_big(c.type), 1);
    expectSameProgress(target.progress, expected);
    EXPECT_EQ(target.of_get_target_play_imgs_big(c.type), c.pictures);
  }
}

TEST_F(GoalsTarget, PassedWhenEveryGoalAboveZeroIsReached) {
  // With no goal above zero there is nothing left to reach, so such a level counts as passed from
  // the start.
  LevelTarget none("");
  EXPECT_TRUE(none.is_passed());

  LevelTarget target("[target_s2]3[target_s2][target_lock]-4[target_lock][target_score_star3]50[target_score_star3]");
  target.goal.collect9 = 1;
  target.goal.bigstone_type8 = 2;
  EXPECT_FALSE(target.is_passed());
  // Going past a goal is as good as meeting it: 5 of 3 is enough. The big stone goal is still
  // open, so the level is not yet passed.
  target.progress.s2 = 5;
  target.progress.collect9 = 1;
  EXPECT_FALSE(target.is_passed());
  target.progress.bigstone_type8 = 2;
  EXPECT_TRUE(target.is_passed());  // the negative lock goal and the star scores ask nothing

  // A goal added later is taken into account at once, since is_passed compares the current
  // numbers; 29 of 30 is not enough.
  target.goal.footcloth = 30;
  target.progress.footcloth = 29;
  EXPECT_FALSE(target.is_passed());
}

// The text names lock, score and s2 in that order, but the list comes out as score, s2, lock, so
// the order is set by the code and not by the level.
TEST_F(GoalsTarget, GoalListIsInDisplayOrderAndPointsIntoTheGoals) {
  LevelTarget target("[target_lock]10[target_lock][target_score]5000[target_score][target_s2]30[target_s2]");
  std::vector<TargetItem*> list = target.of_get_target_list();
  std::vector<std::string> pictures;
  for (const TargetItem* item : list) pictures.push_back(item->picture);
  EXPECT_EQ(pictures, (std::vector<std::string>{"target_score.png", "f2.png", "lock1.png"}));
  ASSERT_EQ(list.size(), 3u);
  // The items hold pointers to the target's own counters, not copies, so a list must not be used
  // after its target is gone.
  EXPECT_EQ(list[1]->goal, &target.goal.s2);
  EXPECT_EQ(list[1]->progress, &target.progress.s2);
  EXPECT_EQ(list[0]->progress, &target.progress.score);
  // The caller of of_get_target_list owns the items and gives them back here; the vector is
  // emptied too, so no stale pointers stay behind.
  LevelTarget::of_delete_target_list(list);
  EXPECT_TRUE(list.empty());

  // The manager drops the score goal once the list has other goals.
  target.of_rebuild_target_list();
  ASSERT_EQ(target.targetList.size(), 3u);
  // Setting the goal to 0 does not shorten the existing list. The item goes away only with the
  // next rebuild, which skips goals that are not above zero.
  target.goal.score = 0;
  target.of_rebuild_target_list();
  pictures.clear();
  for (const TargetItem* item : target.targetList) pictures.push_back(item->picture);
  EXPECT_EQ(pictures, (std::vector<std::string>{"f2.png", "lock1.png"}));

  // Progress made after the rebuild shows through the item's pointer, so the list needs no rebuild
  // while playing. Index 0 is now s2, because the score item is gone.
  target.progress.s2 = 12;
  EXPECT_EQ(*target.targetList[0]->progress, 12);
}

TEST_F(GoalsTarget, BottleComesBeforeHardstoneInTheList) {
  LevelTarget target("[target_hardstone1]2[target_hardstone1][target_bottle]3[target_bottle]");
  // These goals are set after construction and still appear, because the list is put together from
  // the current goals when it is asked for.
  target.goal.footcloth = 40;
  target.goal.collect1 = 1;
  target.goal.bigstone_type1 = 1;
  std::vector<TargetItem*> list = target.of_get_target_list();
  std::vector<std::string> pictures;
  for (const TargetItem* item : list) pictures.push_back(item->picture);
  // The picture names were copied into strings above, so the items can be released before the
  // comparison.
  LevelTarget::of_delete_target_list(list);
  EXPECT_EQ(pictures, (std::vector<std::string>{"target_bottle.png", "hardstone1.png", "footcloth.png",
                                                "target_collect1.png", "target_bigstone_type1.png"}));
}

// The numbers come in the order of the goal list, s2 before lock. Having 40 of 30 gives 0 rather
// than -10, and 3 of 10 leaves 7. A finished goal keeps its place as a 0, so positions still match
// the list.
TEST_F(GoalsTarget, RemainingListIsGoalMinusProgressAtLeastZero) {
  LevelTarget target("[target_s2]30[target_s2][target_lock]10[target_lock]");
  target.progress.s2 = 40;
  target.progress.lock = 3;
  EXPECT_EQ(target.of_get_remaining_list(), (std::vector<int32_t>{0, 7}));
}

}  // namespace
