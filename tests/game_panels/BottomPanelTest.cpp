// The bottom panel as the player meets it: booster buttons gated while the
// board is busy and by a tutorial, the shop at 0, arming and disarming; the
// charge ring and its pointer; the video gift box and its poll with the 30 s
// rule.
#include <cmath>
#include <string>
#include <vector>

#include "PanelsWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyMagic.h"
#include "engine/ProgressTimer.h"
#include "manager/MagicItem.h"
#include "manager/VideoState.h"
#include "support/Jvm.h"

namespace panelstest {
namespace {

namespace host = candytest::host;


// Fixture for the panel under the board. Tests set player and host state, build a level, press
// buttons through the node tree as a tap would, and then read the effect from the booster items,
// the board and the layer's dialogs. The panel reads part of the player's state while it is being
// built, so charge fields have to be set before level(). Once the panel is dropped, helpers that
// go through down_ or its nodes must not be used.
class BottomPanel : public PanelsWorld {
 protected:
  void SetUp() override {
    PanelsWorld::SetUp();
    // A score goal this high stays unmet, so clear steps started by a test don't finish the level.
    // The goal is set before any test calls level().
    goals("[target_score]99999999[target_score]");
  }
  // Dereferences the lookup without a check, so the name must be one the player has.
  MagicItem& item(const std::string& name) const { return *g->player->of_get_magic(name); }
  // Presses a booster's button as the player does.
  bool pressBooster(const std::string& name) {
    // The touch button has the same name under every booster, so it is looked up below that
    // booster's own node.
    return engine::test::tapNode(under("node_magic_" + name, "button_magic_for_touch"));
  }
  std::vector<std::string> armed() const {
    std::vector<std::string> out;
    // The order is fixed, so a test can compare the whole list, and an unexpected second armed
    // booster shows up as well.
    for (const char* name : {"hammer", "bomb", "same"})
      if (item(name).selected) out.push_back(name);
    return out;
  }
  template <class D>
  D* dialogOnLayer() const {
    // Looks at direct children of the layer only and returns the first of type D, or null. The
    // layer keeps the dialog; the caller must not delete it.
    for (engine::Node* child : layer_->getChildren())
      if (auto* d = dynamic_cast<D*>(child)) return d;
    return nullptr;
  }
  engine::ProgressTimer* ring() const { return down_->chargeBar; }
  engine::Node* videoButton() const { return node("button_video_box_gaming"); }
};

TEST_F(BottomPanel, BuildsTheThreeInLevelButtons) {
  level(5, 5);
  for (const char* name : {"hammer", "bomb", "same"}) {
    SCOPED_TRACE(name);
    // The item belongs to the player and points at a node of the panel. That is why the pointer
    // has to be cleared when the panel goes, as the end of this test checks.
    EXPECT_EQ(item(name).button, node(std::string("node_magic_") + name));
    EXPECT_EQ(item(name).button_mode, 1);
    EXPECT_EQ(text(under(std::string("node_magic_") + name, "label_magic_count")), "3");
    engine::Node* normal = under(std::string("node_magic_") + name, "node_magic_normal");
    EXPECT_TRUE(shown(normal));
    EXPECT_TRUE(shown(engine::test::findNode(normal, std::string("magic_gaming_") + name)));
  }
  dropPanels();
  EXPECT_EQ(item("hammer").button, nullptr) << "no booster keeps a button of a panel that is gone";
}

TEST_F(BottomPanel, ArmingOneDisarmsTheOthersAndPressingAgainDisarms) {
  level(5, 5);
  ASSERT_TRUE(pressBooster("bomb"));
  EXPECT_EQ(armed(), std::vector<std::string>{"bomb"});
  EXPECT_EQ(sounds("ttllxx_sfx/sound_button_clicked.mp3"), 1u);
  EXPECT_TRUE(shown(under("node_magic_bomb", "node_magic_selected")));
  EXPECT_EQ(node("node_magic_bomb")->getLocalZOrder(), 9);

  // Pressing another booster moves the armed state over in one step: hammer on, bomb off, with
  // bomb's selected picture hidden again.
  ASSERT_TRUE(pressBooster("hammer"));
  EXPECT_EQ(armed(), std::vector<std::string>{"hammer"});
  EXPECT_FALSE(shown(under("node_magic_bomb", "node_magic_selected")));

  // A selection is put in by hand, so that the disarming press has something to empty.
  board_->selection = {CellPos(1, 1)};
  ASSERT_TRUE(pressBooster("hammer"));
  EXPECT_TRUE(armed().empty());
  EXPECT_TRUE(board_->selection.empty()) << "disarming empties the board's selection";
  EXPECT_EQ(item("hammer").count, 3) << "arming spends nothing";
}

TEST_F(BottomPanel, ButtonsDoNothingWhileTheBoardIsBusy) {
  level(5, 5);
  board_->busy = 1;
  ASSERT_TRUE(pressBooster("same"));
  EXPECT_TRUE(armed().empty());
  EXPECT_EQ(sounds("ttllxx_sfx/sound_button_clicked.mp3"), 0u);
  // With a count of 0 the press would normally open the shop. The busy check has to come before
  // that, or the dialog would appear in the middle of a clear.
  item("same").count = 0;
  ASSERT_TRUE(pressBooster("same"));
  EXPECT_EQ(dialogOnLayer<DialogBuyMagic>(), nullptr);
  board_->busy = 0;
  // Boosters not usable (the tutorial overlay is up) and no tutorial booster.
  map().helpOn = true;
  ASSERT_TRUE(pressBooster("same"));
  EXPECT_EQ(dialogOnLayer<DialogBuyMagic>(), nullptr);
  map().helpOn = false;
  // The control for the checks above: once neither busy nor helpOn is set, the same press does
  // open the shop.
  ASSERT_TRUE(pressBooster("same"));
  EXPECT_NE(dialogOnLayer<DialogBuyMagic>(), nullptr);
}

TEST_F(BottomPanel, NoneLeftOpensTheShopAndStopsInput) {
  level(5, 5);
  // Set to 1 so that the drop to 0, made when the shop opens, can be seen.
  layer_->playing = 1;
  item("hammer").count = 0;
  ASSERT_TRUE(pressBooster("hammer"));
  DialogBuyMagic* shop = dialogOnLayer<DialogBuyMagic>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getLocalZOrder(), 900);
  EXPECT_EQ(layer_->playing, 0);
  // The message tells which booster the shop was opened for.
  EXPECT_EQ(g->message, "hammer");
  EXPECT_TRUE(armed().empty());
}

TEST_F(BottomPanel, TutorialBoosterIsTheOnlyOneThatWorks) {
  level(5, 5);
  map().helpOn = true;  // the overlay blocks every other booster use
  map().helpingBooster = "hammer";
  // Bomb is in stock and the board is idle; it is refused only because its name is not the one in
  // helpingBooster.
  ASSERT_TRUE(pressBooster("bomb"));
  EXPECT_TRUE(armed().empty());
  ASSERT_TRUE(pressBooster("hammer"));
  EXPECT_EQ(armed(), std::vector<std::string>{"hammer"});
  // Inside the tutorial a second press keeps it armed.
  ASSERT_TRUE(pressBooster("hammer"));
  EXPECT_EQ(armed(), std::vector<std::string>{"hammer"});
  // With none left the shop opens and the tutorial booster is dropped.
  item("hammer").selected = false;
  item("hammer").count = 0;
  ASSERT_TRUE(pressBooster("hammer"));
  EXPECT_NE(dialogOnLayer<DialogBuyMagic>(), nullptr);
  EXPECT_EQ(map().helpingBooster, "");
}

TEST_F(BottomPanel, ChargeRingAndPointerFollowTheProgress) {
  struct Case {
    // The percentage is progress / need, capped at 100: 75 of 150 gives 50, and 600 of 150 gives
    // 100 and not 400. The pointer shows as soon as there is any progress, the full effect only
    // from 100 on.
    int32_t progress, need;
    float percent;
    bool pointer, full;
  } cases[] = {{75, 150, 50.0f, true, false},
               {0, 150, 0.0f, false, false},
               {150, 150, 100.0f, true, true},
               {600, 150, 100.0f, true, true},
               {1, 3, 100.0f / 3.0f, true, false}};
  // Must be set before level(): with charge_use off, the panel is built with its charge node
  // hidden.
  g->player->charge_use = true;
  level(5, 5);
  ASSERT_NE(ring(), nullptr);
  ASSERT_NE(down_->firePointer, nullptr);
  EXPECT_EQ(ring()->getType(), engine::ProgressTimer::Type::RADIAL);
  EXPECT_EQ(ring()->getParent(), node("node_bar"));
  EXPECT_TRUE(shown(node("node_charge_down")));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.need));
    g->player->charge_progress = c.progress;
    g->player->charge_need = c.need;
    down_->of_refresh_charge();
    // Refreshing again must not stack a second fill on the ring, or two actions would pull the
    // percentage to different ends.
    EXPECT_EQ(ring()->getNumberOfRunningActions(), 1u) << "the running fill is replaced";
    // The fill is animated, so the ring holds its final value only after this wait.
    engine::test::advance(0.2);
    EXPECT_NEAR(ring()->getPercentage(), c.percent, 1e-3f);
    // A full turn and none look the same: the pointer takes the short way.
    EXPECT_NEAR(std::fmod(down_->firePointer->getRotation() + 360.0f, 360.0f), std::fmod(c.percent * 3.6f, 360.0f),
                1e-2f);
    EXPECT_EQ(down_->firePointer->isVisible(), c.pointer);
    EXPECT_EQ(shown(node("juneng_effect_full")), c.full);
  }
  // A need of 0 never divides: the ring keeps what it showed.
  g->player->charge_need = 0;
  // The last case left 1 of 3 on the ring, so one third is the value that must survive.
  down_->of_refresh_charge();
  engine::test::advance(0.2);
  EXPECT_NEAR(ring()->getPercentage(), 100.0f / 3.0f, 1e-3f);
}

TEST_F(BottomPanel, ChargeToolPictureByKind) {
  struct Case {
    // Kinds 1, 2, 4 and 6 put the colour into the picture name; 5 and 7 have one picture for every
    // colour. Kind 3 has none of its own and falls back to the wheel.
    int32_t kind, colour;
    const char* picture;
    int32_t kindAfter;
  } cases[] = {{1, 2, "row2.png", 1}, {2, 3, "col3.png", 2}, {4, 0, "bomb0.png", 4},
               {5, 4, "same.png", 5}, {6, 1, "fish1.png", 6}, {7, 2, "wheel.png", 7}, {3, 2, "wheel.png", 7}};
  for (const Case& c : cases) {
    // The function takes the kind by reference and corrects it, 3 becoming 7, so it is given a
    // copy and the copy is checked afterwards.
    int32_t kind = c.kind;
    EXPECT_EQ(PanelDown::of_get_charge_tool_picture(kind, c.colour), c.picture) << c.kind;
    EXPECT_EQ(kind, c.kindAfter);
  }
  // The same correction seen from the panel: building it with the unknown kind 9 writes 7 back
  // into the player's data. For that kind the plain picture node exists but stays hidden.
  g->player->charge_tool = 9;
  g->player->charge_color = 1;
  level(5, 5);
  EXPECT_EQ(g->player->charge_tool, 7);
  engine::Node* icon = under("node_tool", "charge_tool_pub_down");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->isVisible());
}

TEST_F(BottomPanel, ChargeOffHidesTheChargeNode) {
  g->player->charge_use = false;
  level(5, 5);
  EXPECT_FALSE(shown(node("node_charge_down")));
}

TEST_F(BottomPanel, VideoBoxStartsDisabledWithItsHiddenGiftBox) {
  level(5, 5);
  auto* button = dynamic_cast<engine::ui::Button*>(videoButton());
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(shown(node("node_spine_parent")));
  auto* box = dynamic_cast<engine::SkeletonAnimation*>(node("spine_lihe_panel_down"));
  ASSERT_NE(box, nullptr);
  // The box is already in its normal animation while its parent node is still hidden.
  EXPECT_EQ(box->getCurrentAnimationName(0), "act_normal");
}

// The host never answers: once more than 30 s have passed the request counts
// as watched (the rule itself, exactly 30 s included, is VideoState's), and
// during play the gift box's specials are asked of the board.
TEST_F(BottomPanel, UnansweredVideoCountsAsWatchedAfterMoreThanThirtySeconds) {
  level(5, 5);
  host::setVideoAnswer("");
  // The 30 s count from the request, so the clock is read just before it.
  const double t0 = engine::now();
  down_->on_video_box();
  EXPECT_EQ(host::callsOf("of_vedio_play").size(), 1u);
  EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(videoButton())->isEnabled());
  host::awaitIdle();
  // Just short of the limit nothing may have changed: the state is still requested and the button
  // still disabled.
  runUntil(t0, 29.95);
  EXPECT_EQ(g->player->video_state, VideoState::requested);
  EXPECT_EQ(board_->stageDone.giftBoxPending, 0);
  EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(videoButton())->isEnabled());
  // The state is looked at by a poll, not at the exact moment, so one poll interval and a frame
  // are allowed past the 30 s.
  runUntil(t0, 30.1 + kFrame);
  EXPECT_EQ(g->player->video_state, VideoState::watched);
  EXPECT_EQ(board_->stageDone.giftBoxPending, 1);
  EXPECT_EQ(board_->busy, 1) << "a clear step started for the gift box";
  engine::test::advance(1.0);
  EXPECT_EQ(g->player->video_state, VideoState::watched) << "the poll stopped";
}

TEST_F(BottomPanel, WatchedAfterTheWinPaysAHundredCoins) {
  level(5, 5);
  host::setVideoAnswer("");
  // This flag decides where the reward goes: with the win complete it is paid in coins and a
  // dialog, otherwise the board gets the gift box's specials.
  board_->winComplete = 1;
  const int64_t coins = g->player->coins;
  down_->on_video_box();
  // Stands in for the host's answer; the running poll finds it within 0.1 s.
  g->player->video_state = VideoState::watched;
  engine::test::advance(0.1 + kFrame);
  EXPECT_EQ(g->player->coins, coins + 100);
  DialogAwardShow* award = dialogOnLayer<DialogAwardShow>();
  ASSERT_NE(award, nullptr);
  EXPECT_EQ(award->getLocalZOrder(), 999);
  EXPECT_FALSE(shown(videoButton()));
  // Only one of the two rewards may be given, so the board must not be asked for specials as well.
  EXPECT_EQ(board_->stageDone.giftBoxPending, 0);
}

TEST_F(BottomPanel, NotWatchedBringsTheButtonBackWhenAVideoCanPlay) {
  struct Case {
    int64_t canPlay;
    bool visible;
  } cases[] = {{1, true}, {0, false}};
  level(5, 5);
  for (const Case& c : cases) {
    host::setVideoAnswer("");
    // The host's reply decides only whether the button is shown again: 1 shows it, 0 keeps it
    // hidden.
    host::setLong("of_vedio_can_play", c.canPlay);
    down_->on_video_box();
    host::awaitIdle();
    g->player->video_state = VideoState::not_watched;
    engine::test::advance(0.1 + kFrame);
    EXPECT_EQ(shown(videoButton()), c.visible);
    // The request disabled the button. The poll has to enable it in both cases, or a button shown
    // later would ignore presses.
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(videoButton())->isEnabled());
    EXPECT_EQ(board_->stageDone.giftBoxPending, 0);
  }
}

TEST_F(BottomPanel, PollLeftBehindByAPanelThatIsGoneDoesNothing) {
  level(5, 5);
  host::setVideoAnswer("");
  down_->on_video_box();
  delete layer_->panelDown;
  // Both pointers to the deleted panel are cleared, so nothing later reaches it or deletes it a
  // second time.
  layer_->panelDown = down_ = nullptr;
  // With a living panel this state would set giftBoxPending at the next poll. Half a second covers
  // several polls, and none of them may touch the deleted panel.
  g->player->video_state = VideoState::watched;
  engine::test::advance(0.5);
  EXPECT_EQ(board_->stageDone.giftBoxPending, 0);
}

}  // namespace
}  // namespace panelstest
