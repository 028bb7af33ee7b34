// The flight lock is the only way the effect player touches play: beams of a
// colour bomb and fish flights raise it and lower it again, also when their
// pictures are missing, and never raise it without a node to lower it.
#include <gtest/gtest.h>

#include "EffectsWorld.h"

namespace effectstest {
namespace {

using engine::test::advance;
using engine::test::FRAME;

// A 5 x 5 board with a colour bomb in the middle, candies around it, a
// stone at (4, 0) and an empty cell at (0, 4).
//   row 4:  X 1 2 3 4
//   row 3:  1 2 3 4 0
//   row 2:  2 3 S 0 1
//   row 1:  3 4 0 1 2
//   row 0:  4 0 1 2 .
const std::initializer_list<std::string> kBoard = {"X 1 2 3 4", "1 2 3 4 0", "2 3 S 0 1", "3 4 0 1 2", "4 0 1 2 ."};

ToolNeeding sameRecord(ToolNeedType kind, std::vector<CellPos> aims) {
  ToolNeeding record(kind);
  record.origin = CellPos(2, 2);
  record.color = 1;
  record.colorCells = std::move(aims);  // the colour pass's aims
  return record;
}

// What may be missing when a beam flies.
struct BeamCase {
  const char* name;
  const char* brokenAsset;   // a scene file that no longer loads
  const char* removedFrame;  // a sprite frame taken out of the cache
};

class BeamLocks : public EffectsWorld, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamLocks, EachBeamHoldsTheLockFor161SecondsAndWigglesItsAim) {
  const BeamCase& c = GetParam();
  if (c.brokenAsset[0] != '\0') breakAsset(c.brokenAsset);
  if (c.removedFrame[0] != '\0') engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(c.removedFrame);
  PanelGame* b = board(kBoard);
  const std::vector<float> r = unitDraws(2);
  const float d0 = r[0] * 0.2f;
  const float d1 = r[1] * 0.2f;
  ToolNeeding record = sameRecord(NEED_SAME, {CellPos(0, 0), CellPos(3, 3)});
  b->effects->of_play_tool_needing(record);
  EXPECT_EQ(b->flightLock, 0) << "beams start after their drawn delays";
  EXPECT_EQ(sounds("ttllxx_sfx/sound_tool_same.mp3"), 1u);

  const float first = std::min(d0, d1);
  const float last = std::max(d0, d1);
  advance(last + 3 * FRAME);
  EXPECT_EQ(b->flightLock, 2);
  advance(first + 1.61f - 3 * FRAME - (last + 3 * FRAME));
  EXPECT_EQ(b->flightLock, 2) << "no beam ends before 1.61 s";
  // Both aims wiggle, whatever picture of the beam was missing.
  EXPECT_NE(b->symbolSprites[0][0]->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr);
  EXPECT_NE(b->symbolSprites[3][3]->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr);
  advance(last + 1.61f + 3 * FRAME - (first + 1.61f - 3 * FRAME));
  EXPECT_EQ(b->flightLock, 0);
  for (engine::Node* child : b->effectLayer->getChildren())
    EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(child), nullptr) << "every beam is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BeamLocks,
    ::testing::Values(BeamCase{"all_present", "", ""},
                      BeamCase{"fly_movie_missing", "csb/tamber_effect_2021/ani_same_fly.csb", ""},
                      BeamCase{"end_movie_missing", "csb/tamber_effect_2021/ani_same_exp_end.csb", ""},
                      BeamCase{"strip_frame_missing", "", "effect_white_128.png"},
                      BeamCase{"head_frame_missing", "", "effect_white_128_head.png"}),
    [](const ::testing::TestParamInfo<BeamCase>& info) { return std::string(info.param.name); });

using Beams = EffectsWorld;

TEST_F(Beams, AimWithoutCandyStartsNothing) {
  PanelGame* b = board(kBoard);
  // A stone, an empty cell and a cell off the board.
  for (CellPos aim : {CellPos(4, 0), CellPos(0, 4), CellPos(7, 7)}) {
    b->effects->of_play_same_arrow(CellPos(2, 2), aim, false, NEED_SAME, 1.7f);
    EXPECT_EQ(b->flightLock, 0);
  }
  advance(2.0);
  EXPECT_EQ(b->flightLock, 0);
}

TEST_F(Beams, WigglesOfOneBombEndTogether) {
  PanelGame* b = board(kBoard);
  // With the beam time 1.7 s a beam that starts d later wiggles 1.7 - d - 0.1 s.
  b->effects->of_play_same_arrow(CellPos(2, 2), CellPos(0, 0), false, NEED_SAME, 1.65f);
  advance(0.11 + 2 * FRAME);
  SpriteSymbol* aim = b->symbolSprites[0][0];
  ASSERT_NE(aim->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr);
  // n = 1.55 x 0.5 / 0.05 = 15 swings of 0.1 s and a 0.05 s return: 1.55 s.
  advance(1.55 - 4 * FRAME);
  EXPECT_NE(aim->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr);
  advance(6 * FRAME);
  EXPECT_EQ(aim->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr);
}

TEST_F(Beams, ColourBombWithoutAimsReplaysItsWaitingExplosionOnly) {
  PanelGame* b = board(kBoard);
  Cell before = *cell(2, 2);
  Cell after = before;
  after.symbol = SYMBOL_EMPTY;
  after.tool = TOOL_NONE;
  CellEffect hit;
  hit.add_hit(HIT_SAME, -1);
  b->effects->of_play_effect_clearing_post(CellPos(2, 2), before, after, hit);
  ASSERT_EQ(childrenNamed(b->effectLayer, "csbnode_effect_same_exp_2_2").size(), 1u);
  advance(1.0);
  ASSERT_EQ(childrenNamed(b->effectLayer, "csbnode_effect_same_exp_2_2").size(), 1u) << "it waits for the activation";

  ToolNeeding record = sameRecord(NEED_SAME, {});
  b->effects->of_play_tool_needing(record);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_tool_same.mp3"), 1u);
  advance(40.0 / 60.0 + 3 * FRAME);
  EXPECT_TRUE(childrenNamed(b->effectLayer, "csbnode_effect_same_exp_2_2").empty());
  EXPECT_EQ(b->flightLock, 0);
}

// ---- fish ------------------------------------------------------------------

ToolNeeding fishRecord() {
  ToolNeeding record(NEED_FISH);
  record.origin = CellPos(2, 2);
  record.fishColor = 1;
  record.aims = {CellPos(0, 0), CellPos(2, 3)};
  return record;
}

using Fish = EffectsWorld;

TEST_F(Fish, EachFlightHoldsBothCountersUntil02SecondsAfterLanding) {
  PanelGame* b = board(kBoard);
  ToolNeeding record = fishRecord();
  b->effects->of_create_fish_active(record);
  ASSERT_EQ(record.fishSprites.size(), 2u);
  auto* near = static_cast<engine::Sprite*>(record.fishSprites[1]);
  EXPECT_EQ(near->getLocalZOrder(), 999);
  EXPECT_EQ(near->getPosition(), b->of_cell_center(2, 2));

  b->effects->of_play_tool_needing(record);
  EXPECT_EQ(b->flightLock, 2);
  EXPECT_EQ(b->effects->fish_in_flight, 2);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_pop_star.mp3"), 1u);
  // One cell away (144 units) is short: the flight takes its minimum 0.7 s.
  // Two cells diagonally is long: its maximum 0.9 s.
  advance(0.7 + 0.2 - 2 * FRAME);
  EXPECT_EQ(b->flightLock, 2);
  EXPECT_LT(near->getPosition().distance(b->of_cell_center(2, 3)), 0.01f) << "landed on its aim";
  advance(4 * FRAME);
  EXPECT_EQ(b->flightLock, 1);
  EXPECT_EQ(b->effects->fish_in_flight, 1);
  advance(0.2 - 4 * FRAME);
  EXPECT_EQ(b->flightLock, 1);
  advance(4 * FRAME);
  EXPECT_EQ(b->flightLock, 0);
  EXPECT_EQ(b->effects->fish_in_flight, 0);
  EXPECT_TRUE(spritesOf(b->effectLayer, "fish1.png").empty() && spritesOf(b->effectLayer, "fish1_1.png").empty());
}

TEST_F(Fish, MissingPicturesOrSpritesStartNoFlight) {
  PanelGame* b = board(kBoard);
  {
    SCOPED_TRACE("a sprite list shorter than the targets");
    ToolNeeding record = fishRecord();
    b->effects->of_create_fish_active(record);
    record.fishSprites.pop_back();
    b->effects->of_play_fish_to_targets(record);
    EXPECT_EQ(b->flightLock, 0);
    EXPECT_EQ(b->effects->fish_in_flight, 0);
  }
  {
    SCOPED_TRACE("no fish picture");
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("fish1.png");
    ToolNeeding record = fishRecord();
    b->effects->of_create_fish_active(record);
    EXPECT_TRUE(record.fishSprites.empty());
    b->effects->of_play_tool_needing(record);
    EXPECT_EQ(b->flightLock, 0);
  }
  {
    SCOPED_TRACE("a fish that already landed");
    ToolNeeding record = fishRecord();
    record.fishColor = 2;
    b->effects->of_create_fish_active(record);
    ToolNeeding again = record;
    b->effects->of_play_fish_to_targets(record);
    advance(1.2);
    EXPECT_EQ(b->flightLock, 0);
    // The handles now point at removed sprites: nothing flies, nothing breaks.
    b->effects->of_play_fish_to_targets(again);
    b->effects->of_create_fish_active(again);
    EXPECT_EQ(b->flightLock, 0);
    EXPECT_EQ(again.fishSprites.size(), 2u);
  }
}

TEST_F(Fish, NewSpritesReplaceTheOldOnes) {
  PanelGame* b = board(kBoard);
  ToolNeeding record = fishRecord();
  b->effects->of_create_fish_active(record);
  b->effects->of_create_fish_active(record);
  EXPECT_EQ(record.fishSprites.size(), 2u);
  EXPECT_EQ(spritesOf(b->effectLayer, "fish1.png").size() + spritesOf(b->effectLayer, "fish1_1.png").size(), 2u);
}

TEST_F(Fish, UnlockAtZeroStaysAtZero) {
  PanelGame* b = board(kBoard);
  b->effects->do_unlock_fly();
  b->do_unlock_fly();
  EXPECT_EQ(b->effects->fish_in_flight, 0);
  EXPECT_EQ(b->flightLock, 0);
}

}  // namespace
}  // namespace effectstest
