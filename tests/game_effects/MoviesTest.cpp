// The one-shot movies and small pictures of specials: which layer, size and
// time each appears at, and that each goes again.
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "base/PUI.h"
#include "engine/ClippingNode.h"

namespace effectstest {
namespace {

using engine::Node;
using engine::Vec2;
using engine::test::advance;
using engine::test::FRAME;

// Rows are written from the top, so the first string is row 4 and the last row 0. A cell holds
// (column + 4 - row) mod 5: (2, 2) is candy 4. No cell is empty, so fillSprites puts a sprite on
// each one.
const std::initializer_list<std::string> kBoard = {"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2",
                                                   "4 0 1 2 3"};

using Movies = EffectsWorld;

TEST_F(Movies, BombsPlayOnTheirLayersAtTheirScales) {
  PanelGame* b = board(kBoard);
  // The smoke is turned by the first draw.
  std::srand(kSeed);
  const int turn = std::rand() % 360;
  // Reading the expected angle used up the first number, so the seed is set again; otherwise the
  // effect would draw the second number and turn its smoke to another angle.
  std::srand(kSeed);
  b->effects->of_play_movie_bomb(2, 2);
  const auto bomb = childrenNamed(b->effectLayer, "ani_bomb");
  ASSERT_EQ(bomb.size(), 1u);
  EXPECT_EQ(bomb[0]->getLocalZOrder(), 9);
  EXPECT_FLOAT_EQ(bomb[0]->getScale(), 1.2f * b->scaleX);
  EXPECT_FLOAT_EQ(PUI::of_find_by_name(bomb[0], "node_effect_smoke_light")->getRotation(), static_cast<float>(turn));

  b->effects->of_play_movie_bomb_little(1, 1);
  EXPECT_EQ(childrenNamed(b->obstacleLayer, "ani_fish_bomb").size(), 1u);
  b->effects->of_play_movie_bomb_big(3, 3);
  const auto big = childrenNamed(b->obstacleLayer, "ani_bomb_big");
  ASSERT_EQ(big.size(), 1u);
  EXPECT_FLOAT_EQ(big[0]->getScale(), 0.3f) << "not multiplied by the board scale";
  EXPECT_EQ(sounds("ttllxx_sfx/word/word_cool.mp3"), 0u);
  advance(0.1 + 2 * FRAME);
  EXPECT_EQ(sounds("ttllxx_sfx/word/word_cool.mp3"), 1u);

  // The clock is read before the call and no frame runs in between, so the shake's time must match
  // it exactly.
  const double now = engine::now();
  b->effects->of_play_movie_bomb_full_screen(300.0f, 400.0f);
  EXPECT_DOUBLE_EQ(b->lastShakeTime, now);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_tool_samesame.mp3"), 1u);
  // Once movies leave at their last frame.
  advance(1.0);
  EXPECT_TRUE(childrenNamed(b->effectLayer, "ani_bomb").empty());
  EXPECT_TRUE(childrenNamed(b->obstacleLayer, "ani_bomb_big").empty());
}

TEST_F(Movies, NewSpecialPopsAndEnergyEndSitsOnTheCandy) {
  PanelGame* b = board(kBoard);
  b->effects->of_play_movie_tool_create(1, 2);
  EXPECT_NE(b->symbolSprites[1][2]->getActionByTag(SpriteSymbol::TAG_POP), nullptr);
  const auto made = childrenNamed(b->effectLayer, "ani_hecheng");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_FLOAT_EQ(made[0]->getScale(), 1.5f * b->scaleY);
  EXPECT_EQ(made[0]->getPosition(), b->of_cell_center(1, 2));
  // No frame has run since the first movie began, so it is still there: the count stays 1 if the
  // call for row 9 of a five-row board adds nothing.
  b->effects->of_play_movie_tool_create(9, 9);
  EXPECT_EQ(childrenNamed(b->effectLayer, "ani_hecheng").size(), 1u) << "off the board: nothing";

  b->effects->of_play_movie_juneng_create(3, 1);
  SpriteSymbol* candy = b->symbolSprites[3][1];
  const auto energy = childrenNamed(candy, "ani_juneng_end");
  ASSERT_EQ(energy.size(), 1u);
  // The movie is a child of the candy, so this point is in the candy's own space and doesn't
  // depend on the cell.
  EXPECT_EQ(energy[0]->getPosition(), Vec2(64.0f, 64.0f));
}

TEST_F(Movies, PowerCollectBurstsThenEightCreationMoviesAFifthApart) {
  PanelGame* b = board(kBoard);
  b->effects->of_play_power_collect(200.0f, 300.0f);
  EXPECT_EQ(particles(b->effectLayer).size(), 2u);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_power_collect.mp3"), 1u);
  for (int i = 0; i < 8; ++i) {
    // The first check comes two frames after the start and the others 0.2 s apart, the last at 7 x
    // 0.2 = 1.4 s and two frames. Each new movie thus has two frames to appear. Earlier ones may
    // still be playing, hence at least one and not exactly one.
    advance(i == 0 ? 2 * FRAME : 0.2);
    EXPECT_GE(childrenNamed(b->effectLayer, "ani_hecheng").size(), 1u) << i;
  }
  advance(1.0);
  EXPECT_TRUE(childrenNamed(b->effectLayer, "ani_hecheng").empty());
}

TEST_F(Movies, TimerBombFlashPulsesForThreeSeconds) {
  PanelGame* b = board(kBoard);
  b->effects->of_play_movie_bomb_timer_exp(2, 2);
  const auto flash = spritesOf(b->effectLayer, "effect_bomb_timer_exp.png");
  ASSERT_EQ(flash.size(), 1u);
  advance(0.1 - FRAME);
  EXPECT_GT(flash[0]->getScale(), 2.5f);
  // Adds up to 0.1 s - 1 frame + 2.9 s + 3 frames = 3 s and two frames since the flash began.
  advance(3.0 - 0.1 + 3 * FRAME);
  EXPECT_TRUE(spritesOf(b->effectLayer, "effect_bomb_timer_exp.png").empty());
  // A cell without a sprite shows nothing.
  b->symbolSprites[1][1]->removeFromParent();
  // Taking the sprite off its layer is not enough: the cell counts as bare through this null
  // entry, and the old pointer may refer to a freed sprite.
  b->symbolSprites[1][1] = nullptr;
  b->effects->of_play_movie_bomb_timer_exp(1, 1);
  EXPECT_TRUE(spritesOf(b->effectLayer, "effect_bomb_timer_exp.png").empty());
}

TEST_F(Movies, WheelLightAndSilhouette) {
  PanelGame* b = board(kBoard);
  engine::Sprite* wheel = b->effects->of_create_wheel(CellPos(1, 1));
  ASSERT_NE(wheel, nullptr);
  advance(1.0);
  // One second at 180 degrees a second is half a turn. At 60 frames a second a frame is 3 degrees,
  // so the margin of 7 takes in two frames of lag.
  EXPECT_NEAR(wheel->getRotation(), 180.0f, 7.0f) << "a turn every 2 s";

  b->effects->of_play_cell_light(0, 0);
  auto light = spritesOf(b->backgroundLayer, "effect_map_cell_light.png");
  ASSERT_EQ(light.size(), 1u);
  EXPECT_EQ(light[0]->getLocalZOrder(), 99);
  advance(0.5 + 2 * FRAME);
  EXPECT_TRUE(spritesOf(b->backgroundLayer, "effect_map_cell_light.png").empty());

  Node* flash = b->effects->of_create_symbol_flash(2, 3);
  auto* clip = dynamic_cast<engine::ClippingNode*>(flash);
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.6f);
  EXPECT_EQ(clip->getParent(), b->effectLayer);
  EXPECT_EQ(clip->getPosition(), b->symbolSprites[2][3]->getPosition());
  // The stencil shows the candy's own frame, so the flash is cut to the outline of that candy.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(clip->getStencil())->getSpriteFrameName(),
            b->symbolSprites[2][3]->getSpriteFrameName());
  EXPECT_EQ(b->effects->of_create_symbol_flash(7, 7), nullptr);
}

TEST_F(Movies, SecondHalfOfALineBombWaitsPointSix) {
  PanelGame* b = board(kBoard);
  ToolNeeding record(NEED_BOMB_LINE_COL);
  record.origin = CellPos(2, 2);
  record.color = 3;
  // A value of 2 marks the second half, which is held back; colour 3 ends up in the movie's name,
  // ani_line_3.
  record.value = 2;
  b->effects->of_play_tool_needing(record);
  EXPECT_TRUE(childrenNamed(b->effectLayer, "ani_line_3").empty());
  advance(0.6 + 2 * FRAME);
  const auto lines = childrenNamed(b->effectLayer, "ani_line_3");
  ASSERT_EQ(lines.size(), 3u);
  for (Node* line : lines) EXPECT_FLOAT_EQ(line->getRotation(), 90.0f);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_tool_bomb_line.mp3"), 1u);
}

}  // namespace
}  // namespace effectstest
