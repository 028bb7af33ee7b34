// Every level of the sample pack: its goals load as a level start sets them
// up, show at least one goal, and clearing the whole board reaches every goal
// that was counted on the board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/PF.h"
#include "board/Cell.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/FileUtils.h"
#include "manager/CandyManager.h"
#include "support/World.h"

namespace {

// Fixture that runs on the sample pack with model "001". The helpers repeat the steps of a level
// start, so the test can compare the goals with what the board really holds.
class GoalsSamplePack : public candytest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_NE(g, nullptr);
    savedModel_ = g->model;
    g->model = "001";
    // The pack alone, so no test fixture stands in for its files.
    engine::FileUtils::getInstance()->setSearchPaths({candytest::sampleAssets()});
    // Drops file lookups remembered under the earlier search paths, which could otherwise still
    // answer for the same names.
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }
  void TearDown() override {
    if (g) g->model = savedModel_;
    WorldTest::TearDown();
  }

  // A level file is either the level text itself or a wrapper around it. When the hide_level_data
  // value has 11 or more characters, the level is taken from main_level_data; with 10 or fewer,
  // the whole file is the level.
  static std::string levelTextOf(const std::string& fileName) {
    auto* files = engine::FileUtils::getInstance();
    std::string text = files->getStringFromFile(files->fullPathForFilename(fileName));
    const std::string hidden = PF::key(text, "hide_level_data");
    return hidden.size() >= 11 ? PF::key(text, "main_level_data") : text;
  }

  // The goals as a level start completes them from the board.
  static void countOnBoard(LevelTarget& t, const LevelMap& board, const std::string& text) {
    // Jelly, bear and footcloth are set from the board whatever the level text says, so this must
    // run after the target has read its text.
    t.goal.jelly = board.of_count_jelly();
    t.goal.bear = board.of_count_jelly_bear();
    t.goal.footcloth = board.of_count_cells_if_footcloth();
    // Footcloth is the one goal whose progress is also set here: squares that have it at the start
    // already count as done.
    t.progress.footcloth = board.of_count_footcloth();
    // These calls get the level text as well as the goal to fill in, because a goal is counted on
    // the board only when the text asks for it with its "_auto" tag.
    board.of_cal_target_chocolate(text, t.goal.chocolate);
    board.of_cal_target_firefly(text, t.goal.firefly);
    board.of_cal_target_hardstone1(text, t.goal.hardstone1);
    board.of_cal_target_lock(text, t.goal.lock);
    board.of_cal_target_movestone(text, t.goal.movestone);
    board.of_cal_target_move_static_stone(text, t.goal.move_static_stone);
    board.of_cal_target_hard_move_stone(text, t.goal.hard_move_stone);
    board.of_cal_target_bottle(text, t.goal.bottle);
    board.of_cal_target_oil(text, t.goal.oil);
    board.of_cal_target_stone_0(text, t.goal.stone_0);
    board.of_cal_target_stone_1(text, t.goal.stone_1);
    board.of_cal_target_stone_10(text, t.goal.stone_10);
    board.of_cal_target_stone_20(text, t.goal.stone_20);
    // Kind k sits at index k - 1, so kind 1 fills collect1 and kind 9 fills collect9.
    int64_t* collects[] = {&t.goal.collect1, &t.goal.collect2, &t.goal.collect3, &t.goal.collect4, &t.goal.collect5,
                           &t.goal.collect6, &t.goal.collect7, &t.goal.collect8, &t.goal.collect9};
    for (int k = 1; k <= 9; ++k) board.of_cal_target_collect(k, *collects[k - 1]);
    // A level with bears asks for the bears instead of the jelly. This has to come before the
    // rebuild, which lists only goals above zero.
    if (t.goal.bear >= 1) t.goal.jelly = 0;
    t.of_rebuild_target_list();
    // The first rebuild is needed to learn how many goals there are. Score and lock together give
    // two items, so score is set to 0 and the second rebuild leaves lock alone; a level with only
    // a score goal keeps it.
    if (t.targetList.size() >= 2 && t.goal.score >= 1) {
      t.goal.score = 0;
      t.of_rebuild_target_list();
    }
  }

 private:
  std::string savedModel_;
};

TEST_F(GoalsSamplePack, EveryLevelsGoalsLoadAndCount) {
  auto* files = engine::FileUtils::getInstance();
  LevelList list;
  list.of_init(files->getStringFromFile(files->fullPathForFilename("screen/guanqia_config/model_001")));
  ASSERT_FALSE(list.entries.empty());

  int total = 0;
  for (const LevelEntry& entry : list.entries) {
    SCOPED_TRACE(entry.fileName);
    const std::string text = levelTextOf(entry.fileName);
    ASSERT_GE(text.size(), 20u);
    LevelMap board(text);
    LevelTarget target(text);
    countOnBoard(target, board, text);
    EXPECT_FALSE(target.targetList.empty()) << "a level without goals is won at once";
    EXPECT_GT(target.star3, 0);
    // The goals must be open before the clear, otherwise the is_passed check at the end would
    // prove nothing.
    EXPECT_FALSE(target.is_passed());

    // Clear every cell's content, layers and covers: each goal counted on the
    // board must then be reached by the per-cell counting alone.
    for (int r = 0; r < board.rows; ++r) {
      for (int c = 0; c < board.columns; ++c) {
        Cell* square = board.cells[r][c];
        if (square->map != 1) continue;
        // On a covered square the content lies in coveredCells, while jelly and bear stay with the
        // square itself. The copy joins both into one cell, as of_cal expects, and leaves the
        // board unchanged.
        Cell* content = square->covered == 1 ? board.coveredCells[r][c] : square;
        Cell before(*content);
        before.jelly = square->jelly;
        before.bear = square->bear;
        // Starting from a copy means that only the fields reset below differ between the two
        // cells.
        Cell after(before);
        after.symbol = -1;
        after.tool = 0;
        after.bomb_state = 0;
        after.jelly = 0;
        after.bear = 0;
        after.lock = 0;
        after.oil = 0;
        after.stone_layers = 0;
        after.chocolate = 0;
        after.move_layers = 0;
        after.bigstone_hits = 0;
        after.collect_type = 0;
        // of_cal adds to the goal counters and returns the points; those reach progress.score only
        // through of_add_score.
        target.of_add_score(target.of_cal(&before, &after));
      }
    }
    // Keep only the goals counted on the board; the others (colours, specials,
    // score, big stones, footcloth) need more than one clear of the board.
    using G = LevelTarget::Goals;
    // A copy of the goals, from which the ones to be checked are put back. The rest stay at 0, and
    // is_passed asks nothing of a zero goal.
    const LevelTarget::Goals counted = target.goal;
    target.goal = G{};
    int64_t G::*always[] = {&G::jelly, &G::bear, &G::collect1, &G::collect2, &G::collect3, &G::collect4,
                            &G::collect5, &G::collect6, &G::collect7, &G::collect8, &G::collect9};
    for (auto goal : always) target.goal.*goal = counted.*goal;
    // These goals come from the board only when their tag is in the text. Without it the number is
    // the level's own and need not match what lies on the board at the start.
    const std::pair<const char*, int64_t G::*> tagged[] = {
        {"[target_chocolate_auto]", &G::chocolate}, {"[target_firefly_auto]", &G::firefly},
        {"[target_hardstone1_auto]", &G::hardstone1}, {"[target_lock_auto]", &G::lock},
        {"[target_movestone_auto]", &G::movestone}, {"[target_move_static_stone_auto]", &G::move_static_stone},
        {"[target_hard_move_stone_auto]", &G::hard_move_stone}, {"[target_bottle_auto]", &G::bottle},
        {"[target_oil_auto]", &G::oil}, {"[target_stone_0_auto]", &G::stone_0},
        {"[target_stone_1_auto]", &G::stone_1}, {"[target_stone_10_auto]", &G::stone_10},
        {"[target_stone_20_auto]", &G::stone_20},
    };
    int counts = 0;
    for (const auto& [tag, goal] : tagged) {
      if (text.find(tag) == std::string::npos) continue;
      target.goal.*goal = counted.*goal;
      // A zero here would slip through is_passed as a goal that asks nothing, so it is checked on
      // its own.
      EXPECT_GT(counted.*goal, 0) << tag << " finds nothing on the board";
      ++counts;
    }
    total += counts;
    EXPECT_TRUE(target.is_passed());
  }
  EXPECT_GT(total, 0) << "the pack has automatic goals to check";
}

}  // namespace
