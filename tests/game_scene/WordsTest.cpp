// The words and banners over the board and the fireworks of the finish.
#include <algorithm>
#include <cmath>

#include "SceneWorld.h"
#include "engine/ParticleSystemQuad.h"
#include "game/PanelUp.h"
#include "engine/SkeletonAnimation.h"

namespace scenetest {
namespace {

using Overlays = SceneWorld;

// In the order of the rotation: the fifth praise comes back to the first entry.
const char* const kPraiseMovies[] = {"effect_word_amazing", "effect_word_sweet", "effect_word_incredible",
                                     "effect_word_exciting"};

// Counts direct children only. Unlike getChildByName, it shows when two movies of the same name
// are on the layer at once.
size_t countNamed(engine::Node* parent, const std::string& name) {
  size_t n = 0;
  for (engine::Node* child : parent->getChildren())
    if (child->getName() == name) ++n;
  return n;
}

TEST_F(Overlays, PraiseWordsComeTenWholeSecondsApartInRotation) {
  LayerGame* layer = play(kMovesLevel);
  // Whole seconds: start on a second's boundary plus a little.
  while (engine::now() - std::floor(engine::now()) > 0.05) engine::test::frame();
  layer->of_play_word_praise();
  ASSERT_EQ(countNamed(layer, kPraiseMovies[0]), 1u);
  engine::Node* word = layer->getChildByName(kPraiseMovies[0]);
  EXPECT_NEAR(word->getPositionX(), 360.0f, 0.5f);
  EXPECT_NEAR(word->getPositionY(), 0.6f * 1280.0f, 0.5f);
  EXPECT_EQ(word->getLocalZOrder(), 9);
  EXPECT_EQ(played("ttllxx_sfx/word/word_amazing.mp3"), 1u);

  // Nine whole seconds are too few, so this call is refused and the count stays at 1. A refused
  // call doesn't restart the wait: the one a second later, ten after the first word, is accepted.
  engine::test::advance(9.0);
  layer->of_play_word_praise();
  EXPECT_EQ(layer->praiseCount, 1);
  engine::test::advance(1.0);
  layer->of_play_word_praise();
  EXPECT_EQ(layer->praiseCount, 2);
  EXPECT_EQ(countNamed(layer, kPraiseMovies[1]), 1u);
  EXPECT_EQ(played("ttllxx_sfx/word/word_sweet.mp3"), 1u);
  // The third, fourth and fifth words, 20, 30 and 40 s after the first.
  for (int i = 2; i < 5; ++i) {
    engine::test::advance(10.0);
    layer->of_play_word_praise();
  }
  EXPECT_EQ(layer->praiseCount, 5);
  // The fifth is "amazing" again; the first has long left.
  EXPECT_EQ(played("ttllxx_sfx/word/word_amazing.mp3"), 2u);
  EXPECT_EQ(played("ttllxx_sfx/word/word_exciting.mp3"), 1u);
  // One and not two: the first word's node has gone and this is the new one.
  EXPECT_EQ(countNamed(layer, kPraiseMovies[0]), 1u);
}

TEST_F(Overlays, TheSecondsAreCountedWhole) {
  LayerGame* layer = play(kMovesLevel);
  // 9.5 s later but across ten second boundaries counts as ten whole seconds.
  while (engine::now() - std::floor(engine::now()) < 0.9) engine::test::frame();
  layer->of_play_word_praise();
  EXPECT_EQ(layer->praiseCount, 1);
  // From a fraction of about 0.9, 9.2 s leads to about 10.1, and the whole parts differ by 10.
  // Measured as plain elapsed time this would be too short for a second word.
  engine::test::advance(9.2);
  layer->of_play_word_praise();
  EXPECT_EQ(layer->praiseCount, 2);
}

TEST_F(Overlays, PreviewModelShowsNoPraise) {
  LayerGame* layer = play(kMovesLevel);
  // Changed once play is running, so the refusal comes from of_play_word_praise itself and not
  // from how the scene was opened.
  g->model = "100";
  layer->of_play_word_praise();
  EXPECT_EQ(layer->praiseCount, 0);
  EXPECT_EQ(countNamed(layer, kPraiseMovies[0]), 0u);
}

// A failure or shuffle word: its movie, its sound.
struct WordCase {
  // A pointer to the LayerGame method, so that one test body can run all four words.
  void (LayerGame::*play)();
  // Also the name of the movie's node on the layer and the stem of its language pictures, as in
  // effect_word_shuffling_en.
  const char* movie;
  const char* sound;
};

class Words : public SceneWorld, public ::testing::WithParamInterface<WordCase> {};

TEST_P(Words, PlayOnceOverTheBoardWithTheirSound) {
  const WordCase tc = GetParam();
  LayerGame* layer = play(kMovesLevel);
  (layer->*tc.play)();
  engine::Node* word = layer->getChildByName(tc.movie);
  ASSERT_NE(word, nullptr);
  EXPECT_NEAR(word->getPositionY(), 0.6f * 1280.0f, 0.5f);
  // Language nodes set: the English picture shows, the Chinese one not.
  EXPECT_TRUE(shown(word, std::string(tc.movie) + "_en"));
  EXPECT_FALSE(shown(word, std::string(tc.movie) + "_zh"));
  // play() clears the audio log once the level has started, so sounds of the opening aren't
  // counted.
  EXPECT_EQ(played(tc.sound), 1u);
  // A one-shot movie leaves at its last frame.
  engine::test::advance(1.1);
  EXPECT_EQ(layer->getChildByName(tc.movie), nullptr);
}

// Three of the words share one message sound; only the shuffling word has its own.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Words,
    ::testing::Values(
        WordCase{&LayerGame::of_play_word_no_more_move, "effect_word_nomoremove", "ttllxx_sfx/sound_msg_in.mp3"},
        WordCase{&LayerGame::of_play_word_out_of_time, "effect_word_outoftime", "ttllxx_sfx/sound_msg_in.mp3"},
        WordCase{&LayerGame::of_play_word_no_more_match, "effect_word_nomorematch", "ttllxx_sfx/sound_msg_in.mp3"},
        WordCase{&LayerGame::of_play_word_shuffling, "effect_word_shuffling",
                 "ttllxx_sfx/word/word_shuffling.mp3"}));

TEST_F(Overlays, BonusTimeBannerCarriesTheLogo) {
  LayerGame* layer = play(kMovesLevel);
  layer->of_play_bonus_time();
  engine::Node* banner = layer->getChildByName("ani_win_bonustime");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getLocalZOrder(), 999);
  engine::Node* holder = find(banner, "node_spine_logo_pos_effect");
  ASSERT_NE(holder, nullptr);
  // Exactly one child, checked before front() is used, which needs a list that isn't empty.
  ASSERT_EQ(holder->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<engine::SkeletonAnimation*>(holder->getChildren().front()), nullptr);
  EXPECT_EQ(played("ttllxx_sfx/sound_bonus_time.mp3"), 1u);
}

TEST_F(Overlays, WinCompleteShowsThePulsingTapToContinueOnMovesAndTimeLevels) {
  for (int level : {kMovesLevel, kTimeLevel}) {
    LayerGame* layer = play(level);
    // A time level isn't limited by moves, so the button must appear even with none left.
    if (level == kTimeLevel) g->moves_left = 0;
    engine::Node* button = find(layer, "button_tap_continue");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    layer->of_play_win_complete();
    EXPECT_NE(layer->getChildByName("ani_win_complete"), nullptr);
    EXPECT_TRUE(button->isVisible());
    // One in both rounds, because play() empties the audio log for each level.
    EXPECT_EQ(played("ttllxx_sfx/sound_win_complete.mp3"), 1u);
    // The scale goes up to 1.2 in 0.3 s and back to 1.0 in the next 0.3 s. The third reading, at
    // 0.9 s, shows that the pulse repeats and doesn't stop after one beat.
    engine::test::advance(0.3);
    EXPECT_NEAR(button->getScale(), 1.2f, 0.02f);
    engine::test::advance(0.3);
    EXPECT_NEAR(button->getScale(), 1.0f, 0.02f);
    engine::test::advance(0.3);
    EXPECT_NEAR(button->getScale(), 1.2f, 0.02f);
  }
}

TEST_F(Overlays, TappingToContinueSkipsToTheFinish) {
  LayerGame* layer = play(kMovesLevel);
  g->first_pass = true;
  fillGoals();
  layer->of_play_win_complete();
  // Read before the tap, since skipping to the finish may use up the moves.
  const int64_t moves = g->moves_left;
  ASSERT_TRUE(engine::test::pressButton("button_tap_continue"));
  EXPECT_EQ(layer->tapContinue, 1);
  EXPECT_FALSE(find(layer, "button_tap_continue")->isVisible());
  // At least one coin for each move left; a lower bound, so other awards may add to it.
  EXPECT_GE(layer->panelUp->coinAward, moves);
  // The test runs no frames of its own after the tap, so the finish isn't left waiting for the
  // bonus to play out.
  EXPECT_EQ(layer->board->finishDone, 1);
}

TEST_F(Overlays, FourFireworksAtTheFifthsOfTheWidthAlternatingTheirParticles) {
  LayerGame* layer = play(kMovesLevel);
  const double start = engine::now();
  layer->of_play_fireworks(4);
  // A call for none must add nothing: the total checked below is still four.
  layer->of_play_fireworks(0);
  std::vector<double> times;
  std::vector<engine::ParticleSystemQuad*> seen;
  // The last firework is due at 1.0 + 3 x 0.3 = 1.9 s, so 2.2 s takes in all four. The pointers
  // collected aren't retained, so the window must also end before the first, then 1.2 s old,
  // removes itself.
  while (engine::now() - start < 2.2) {
    engine::test::frame();
    for (engine::Node* child : layer->getChildren()) {
      auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child);
      // Each particle is recorded only on the first frame it is seen, which gives its start time
      // to within a frame.
      if (particle == nullptr || std::find(seen.begin(), seen.end(), particle) != seen.end()) continue;
      seen.push_back(particle);
      times.push_back(engine::now() - start);
    }
  }
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(times[i], 1.0 + 0.3 * static_cast<double>(i), 2 * kFrame) << i;
    // At 144, 288, 432 and 576 on the 720 wide screen, from left to right in the order they go
    // off.
    EXPECT_NEAR(seen[i]->getPositionX(), 720.0f / 5.0f * static_cast<float>(i + 1), 0.5f);
    // The height is held only to a band, about 1101 to 1254 on the 1280 high screen.
    EXPECT_GE(seen[i]->getPositionY(), 0.86f * 1280.0f - 0.5f);
    EXPECT_LE(seen[i]->getPositionY(), 0.98f * 1280.0f + 0.5f);
    EXPECT_EQ(seen[i]->getLocalZOrder(), 2001);
    // The width factor is 720 / 480 = 1.5, so the scale is 0.45.
    EXPECT_NEAR(seen[i]->getScale(), 0.3f * g->width_factor, 1e-4f);
  }
  EXPECT_EQ(played("ttllxx_sfx/sound_yanhua_exp.mp3"), 4u);
  // They remove themselves when they have burnt out.
  engine::test::advance(3.0);
  for (engine::Node* child : layer->getChildren())
    EXPECT_EQ(dynamic_cast<engine::ParticleSystemQuad*>(child), nullptr);
}

}  // namespace
}  // namespace scenetest
