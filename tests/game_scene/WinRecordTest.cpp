// A won level's entry in the level list, played through the running play
// scene: the list is saved when the level ends, so no point may land after
// that (tapped to continue at the win or with the bonus specials still to go
// off, or played out), and nothing it already held goes down.
#include <string>

#include "SceneWorld.h"
#include "board/Cell.h"
#include "board/LevelList.h"

namespace scenetest {
namespace {

enum class Tap { never, atWinComplete, atLastBonusSpecial };

struct WinCase {
  const char* name;
  Tap tap;
  int64_t heldStars;  // what the list holds before the play
  int64_t heldBest;
};

class WinRecord : public SceneWorld, public ::testing::WithParamInterface<WinCase> {
 protected:
  // The level-1 line of the saved level list, or empty.
  static std::string savedLevelOne() {
    for (const auto& [key, text] : engine::test::settingFiles())
      if (text.rfind("1,true,", 0) == 0) return text.substr(0, text.find('\n'));
    return {};
  }
  // Specials on the board marked to go off in the next clear step.
  static int readySpecials() {
    int n = 0;
    for (const auto& row : g->level_map->cells)
      for (const Cell* cell : row) n += cell->of_get_tool() > 0 && cell->ready ? 1 : 0;
    return n;
  }
};

TEST_P(WinRecord, NoPointLandsAfterTheListIsSavedAndNothingHeldGoesDown) {
  const WinCase& c = GetParam();
  LevelEntry& entry = g->level_list->entries[0];
  entry.stars = c.heldStars;
  entry.bestScore = c.heldBest;
  LayerGame* layer = play(kMovesLevel);
  PanelGame* board = layer->board;
  LevelTarget* goals = g->level_target;
  fillGoals();
  // The move that wins; its cascade settles on reached goals.
  const std::vector<CellPos> move = hint();
  ASSERT_EQ(move.size(), 2u);
  engine::test::drag(board->symbolLayer->convertToWorldSpace(board->of_cell_center(move[0].row, move[0].column)),
                     board->symbolLayer->convertToWorldSpace(board->of_cell_center(move[1].row, move[1].column)));
  auto until = [](auto done) {
    for (int i = 0; i < 1800 && !done(); ++i) engine::test::frame();
    return done();
  };
  ASSERT_TRUE(until([&] { return board->winComplete != 0; }));

  if (c.tap == Tap::atWinComplete) {
    ASSERT_TRUE(until([&] { return shown(layer, "button_tap_continue"); }));
  } else if (c.tap == Tap::atLastBonusSpecial) {
    // Every move left is a line special now; their clear step is still to come.
    ASSERT_GE(g->moves_left, 2);
    ASSERT_TRUE(until([&] { return g->moves_left == 0; }));
    EXPECT_GE(readySpecials(), 1);
  }
  if (c.tap != Tap::never) {
    ASSERT_EQ(board->finishDone, 0);
    ASSERT_TRUE(engine::test::pressButton("button_tap_continue"));
  }
  ASSERT_TRUE(until([&] { return board->finishDone != 0; }));
  const int64_t scoreAtEnd = goals->progress.score;
  const int64_t stars = std::max(c.heldStars, std::max<int64_t>(goals->stars, 1));
  const int64_t best = std::max(c.heldBest, scoreAtEnd);
  EXPECT_EQ(entry.stars, stars);
  EXPECT_EQ(entry.bestScore, best);

  ASSERT_TRUE(until([&] { return layer->finish != nullptr; }));
  // The dialog is up; whatever was still under way comes down.
  engine::test::advance(10.0);
  EXPECT_EQ(board->cascadeSteps, 0);
  EXPECT_EQ(board->falling, 0);
  EXPECT_EQ(goals->progress.score, scoreAtEnd) << "points landed after the level's result was saved";
  EXPECT_EQ(entry.stars, stars);
  EXPECT_EQ(entry.bestScore, best);
  EXPECT_EQ(savedLevelOne(), "1,true," + std::to_string(stars) + "," + std::to_string(best) + ",0,false");
}

INSTANTIATE_TEST_SUITE_P(
    Plays, WinRecord,
    ::testing::Values(WinCase{"PlayedOut", Tap::never, 0, 0}, WinCase{"TappedAtTheWin", Tap::atWinComplete, 0, 0},
                      WinCase{"TappedBeforeTheBonusClear", Tap::atLastBonusSpecial, 0, 0},
                      WinCase{"TappedOverABetterResult", Tap::atLastBonusSpecial, 3, 999999999},
                      WinCase{"PlayedOutOverOneStar", Tap::never, 1, 10}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenetest
