// Review cases of the level map: what a player can still touch while the
// level-start dialog is open.
#include <gtest/gtest.h>

#include "HomeWorld.h"
#include "dialog/DialogSelectMagic.h"

namespace hometest {
namespace {

class StageMapReview : public HomeWorld {
 protected:
  void SetUp() override {
    HomeWorld::SetUp();
    g->of_init();
    PUI::of_add_cache("pic/map/map_level_buttons");
  }
  LayerStageMap* open() {
    map = openMap();
    return map;
  }
  engine::MenuItem* button(int index) const { return map->buttons.at(static_cast<size_t>(index)); }
  LayerStageMap* map = nullptr;
};

// A second level tap behind the open start dialog would restart another
// level under the dialog that shows the first one.
TEST_F(StageMapReview, LevelTapsBehindTheOpenStartDialogDoNothing) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  seconds(0.2);
  ASSERT_TRUE(engine::test::tapNode(button(2)));
  ASSERT_EQ(g->game_level, 3);
  seconds(0.5);
  engine::test::tapNode(button(1));
  engine::test::tapNode(button(2));
  EXPECT_EQ(g->game_level, 3);
  EXPECT_EQ(children<DialogSelectMagic>(map).size(), 1u);
}

// The count of open dialogs is global: one left raised by a dialog that went
// with an earlier scene must not lock the map's levels.
TEST_F(StageMapReview, LevelTapWorksWithAStaleOpenDialogCount) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  seconds(0.2);
  g->open_dialogs = 1;
  ASSERT_TRUE(engine::test::tapNode(button(1)));
  EXPECT_EQ(g->game_level, 2);
  EXPECT_EQ(children<DialogSelectMagic>(map).size(), 1u);
}

// The start dialog closed by its cancel gives the levels back.
TEST_F(StageMapReview, LevelTapsWorkAgainOnceTheStartDialogIsGone) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  seconds(0.2);
  ASSERT_TRUE(engine::test::tapNode(button(2)));
  ASSERT_EQ(children<DialogSelectMagic>(map).size(), 1u);
  map->doDialogAction(children<DialogSelectMagic>(map)[0], DialogAction::cancel_start);
  seconds(3.0);
  ASSERT_TRUE(children<DialogSelectMagic>(map).empty());
  ASSERT_TRUE(engine::test::tapNode(button(1)));
  EXPECT_EQ(g->game_level, 2);
  EXPECT_EQ(children<DialogSelectMagic>(map).size(), 1u);
}

}  // namespace
}  // namespace hometest
