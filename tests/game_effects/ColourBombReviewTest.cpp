// A colour bomb's beams fly to the cells the colour pass aims at: the board
// keeps those cells in the record's colour list, not in the fish aims.
#include <gtest/gtest.h>

#include "EffectsWorld.h"

namespace effectstest {
namespace {

using engine::test::advance;
using engine::test::FRAME;

using ColourBombReview = EffectsWorld;

TEST_F(ColourBombReview, ColourPassSendsOneBeamToEachCandyOfTheColour) {
  //   row 2:  2 1 3
  //   row 1:  1 S 1
  //   row 0:  3 4 1
  PanelGame* b = board({"2 1 3", "1 S 1", "3 4 1"});
  ToolNeeding record(NEED_SAME);
  record.origin = CellPos(1, 1);
  record.color = 1;
  record.targetColor = 1;
  g->level_map->needings = {record};
  ASSERT_EQ(b->do_need_tools(3), 1);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_tool_same.mp3"), 1u);

  // Every beam has started once the largest drawn delay (under 0.2 s) is over.
  advance(0.2f + 3 * FRAME);
  EXPECT_EQ(b->flightLock, 4) << "one beam per candy of colour 1";
  EXPECT_NE(b->symbolSprites[0][2]->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr) << "the aim wiggles";
  advance(1.7f);
  EXPECT_EQ(b->flightLock, 0) << "every beam lowers what it raised";
}

}  // namespace
}  // namespace effectstest
