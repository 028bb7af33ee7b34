// The idle hint, the board shake after big blasts and the video gift button.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "engine/ui/Button.h"
#include "game/SpriteSymbol.h"

namespace flowtest {
namespace {

using Hint = LevelWorld;

const std::initializer_list<std::string> kPlayable = {"1 2 3", "4 5 1", "0 0 2", "3 4 0"};

int wiggling(PanelGame* board) {
  int n = 0;
  for (const auto& row : board->symbolSprites)
    for (const SpriteSymbol* s : row) n += s != nullptr && s->getActionByTag(SpriteSymbol::TAG_HINT) != nullptr;
  return n;
}

// The play scene's timer ticks once a second; the hint shows at the 7th idle
// tick, then every 7 ticks, and a touch starts the count again.
TEST_F(Hint, ShowsAfterSevenIdleTicksAndATouchResetsTheCount) {
  PanelGame* board = play(kPlayable);
  for (int tick = 1; tick <= 6; ++tick) board->of_play_hint();
  engine::test::frame();
  EXPECT_EQ(wiggling(board), 0);
  board->of_play_hint();
  engine::test::frame();
  EXPECT_EQ(wiggling(board), 2);  // the two cells of the hinted swap
  EXPECT_EQ(board->hintIdleTicks, 0);
  engine::test::advance(1.3);  // the wiggle lasts 1.2 s
  EXPECT_EQ(wiggling(board), 0);

  for (int tick = 1; tick <= 5; ++tick) board->of_play_hint();
  press(CellPos(0, 0));
  EXPECT_EQ(board->hintIdleTicks, 0);
  for (int tick = 1; tick <= 6; ++tick) board->of_play_hint();
  engine::test::frame();
  EXPECT_EQ(wiggling(board), 0);
  board->of_play_hint();
  engine::test::frame();
  EXPECT_EQ(wiggling(board), 2);
}

TEST_F(Hint, EveryTwoTicksDuringTheTutorial) {
  PanelGame* board = play(kPlayable);
  map().helpOn = true;
  map().helpPoints = {CellPos(1, 2), CellPos(0, 2)};
  board->of_play_hint();
  EXPECT_EQ(board->hintIdleTicks, 1);
  board->of_play_hint();
  EXPECT_EQ(board->hintIdleTicks, 0);
}

TEST_F(Hint, NoCountWhileBusyOrWithNothingLeft) {
  struct Case {
    const char* name;
    int moves, time, movesLeft, timeLeft;
    bool busy;
  };
  const Case cases[] = {{"busy", 20, 0, 20, 0, true},
                        {"no moves left", 20, 0, 0, 0, false},
                        {"no time left", 0, 60, 0, 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PanelGame* board = play(kPlayable, kFarGoal, k.moves, k.time);
    g->moves_left = k.movesLeft;
    g->time_left = k.timeLeft;
    board->busy = k.busy ? 1 : 0;
    for (int tick = 1; tick <= 8; ++tick) board->of_play_hint();
    EXPECT_EQ(board->hintIdleTicks, 0);
    engine::test::frame();
    EXPECT_EQ(wiggling(board), 0);
  }
}

// Two big blasts within 2 s shake the board once.
TEST_F(Hint, BigBlastsCloserThanTwoSecondsShakeOnce) {
  PanelGame* board = play(kPlayable);
  engine::test::advance(2.0);  // the board was built 2 s ago
  const size_t idle = board->panelNode->getNumberOfRunningActions();
  board->play_panel_shake(0.1f);
  engine::test::advance(0.2);
  EXPECT_EQ(board->panelNode->getNumberOfRunningActions(), idle + 1);
  engine::test::advance(1.0);
  board->play_panel_shake(0.0f);
  engine::test::frame();
  EXPECT_EQ(board->panelNode->getNumberOfRunningActions(), idle);
  engine::test::advance(1.0);
  board->play_panel_shake(0.0f);
  engine::test::frame();
  engine::test::frame();
  EXPECT_EQ(board->panelNode->getNumberOfRunningActions(), idle + 1);
}

TEST_F(Hint, VideoBoxButtonShowsAndPlays) {
  PanelGame* board = play(kPlayable);
  board->of_show_video_box_button();  // no button: nothing
  EXPECT_EQ(board->videoBox.buttonShowing, 0);
  auto* button = engine::ui::Button::create();
  button->setName("button_video_box_gaming");
  button->setEnabled(false);
  engine::Node* spine = engine::Node::create();
  spine->setName("node_spine_parent");
  spine->setVisible(false);
  button->addChild(spine);
  layer_->addChild(button);
  board->of_show_video_box_button();
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(spine->isVisible());
  EXPECT_EQ(board->videoBox.buttonShowing, 1);
  EXPECT_EQ(played("ttllxx_sfx/sound_add_charge.mp3"), 1u);
}

}  // namespace
}  // namespace flowtest
