// A fresh world with the host, a central manager put back to its defaults
// and an asset folder of the test's own in front of the search path.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/CellGenerator.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/FileUtils.h"
#include "manager/CandyManager.h"
#include "support/Jvm.h"

namespace startuptest {

class StartupWorld : public candytest::HostTest {
 protected:
  void SetUp() override {
    candytest::HostTest::SetUp();
    resetManager();
    assets_ = writable() + "own_assets/";
    std::filesystem::create_directories(assets_);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({assets_, candytest::testAssets(), candytest::sampleAssets()});
    files->purgeCachedEntries();
  }
  void TearDown() override {
    resetManager();
    candytest::HostTest::TearDown();
  }

  // An asset of this test, found before the sample pack's.
  void writeAsset(const std::string& name, const std::string& text) const {
    std::filesystem::path path = assets_ + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }

  // The defaults of the manager's constructor, the running level dropped.
  static void resetManager() {
    CandyManager& m = *g;
    delete m.level_list;
    delete m.level_map;
    delete m.level_target;
    delete m.generator;
    delete m.generator_egg;
    delete m.generator_egg_good;
    m.level_list = nullptr;
    m.level_map = nullptr;
    m.level_target = nullptr;
    m.generator = m.generator_egg = m.generator_egg_good = nullptr;
    m.test_mode = false;
    m.model.clear();
    m.ib_use_line_movie = m.ib_use_social = false;
    m.app_same_bomb_type = 1;
    m.pub_layergame_doclear_first = m.pub_auto_match = m.pub_auto_clear = true;
    m.pub_green_model = m.test_win_button = false;
    m.pub_video_show_magic_effect = m.pub_video_show_chess_board = true;
    m.pub_video_down_one_direct = false;
    m.language.clear();
    m.game_level = m.moves_total = m.moves_left = m.moves_used = 0;
    m.time_total = m.time_left = m.time_used = m.moves_added = 0;
    m.first_pass = m.finishing = false;
    m.assist = 0;
    m.max_fail_times.clear();
    m.gift_bag_need_fail_times.clear();
    m.loading_tip.clear();
    m.sound_on = m.music_on = false;
    m.visible_size = engine::Size(0, 0);
    m.continue_count = m.fails_in_row = 0;
    m.last_level = -1;
    m.sound_times.clear();
    m.message.clear();
    m.start_gift.clear();
  }

  std::string assets_;
};

}  // namespace startuptest
