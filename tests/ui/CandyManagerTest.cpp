// The manager record's defaults, the tiny-screen test and sound playing.
#include <gtest/gtest.h>

#include "UiWorld.h"

namespace {

using candytest::UiWorld;

// The record is built directly, without a fixture, so these values come from its construction
// alone.
TEST(CandyManagerRecord, ConstructorDefaults) {
  CandyManager m;
  EXPECT_EQ(m.game_level, 0);
  EXPECT_EQ(m.last_level, -1);
  EXPECT_EQ(m.app_same_bomb_type, 1);
  EXPECT_EQ(m.open_dialogs, 0);
  EXPECT_EQ(m.assist, 0);
  EXPECT_EQ(m.fails_in_row, 0);
  EXPECT_EQ(m.continue_count, 0);
  // The eight switches, in record order.
  EXPECT_TRUE(m.pub_layergame_doclear_first);
  EXPECT_TRUE(m.pub_auto_match);
  EXPECT_TRUE(m.pub_auto_clear);
  EXPECT_FALSE(m.pub_green_model);
  EXPECT_FALSE(m.test_win_button);
  EXPECT_TRUE(m.pub_video_show_magic_effect);
  EXPECT_TRUE(m.pub_video_show_chess_board);
  EXPECT_FALSE(m.pub_video_down_one_direct);
  EXPECT_FALSE(m.test_mode);
  EXPECT_FALSE(m.first_pass);
  EXPECT_FALSE(m.finishing);
  EXPECT_TRUE(m.model.empty());
  EXPECT_TRUE(m.model_extra.empty());
  EXPECT_TRUE(m.message.empty());
  EXPECT_TRUE(m.loading_tip.empty());
  EXPECT_TRUE(m.sound_times.empty());
  EXPECT_EQ(m.level_map, nullptr);
  EXPECT_EQ(m.generator_egg_good, nullptr);
  EXPECT_EQ(m.blur_state, nullptr);
  EXPECT_NE(g, nullptr);
}

TEST(CandyManagerRecord, TinyScreen) {
  struct Case {
    float w, h;
    bool tiny;
  };
  // Both limits are inclusive and both must hold: one unit over 240 in width or over 320 in height
  // is enough to make the screen not tiny.
  const Case cases[] = {{240, 320, true}, {241, 320, false}, {240, 321, false}, {0, 0, true}, {720, 1280, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(TinyScreen(c.w, c.h), c.tiny) << c.w << " x " << c.h;
    EXPECT_EQ(TinyScreen(engine::Size(c.w, c.h)), c.tiny);
  }
}

using PlaySound = UiWorld;

// The refused call at 0.033 s must not renew the stored time. The third call comes 0.067 s after
// the first but only 0.033 s after the refused one, so it plays only if the gap is counted from
// the last sound that started.
TEST_F(PlaySound, OnePathNotTwiceWithinFiftyMilliseconds) {
  const std::string clear = "ttllxx_sfx/sound_clear.mp3";
  g->play_sound(clear);
  frames(2);  // 0.033 s
  g->play_sound(clear);
  EXPECT_EQ(effectsPlayed(clear), 1);
  frames(2);  // 0.067 s after the first
  g->play_sound(clear);
  EXPECT_EQ(effectsPlayed(clear), 2);
  // Another path is not held back.
  g->play_sound("ttllxx_sfx/sound_bomb.mp3");
  EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_bomb.mp3"), 1);
}

TEST_F(PlaySound, SameFrameTwiceStartsOnce) {
  g->play_sound("a.mp3");
  g->play_sound("a.mp3");
  EXPECT_EQ(effectsPlayed("a.mp3"), 1);
  EXPECT_FALSE(engine::Audio::getInstance()->calls().empty());
}

// The two paths differ, so the gap per path alone would let the second one through. Paths with
// "/word/" share one slot: at 120 frames (2 s) the line is refused, at 186 frames (3.1 s) it
// plays.
TEST_F(PlaySound, VoiceLinesAtLeastThreeSecondsApart) {
  const std::string good = "ttllxx_sfx/word/good.mp3";
  const std::string great = "ttllxx_sfx/word/great.mp3";
  g->play_sound(good);
  frames(120);  // 2 s
  g->play_sound(great);
  EXPECT_EQ(effectsPlayed(great), 0);
  frames(66);  // 3.1 s after the first
  g->play_sound(great);
  EXPECT_EQ(effectsPlayed(great), 1);
  // Only the shared slot remembers voice lines.
  EXPECT_DOUBLE_EQ(g->sound_times[great], 0.0);
  // No frame has run since the last call, so the stored time still equals the current clock.
  EXPECT_DOUBLE_EQ(g->sound_times["/word/"], engine::now());
}

TEST_F(PlaySound, SwitchedOffPlaysNothing) {
  g->sound_on = false;
  g->play_sound("a.mp3");
  EXPECT_EQ(effectsPlayed("a.mp3"), 0);
  // A muted call must leave no time behind, or it could hold back the first sound after switching
  // on again.
  EXPECT_TRUE(g->sound_times.empty());
}

}  // namespace
