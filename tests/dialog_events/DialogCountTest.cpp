// The open-dialog count on every way a dialog leaves the screen, dialogs
// closed while a dialog they opened is still up, modal dialogs, and dialogs
// whose scene file cannot be loaded.
#include <filesystem>
#include <fstream>
#include <functional>

#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogBuyMagic.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogPause/DialogPause.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogRankStart.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogSnowmanStart.h"
#include "dialog/DialogTiger.h"
#include "dialog_events/DialogEventsWorld.h"
#include "manager/PurchaseState.h"
#include "manager/RankPlayer.h"

namespace {

using namespace dialogtest;
using engine::Node;
namespace host = candytest::host;

// Compares two views of the same thing: the running number g->open_dialogs, and the dialogs found
// by walking the node tree. Tests that need a page to fail put an unreadable copy of its file in
// front of the real one with breakFile.
class DialogCount : public DialogEventsTest {
 protected:
  // The search paths go back before the base class tears down, so later tests find the real pages
  // again. An empty list means that nothing was broken in this test.
  void TearDown() override {
    if (!savedPaths_.empty()) engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    DialogEventsTest::TearDown();
  }
  // Open dialogs on the screen, the way the player sees them.
  int32_t onScreen() const { return DialogBase::of_count_open(scene); }
  // A broken copy of a scene file, found before the real one.
  void breakFile(const std::string& file) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "dialog_count_assets";
    // Opening the stream does not create folders, so the ones within the file's own path have to
    // exist first.
    std::filesystem::create_directories((dir / file).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // anything loads the file.
    std::ofstream(dir / file) << "{ not a scene";
    // The first call saves the paths and puts the folder in front; later calls just add files to
    // it. Files broken earlier in the same test therefore stay broken.
    if (savedPaths_.empty()) {
      savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
      engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/", true);
    }
  }
  // Also serves as the mark that the broken folder is in the search path.
  std::vector<std::string> savedPaths_;
};

TEST_F(DialogCount, ADialogRemovedWithItsParentIsCountedDownOnce) {
  // A node between the layer and the dialogs, so that both can be removed at one stroke without
  // of_close being called on them.
  Node* holder = Node::create();
  layer->addChild(holder);
  // g->message carries the request to the dialog, so it is written just before each make and
  // replaced for the next one.
  g->message = "buy_coins";
  ASSERT_NE(DialogBuyCoins::make(holder, 999, nullptr), nullptr);
  g->message = "coin_big,5";
  ASSERT_NE(DialogAwardShow::make(holder, 999, nullptr), nullptr);
  EXPECT_EQ(g->open_dialogs, 2);
  holder->removeFromParentAndCleanup(true);
  EXPECT_EQ(g->open_dialogs, 0);
  frames(2);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(DialogCount, ADialogGoneWithAReplacedSceneIsCountedDown) {
  g->message = "buy_coins";
  DialogBuyCoins::make(layer, 999, nullptr);
  EXPECT_EQ(g->open_dialogs, 1);
  // No dialog is closed here; the count has to fall because the old scene goes away, for which two
  // frames are allowed.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  frames(2);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(DialogCount, ClosingTwiceCountsOnceAndTheCountNeverGoesBelowZero) {
  g->message = "coin_big,5";
  DialogAwardShow* award = DialogAwardShow::make(layer, 999, nullptr);
  award->of_close();
  award->of_close();
  // Read before any frame has run: the count drops with of_close itself, while the closing frames
  // are still to come.
  EXPECT_EQ(g->open_dialogs, 0);
  frames(60);
  EXPECT_EQ(g->open_dialogs, 0);
  // A count already wrong from elsewhere is not pushed below zero.
  g->message = "coin_big,5";
  DialogAwardShow* other = DialogAwardShow::make(layer, 999, nullptr);
  // Makes the count disagree with the screen: one dialog is open while the number says 0.
  g->open_dialogs = 0;
  other->of_close();
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(DialogCount, TheTopDialogTakesEveryTouchOutsideItsOwnButtons) {
  // Keeps the purchase unanswered, so shop->buying stays set long enough to be checked.
  host::setPurchaseSilent(true);
  g->message = "buy_coins";
  Recorder shopListener;
  DialogBuyCoins* shop = DialogBuyCoins::make(layer, 999, &shopListener);
  frames(121);
  // An award over the shop: the shop's buttons are under it.
  g->message = "ONLY_SHOW:coin_big,5";
  Recorder awardListener;
  DialogAwardShow* award = DialogAwardShow::make(layer, 999, &awardListener);
  frames(31);
  // The presses succeed as taps, since the shop's buttons are still visible and enabled. The award
  // above takes the touch, which shows in buying staying false and the shop's listener hearing
  // nothing.
  for (const char* name : {"button_buy_price0", "button_buy_bundle1", "button_close"})
    ASSERT_TRUE(press(shop, name)) << name;
  EXPECT_FALSE(shop->buying);
  EXPECT_TRUE(shopListener.got.empty());
  EXPECT_EQ(g->open_dialogs, 2);
  ASSERT_TRUE(press(award, "button_close"));
  frames(2);
  EXPECT_EQ(awardListener.actions(), std::vector<DialogAction>{DialogAction::award_shown});
  EXPECT_EQ(g->open_dialogs, 1);
  // Lets the award finish closing so that it no longer covers the shop.
  advance(3.0);
  // With the award gone the shop answers again.
  ASSERT_TRUE(press(shop, "button_buy_price0"));
  EXPECT_TRUE(shop->buying);
}

// A dialog closed while a dialog it opened is still up closes that one too,
// and everything either of them granted stays granted, once.
TEST_F(DialogCount, ADialogClosedUnderItsOwnChildClosesTheChildToo) {
  // One way to get a dialog with its own child on top. open must return the lower dialog with the
  // child already up, because the loop closes the lower one.
  struct Road {
    const char* name;
    // Opens the dialog and brings up its child; returns the dialog.
    std::function<DialogBase*(Recorder&)> open;
    // What the roads granted, read after the close.
    std::function<int64_t()> granted;
    // The exact amount expected at the end, or a negative number where the test just checks that
    // closing changed nothing.
    int64_t expected;
  };
  const Road roads[] = {
      {"coin shop and its award",
       [this](Recorder& listener) -> DialogBase* {
         g->message = "buy_coins";
         DialogBuyCoins* shop = DialogBuyCoins::make(layer, 999, &listener);
         frames(121);
         EXPECT_TRUE(press(shop, "button_buy_price0"));
         // Waits for the answer to the purchase; the few frames after it bring up the award.
         host::awaitIdle();
         frames(7);
         return shop;
       },
       [] { return g->player->coins; }, -1},
      {"spin wheel and its prize",
       [this](Recorder& listener) -> DialogBase* {
         g->player->spin_time = static_cast<int64_t>(engine::now()) - 7200;
         g->player->coins = 0;
         DialogTiger* wheel = DialogTiger::make(layer, 999, &listener);
         frames(61);
         EXPECT_TRUE(press(wheel, "button_spin"));
         // Goes just past the end of the spin, when the prize dialog is up.
         advance(DialogTiger::kSpinSeconds + 0.1);
         return wheel;
       },
       [] {
         // Whatever the wheel stopped on, granted once.
         return g->player->coins + g->player->of_get_magic("hammer")->count * 1000000;
       },
       -1},
      {"ranking and its award",
       [this](Recorder& listener) -> DialogBase* {
         RankTask* rank = g->rank_task;
         rank->state = 1;
         // The ranking began 100 seconds ago and ended 10 seconds ago, so there is a result to
         // collect.
         rank->startTime = static_cast<int64_t>(engine::now()) - 100;
         rank->endTime = static_cast<int64_t>(engine::now()) - 10;
         rank->bots.clear();
         for (int i = 0; i < 3; ++i) {
           RankPlayer bot;
           bot.name = "bot";
           // The bots get 50, 40 and 30 points. The player's 45 lies between the first two, and
           // collecting for that place gives the 300 coins expected below.
           bot.score = 50 - 10 * i;
           bot.lastUpdate = static_cast<int64_t>(engine::now());
           bot.stepSeconds = 4800;
           bot.chance = 0;
           rank->bots.push_back(bot);
         }
         rank->myScore = 45;
         g->player->coins = 0;
         DialogRankResult* ranking = DialogRankResult::make(layer, 999, &listener);
         frames(2);
         EXPECT_TRUE(press(ranking, "button_collect"));
         return ranking;
       },
       [] { return g->player->coins; }, 300},
      {"level start and its booster shop",
       [this](Recorder& listener) -> DialogBase* {
         for (const char* name : {"beforebombbomb", "beforesame", "beforelineline"})
           g->player->of_get_magic(name)->allowed_before_level = true;
         // With none of this booster in stock, pressing it opens the booster shop. Nothing is
         // bought there, so the count must still be 0 at the end.
         g->player->of_get_magic("beforesame")->count = 0;
         DialogSelectMagic* start = DialogSelectMagic::make(layer, 999, &listener);
         frames(81);
         // The button is searched for within the node of this one booster, not in the whole
         // dialog.
         EXPECT_TRUE(press(find(start, "node_magic_beforesame"), "button_magic_for_touch"));
         return start;
       },
       [] { return g->player->of_get_magic("beforesame")->count; }, 0},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    g->open_dialogs = 0;
    layer->removeAllChildrenWithCleanup(true);
    // Lives for one road only, while the dialogs keep a pointer to it. The check below that the
    // layer is empty also shows that no dialog of this road is left to use it.
    Recorder listener;
    DialogBase* dialog = road.open(listener);
    ASSERT_NE(dialog, nullptr);
    // Counts the open dialogs below this one, so 1 is the child; together with the dialog itself
    // that makes the 2 of the next check.
    ASSERT_EQ(DialogBase::of_count_open(dialog), 1);
    EXPECT_EQ(g->open_dialogs, 2);
    // Taken once the child is up, so whatever was granted by then is included and any later
    // difference comes from the closing.
    const int64_t before = road.granted();
    // Its own close button is under the child: the press does not reach it.
    Node* close = find(dialog, "button_close");
    // A dialog without a node of this name skips the tap, and the check that it is still open
    // holds anyway.
    if (close != nullptr) engine::test::tapNode(close);
    EXPECT_TRUE(dialog->is_open());
    // Closed by its listener all the same (as a scene change would).
    dialog->of_close();
    // Both dialogs are counted down within the one call, before a single closing frame has run.
    EXPECT_EQ(g->open_dialogs, 0);
    advance(3.0);
    EXPECT_EQ(g->open_dialogs, 0);
    EXPECT_EQ(onScreen(), 0);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_EQ(road.granted(), before);
    if (road.expected >= 0) {
      EXPECT_EQ(road.granted(), road.expected);
    }
  }
}

TEST_F(DialogCount, APurchaseAnsweredAfterItsShopClosedIsShownOnTheScreenOnce) {
  // Holds the answer back so that the test can deliver it itself, after the shop has been closed.
  host::setPurchaseSilent(true);
  Recorder listener;
  g->message = "buy_coins";
  DialogBuyCoins* shop = DialogBuyCoins::make(layer, 999, &listener);
  frames(121);
  ASSERT_TRUE(press(shop, "button_buy_price0"));
  ASSERT_TRUE(press(shop, "button_close"));
  // The shop no longer counts as open, although its closing frames are still playing when the
  // answer arrives.
  EXPECT_EQ(g->open_dialogs, 0);
  // The answer lands during the shop's closing frames.
  frames(10);
  g->player->of_buy_succ(g->player->buy_points[0].product_id);
  // Read after the answer, so the purchase is already in it; a higher number later would mean a
  // second grant.
  const int64_t coins = g->player->coins;
  advance(2.0);
  EXPECT_TRUE(childrenOf<DialogBuyCoins>(layer).empty());
  // The award is on the layer and not on the shop, so it outlives the shop.
  auto awards = childrenOf<DialogAwardShow>(layer);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->request, g->player->buy_points[0].award);
  EXPECT_EQ(g->player->coins, coins);  // shown, not granted again
  EXPECT_EQ(g->open_dialogs, 1);
  advance(5.0);
  // Five more seconds bring no second award for the same purchase, and the first one stays up.
  EXPECT_EQ(childrenOf<DialogAwardShow>(layer).size(), 1u);
}

TEST_F(DialogCount, APurchaseAnsweredAfterItsScreenWentIsShownOnTheNextScreen) {
  host::setPurchaseSilent(true);
  g->message = "buy_coins";
  DialogBuyCoins* shop = DialogBuyCoins::make(layer, 999, nullptr);
  frames(121);
  ASSERT_TRUE(press(shop, "button_buy_price0"));
  // Takes the shop away together with its screen, without its close button or of_close.
  layer->removeFromParentAndCleanup(true);
  EXPECT_EQ(g->open_dialogs, 0);
  // Read before the answer this time, because here the test has to see the purchase add coins with
  // no shop left.
  const int64_t coins = g->player->coins;
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  frames(1);
  g->player->of_buy_succ(g->player->buy_points[0].product_id);
  frames(10);
  EXPECT_GT(g->player->coins, coins);
  engine::Scene* now = engine::Director::getInstance()->getRunningScene();
  ASSERT_NE(now, nullptr);
  // With the old layer gone, the award sits directly on the scene that is running now.
  EXPECT_EQ(childrenOf<DialogAwardShow>(now).size(), 1u);
}

// A dialog whose page cannot be loaded leaves at once the way its way-out
// button would, and is counted down.
TEST_F(DialogCount, ADialogWithoutItsPageTakesItsWayOut) {
  // reported is compared as a whole list, so a dialog that reports its way out twice fails just
  // like one that stays silent.
  struct Case {
    const char* file;
    std::function<DialogBase*(Recorder&)> make;
    std::vector<DialogAction> reported;
  };
  const Case cases[] = {
      {"csb/tamber_ui_2021/dialog_selectmagic.csb",
       [this](Recorder& l) -> DialogBase* { return DialogSelectMagic::make(layer, 999, &l); },
       {DialogAction::cancel_start}},
      {"csb/tamber_ui_2021/dialog_award_show.csb",
       [this](Recorder& l) -> DialogBase* {
         g->message = "coin_big,5";
         return DialogAwardShow::make(layer, 999, &l);
       },
       {DialogAction::award_shown}},
      {"csb/tamber_ui_2021/dialog_buy_coins.csb",
       [this](Recorder& l) -> DialogBase* {
         g->message = "buy_coins";
         return DialogBuyCoins::make(layer, 999, &l);
       },
       {DialogAction::coin_shop_closed}},
      {"csb/tamber_ui_2021/dialog_continue.csb",
       [this](Recorder& l) -> DialogBase* {
         g->message = "fail_moves_out";
         return DialogContinue::make(layer, 998, &l);
       },
       {DialogAction::give_up}},
      {"csb/tamber_ui_2021/dialog_pause.csb",
       [this](Recorder& l) -> DialogBase* { return DialogPause::make(layer, 10, &l); },
       {DialogAction::resume_play}},
      {"csb/tamber_ui_2021/dialog_tiger.csb",
       [this](Recorder& l) -> DialogBase* { return DialogTiger::make(layer, 999, &l); },
       {DialogAction::spin_done}},
      {"csb/tamber_ui_competition/dialog_rank_start.csb",
       [this](Recorder& l) -> DialogBase* { return DialogBase::of_make<DialogRankStart>(layer, 1999, &l); },
       {DialogAction::rank_start_done}},
      {"csb/tamber_ui_little_building/dialog_snowman_start.csb",
       [this](Recorder& l) -> DialogBase* { return DialogBase::of_make<DialogSnowmanStart>(layer, 1999, &l); },
       {DialogAction::snowman_start_done}},
      {"csb/tamber_ui_competition/dialog_rank_result.csb",
       [this](Recorder& l) -> DialogBase* { return DialogRankResult::make(layer, 999, &l); },
       {DialogAction::finish_done}},
      {"csb/tamber_ui_box_treasure/dialog_confirm_exit_treasure_box.csb",
       [this](Recorder& l) -> DialogBase* { return DialogConfirmExitTreasure::make(layer, 999, &l); },
       {DialogAction::confirm_no}},
      {"csb/tamber_ui_2021/dialog_buy_magic.csb",
       [this](Recorder& l) -> DialogBase* {
         g->message = "hammer";
         return DialogBuyMagic::make(layer, 990, &l);
       },
       {DialogAction::booster_shop_closed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Broken files add up over the loop. That does no harm to later rows, since each row names a
    // different file.
    breakFile(c.file);
    g->open_dialogs = 0;
    Recorder listener;
    DialogBase* dialog = c.make(listener);
    // make still hands back a dialog when its page fails to load, so the caller has a valid
    // pointer; the report and the countdown are due within the next two frames.
    ASSERT_NE(dialog, nullptr);
    frames(2);
    EXPECT_EQ(listener.actions(), c.reported);
    EXPECT_EQ(g->open_dialogs, 0);
    advance(1.0);
    EXPECT_EQ(onScreen(), 0);
    // Empties the layer while the listener of this row still exists, and gives the next row a
    // clean start.
    layer->removeAllChildrenWithCleanup(true);
  }
}

}  // namespace
