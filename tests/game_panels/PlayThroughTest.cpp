// A level played through both panels with real moves: counters that settle
// on what is left of each goal once the flights have landed, the bottle
// rising with them, the girl's win, and coins flying to the top panel.
#include <algorithm>
#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace panelstest {
namespace {

class PlayThrough : public PanelsWorld {
 protected:
  size_t flightsInTheAir() const {
    size_t n = 0;
    for (engine::Node* child : board_->effectLayer->getChildren())
      if (child->getLocalZOrder() == 999 && dynamic_cast<engine::Sprite*>(child) != nullptr) ++n;
    return n;
  }
  // Frames until no goal flight is left and the board is idle or on its
  // success road; -1 if never.
  int settle(int limit = 6000) {
    for (int n = 0; n <= limit; ++n) {
      const bool rest = board_->busy == 0 || g->level_target->is_passed();
      if (rest && flightsInTheAir() == 0) return n;
      engine::test::frame();
    }
    return -1;
  }
};

TEST_F(PlayThrough, CountersSettleOnWhatIsLeftAndTheLevelIsWon) {
  std::srand(11);
  goals("[target_s0]9[target_s0][target_s1]6[target_s1]");
  g->moves_total = g->moves_left = 30;
  level({"0 1 2 3 4 0",
         "1 2 3 4 0 1",
         "0 0 4 0 1 2",
         "3 4 0 1 2 3",
         "4 0 1 2 3 4",
         "0 1 2 3 4 0"});
  spawnersOnTop();
  runFrameLoop();
  const LevelTarget& t = *g->level_target;
  int bottle = 0;
  int moves = 0;
  while (board_->finished == 0 && g->moves_left > 0 && moves < 30) {
    if (!swipeAnyMatch()) break;
    ++moves;
    ASSERT_GE(settle(), 0) << "move " << moves;
    const int64_t reds = std::max<int64_t>(0, 9 - t.progress.s0);
    const int64_t blues = std::max<int64_t>(0, 6 - t.progress.s1);
    EXPECT_EQ(up_->targetRecords[0].shownCount, reds) << "move " << moves;
    EXPECT_EQ(up_->targetRecords[1].shownCount, blues) << "move " << moves;
    EXPECT_EQ(shown(up_->targetRecords[0].check), reds == 0);
    EXPECT_EQ(text("label_moves"), std::to_string(g->moves_left));
    EXPECT_EQ(text("label_score"), std::to_string(t.progress.score));
    EXPECT_GE(up_->progressLevel, bottle) << "the bottle never goes down";
    bottle = up_->progressLevel;
    if (t.is_passed()) break;
  }
  ASSERT_TRUE(t.is_passed()) << "after " << moves << " moves";
  EXPECT_EQ(up_->progressLevel, 3);
  engine::test::advance(1.0);
  EXPECT_EQ(up_->girlWon, 1);
  const std::string now = girlNow();
  EXPECT_TRUE(now == "6win" || now == "2smilling") << now;
  EXPECT_GE(moves, 3) << "the goals took several moves";
}

TEST_F(PlayThrough, CoinsFlyToTheCoinCounterAndCountWhenTheyLand) {
  goals("[target_score]99999999[target_score]");
  g->first_pass = true;
  level(5, 5);
  const double t0 = engine::now();
  up_->of_play_coin_add(1, 2, 2);
  EXPECT_EQ(up_->coinAward, 10) << "nothing is won before a coin lands";
  engine::test::advance(5.0);
  EXPECT_EQ(up_->coinAward, 12);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_coin_add.mp3"), 2u);
  up_->of_show_coin_award();
  EXPECT_EQ(text("label_coin_award"), "X12");
  EXPECT_GT(engine::now() - t0, 1.0);
}

TEST_F(PlayThrough, CoinWithoutAnEffectLayerIsStillWon) {
  goals("[target_score]99999999[target_score]");
  level(5, 5);
  engine::Node* layer = board_->effectLayer;
  board_->effectLayer = nullptr;
  up_->of_play_coin_add(0, 0, 3);
  board_->effectLayer = layer;
  EXPECT_EQ(up_->coinAward, 3);
}

}  // namespace
}  // namespace panelstest
