// Dialogs on the level map as a player meets them: the sale offer never
// opens over the level-start dialog, the back key decides from the map's own
// dialogs, a long run of random presses keeps the count true, and a home
// page that cannot be loaded still leads to the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "HomeWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogTiger.h"
#include "engine/EventKeyboard.h"
#include "manager/PlayerData.h"
#include "manager/PurchaseState.h"

namespace hometest {
namespace {

class MapDialogs : public HomeWorld {
 protected:
  void SetUp() override {
    HomeWorld::SetUp();
    g->of_init();
    PUI::of_add_cache("pic/map/map_level_buttons");
  }
  void TearDown() override {
    if (!savedPaths_.empty()) engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    HomeWorld::TearDown();
  }
  LayerStageMap* open() {
    map = openMap();
    return map;
  }
  static int32_t onScreen() { return DialogBase::of_count_open(running()); }
  static bool backKeyExits() {
    const size_t before = calls("of_exit");
    engine::test::sendKey(engine::EventKeyboard::KEY_BACK);
    return calls("of_exit") == before + 1;
  }
  static bool press(engine::Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Widget*>(find(root, name));
    if (button == nullptr || !button->isVisibleInTree() || !button->isEnabled()) return false;
    return engine::test::tapNode(button);
  }
  LayerStageMap* map = nullptr;
  std::vector<std::string> savedPaths_;
};

TEST_F(MapDialogs, TheSaleOfferNeverOpensOverTheLevelStartDialog) {
  levels(20, 12);
  ASSERT_NE(open(), nullptr);
  seconds(0.2);
  ASSERT_TRUE(engine::test::tapNode(map->buttons.at(11)));
  ASSERT_EQ(children<DialogSelectMagic>(map).size(), 1u);
  seconds(2.0);  // past the map's sale check
  EXPECT_TRUE(children<DialogBuyCoins>(map).empty());
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_FALSE(backKeyExits());
  ASSERT_TRUE(press(children<DialogSelectMagic>(map)[0], "button_close"));
  EXPECT_EQ(g->open_dialogs, 0);
  seconds(2.0);
  EXPECT_EQ(onScreen(), 0);
  EXPECT_TRUE(backKeyExits());
}

TEST_F(MapDialogs, TheSaleOfferOpensOnAMapWithNoDialogAndBlocksTheBackKeyUntilClosed) {
  levels(20, 12);
  ASSERT_NE(open(), nullptr);
  seconds(2.0);
  auto offers = children<DialogBuyCoins>(map);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_FALSE(backKeyExits());
  ASSERT_TRUE(press(offers[0], "button_close"));
  seconds(2.0);
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_TRUE(backKeyExits());
}

TEST_F(MapDialogs, TheBackKeyAsksTheMapNotAStaleCount) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  seconds(2.0);
  g->open_dialogs = 3;
  EXPECT_TRUE(backKeyExits());
}

// Thousands of presses of whatever the map and its bar show, the back key
// and late host answers among them: after each press the count is the
// number of open dialogs on screen and no two of one kind are open.
TEST_F(MapDialogs, RandomPressesOnTheMapKeepTheCountTrue) {
  // The store's own answers come from a thread on the wall clock; the run
  // answers purchases itself, so it repeats exactly whatever the machine's load.
  host::setPurchaseSilent(true);
  for (const unsigned seed : {73u, 5u, 2026u}) {
  SCOPED_TRACE(seed);
  levels(20, 12);
  ASSERT_NE(open(), nullptr);
  std::mt19937 random(seed);
  int presses = 0;
  for (int step = 0; step < 2500; ++step) {
    std::vector<engine::ui::Widget*> buttons;
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
      if (auto* w = dynamic_cast<engine::ui::Button*>(node))
        if (w->isVisibleInTree() && w->isEnabled()) buttons.push_back(w);
      for (engine::Node* child : node->getChildren()) collect(child);
    };
    collect(running());
    const unsigned roll = random() % 10;
    if (roll < 7 && !buttons.empty()) {
      engine::test::tapNode(buttons[random() % buttons.size()]);
      ++presses;
    } else if (roll == 7) {
      engine::test::sendKey(engine::EventKeyboard::KEY_BACK);
    } else if (roll == 8 && g->player->purchase_state == PurchaseState::waiting) {
      g->player->of_buy_succ(g->player->buy_points[random() % g->player->buy_points.size()].product_id);
    }
    frames(static_cast<int>(random() % 15));
    ASSERT_EQ(running()->getChildByName("layer_long_map_current"), map) << "left the map";
    ASSERT_EQ(g->open_dialogs, onScreen()) << "after " << presses << " presses";
    std::map<std::string, int> kinds;
    std::function<void(engine::Node*)> count = [&](engine::Node* node) {
      if (auto* d = dynamic_cast<DialogBase*>(node))
        if (d->is_open()) kinds[typeid(*d).name()] += 1;
      for (engine::Node* child : node->getChildren()) count(child);
    };
    count(running());
    for (const auto& [kind, n] : kinds) ASSERT_LE(n, 1) << kind << " after " << presses << " presses";
  }
  EXPECT_GT(presses, 1000);
  }
}

// Without the page there is no play button: the game goes on by itself to
// where play leads (the first level for a new player, else the map).
TEST_F(MapDialogs, AHomePageThatCannotLoadStillLeadsIntoTheGame) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "map_dialogs_assets";
  std::filesystem::create_directories(dir / "csb/tamber_ui_2021");
  std::ofstream(dir / "csb/tamber_ui_2021/layer_homepage.csb") << "{ not a scene";
  savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
  engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/", true);
  levels(20, 3);
  engine::Scene* home = LayerMenu::createScene();
  run(home);
  ASSERT_NE(home->getChildByName("layer_menu_current"), nullptr);
  auto entered = [] {
    return running()->getChildByName("layer_long_map_current") != nullptr ||
           running()->getChildByName("layer_game_current") != nullptr;
  };
  for (int i = 0; i < 60 * 60 && !entered(); ++i) frames(1);
  EXPECT_TRUE(entered());
  EXPECT_EQ(g->open_dialogs, 0);
}

}  // namespace
}  // namespace hometest
