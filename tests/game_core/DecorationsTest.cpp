// Obstacle decorations: cake-bomb layer marks from the anchor, factory stages,
// the charge stone's tool and ring, popcorn pops and the wind pictures.
#include <gtest/gtest.h>

#include <string>

#include "CoreWorld.h"
#include "engine/ProgressTimer.h"
#include "game/SpriteSymbol.h"

namespace coretest {
namespace {

// Puts one obstacle at the lower-left of a small text board, builds the play board over it and
// looks up the decoration nodes by name under the candy sprites. Text rows run top first while
// cells count rows from the bottom, so the last string is row 0. Most tests go through buildBoard,
// which leaves the board to TearDown; the two looping tests build map, layer and board anew for
// each case and stop the panel's actions themselves. Cell values have to be set before the board
// is built, or followed by a call that rebuilds that one cell's picture.
class Decorations : public CoreWorld {
 protected:
  // Reads the manager's map at each call, so after a loop has replaced the map it returns the new
  // map's cell.
  Cell* cell(int r, int c) { return g->level_map->cells[r][c]; }
  SpriteSymbol* candy(int r, int c) { return board_->symbolSprites[r][c]; }
  // The numbers of the visible children prefix1..prefixN under a node.
  static std::string visibleMarks(engine::Node* root, const std::string& prefix, int n) {
    // Digits are joined in rising order, so marks 1 and 3 give "13" and a missing node counts as
    // hidden. The result is unambiguous only while n stays below 10.
    std::string out;
    for (int j = 1; j <= n; ++j) {
      engine::Node* node = engine::test::findNode(root, prefix + std::to_string(j));
      if (node != nullptr && node->isVisible()) out += std::to_string(j);
    }
    return out;
  }
};

TEST_F(Decorations, CakeBombQuartersShowTheirLayersFromTheAnchor) {
  //   11 12
  //   10 13   cake bomb A in the lower-left corner, layers 1, 2, 3, 2
  buildBoard({"1 2 3", "2 3 1", "X11x2 X12x3 1", "X10x1 X13x2 2"});
  // The anchor is the X10 quarter at (0, 0), and its sprite carries the movie for all four
  // quarters.
  engine::Node* movie = candy(0, 0)->getChildByName("node_symbol_cakebomb_showing");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->getPosition(), engine::Vec2(128, 128));
  // One entry for each quarter, in the order X10 to X13. Layers 1, 2, 3, 2 therefore read
  // "1;2;3;2;".
  auto marks = [&] {
    std::string out;
    for (int i = 0; i < 4; ++i)
      out += visibleMarks(engine::test::findNode(movie, "node_angle" + std::to_string(i)), "sp_layer", 3) + ";";
    return out;
  };
  EXPECT_EQ(marks(), "1;2;3;2;");
  // The parts hand their decoration to the anchor.
  EXPECT_EQ(candy(1, 1)->getChildByName("node_symbol_cakebomb_showing"), nullptr);
  // Rebuilding the upper-right quarter after a hit refreshes the anchor's marks.
  cell(1, 1)->stone_layers = 1;
  // Cell (1, 1) holds X12, the third entry, so only that one drops from 3 to 1. The call names the
  // part and not the anchor, yet the anchor's movie has to follow.
  board_->of_init_symbol_single(1, 1);
  EXPECT_EQ(marks(), "1;2;1;2;");
  EXPECT_EQ(candy(0, 0)->getChildByName("node_symbol_cakebomb_showing"), movie);
}

// X13 is the lower-right quarter, so at column 0 its anchor would lie in column -1. The sprite
// must then stay without children.
TEST_F(Decorations, CakeBombPartWithItsAnchorOffTheBoardIsBare) {
  buildBoard({"1 2 3", "2 3 1", "3 1 2", "X13x2 1 2"});
  EXPECT_EQ(candy(0, 0)->getChildrenCount(), 0u);
}

TEST_F(Decorations, ColourFactoryStages) {
  struct Case {
    int colour, layers;
    const char* stage;  // name of the stage node inside the movie
  };
  // The stage is one less than the layers but at least 1: 3 layers give stage 2, and both 2 layers
  // and 1 layer give stage 1. Colour 7 falls back to the pictures of colour 0.
  for (const Case& c : {Case{2, 3, "sp_factory_2_2"}, Case{2, 4, "sp_factory_2_3"}, Case{2, 1, "sp_factory_2_1"},
                        Case{7, 2, "sp_factory_0_1"}}) {
    SCOPED_TRACE(c.stage);
    delete g->level_map;
    g->level_map = candytest::makeBoard({"1 2 3", "2 3 1", "3 1 2", "X30 1 2"}).release();
    cell(0, 0)->stone_layers = c.layers;
    cell(0, 0)->stone_color = c.colour;
    makeLayer();
    // A local board leaves board_ null, so TearDown has nothing to delete here.
    PanelGame board(layer_);
    engine::Node* movie = board.symbolSprites[0][0]->getChildByName("node_color_factory");
    ASSERT_NE(movie, nullptr);
    EXPECT_NE(engine::test::findNode(movie, c.stage), nullptr);
    // It squashes once: (1, 0.8) and 11.6 lower after 0.2 s, back after 0.4 s.
    engine::test::advance(0.2);
    // 64 - 11.6 = 52.4 is the lowest point of the squash.
    EXPECT_NEAR(movie->getScaleY(), 0.8f, 0.01f);
    EXPECT_NEAR(movie->getPositionY(), 52.4f, 0.1f);
    engine::test::advance(0.2 + engine::test::FRAME);
    EXPECT_FLOAT_EQ(movie->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(movie->getPositionY(), 64.0f);
    // The board ends with this pass while its panel's layer stays in the scene, so actions must
    // not outlive it.
    board.panelNode->stopAllActions();
  }
}

TEST_F(Decorations, ChargeStoneToolAndRing) {
  struct Case {
    int layers;
    float percent;
  };
  // The ring shows 100 * (need - layers + 1) / need. With a need of 100, 1 layer gives 100 percent
  // and 41 layers give 60.
  for (const Case& c : {Case{1, 100.0f}, Case{41, 60.0f}}) {
    SCOPED_TRACE(c.layers);
    delete g->level_map;
    g->level_map = candytest::makeBoard({"1 2 3", "2 3 1", "3 1 2", "X40@3 1 2"}).release();
    g->level_map->chargeNeed = 100;
    cell(0, 0)->stone_layers = c.layers;
    cell(0, 0)->charge_tool = TOOL_BOMB;
    makeLayer();
    PanelGame board(layer_);
    engine::Node* movie = board.symbolSprites[0][0]->getChildByName("node_charge_gaming");
    ASSERT_NE(movie, nullptr);
    auto* tool = dynamic_cast<engine::Sprite*>(engine::test::findNode(movie, "charge_tool_gaming"));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getSpriteFrameName(), "charge_tool_4.png");
    EXPECT_FLOAT_EQ(tool->getScale(), 0.96f);
    EXPECT_EQ(tool->getParent()->getName(), "node_tool");
    auto* frame = dynamic_cast<engine::Sprite*>(engine::test::findNode(movie, "node_frame")->getChildren().at(0));
    EXPECT_EQ(frame->getSpriteFrameName(), "symbol_charge_frame3.png");
    auto* ring = dynamic_cast<engine::ProgressTimer*>(engine::test::findNode(movie, "bar_charge_circle_gaming"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->getPercentage(), c.percent);
    EXPECT_FLOAT_EQ(ring->getScale(), 1.6f);
    board.panelNode->stopAllActions();
  }
}

TEST_F(Decorations, PopcornShowsItsRemainingPops) {
  buildBoard({"1 2 3", "2 3 1", "3 1 2", "X50x3 1 2"});
  engine::Node* movie = candy(0, 0)->getChildByName("node_firfly_gaming");
  ASSERT_NE(movie, nullptr);
  // Just the mark for the current count shows: three pops left give "3", not "123".
  EXPECT_EQ(visibleMarks(movie, "sp_baomihua", 5), "3");
}

TEST_F(Decorations, WindMarkerAndSpinner) {
  buildBoard({"1 2 3", "2 3 1", "3 1 2", "1w 2 3"});
  engine::Sprite* marker = board_->windSprites[0][0];
  engine::Sprite* spinner = board_->windSprites2[0][0];
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(marker->getSpriteFrameName(), "wind_broken.png");
  EXPECT_EQ(marker->getLocalZOrder(), 4);
  EXPECT_EQ(spinner->getLocalZOrder(), 5);
  engine::test::advance(0.25);
  // A quarter turn in 0.25 s is 6 degrees a frame, so the tolerance allows the spinner to be one
  // frame off.
  EXPECT_NEAR(spinner->getRotation(), 90.0f, 6.1f);
  // The wind has just left: only the marker stays.
  cell(0, 0)->wind = 1;
  board_->of_reset_wind_single(0, 0);
  ASSERT_NE(board_->windSprites[0][0], nullptr);
  EXPECT_EQ(board_->windSprites2[0][0], nullptr);
  cell(0, 0)->wind = 0;
  board_->of_reset_wind_single(0, 0);
  EXPECT_EQ(board_->windSprites[0][0], nullptr);
  // Null entries in the sprite tables don't prove that the pictures left the layer, so its
  // children are searched for frame names that start with "wind".
  size_t winds = 0;
  for (engine::Node* child : board_->symbolLayer->getChildren()) {
    const std::string name = dynamic_cast<engine::Sprite*>(child)->getSpriteFrameName();
    if (name.rfind("wind", 0) == 0) ++winds;
  }
  EXPECT_EQ(winds, 0u);
  board_->of_reset_wind_single(-1, 0);  // off the board: nothing
}

}  // namespace
}  // namespace coretest
