// Start-up: the home page's first scene running the manager's start-up from
// an empty and from a filled writable folder, the settings asset rules, the
// screen metrics, and the application object's launch, background and
// foreground.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "StartupWorld.h"
#include "base/AppDelegate.h"
#include "base/PF.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/TestHooks.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "layer/LayerMenu.h"
#include "manager/PlayerData.h"

namespace startuptest {
namespace {

using StartUp = StartupWorld;

// The test never calls of_init itself; the manager's fields checked below are filled while
// createScene runs.
TEST_F(StartUp, HomePageFromAnEmptyWritableFolder) {
  engine::Scene* scene = LayerMenu::createScene();
  ASSERT_NE(scene, nullptr);
  // A missing child and a child of another type both end as null here, so one assertion covers the
  // two.
  auto* layer = dynamic_cast<LayerMenu*>(scene->getChildByName("layer_menu_current"));
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->root, nullptr);
  EXPECT_EQ(layer->root->getName(), "layer_homepage");

  // The sample pack's settings leave every switch at its default.
  EXPECT_TRUE(g->sound_on);
  EXPECT_TRUE(g->music_on);
  EXPECT_EQ(g->app_same_bomb_type, 1);
  EXPECT_TRUE(g->pub_auto_match);
  EXPECT_FALSE(g->pub_green_model);
  EXPECT_EQ(g->language, "en");
  // -1 stands for no last level, and the count of failures in a row has meaning only beside a real
  // one.
  EXPECT_EQ(g->last_level, -1);
  EXPECT_EQ(g->fails_in_row, 0);
  // The level list of the main model, nothing passed yet.
  EXPECT_EQ(g->model, "001");
  ASSERT_NE(g->level_list, nullptr);
  EXPECT_EQ(g->level_list->entries.size(), 70u);
  EXPECT_EQ(g->game_level, 1);
  // The fail tables: 1000 rows, the last line of the text in row 0.
  ASSERT_EQ(g->max_fail_times.size(), 1000u);
  EXPECT_EQ(g->max_fail_times[0], (std::vector<int32_t>{15, 2}));
  EXPECT_EQ(g->max_fail_times[4], (std::vector<int32_t>{5, 3}));
  // Rows that the text does not set hold two zeros, so the table can be indexed over its whole
  // length.
  EXPECT_EQ(g->max_fail_times[5], (std::vector<int32_t>{0, 0}));
  ASSERT_EQ(g->gift_bag_need_fail_times.size(), 1000u);
  EXPECT_EQ(g->gift_bag_need_fail_times[0], (std::vector<int32_t>{15, 2}));
  EXPECT_NE(g->blur_state, nullptr);
  // The home page's scale follows the screen.
  EXPECT_FLOAT_EQ(layer->root->getScale(), g->ui_scale);
}

TEST_F(StartUp, FromAFolderOfSavedFiles) {
  writeFile("_qqq_rrr_wwww_zzz_1111", "12");
  writeFile("_qqq_rrr_wwww_zzz_1112", "3");
  writeFile("ib_music", "false");
  writeFile("ib_sound", "true");
  // Levels 1 to 11 passed.
  std::string progress;
  for (int i = 1; i <= 15; ++i) {
    progress += std::to_string(i) + (i <= 12 ? ",true," : ",false,") + (i <= 11 ? "3,5000" : "0,0") + ",0,false\n";
  }
  writeFile("_qqq_rrr_wwww_zzz_1204001", progress);
  // The player's record as an earlier run saved it.
  g->player->coins = 4321;
  g->player->money2 = 17;
  g->player->of_save();
  // The values in memory are wiped after the save, so 4321 and 17 can come back only from the
  // saved file.
  g->player->coins = 0;
  g->player->money2 = 0;

  g->of_init();
  EXPECT_EQ(g->player->coins, 4321);
  EXPECT_EQ(g->player->money2, 17);
  EXPECT_EQ(g->last_level, 12);
  EXPECT_EQ(g->fails_in_row, 3);
  EXPECT_FALSE(g->music_on);
  EXPECT_TRUE(g->sound_on);
  ASSERT_NE(g->level_list, nullptr);
  // Index 11 is level 12, open but not yet passed.
  EXPECT_TRUE(g->level_list->entries[11].unlocked);
  EXPECT_EQ(g->level_list->of_get_last_passed(), 10);
  // p - 1, as the map expects it.
  EXPECT_EQ(g->game_level, 9);
}

// The saved switches are compared as they stand: "False", and "false" with a blank behind it,
// leave the sound on, and so does an empty file. The settings asset differs, since its values lose
// their blanks first.
TEST_F(StartUp, SoundSwitchesOffOnlyOnTheExactWord) {
  struct Case {
    const char* music;
    const char* sound;
    bool music_on, sound_on;
  };
  const Case cases[] = {{"false", "false", false, false},
                        {"False", "false ", true, true},
                        {"true", "", true, true},
                        {"", "false", true, false}};
  for (const Case& c : cases) {
    writeFile("ib_music", c.music);
    writeFile("ib_sound", c.sound);
    // A switch turned off in an earlier run of the start-up comes back on.
    g->music_on = g->sound_on = false;
    g->of_init();
    EXPECT_EQ(g->music_on, c.music_on) << "\"" << c.music << "\"";
    EXPECT_EQ(g->sound_on, c.sound_on) << "\"" << c.sound << "\"";
  }
}

// A stored count of 7 without the file of the last level belongs to no level, so it is dropped and
// not carried over.
TEST_F(StartUp, FailuresWithoutALastLevelAreIgnored) {
  writeFile("_qqq_rrr_wwww_zzz_1112", "7");
  g->of_init();
  EXPECT_EQ(g->fails_in_row, 0);
  EXPECT_EQ(g->last_level, -1);
}

TEST_F(StartUp, MissingAssetsKeepEveryDefault) {
  // Leaves just the test's own asset folder on the search path, so the sample pack is no longer
  // found. The cache is purged because FileUtils remembers paths it has already resolved.
  engine::FileUtils::getInstance()->setSearchPaths({assets_});
  engine::FileUtils::getInstance()->purgeCachedEntries();
  g->of_init();
  EXPECT_EQ(g->app_same_bomb_type, 1);
  ASSERT_EQ(g->max_fail_times.size(), 1000u);
  // ASSERT rather than EXPECT, so that a wrong table stops at its first bad row and does not print
  // up to a thousand failures.
  for (const auto& row : g->max_fail_times) ASSERT_EQ(row, (std::vector<int32_t>{0, 0}));
  ASSERT_NE(g->level_list, nullptr);
  // The list object exists even without its asset, but has no entries, so code that indexes it
  // must check the size first.
  EXPECT_TRUE(g->level_list->entries.empty());
  EXPECT_EQ(g->blur_state, nullptr);
}

struct BombTypeCase {
  const char* value;
  int32_t expected;
};

TEST_F(StartUp, SameBombTypeOnlyTwoOrThree) {
  const BombTypeCase cases[] = {{"3", 3}, {"2", 2}, {"4", 1}, {"0", 1}, {"", 1}, {"x", 1}};
  for (const BombTypeCase& c : cases) {
    writeAsset("config/apple_setting", std::string("[app_same_bomb_type]") + c.value + "[app_same_bomb_type]");
    CandyManager m;
    // 7 is neither a legal value nor the default. Getting 1 for "4", "0", "x" or an empty value
    // therefore shows that the start-up writes the default itself and does not just leave the
    // field alone.
    m.app_same_bomb_type = 7;
    m.of_init();
    EXPECT_EQ(m.app_same_bomb_type, c.expected) << "\"" << c.value << "\"";
  }
}

// A switch moves away from its default only on the exact lower-case word: "False" leaves
// pub_auto_clear on and "TRUE" leaves pub_green_model off. pub_video_show_magic_effect is not in
// the text at all and keeps its default.
TEST_F(StartUp, SwitchesMoveOnlyOnTheExactWord) {
  writeAsset("config/apple_setting",
             "[pub_auto_match] false\t[pub_auto_match]"
             "[pub_auto_clear]False[pub_auto_clear]"
             "[pub_green_model]TRUE[pub_green_model]"
             "[ib_use_social]true[ib_use_social]"
             "[pub_video_down_one_direct]true[pub_video_down_one_direct]"
             "[pub_video_show_chess_board]false[pub_video_show_chess_board]");
  // A new object starts from the defaults. A manager that has already run a start-up may not,
  // since a start-up does not put these switches back, as the end of this test shows.
  CandyManager m;
  m.of_init();
  EXPECT_FALSE(m.pub_auto_match);  // blanks are removed before the comparison
  EXPECT_TRUE(m.pub_auto_clear);
  EXPECT_FALSE(m.pub_green_model);
  EXPECT_TRUE(m.ib_use_social);
  EXPECT_TRUE(m.pub_video_down_one_direct);
  EXPECT_FALSE(m.pub_video_show_chess_board);
  EXPECT_TRUE(m.pub_video_show_magic_effect);

  // A second start-up with the switches gone does not bring the defaults back.
  writeAsset("config/apple_setting", "");
  // The same object on purpose: an absent tag means "leave as it is", unlike app_same_bomb_type,
  // which falls back to 1 on a value it does not accept.
  m.of_init();
  EXPECT_FALSE(m.pub_auto_match);
  EXPECT_TRUE(m.ib_use_social);
}

// A two-letter override wins over the device, so "ja" beats Chinese. The three-letter "eng" is not
// taken over as it stands, and a device language such as German ends as "en".
TEST_F(StartUp, LanguageFromTheDeviceAndTheOverride) {
  struct Case {
    engine::LanguageType device;
    const char* override_value;
    const char* expected;
  };
  const Case cases[] = {
      {engine::LanguageType::ENGLISH, "", "en"},   {engine::LanguageType::CHINESE, "", "zh"},
      {engine::LanguageType::CHINESE, "ja", "ja"}, {engine::LanguageType::ENGLISH, "eng", "en"},
      {engine::LanguageType::GERMAN, "", "en"},
  };
  AppDelegate::of_create_instance();
  for (const Case& c : cases) {
    engine::Application::setDeviceLanguage(c.device);
    writeAsset("config/apple_setting",
               std::string("[pub_current_language]") + c.override_value + "[pub_current_language]");
    g->of_init();
    EXPECT_EQ(g->language, c.expected) << c.override_value;
  }
}

// The page scale is the smaller of width / 1080 and height / 1920, so that a page fits both ways.
// For 720 x 1440 that is 0.667 against 0.75, for 1536 x 2048 it is 1.067 against 1.422. The long
// screen also loses 20 of its height: 1440 becomes 1420.
TEST_F(StartUp, ScreenMetrics) {
  struct Case {
    float w, h;
    float ui_scale, usable_height;
    bool pad, long_screen;
  };
  const Case cases[] = {
      {720, 1280, 720.0f / 1080, 1280, false, false},
      {720, 1440, 720.0f / 1080, 1420, false, true},
      {1536, 2048, 2048.0f / 1920 < 1536.0f / 1080 ? 2048.0f / 1920 : 1536.0f / 1080, 2048, true, false},
  };
  for (const Case& c : cases) {
    auto* view = engine::GLView::createWithRect("metrics", engine::Rect(0, 0, c.w, c.h));
    engine::Director::getInstance()->setOpenGLView(view);
    g->of_init();
    EXPECT_FLOAT_EQ(g->visible_size.width, c.w);
    EXPECT_FLOAT_EQ(g->fit_scale_x, c.w / 480);
    EXPECT_FLOAT_EQ(g->fit_scale_y, c.h / 800);
    // The stored scale follows the width on each screen, the pad included. Only of_get_fit_scale
    // changes to the height there: 2048 / 800 = 2.56 instead of 1536 / 480 = 3.2.
    EXPECT_FLOAT_EQ(g->fit_scale, c.w / 480);
    EXPECT_NEAR(g->ui_scale, c.ui_scale, 1e-5) << c.w << " x " << c.h;
    EXPECT_NEAR(g->usable_height, c.usable_height, 1e-3) << c.w << " x " << c.h;
    EXPECT_EQ(g->is_pad_screen(), c.pad);
    EXPECT_EQ(g->is_long_screen(), c.long_screen);
    EXPECT_FLOAT_EQ(g->of_get_fit_scale(), c.pad ? g->fit_scale_y : g->fit_scale_x);
  }
  // No screen at all: no shape.
  g->visible_size = engine::Size(0, 0);
  EXPECT_FALSE(g->is_pad_screen());
  EXPECT_FALSE(g->is_long_screen());
}

// One manager can run its start-up more than once, so counts left from an earlier run must not
// survive it.
TEST_F(StartUp, CountersOfTheRunStartAtZero) {
  g->open_dialogs = 3;
  g->finish_count = 2;
  g->pause_count = 1;
  g->of_init();
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(g->finish_count, 0);
  EXPECT_EQ(g->pause_count, 0);
}

// Without its page there is nothing to press: the home page still loads,
// then goes on by itself.
TEST_F(StartUp, HomePageWithoutItsSceneFileStillGoesOn) {
  // With only the test's own folder searched, the page file is not found, yet the layer must still
  // be there.
  engine::FileUtils::getInstance()->setSearchPaths({assets_});
  engine::FileUtils::getInstance()->purgeCachedEntries();
  engine::Scene* scene = LayerMenu::createScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->getChildByName("layer_menu_current"), nullptr);
  engine::Director::getInstance()->runWithScene(scene);
  // At most 1800 frames, 30 s at 60 frames a second, and fewer once another scene runs. The limit
  // makes a page that never goes on fail below and not hang the test.
  for (int i = 0; i < 60 * 30 && engine::Director::getInstance()->getRunningScene() == scene; ++i)
    engine::test::frame();
  engine::Scene* now = engine::Director::getInstance()->getRunningScene();
  ASSERT_NE(now, nullptr);
  // The old scene may already be released at this point, so its pointer is compared and not
  // followed.
  EXPECT_NE(now, scene);
  // The map and a game are both accepted as the next page; the test does not fix which one comes.
  EXPECT_TRUE(now->getChildByName("layer_long_map_current") != nullptr ||
              now->getChildByName("layer_game_current") != nullptr);
}

// ---- the settings step of the level map ----------------------------------

TEST_F(StartUp, CoinRewardGrantedUpToItsCount) {
  writeAsset("config/apple_setting_coin_reward", "[award_count]500[award_count][time_count]2[time_count]");
  g->of_init();
  // Read after of_init, which loads the purse from the saved record; a value read earlier might
  // not be the one the reward is added to.
  const int64_t coins = g->player->coins;
  // Three calls against a limit of two: 2 x 500 = 1000 coins, the counter file stops at 2, and the
  // third call shows no toast.
  for (int i = 0; i < 3; ++i) g->of_apply_apple_setting();
  EXPECT_EQ(g->player->coins, coins + 1000);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1110"), "2");
  auto toasts = candytest::host::callsOf("of_toast");
  ASSERT_EQ(toasts.size(), 2u);
  ASSERT_EQ(toasts[0].args.size(), 1u);
  // The full-width exclamation mark arrives whole.
  EXPECT_EQ(toasts[0].args[0], "Congratulations\xEF\xBC\x81 You got 500 gold coins!");
  // Saved with the player's record.
  EXPECT_NE(readFile("_qqq_rrr_wwww_zzz_1208").find(std::to_string(coins + 1000)), std::string::npos);
}

TEST_F(StartUp, CoinRewardWithoutTheToastMethod) {
  writeAsset("config/apple_setting_coin_reward", "[award_count]50[award_count][time_count]1[time_count]");
  // A negative count is taken as no rewards given yet. If it were used as it is, one grant would
  // leave -3 in the file and more grants than the limit would follow.
  writeFile("_qqq_rrr_wwww_zzz_1110", "-4");
  // The toast is only a notice: without the host's method the coins and the counter must still
  // move.
  candytest::host::setMissing("of_toast");
  g->of_init();
  const int64_t coins = g->player->coins;
  g->of_apply_apple_setting();
  EXPECT_EQ(g->player->coins, coins + 50);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1110"), "1");
}

TEST_F(StartUp, CoinRewardOnAHandEditedPurseStopsAtTheTop) {
  writeAsset("config/apple_setting_coin_reward", "[award_count]50[award_count][time_count]1[time_count]");
  g->of_init();
  // Set after of_init so that the start-up does not load over it. Adding 50 would go 40 past the
  // largest value, and signed overflow is undefined in C++, so the sum must be held at the top.
  g->player->coins = INT64_MAX - 10;
  g->of_apply_apple_setting();
  EXPECT_EQ(g->player->coins, INT64_MAX);
}

TEST_F(StartUp, UnlockAllAndTestMode) {
  g->of_init();
  g->of_apply_apple_setting();  // the sample pack says "false"
  EXPECT_FALSE(g->level_list->entries[5].unlocked);

  g->test_mode = true;
  // 12 is far from 5000, so each of the two ways into the full purse shows its own effect; the
  // second one sets the coins back to 12 first.
  g->player->coins = 12;
  g->of_apply_apple_setting();
  for (const LevelEntry& e : g->level_list->entries) EXPECT_TRUE(e.unlocked);
  EXPECT_EQ(g->player->coins, 5000);
  EXPECT_EQ(g->player->money2, 1000);

  g->test_mode = false;
  // No of_init follows, so the step must read the asset by itself when it is called. The levels
  // are still open from test mode above, which leaves the coins as the only sign that the tag
  // worked.
  writeAsset("config/apple_setting", "[unlock_all]true[unlock_all]");
  g->player->coins = 12;
  g->of_apply_apple_setting();
  EXPECT_EQ(g->player->coins, 5000);
}

// ---- the application object ------------------------------------------------

using Application = StartupWorld;

TEST_F(Application, LaunchRunsTheHomePage) {
  // The platform hook creates the application object, so it has to run before getInstance is asked
  // for one; launch is a separate step.
  engine_android_app_init(nullptr);
  engine::Application* app = engine::Application::getInstance();
  ASSERT_NE(app, nullptr);
  EXPECT_TRUE(engine::logcapture::contains("app init"));
  ASSERT_TRUE(app->launch());

  // These are static settings of GLView. They can be checked although the view from the fixture
  // was made before the launch.
  engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
  EXPECT_TRUE(engine::GLView::hasGLContextAttrs());
  EXPECT_EQ(attrs.redBits, 8);
  EXPECT_EQ(attrs.alphaBits, 8);
  EXPECT_EQ(attrs.depthBits, 24);
  EXPECT_EQ(attrs.stencilBits, 8);
  EXPECT_EQ(attrs.multisamplingCount, 0);

  engine::Director* director = engine::Director::getInstance();
  // The world's view is kept: no "My Game" view over it.
  EXPECT_EQ(director->getOpenGLView()->getViewName(), "candy-test");
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
  EXPECT_FLOAT_EQ(director->getScheduler()->getTimeScale(), 1.0f);
  EXPECT_EQ(director->getProjection(), engine::Director::Projection::_2D);
  engine::Scene* scene = director->getRunningScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->getChildByName("layer_menu_current"), nullptr);
  EXPECT_EQ(g->model, "001");
}

TEST_F(Application, LaunchWithoutAViewMakesOne) {
  // Takes away the view that the fixture set up, so the launch has to create its own under its own
  // name.
  engine::Director::getInstance()->setOpenGLView(nullptr);
  engine_android_app_init(nullptr);
  ASSERT_TRUE(engine::Application::getInstance()->launch());
  ASSERT_NE(engine::Director::getInstance()->getOpenGLView(), nullptr);
  EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getViewName(), "My Game");
}

TEST_F(Application, SecondHookLeavesOneApplication) {
  engine_android_app_init(nullptr);
  AppDelegate* first = AppDelegate::of_get_instance();
  engine_android_app_init(nullptr);
  AppDelegate* second = AppDelegate::of_get_instance();
  ASSERT_NE(second, nullptr);
  // Just the two addresses are compared, since the first object may no longer exist after the
  // second hook.
  EXPECT_NE(first, second);
  // The engine holds its own base type, so the comparison goes through as_application.
  EXPECT_EQ(engine::Application::getInstance(), second->as_application());
}

TEST_F(Application, BackgroundAndForegroundWithTheMusicSwitch) {
  engine_android_app_init(nullptr);
  engine::Application* app = engine::Application::getInstance();
  ASSERT_TRUE(app->launch());
  engine::Audio* audio = engine::Audio::getInstance();
  engine::Director* director = engine::Director::getInstance();

  // The third round shows that a return with the switch off does not block the music for later
  // rounds.
  for (bool music : {true, false, true}) {
    // Music has to be started in each round, because the round with the switch off ends in
    // silence.
    audio->playBackgroundMusic("ttllxx_sfx/music_home.mp3", true);
    // Changed after the music has started, so in the round with the switch off there is music to
    // stop, and the silence on return comes from the switch.
    g->music_on = music;
    app->enterBackground();
    EXPECT_FALSE(director->isAnimationRunning());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    app->enterForeground();
    EXPECT_TRUE(director->isAnimationRunning());
    EXPECT_EQ(audio->isBackgroundMusicPlaying(), music) << "music switch " << music;
  }
}

}  // namespace
}  // namespace startuptest
