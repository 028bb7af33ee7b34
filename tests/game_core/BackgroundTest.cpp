// The board background: tiles, the frame of bars and corners around the
// playable area, fences, exit markers, doors, road pieces and the geometry
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CoreWorld.h"
#include "base/PF.h"
#include "board/LevelTarget.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace coretest {
namespace {

// Turns the sprites of a board layer into comparable text or counts. Call the helpers only after a
// board has been built, since pieces() takes the cell size from board_.
class Background : public CoreWorld {
 protected:
  // The background pieces of one frame name, each as "x,y anchor ax,ay" in cells of the board.
  std::vector<std::string> pieces(engine::Node* layer, const std::string& frame) {
    std::vector<std::string> out;
    for (engine::Node* child : layer->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite == nullptr || sprite->getSpriteFrameName() != frame) continue;
      // Dividing by the cell size makes the expected texts independent of the screen. "1.5,1.5
      // 1,0" is the centre of row 1, column 1, with the sprite's bottom right corner placed there.
      // One width serves both axes because the cells are square.
      const float cell = board_->map_cell_width;
      out.push_back(PF::tostring(sprite->getPositionX() / cell) + "," + PF::tostring(sprite->getPositionY() / cell) +
                    " " + PF::tostring(sprite->getAnchorPoint().x) + "," + PF::tostring(sprite->getAnchorPoint().y));
    }
    // Sorted as text, so drawing order does not matter, but expected lists must be written in that
    // order too.
    std::sort(out.begin(), out.end());
    return out;
  }
  size_t count(engine::Node* layer, const std::string& prefix) {
    size_t n = 0;
    for (engine::Node* child : layer->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // Matches only at the start of the name, so "map_bar_outer" counts all the numbered outer
      // corners together.
      if (sprite != nullptr && sprite->getSpriteFrameName().rfind(prefix, 0) == 0) ++n;
    }
    return n;
  }
};

TEST_F(Background, CheckeredTilesAndTheMapScale) {
  // The strings run from the top row down while rows are numbered from the bottom, so the # in the
  // last string is row 0, column 2.
  PanelGame* board = buildBoard({"1 2 3", "2 3 1", "3 1 2", "1 2 #"});
  EXPECT_FLOAT_EQ(board->scale_map_x, board->cellWidth / 128.0f);
  EXPECT_FLOAT_EQ(board->map_cell_height, board->cellHeight);
  // Light where row and column are both even or both odd; (0, 2) is unplayable.
  EXPECT_EQ(pieces(board->backgroundLayer, "map_cell_2.png").size(), 5u);
  // Twelve cells split evenly into six light and six dark; the unplayable one would have been
  // light, which leaves five and six.
  EXPECT_EQ(pieces(board->backgroundLayer, "map_cell_1.png").size(), 6u);
  std::vector<std::string> light = pieces(board->backgroundLayer, "map_cell_2.png");
  EXPECT_NE(std::find(light.begin(), light.end(), "0.5,0.5 0.5,0.5"), light.end());
}

// The pieces join without seams: their picture is sampled without filtering.
TEST_F(Background, MapPictureIsSampledUnfiltered) {
  PanelGame* board = buildBoard({"1 2 3", "2 3 1", "3 1 2", "1 2 3"});
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("map_cell_1.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->getTexture()->isAntiAlias());
  // The older batch layer takes the filtering it is asked for.
  engine::Node* batch = board->of_init_back_create_batch("pic/board/board_layers.png", 5, true);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getPosition(), board->origin);
  EXPECT_EQ(batch->getLocalZOrder(), 5);
  EXPECT_TRUE(dynamic_cast<engine::SpriteBatchNode*>(batch)->getTexture()->isAntiAlias());
}

TEST_F(Background, LoneCellGetsFourOuterCornersAndNoBars) {
  // The lone cell is row 1, column 1, and the corner pieces meet at its centre. Anchor 1,0 makes
  // piece 0 reach up and left from there, and 0,1 makes piece 2 reach down and right. The corners
  // cover the whole outline, so no straight bar is left to draw.
  PanelGame* board = buildBoard({"# # #", "# # #", "# 1 #", "# # #"});
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_outer_" + std::to_string(i) + ".png").size(), 1u) << i;
  EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_outer_0.png"), std::vector<std::string>{"1.5,1.5 1,0"});
  EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_outer_2.png"), std::vector<std::string>{"1.5,1.5 0,1"});
  EXPECT_EQ(count(board->backgroundLayer, "map_bar_left"), 0u);
  EXPECT_EQ(count(board->backgroundLayer, "map_bar_top"), 0u);
  EXPECT_EQ(count(board->backgroundLayer, "map_bar_inner"), 0u);
}

// A column of three playable cells: the left edge is drawn in halves, two on
// the middle cell and one on each end cell beside its corner.
TEST_F(Background, StraightEdgeOfThreeCells) {
  // The playable cells are rows 0 to 2 of column 1, so their left edge is x = 1. Anchor y 0 means
  // a half bar going up from the cell's middle, 1 one going down: row 0 gets only its upper half,
  // row 2 only its lower, row 1 both. The other halves belong to the outer corners.
  PanelGame* board = buildBoard({"# # #", "# 1 #", "# 2 #", "# 3 #"});
  EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_left.png"),
            (std::vector<std::string>{"1,0.5 1,0", "1,1.5 1,0", "1,1.5 1,1", "1,2.5 1,1"}));
  EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_outer_0.png"), std::vector<std::string>{"1.5,2.5 1,0"});
  EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_outer_3.png"), std::vector<std::string>{"1.5,0.5 1,1"});
  EXPECT_EQ(count(board->backgroundLayer, "map_bar_outer"), 4u);
}

TEST_F(Background, LShapeGetsOneInnerCornerInsideTheBend) {
  //   1 # #
  //   1 1 #   the unplayable (2, 1) has playable cells to its left and below
  PanelGame* board = buildBoard({"# # #", "1 # #", "1 1 #", "# # #"});
  // The piece sits at the centre of the unplayable cell, row 2, column 1. Anchor 1,1 makes it
  // extend left and down, towards the two playable neighbours.
  EXPECT_EQ(pieces(board->backgroundLayer, "map_bar_inner_3.png"), std::vector<std::string>{"1.5,2.5 1,1"});
  EXPECT_EQ(count(board->backgroundLayer, "map_bar_inner"), 1u);
}

TEST_F(Background, FencesAboveTheCandies) {
  // "1>" and "2<" mark the same edge from both sides, yet only one fence may be drawn there. "3^"
  // puts a wall on top of row 1, hence y = 2.
  PanelGame* board = buildBoard({"1 2 3", "2 3 1", "3^ 1 2", "1> 2< #"});
  // The wall on the right of (0, 0), and the one above (1, 0).
  EXPECT_EQ(pieces(board->symbolLayer, "map_bar_d0.png"), std::vector<std::string>{"1,0.5 0.5,0.5"});
  EXPECT_EQ(pieces(board->symbolLayer, "map_bar_d1.png"), std::vector<std::string>{"0.5,2 0.5,0.5"});
  for (engine::Node* child : board->symbolLayer->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite != nullptr && sprite->getSpriteFrameName() == "map_bar_d0.png") {
      // The fences share the symbol layer with the candies, so it is the z order that decides
      // which is on top.
      EXPECT_EQ(child->getLocalZOrder(), 2);
    }
  }
}

TEST_F(Background, ExitMarkersOnlyWithAFruitGoal) {
  // Both turns use the same two exit cells, marked e; only the goal text differs, so the markers
  // must depend on the goal.
  for (const char* goals : {"", "[target_s12]3[target_s12]"}) {
    SCOPED_TRACE(goals);
    delete g->level_target;
    g->level_target = new LevelTarget(goals);
    delete g->level_map;
    // g holds the map as a raw pointer: the old one is deleted first, and release() hands over the
    // new one without the smart pointer freeing it.
    g->level_map = candytest::makeBoard({"1 2 3", "2 3 1", "3 1 2", "1e 2 3e"}).release();
    makeLayer();
    PanelGame board(layer_);
    const size_t expected = std::string(goals).empty() ? 0u : 2u;
    EXPECT_EQ(count(board.backgroundLayer, "map_exit"), expected);
    for (engine::Node* child : board.backgroundLayer->getChildren()) {
      if (dynamic_cast<engine::Sprite*>(child)->getSpriteFrameName() != "map_exit.png") continue;
      EXPECT_EQ(child->getOpacity(), 180);
      EXPECT_EQ(child->getLocalZOrder(), 2);
      // The centre of row 0 is at 0.5 cell, and 1/1.8 is about 0.556, so the marker's middle lies
      // about 0.056 cell below the bottom edge of the board.
      EXPECT_NEAR(child->getPositionY(), 0.5f * board.cellHeight - board.cellHeight / 1.8f, 1e-3);
      EXPECT_EQ(child->getNumberOfRunningActions(), 2u);
    }
    // The board is a local that ends with this turn of the loop, so the actions on its node are
    // stopped while it still exists.
    board.panelNode->stopAllActions();
  }
}

TEST_F(Background, DoorsAtPortalExitsAndEntrances) {
  delete g->level_map;
  g->level_map = candytest::makeBoard({"1 2 3", "2 3 1", "3 1 2", "1 2 3"}).release();
  // The cells are indexed row first. The flags have to be set before the board is built, because
  // the doors are created during building.
  g->level_map->cells[3][1]->portal_exit = true;
  g->level_map->cells[0][2]->portal_entrance = true;
  PanelGame* board = buildOnCurrentLevel();
  std::vector<engine::Node*> front, behind;
  for (engine::Node* child : board->effectLayer->getChildren()) front.push_back(child);
  for (engine::Node* child : board->obstacleLayer->getChildren())
    if (child->getName() == "ani_door_behind") behind.push_back(child);
  // Each portal end has two parts, one in the effect layer and one named "ani_door_behind" in the
  // obstacle layer, so two ends give two of each.
  ASSERT_EQ(front.size(), 2u);
  ASSERT_EQ(behind.size(), 2u);
  // Rows are drawn from the bottom: the entrance in row 0 comes first.
  std::swap(front[0], front[1]);
  const float cell = board->cellHeight;
  EXPECT_NEAR(front[0]->getPositionY(), 3.5f * cell + 0.45f * cell, 1e-3);
  EXPECT_FLOAT_EQ(front[0]->getRotation(), 0.0f);
  EXPECT_NEAR(front[1]->getPositionY(), 0.5f * cell - 0.43f * cell, 1e-3);
  EXPECT_FLOAT_EQ(front[1]->getRotation(), 180.0f);
  EXPECT_EQ(front[0]->getLocalZOrder(), -1);
  EXPECT_FLOAT_EQ(front[0]->getScale(), board->scale_map_x);
}

TEST_F(Background, RoadPieces) {
  struct Case {
    const char* name;
    std::vector<CellPos> path;
    std::vector<std::string> pieces;  // "row,col frame rotation" in path order
  };
  // Path cells are row, column. The last path counts as closed because its end (1, 0) adjoins its
  // start (0, 0), so even these two get corners: (0, 0) joins the cell above and the one to the
  // right and is turned by 90. In an open path the end cells have one neighbour and take the
  // straight piece.
  const std::vector<Case> cases = {
      {"open line to the right: straight at both ends",
       {{1, 0}, {1, 1}, {1, 2}},
       {"1,0 bar 180", "1,1 bar 180", "1,2 bar 180"}},
      {"open line upward",
       {{0, 1}, {1, 1}, {2, 1}},
       {"0,1 bar 90", "1,1 bar 90", "2,1 bar 90"}},
      {"closed square loop: four corners",
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
       {"0,0 angle 90", "0,1 angle 0", "1,1 angle -90", "1,0 angle 180"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete g->level_map;
    g->level_map = candytest::makeBoard({"1 2 3", "2 3 1", "3 1 2", "1 2 3"}).release();
    g->level_map->roads = {c.path};
    makeLayer();
    PanelGame board(layer_);
    std::vector<std::string> got;
    for (engine::Node* child : board.roadLayer->getChildren()) {
      const std::string frame = dynamic_cast<engine::Sprite*>(child)->getSpriteFrameName();
      // Pieces stand inside their cells, so cutting off the fraction gives the index: 1.5 cells
      // becomes column 1.
      const int col = static_cast<int>(child->getPositionX() / board.cellWidth);
      const int row = static_cast<int>(child->getPositionY() / board.cellHeight);
      got.push_back(std::to_string(row) + "," + std::to_string(col) + " " +
                    (frame == "map_road_bar.png" ? "bar" : "angle") + " " + PF::tostring(child->getRotation()));
      EXPECT_EQ(child->getLocalZOrder(), 2);
    }
    // Compared unsorted, so the pieces must also be created in path order.
    EXPECT_EQ(got, c.pieces);
    board.panelNode->stopAllActions();
  }
}

TEST_F(Background, GeometryFileInTheWritableFolder) {
  PanelGame* board = buildBoard({"1 2 3", "2 3 1", "3 1 2", "1 2 3"});
  const std::string cell = PF::tostring(board->cellWidth);
  const std::string scale = PF::tostring(board->cellWidth / 128.0f);
  // Building the board writes this file; the name must be spelled exactly this way.
  const std::string text = readFile("map_postion");
  std::vector<std::string> lines = PF::spilt(text, "\n");
  // Four lines of sizes and scales, then at least one for each of the four rows.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "map_cell_width = " + cell);
  EXPECT_EQ(lines[1], "map_cell_height = " + cell);
  EXPECT_EQ(lines[2], "scale_map_x = " + scale);
  EXPECT_EQ(lines[3], "scale_map_y = " + scale);
  const float c = board->cellWidth;
  // Rows start from the bottom here as well: this line holds x and y of the centres of row 0,
  // column by column. A tab follows every number, the last one included.
  EXPECT_EQ(lines[4], PF::tostring(0.5f * c) + "\t" + PF::tostring(0.5f * c) + "\t" + PF::tostring(1.5f * c) +
                          "\t" + PF::tostring(0.5f * c) + "\t" + PF::tostring(2.5f * c) + "\t" +
                          PF::tostring(0.5f * c) + "\t");
}

}  // namespace
}  // namespace coretest
