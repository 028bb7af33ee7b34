// Dialogs on the play scene played as a player meets them: the win and fail
// pages' delayed offers once the player has moved on, the photo piece notice,
// a purchase answered while its shop closes, pages that cannot be loaded, and
// a long run of random presses through the win page. After each road nothing
// is left counted, and the level map's back key leaves the game again.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <random>

#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogPhotoPiece.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogSelectMagic.h"
#include "engine/EventKeyboard.h"
#include "game/FailReason.h"
#include "game/PanelUp.h"
#include "game_scene/SceneWorld.h"
#include "layer/LayerStageMap.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/PurchaseState.h"
#include "manager/RankTask.h"

namespace scenetest {
namespace {

namespace host = candytest::host;
using engine::Node;

class DialogRoads : public SceneWorld {
 protected:
  void SetUp() override {
    SceneWorld::SetUp();
    host::setLong("of_vedio_can_play", 0);
    g->test_win_button = true;
    girl_ = engine::SkeletonData::createFromFile("dialog_end/girl.skel", "dialog_end/girl.atlas");
    g->skeleton_girl = girl_;
    g->player->coins = 100;
  }
  void TearDown() override {
    if (!savedPaths_.empty()) engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    SceneWorld::TearDown();
    if (girl_ != nullptr) girl_->release();
  }

  static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
  static int32_t onScreen() { return DialogBase::of_count_open(scene()); }
  static void frame() { engine::test::frame(); }
  static void advance(double s) { engine::test::advance(s); }
  static bool press(Node* root, const std::string& name) {
    auto* button = dynamic_cast<engine::ui::Widget*>(find(root, name));
    if (button == nullptr || !button->isVisibleInTree() || !button->isEnabled()) return false;
    return engine::test::tapNode(button);
  }
  // Every level of the list unlocked: the sale offers may show.
  static void unlockAll() {
    for (LevelEntry& e : g->level_list->entries) e.unlocked = true;
  }
  // The level won by the test button, up to its page.
  static DialogFinish* win(LayerGame* layer) {
    EXPECT_TRUE(engine::test::pressButton("button_test_win"));
    for (int i = 0; i < 60 * 60 && (layer->finish == nullptr || layer->finish->page == nullptr); ++i) {
      // A success-box gift on the way is claimed and its award closed.
      if (i % 30 == 0) {
        if (auto* award = DialogBase::of_find_open<DialogAwardShow>(layer)) {
          press(award, "button_close");
        } else {
          press(layer, "button_clame");
        }
      }
      frame();
    }
    EXPECT_NE(layer->finish, nullptr);
    if (layer->finish != nullptr) {
      EXPECT_NE(layer->finish->page, nullptr);
    }
    return layer->finish;
  }
  // The level lost through the continue offer's close, up to the fail page.
  static DialogFinish* lose(LayerGame* layer) {
    layer->playing = 0;
    layer->board->busy = 1;
    layer->board->mayFail = 0;
    layer->board->of_open_continue_dialog(FAIL_MOVES_OUT);
    auto offers = childrenOf<DialogContinue>(layer);
    EXPECT_EQ(offers.size(), 1u);
    if (offers.empty()) return nullptr;
    engine::test::frames(81);
    // A sale offer the continue offer opened on itself is answered first.
    if (auto* sale = DialogBase::of_find_open<DialogBuyCoins>(offers[0])) {
      EXPECT_TRUE(press(sale, "button_close"));
      advance(1.5);
    }
    EXPECT_TRUE(press(offers[0], "button_close"));
    for (int i = 0; i < 60 * 10 && (layer->finish == nullptr || layer->finish->page == nullptr); ++i) frame();
    return layer->finish;
  }
  // The play scene running after a scene change, if any.
  static LayerGame* waitForScene(LayerGame* old) {
    for (int i = 0; i < 60 * 90; ++i) {
      LayerGame* now = running();
      if (now != nullptr && now != old) return now;
      frame();
    }
    return nullptr;
  }
  // With nothing on screen the count is 0, and on the level map the back
  // key asks the host for its exit prompt.
  void expectNothingLeftAndTheMapLets() {
    EXPECT_EQ(g->open_dialogs, onScreen());
    // What the next screen opened by itself (a sale offer, the next level's
    // start dialog) is answered through its close first.
    for (int i = 0; i < 4; ++i) {
      DialogBase* open = DialogBase::of_find_open<DialogBuyCoins>(scene());
      if (open == nullptr) open = DialogBase::of_find_open<DialogSelectMagic>(scene());
      if (open == nullptr) break;
      advance(1.5);
      EXPECT_TRUE(press(open, "button_close"));
      advance(2.0);
    }
    EXPECT_EQ(onScreen(), 0);
    EXPECT_EQ(g->open_dialogs, 0);
    engine::Director::getInstance()->replaceScene(LayerStageMap::createScene());
    advance(0.5);
    const size_t exits = host::callsOf("of_exit").size();
    engine::test::sendKey(engine::EventKeyboard::KEY_BACK);
    EXPECT_EQ(host::callsOf("of_exit").size(), exits + 1);
    EXPECT_EQ(g->open_dialogs, 0);
  }
  // The level opened from the map and played up to its start, answering
  // every notice on the way through its own buttons.
  LayerGame* playAnswering(int level) {
    LayerGame* layer = open(level, true);
    for (int i = 0; i < 60 * 30 && layer->started == 0; ++i) {
      if (auto* award = DialogBase::of_find_open<DialogAwardShow>(scene())) {
        press(award, "button_close");
        engine::test::frames(10);
        continue;
      }
      for (const char* name : {"button_continue", "button_collect"})
        if (press(scene(), name)) {
          answered.push_back(name);
          break;
        }
      engine::test::frames(10);
    }
    EXPECT_EQ(layer->started, 1);
    return layer;
  }
  // The whole level list, every level on a file of the authored ones.
  static void longList() {
    g->of_load_level_list("001");
    for (size_t i = 0; i < g->level_list->entries.size(); ++i)
      g->level_list->entries[i].fileName = g->level_list->entries[i % kLastLevel].fileName;
  }
  void breakFile(const std::string& file) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "dialog_roads_assets";
    std::filesystem::create_directories((dir / file).parent_path());
    std::ofstream(dir / file) << "{ not a scene";
    savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/", true);
  }

  engine::SkeletonData* girl_ = nullptr;
  std::vector<std::string> savedPaths_;
  std::vector<std::string> answered;
};

TEST_F(DialogRoads, APhotoPieceNoticeEndsWithNextAndNothingStaysCounted) {
  g->photo_task->of_load();
  LayerGame* layer = play(5);
  ASSERT_TRUE(g->first_pass);
  DialogFinish* finish = win(layer);
  ASSERT_NE(finish, nullptr);
  advance(1.05);
  ASSERT_EQ(childrenOf<DialogPhotoPiece>(layer).size(), 1u);
  EXPECT_EQ(onScreen(), 1);
  advance(1.9);
  // The notice does not hold the page: next is live under it.
  ASSERT_TRUE(press(finish->page, "button_next"));
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_FALSE(shown(layer, DialogPhotoPiece::kNoticeName));
  ASSERT_NE(waitForScene(layer), nullptr);
  expectNothingLeftAndTheMapLets();
}

TEST_F(DialogRoads, TheWinPagesOffersOpenNothingOnceThePlayerMovedOn) {
  unlockAll();
  struct Way {
    const char* button;
    double after;  // seconds after the page opened
  };
  for (const Way way : {Way{"button_next", 0.5}, Way{"button_close", 0.5}}) {
    SCOPED_TRACE(way.button);
    LayerGame* layer = keep(play(kMovesLevel));
    DialogFinish* finish = win(layer);
    ASSERT_NE(finish, nullptr);
    advance(way.after);
    ASSERT_TRUE(press(finish->page, way.button));
    // The page's coin button opens no shop now.
    engine::test::tapNode(find(finish->page, "button_add_coin_pub"));
    EXPECT_TRUE(childrenOf<DialogBuyCoins>(layer).empty());
    advance(0.9);  // the sale check has come and gone; the page is still there
    EXPECT_EQ(DialogBase::of_count_open(layer), 0);
    EXPECT_EQ(g->open_dialogs, 0);
    advance(3.0);
  }
  expectNothingLeftAndTheMapLets();
}

TEST_F(DialogRoads, TheFailPagesOfferOpensNothingAfterRetry) {
  unlockAll();
  LayerGame* layer = play(kMovesLevel);
  DialogFinish* finish = lose(layer);
  ASSERT_NE(finish, nullptr);
  ASSERT_FALSE(finish->passed);
  advance(1.2);
  ASSERT_TRUE(press(finish->page, "button_retry"));
  advance(0.35);  // past the offer's 1.5 s
  EXPECT_TRUE(childrenOf<DialogBuyCoins>(layer).empty());
  EXPECT_EQ(g->open_dialogs, 0);
  ASSERT_NE(waitForScene(layer), nullptr);
  expectNothingLeftAndTheMapLets();
}

TEST_F(DialogRoads, TheRatePromptOfLevelThirtyWaitsForThePage) {
  longList();
  LayerGame* layer = playAnswering(30);
  DialogFinish* finish = win(layer);
  ASSERT_NE(finish, nullptr);
  advance(0.2);
  ASSERT_TRUE(press(finish->page, "button_close"));
  advance(0.5);
  EXPECT_TRUE(childrenOf<DialogRate>(layer).empty());
  EXPECT_EQ(g->open_dialogs, 0);
  advance(2.0);
  expectNothingLeftAndTheMapLets();
}

TEST_F(DialogRoads, APurchaseAnsweredWhileItsShopClosesIsShownOnThePlayScene) {
  host::setPurchaseSilent(true);
  LayerGame* layer = play(kMovesLevel);
  DialogFinish* finish = win(layer);
  ASSERT_NE(finish, nullptr);
  advance(3.0);
  ASSERT_TRUE(press(finish->page, "button_add_coin_pub"));
  auto shops = childrenOf<DialogBuyCoins>(layer);
  ASSERT_EQ(shops.size(), 1u);
  advance(2.1);
  ASSERT_TRUE(press(shops[0], "button_buy_price0"));
  ASSERT_TRUE(press(shops[0], "button_close"));
  engine::test::frames(5);
  const int64_t before = g->player->coins;
  g->player->of_buy_succ(g->player->buy_points[0].product_id);
  const int64_t after = g->player->coins;
  EXPECT_GT(after, before);
  advance(2.5);
  EXPECT_TRUE(childrenOf<DialogBuyCoins>(layer).empty());
  auto awards = childrenOf<DialogAwardShow>(layer);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_EQ(g->player->coins, after);
  ASSERT_TRUE(press(awards[0], "button_close"));  // opens the box
  ASSERT_TRUE(press(awards[0], "button_close"));
  advance(2.0);
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(g->player->coins, after);
  ASSERT_TRUE(press(finish->page, "button_next"));
  ASSERT_NE(waitForScene(layer), nullptr);
  expectNothingLeftAndTheMapLets();
}

TEST_F(DialogRoads, AWinPageThatCannotLoadPaysAndGoesOnToTheNextLevel) {
  breakFile("csb/tamber_ui_2021/dialog_succ.csb");
  LayerGame* layer = play(kMovesLevel);
  layer->panelUp->coinAward = 25;
  const int64_t coins = g->player->coins;
  ASSERT_TRUE(engine::test::pressButton("button_test_win"));
  LayerGame* next = waitForScene(layer);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(g->game_level, kMovesLevel + 1);
  EXPECT_GE(g->player->coins, coins + 25);
  expectNothingLeftAndTheMapLets();
}

TEST_F(DialogRoads, AFailPageThatCannotLoadLeavesForTheMap) {
  breakFile("csb/tamber_ui_2021/dialog_fail.csb");
  LayerGame* layer = keep(play(kMovesLevel));
  lose(layer);
  advance(3.0);
  EXPECT_NE(layer->closing, 0);
  engine::Scene* now = scene();
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now->getChildByName("layer_long_map_current"), nullptr);
  expectNothingLeftAndTheMapLets();
}

// The notices a level start opens first, each answered through its button.
TEST_F(DialogRoads, TheLevelStartNoticesEndThroughTheirButtons) {
  struct Notice {
    const char* name;
    int level;
    std::function<void()> due;
    const char* button;
  };
  const Notice notices[] = {
      {"snowman", 30, [] { host::setLong("of_get_weekday", 3); }, "button_continue"},
      {"competition", 50, [] { g->language = "en"; }, "button_continue"},
      {"seven-day reward", 15, [] { host::setLong("of_get_today_number", 20260105); }, "button_collect"},
  };
  longList();
  for (const Notice& n : notices) {
    SCOPED_TRACE(n.name);
    host::setLong("of_get_weekday", 0);
    host::setLong("of_get_today_number", 0);
    g->rank_task->nextStartTime = INT64_MAX / 2;
    if (std::string(n.name) == "competition") g->rank_task->nextStartTime = 0;
    n.due();
    answered.clear();
    LayerGame* layer = playAnswering(n.level);
    EXPECT_EQ(answered, std::vector<std::string>{n.button});
    EXPECT_EQ(layer->started, 1);
    EXPECT_EQ(onScreen(), 0);
    EXPECT_EQ(g->open_dialogs, 0);
  }
  // In Chinese the competition's notice never opens.
  g->language = "zh";
  g->rank_task->state = 0;
  g->rank_task->nextStartTime = 0;
  answered.clear();
  playAnswering(50);
  EXPECT_TRUE(answered.empty());
  expectNothingLeftAndTheMapLets();
}

// Thousands of presses of whatever buttons are shown through the win page:
// after each, the count is the number of open dialogs on screen, and no two
// of one kind are open at once.
TEST_F(DialogRoads, RandomPressesThroughTheWinPageKeepTheCountTrue) {
  // The store's own answers come from a thread on the wall clock; the run
  // answers purchases itself, so it repeats exactly whatever the machine's load.
  host::setPurchaseSilent(true);
  unlockAll();
  g->photo_task->of_load();
  for (const unsigned seed : {20261230u, 7u, 99u}) {
  SCOPED_TRACE(seed);
  std::mt19937 random(seed);
  LayerGame* layer = play(5);
  win(layer);
  int presses = 0;
  for (int step = 0; step < 1500; ++step) {
    std::vector<engine::ui::Widget*> buttons;
    std::function<void(Node*)> collect = [&](Node* node) {
      if (auto* w = dynamic_cast<engine::ui::Button*>(node))
        if (w->isVisibleInTree() && w->isEnabled() && w->getName() != "button_test_win") buttons.push_back(w);
      for (Node* child : node->getChildren()) collect(child);
    };
    collect(scene());
    if (!buttons.empty() && random() % 3 != 0) {
      engine::test::tapNode(buttons[random() % buttons.size()]);
      ++presses;
    } else if (random() % 2 == 0) {
      // A host answer now and then.
      if (g->player->purchase_state == PurchaseState::waiting)
        g->player->of_buy_succ(g->player->buy_points[random() % g->player->buy_points.size()].product_id);
    }
    engine::test::frames(static_cast<int>(random() % 20));
    ASSERT_EQ(g->open_dialogs, onScreen()) << "after " << presses << " presses";
    std::map<std::string, int> kinds;
    std::function<void(Node*)> count = [&](Node* node) {
      if (auto* d = dynamic_cast<DialogBase*>(node))
        if (d->is_open()) kinds[typeid(*d).name()] += 1;
      for (Node* child : node->getChildren()) count(child);
    };
    count(scene());
    for (const auto& [kind, n] : kinds) ASSERT_LE(n, 1) << kind << " after " << presses << " presses";
  }
  EXPECT_GT(presses, 300);
  }
}

}  // namespace
}  // namespace scenetest
