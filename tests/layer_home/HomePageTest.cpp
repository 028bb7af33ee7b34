// The home page as the player meets it: the logo, the preload behind the
// loading bar, the play button, the account sync, the launch counter, the
// back key, the policy button and the hidden test taps.
#include <gtest/gtest.h>

#include <cmath>

#include "HomeWorld.h"
#include "base/PF.h"
#include "base/ResourceScramble.h"
#include "game/LayerGame.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/TrackManager.h"

namespace hometest {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class HomePage : public HomeWorld {
 protected:
  // Runs the home page as the first scene; the preload starts 1 s later.
  LayerMenu* open() {
    engine::Scene* scene = LayerMenu::createScene();
    run(scene);
    // A page opened after another one replaces it in the next frame.
    if (running() != scene) frames(1);
    menu = dynamic_cast<LayerMenu*>(scene->getChildByName("layer_menu_current"));
    return menu;
  }
  engine::ui::LoadingBar* bar() const {
    return dynamic_cast<engine::ui::LoadingBar*>(find(menu->root, "loadingbar_percent"));
  }
  // Frames until the play button shows (at most `limit` seconds); the time then.
  double untilPlayShown(double limit = 10.0) {
    const double end = now() + limit;
    while (now() < end && !visible(menu->root, "button_play")) frames(1);
    return now();
  }

  LayerMenu* menu = nullptr;
};

TEST_F(HomePage, PageBeforePreloadShowsLogoAndBarButNoPlay) {
  ASSERT_NE(open(), nullptr);
  ASSERT_NE(menu->root, nullptr);
  EXPECT_EQ(menu->root->getParent(), menu);
  EXPECT_EQ(menu->root->getLocalZOrder(), 1);
  EXPECT_FALSE(visible(menu->root, "button_play"));
  EXPECT_FALSE(visible(menu->root, "button_account"));
  EXPECT_TRUE(visible(menu->root, "sprite_loading_frame"));
  ASSERT_NE(bar(), nullptr);
  EXPECT_FLOAT_EQ(bar()->getPercent(), 0.0f);

  auto logos = children<engine::SkeletonAnimation>(find(menu->root, "node_logo"));
  ASSERT_EQ(logos.size(), 1u);
  EXPECT_EQ(logos[0]->getCurrentAnimationName(0), "act_home");
  EXPECT_EQ(logos[0]->getQueuedCount(0), 1u);
  EXPECT_EQ(logos[0]->getPosition(), engine::Vec2(0, 0));

  // The opening plays frames 0 to 50 once.
  engine::Timeline* opening = engine::Timeline::getTimeline(menu->root);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->getStartFrame(), 0);
  EXPECT_EQ(opening->getEndFrame(), 50);
  EXPECT_FALSE(opening->isLooping());
  EXPECT_EQ(g->track_manager->page, "home");
}

// Three sounds and two sheets: the bar shows what was done before each step,
// steps are 0.03 s apart after a sound and 0.2 s after a sheet.
TEST_F(HomePage, PreloadOfASmallListStepByStep) {
  writeAsset(LayerMenu::kPreloadList,
             "[sound]\r\n a.mp3\r\n\tb.mp3\r\n\r\n\r\nc .mp3\r\n[sound]\r\n"
             "[picture]\npic/board/board_map\n\npic/map/map_level_buttons\n[picture]\n");
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(menu->pending_sounds,
            (std::deque<std::string>{"ttllxx_sfx/a.mp3", "ttllxx_sfx/b.mp3", "ttllxx_sfx/c.mp3"}));
  EXPECT_EQ(menu->pending_pictures, (std::deque<std::string>{"pic/board/board_map", "pic/map/map_level_buttons"}));
  EXPECT_FLOAT_EQ(menu->sound_total, 3.0f);
  EXPECT_FLOAT_EQ(menu->picture_total, 2.0f);

  const double start = now();
  struct Step {
    double at;
    float percent;
  };
  std::vector<Step> steps;
  size_t left = 5;
  while (now() < start + 3.0 && !visible(menu->root, "button_play")) {
    frames(1);
    const size_t remaining = menu->pending_sounds.size() + menu->pending_pictures.size();
    if (remaining != left) {
      left = remaining;
      steps.push_back({now() - start, bar()->getPercent()});
    }
  }
  const double shown = now() - start;
  ASSERT_EQ(steps.size(), 5u);
  const float percents[5] = {0, 20, 40, 60, 80};
  // Gap to the step before: 1 s for the first, then the delay the previous item asked for.
  const double gaps[5] = {1.0, 0.03, 0.03, 0.03, 0.2};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_FLOAT_EQ(steps[i].percent, percents[i]) << "step " << i;
    const double gap = steps[i].at - (i == 0 ? 0.0 : steps[i - 1].at);
    EXPECT_NEAR(gap, gaps[i], kFrame + 1e-9) << "step " << i;
  }
  // The last step finds both lists empty 0.2 s after the second sheet, shows
  // a full bar, loads the skeletons and shows play 0.01 s later.
  EXPECT_FLOAT_EQ(bar()->getPercent(), 100.0f);
  EXPECT_NEAR(shown - steps[4].at, 0.21, 2 * kFrame + 1e-9);

  std::vector<std::string> sounds;
  for (const engine::AudioCall& call : audio("preloadEffect")) sounds.push_back(call.file);
  EXPECT_EQ(sounds, (std::vector<std::string>{"ttllxx_sfx/a.mp3", "ttllxx_sfx/b.mp3", "ttllxx_sfx/c.mp3"}));
  auto* frames = engine::SpriteFrameCache::getInstance();
  EXPECT_NE(frames->getSpriteFrameByName("map_cell_1.png"), nullptr);
  EXPECT_NE(frames->getSpriteFrameByName("m_button_star0_0.png"), nullptr);
  EXPECT_EQ(frames->getSpriteFrameByName("symbol_0.png"), nullptr);  // a sheet not on the list

  // The three shared skeleton sets, each from its own file.
  ASSERT_NE(g->skeleton_symbol, nullptr);
  ASSERT_NE(g->skeleton_snowman, nullptr);
  ASSERT_NE(g->skeleton_girl, nullptr);
  EXPECT_EQ(static_cast<engine::SkeletonData*>(g->skeleton_symbol)->getFile(), "spine/spine_symbol.json");
  EXPECT_EQ(static_cast<engine::SkeletonData*>(g->skeleton_snowman)->getFile(), "spine/snowman.skel");
  EXPECT_EQ(static_cast<engine::SkeletonData*>(g->skeleton_girl)->getFile(), "spine/TMLX_girl.skel");

  EXPECT_FALSE(visible(menu->root, "sprite_loading_frame"));
  EXPECT_FALSE(visible(menu->root, "button_account"));
}

TEST_F(HomePage, EmptyOrMissingListLoadsTheSkeletonsAfterOneSecond) {
  for (const char* list : std::vector<const char*>{"", "[sound][sound][picture]\n\n[picture]", nullptr}) {
    SCOPED_TRACE(list == nullptr ? "missing" : list);
    if (list != nullptr) {
      writeAsset(LayerMenu::kPreloadList, list);
    } else {
      // Only the test's own folder: no list at all (the page itself comes along).
      std::filesystem::remove(assets_ + LayerMenu::kPreloadList);
      writeAsset("csb/tamber_ui_2021/layer_homepage.csb",
                 engine::FileUtils::getInstance()->getStringFromFile(
                     candytest::sampleAssets() + "/csb/tamber_ui_2021/layer_homepage.csb"));
      engine::FileUtils::getInstance()->setSearchPaths({assets_, candytest::testAssets()});
      engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    const double start = now();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(menu->pending_sounds.empty());
    EXPECT_TRUE(menu->pending_pictures.empty());
    const double shown = untilPlayShown(3.0);
    EXPECT_NEAR(shown - start, 1.01, 2 * kFrame + 1e-9);
    EXPECT_FLOAT_EQ(bar()->getPercent(), 0.0f);  // never moved
    EXPECT_EQ(audio("preloadEffect").size(), 0u);
    if (list != nullptr) {
      EXPECT_NE(g->skeleton_symbol, nullptr);
    }
  }
}

TEST_F(HomePage, PictureFlagDecidesWhetherTheSheetIsUnscrambled) {
  // A copy of the map sheet whose picture is stored scrambled.
  auto* files = engine::FileUtils::getInstance();
  std::vector<unsigned char> png = files->getDataFromFile(files->fullPathForFilename("pic/map/map_level_buttons.png"));
  ASSERT_FALSE(png.empty());
  ResourceScramble::complement_window(png);
  writeAsset("pic/scr/sheet.png", std::string(png.begin(), png.end()));
  std::string plist = files->getStringFromFile("pic/map/map_level_buttons.plist");
  PF::replaceall(plist, "map_level_buttons.png", "sheet.png");
  PF::replaceall(plist, "m_button_", "scr_button_");
  writeAsset("pic/scr/sheet.plist", plist);

  struct Case {
    const char* entry;
    bool frames;
  };
  const Case cases[] = {{"pic/scr/sheet,x", false}, {"pic/scr/sheet,ee", false}, {"pic/scr/sheet,E", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    writeAsset(LayerMenu::kPreloadList, std::string("[picture]\n") + c.entry + "\n[picture]");
    ASSERT_NE(open(), nullptr);
    untilPlayShown(3.0);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("scr_button_lock.png") != nullptr,
              c.frames);
  }
}

TEST_F(HomePage, AfterLoadingPlayShowsWithMusicAgeAndHomeEvent) {
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  EXPECT_TRUE(visible(menu->root, "button_play"));
  EXPECT_TRUE(enabled(menu->root, "button_play"));
  EXPECT_EQ(calls("of_input_age"), 1u);
  EXPECT_EQ(tracked("event_home"), 1u);
  ASSERT_FALSE(audio("playBackgroundMusic").empty());
  EXPECT_EQ(audio("playBackgroundMusic").back().file, "ttllxx_sfx/music_menu.mp3");
  EXPECT_TRUE(audio("playBackgroundMusic").back().loop);
  // The main level list was loaded again.
  EXPECT_EQ(g->model, "001");
}

TEST_F(HomePage, NoMenuMusicWithTheMusicSwitchOff) {
  writeFile("ib_music", "false");
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  EXPECT_TRUE(audio("playBackgroundMusic").empty());
}

// Account sync: a short user id asks for a login; otherwise a player past the
// 100th level with no progress on the server sends the local progress.
TEST_F(HomePage, AccountSyncByUserIdAndLevel) {
  struct Case {
    const char* user;
    int passed;  // levels won
    const char* server;
    size_t logins, progressQueries, saves;
  };
  const Case cases[] = {
      {"", 120, "", 1, 0, 0},        {"abc", 120, "", 1, 0, 0},   {"abcd", 99, "", 0, 0, 0},
      {"abcd", 100, "", 0, 1, 1},    {"abcd", 100, "abc", 0, 1, 1}, {"abcd", 100, "1234", 0, 1, 0},
  };
  ASSERT_NE(open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " passed " + std::to_string(c.passed) + " server " + c.server);
    host::reset();
    host::setUserId(c.user);
    host::setServerProgress(c.server);
    levels(130, c.passed);
    menu->of_server_sync();
    // Sending the progress reads the user id and the stored progress once more.
    EXPECT_EQ(calls("of_server_get_userid"), 1u + c.saves);
    EXPECT_EQ(calls("of_server_login"), c.logins);
    EXPECT_EQ(calls("of_server_get_mainlevel_progress"), c.progressQueries + c.saves);
    EXPECT_EQ(calls("of_server_save_mainlevel_progress"), c.saves);
  }
}

TEST_F(HomePage, AccountSyncWithoutTheHostMethodsLogsIn) {
  host::setMissing("of_server_get_userid");
  ASSERT_NE(open(), nullptr);
  menu->of_server_sync();
  EXPECT_EQ(calls("of_server_login"), 1u);
}

TEST_F(HomePage, AccountSyncRunsAtZeroThreeAndSixSeconds) {
  host::setUserId("user-1");
  ASSERT_NE(open(), nullptr);
  const double shown = untilPlayShown();
  EXPECT_EQ(calls("of_server_get_userid"), 1u);
  seconds(3.0 - 2 * kFrame);
  EXPECT_EQ(calls("of_server_get_userid"), 1u);
  seconds(2 * kFrame);
  EXPECT_EQ(calls("of_server_get_userid"), 2u);
  seconds(3.0);
  EXPECT_EQ(calls("of_server_get_userid"), 3u);
  seconds(10.0);
  EXPECT_EQ(calls("of_server_get_userid"), 3u);
  EXPECT_GT(now(), shown);
}

TEST_F(HomePage, LaunchCounterFiveSecondsAfterLoading) {
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{nullptr, "1"}, Case{"41", "42"}, Case{"junk", "1"}, Case{"9223372036854775807", "9223372036854775807"}}) {
    SCOPED_TRACE(c.before == nullptr ? "none" : c.before);
    if (c.before != nullptr) writeFile(LayerMenu::kLaunchCountKey, c.before);
    else std::filesystem::remove(writable() + LayerMenu::kLaunchCountKey);
    ASSERT_NE(open(), nullptr);
    untilPlayShown();
    seconds(5.0 - 2 * kFrame);
    EXPECT_EQ(readFile(LayerMenu::kLaunchCountKey), c.before == nullptr ? "" : c.before);
    seconds(2 * kFrame);
    EXPECT_EQ(readFile(LayerMenu::kLaunchCountKey), c.after);
  }
}

TEST_F(HomePage, PlayTappedBeforeTheLaunchCounterLeavesItUnraised) {
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  ASSERT_TRUE(tap(menu->root, "button_play"));
  seconds(8.0);
  EXPECT_EQ(readFile(LayerMenu::kLaunchCountKey), "");
  EXPECT_NE(layerOf<LayerGame>(running()), nullptr);
}

// Play: disabled at once, the loading cover, then after 1 s the first level's
// play screen when nothing is won yet, the level map otherwise.
TEST_F(HomePage, PlayLeadsToTheFirstLevelOrToTheMap) {
  for (bool won : {false, true}) {
    SCOPED_TRACE(won ? "a level won" : "nothing won");
    host::reset();
    ASSERT_NE(open(), nullptr);
    untilPlayShown();
    if (won) {
      // One won level, saved as the level list keeps it.
      g->level_list->entries[0].bestScore = 500;
      g->level_list->entries[0].stars = 2;
      g->level_list->of_unlock(1);
      g->level_list->of_save();
    }
    engine::Audio::getInstance()->clearCalls();
    ASSERT_TRUE(tap(menu->root, "button_play"));
    EXPECT_FALSE(enabled(menu->root, "button_play"));
    EXPECT_NE(find(menu, "node_loading_help"), nullptr);
    seconds(1.0 - 2 * kFrame);
    EXPECT_EQ(layerOf<LayerMenu>(running()), menu);
    EXPECT_EQ(engine::Audio::getInstance()->countCalls("playEffect", "ttllxx_sfx/sound_button_clicked.mp3"), 0u);
    seconds(3 * kFrame);
    EXPECT_EQ(engine::Audio::getInstance()->countCalls("playEffect", "ttllxx_sfx/sound_button_clicked.mp3"), 1u);
    EXPECT_EQ(tracked("n_event_home_play_button"), 1u);
    frames(2);
    if (won) {
      EXPECT_NE(layerOf<LayerStageMap>(running()), nullptr);
      EXPECT_EQ(layerOf<LayerGame>(running()), nullptr);
    } else {
      EXPECT_NE(layerOf<LayerGame>(running()), nullptr);
      EXPECT_EQ(g->game_level, 1);
      EXPECT_NE(g->level_map, nullptr);
    }
  }
}

TEST_F(HomePage, FirstLevelThatCannotStartKeepsThePage) {
  writeAsset("screen/guanqia_001/guanqia_001_0001.level", "[a]1[a]");
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  ASSERT_TRUE(tap(menu->root, "button_play"));
  seconds(1.5);
  EXPECT_EQ(layerOf<LayerMenu>(running()), menu);
  EXPECT_EQ(engine::Director::getInstance()->getNextScene(), nullptr);
  EXPECT_EQ(g->level_map, nullptr);
  EXPECT_TRUE(engine::logcapture::contains("the first level did not start"));
  // The player may try again.
  EXPECT_TRUE(enabled(menu->root, "button_play"));
  EXPECT_EQ(tracked("n_event_home_play_button"), 0u);
}

TEST_F(HomePage, BackKeyAlwaysAsksForTheExitPrompt) {
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  engine::test::sendKey(35);  // enter
  EXPECT_EQ(calls("of_exit"), 0u);
  engine::test::sendKey(6);
  EXPECT_EQ(calls("of_exit"), 1u);
  engine::test::sendKey(7);
  EXPECT_EQ(calls("of_exit"), 2u);
  // Open dialogs are not looked at.
  g->open_dialogs = 2;
  engine::test::sendKey(6);
  EXPECT_EQ(calls("of_exit"), 3u);
}

TEST_F(HomePage, NoBackKeyBeforeLoadingEnds) {
  ASSERT_NE(open(), nullptr);
  engine::test::sendKey(6);
  EXPECT_EQ(calls("of_exit"), 0u);
}

TEST_F(HomePage, PolicyButtonOpensTheHostPolicy) {
  ASSERT_NE(open(), nullptr);
  ASSERT_TRUE(tap(menu->root, "button_policy_match"));
  EXPECT_EQ(calls("of_policy_show"), 1u);
}

#ifdef CANDY_TEST_TAPS
TEST_F(HomePage, ThirtiethTestTapSwitchesTheTestModeOnOnce) {
  writeAsset("photoes/test.txt", "[test_open]102,101[test_open]");
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  for (int i = 0; i < 29; ++i) ASSERT_TRUE(tap(menu->root, "button_set_unlock_count_30"));
  EXPECT_FALSE(g->test_mode);
  EXPECT_FALSE(g->test_win_button);
  EXPECT_EQ(g->photo_task->photos.at(102).unlock_order, 0);
  ASSERT_TRUE(tap(menu->root, "button_set_unlock_count_30"));
  EXPECT_TRUE(g->test_mode);
  EXPECT_TRUE(g->test_win_button);
  EXPECT_EQ(g->photo_task->photos.at(102).unlock_order, 1);
  EXPECT_EQ(g->photo_task->photos.at(101).unlock_order, 2);

  g->test_mode = g->test_win_button = false;
  ASSERT_TRUE(tap(menu->root, "button_set_unlock_count_30"));
  EXPECT_EQ(menu->tap_count, 31);
  EXPECT_FALSE(g->test_mode);
}

TEST_F(HomePage, TestTapsWithoutTheTestFileOnlySwitchTheMode) {
  ASSERT_NE(open(), nullptr);
  untilPlayShown();
  for (int i = 0; i < 30; ++i) menu->on_test_tap();
  EXPECT_TRUE(g->test_mode);
  for (const auto& [id, photo] : g->photo_task->photos) EXPECT_EQ(photo.unlock_order, 0) << id;
}
#endif

}  // namespace
}  // namespace hometest
