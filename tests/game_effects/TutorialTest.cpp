// The tutorial overlay on the sample levels that teach: the holes cut into
// the darkening, the picture above them, the hand, and the booster-only
// overlay while a helping booster waits to be used. Also the footcloth.
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "base/PUI.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

namespace effectstest {
namespace {

using engine::DrawNode;
using engine::Node;
using engine::Vec2;
using engine::test::advance;
using engine::test::FRAME;

// Tests call level() first, then of_help_show(), and read the result from two nodes: the holes
// from the stencil of tutorialClip, the picture and the hands from tutorialPictures. The helpers
// look both up anew on each call, so after a refresh they see the rebuilt overlay and not the old
// one.
class Tutorial : public EffectsWorld {
 protected:
  PanelGame* level(int number) {
    g->of_load_level_list("001");
    // Levels are counted from 1 here but of_start takes an index from 0, so level 14 is 13. The
    // list has to be loaded before. The check is an EXPECT because ASSERT macros can't stand in a
    // function that returns a value.
    EXPECT_EQ(g->of_start(number - 1), 1);
    return buildOnCurrentLevel();
  }

  const DrawNode* stencil() const {
    // A cast of null gives null, so without an overlay this returns null, and shapes() then
    // returns an empty list.
    auto* clip = dynamic_cast<engine::ClippingNode*>(board_->tutorialClip);
    return clip != nullptr ? dynamic_cast<DrawNode*>(clip->getStencil()) : nullptr;
  }
  std::vector<DrawNode::Shape> shapes(DrawNode::ShapeKind kind) const {
    std::vector<DrawNode::Shape> found;
    if (const DrawNode* s = stencil())
      for (const auto& shape : s->getShapes())
        if (shape.kind == kind) found.push_back(shape);
    return found;
  }
  // The square of one cell as the stencil draws it.
  std::vector<Vec2> square(int row, int col) const {
    // The width serves for both directions, as cells are square. With a width of 80, cell (2, 4)
    // runs from (320, 160) to (400, 240).
    const float w = board_->cellWidth;
    const Vec2 low(static_cast<float>(col) * w, static_cast<float>(row) * w);
    return {low, low + Vec2(w, w)};
  }
  std::vector<Node*> hands(const std::string& name) const { return childrenNamed(board_->tutorialPictures, name); }

  // The booster button the bottom panel would have attached, with its help box.
  Node* attachButton(const std::string& booster, Vec2 at, engine::Size box) {
    MagicItem* item = g->player->of_get_magic(booster);
    Node* button = Node::create();
    button->setPosition(at);
    Node* region = Node::create();
    region->setName("panel_help_region");
    region->setContentSize(box);
    button->addChild(region);
    scene_->addChild(button);
    // The overlay reaches the button through its booster, so this must be set before
    // of_help_show() for the help box to be found.
    item->button = button;
    return region;
  }
};

TEST_F(Tutorial, RegionCellsAreCutOutAndThePictureStandsAboveThem) {
  PanelGame* b = level(1);
  LevelMap* map = g->level_map;
  ASSERT_TRUE(map->helpOn);
  //   row 2:  0 0 0 1 1 1 0 0 0
  //   row 1:  0 0 0 0 1 0 0 0 0
  b->of_help_show();
  ASSERT_NE(b->tutorialClip, nullptr);
  EXPECT_EQ(b->tutorialClip->getLocalZOrder(), 10);
  EXPECT_TRUE(dynamic_cast<engine::ClippingNode*>(b->tutorialClip)->isInverted());
  const auto rects = shapes(DrawNode::ShapeKind::SOLID_RECT);
  ASSERT_EQ(rects.size(), 4u);
  // The squares come row by row from the bottom, and from left to right within a row.
  EXPECT_EQ(rects[0].points, square(1, 4));
  EXPECT_EQ(rects[1].points, square(2, 3));
  EXPECT_EQ(rects[2].points, square(2, 4));
  EXPECT_EQ(rects[3].points, square(2, 5));
  EXPECT_TRUE(shapes(DrawNode::ShapeKind::SOLID_CIRCLE).empty());
  EXPECT_EQ(map->helpRegion[2][4], 1) << "without a booster the marks stay";

  // The picture's bottom centre sits on the top edge of row 2.
  Node* picture = nullptr;
  for (Node* child : b->tutorialPictures->getChildren())
    if (auto* s = dynamic_cast<engine::Sprite*>(child); s != nullptr && s->getTextureFile().find("help_001") != std::string::npos)
      picture = s;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0.0f));
  // The top marked row is 2: 0.5 x width + (2 + 0.5) x height is 3 heights, since a cell is as
  // wide as it is high.
  EXPECT_FLOAT_EQ(picture->getPositionY(), 3.0f * b->cellHeight);
  EXPECT_FLOAT_EQ(b->tutorialPictures->convertToWorldSpace(picture->getPosition()).x, 360.0f);
  // The help points (1, 4) and (2, 4) stand one above the other: the up-down
  // hand on the upper one.
  const auto upDown = hands("help_hand_up_down");
  ASSERT_EQ(upDown.size(), 1u);
  EXPECT_EQ(upDown[0]->getPosition(), b->of_cell_center(2, 4));
  EXPECT_FLOAT_EQ(upDown[0]->getScale(), 1.5f * b->scaleX);
}

TEST_F(Tutorial, RefreshRemovesTheOverlayOnceAndThenDoesNothing) {
  PanelGame* b = level(1);
  b->of_help_show();
  Node* clip = b->tutorialClip;
  Node* pictures = b->tutorialPictures;
  // The refresh takes both nodes out of the tree, which could free them. Holding a reference keeps
  // the pointers valid for the parent checks, and each retain is matched by a release below.
  clip->retain();
  pictures->retain();
  b->of_help_refresh();
  EXPECT_FALSE(g->level_map->helpOn);
  EXPECT_EQ(b->tutorialClip, nullptr);
  // The board lets go of the pictures at once, though they are still fading on the screen.
  EXPECT_EQ(b->tutorialPictures, nullptr);
  EXPECT_EQ(clip->getParent(), nullptr) << "the darkening goes at once";
  clip->release();
  EXPECT_NE(pictures->getParent(), nullptr) << "the pictures fade out first";
  advance(0.1 + 2 * FRAME);
  EXPECT_EQ(pictures->getParent(), nullptr);
  pictures->release();
  const size_t before = b->panelNode->getChildren().size();
  b->of_help_refresh();
  EXPECT_EQ(b->panelNode->getChildren().size(), before);
  EXPECT_EQ(b->tutorialClip, nullptr);
}

TEST_F(Tutorial, WithoutMarksTheWholeBoardDarkensAndThePictureSitsAtTheBottom) {
  PanelGame* b = level(1);
  LevelMap* map = g->level_map;
  // Both sources are emptied: the region gives the holes, the help points the hand.
  for (auto& row : map->helpRegion) std::fill(row.begin(), row.end(), 0);
  map->helpPoints.clear();
  b->of_help_show();
  EXPECT_TRUE(shapes(DrawNode::ShapeKind::SOLID_RECT).empty());
  Node* picture = nullptr;
  for (Node* child : b->tutorialPictures->getChildren())
    if (child->getLocalZOrder() == 2) picture = child;
  ASSERT_NE(picture, nullptr);
  // 0.5 x cell width + (top + 0.5) x cell height with top -1: the board's bottom edge.
  EXPECT_FLOAT_EQ(picture->getPositionY(), 0.0f);
}

TEST_F(Tutorial, HelpingBoosterKeepsItsButtonClearUntilSelectedThenItsCells) {
  PanelGame* b = level(14);
  LevelMap* map = g->level_map;
  ASSERT_EQ(map->helpingBooster, "hammer");
  ASSERT_EQ(map->helpingBoosterPoints, std::vector<CellPos>{CellPos(4, 4)});
  Node* region = attachButton("hammer", Vec2(200.0f, 100.0f), engine::Size(120.0f, 80.0f));
  const engine::Rect box = PUI::of_get_world_rect(region);
  const Vec2 boxCentre(box.getMidX(), box.getMidY());

  b->of_help_show();
  {
    SCOPED_TRACE("not selected");
    const auto discs = shapes(DrawNode::ShapeKind::SOLID_CIRCLE);
    ASSERT_EQ(discs.size(), 1u);
    // Shapes are stored in the clip's space and the box is measured in the world, so the centre is
    // converted; the small margin takes up rounding.
    EXPECT_LT(discs[0].points[0].distance(b->tutorialClip->convertToNodeSpace(boxCentre)), 1e-3f);
    // Half the box's width, 120 / 2; half its height would be 40.
    EXPECT_FLOAT_EQ(discs[0].radius, 60.0f);
    EXPECT_TRUE(shapes(DrawNode::ShapeKind::SOLID_RECT).empty());
    const auto click = hands("help_hand_click");
    ASSERT_EQ(click.size(), 1u);
    EXPECT_LT(b->tutorialPictures->convertToWorldSpace(click[0]->getPosition()).distance(boxCentre), 1e-3f);
  }
  // The player picks the booster: the overlay is rebuilt over its target cell.
  g->player->of_get_magic("hammer")->selected = true;
  // Here the level still names a helping booster, so the refresh builds a new overlay instead of
  // ending the tutorial as it does on level 1.
  b->of_help_refresh();
  {
    SCOPED_TRACE("selected");
    ASSERT_NE(b->tutorialClip, nullptr);
    EXPECT_EQ(shapes(DrawNode::ShapeKind::SOLID_CIRCLE).size(), 1u);
    const auto rects = shapes(DrawNode::ShapeKind::SOLID_RECT);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].points, square(4, 4));
    EXPECT_EQ(map->helpRegion[4][4], 0) << "a booster's marks are used up once drawn";
    // This reads the new tutorialPictures, so a hand still fading in the old node isn't counted.
    const auto click = hands("help_hand_click");
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(click[0]->getPosition(), b->of_cell_center(4, 4));
  }
  // Once its name is cleared by the use, a refresh leaves nothing.
  map->helpingBooster.clear();
  b->of_help_refresh();
  EXPECT_EQ(b->tutorialClip, nullptr);
  advance(0.2);
  EXPECT_EQ(b->tutorialPictures, nullptr);
}

TEST_F(Tutorial, HintOfTwoCellsSideBySideShowsTheLeftRightHandOnTheLeftOne) {
  PanelGame* b = level(1);
  // The right cell is listed first, so the hand's place can't come from the order of the list: of
  // columns 5 and 4 it takes 4, the smaller.
  g->level_map->helpPoints = {CellPos(2, 5), CellPos(2, 4)};
  b->of_help_show();
  const auto leftRight = hands("help_hand_left_right");
  ASSERT_EQ(leftRight.size(), 1u);
  EXPECT_EQ(leftRight[0]->getPosition(), b->of_cell_center(2, 4));
  EXPECT_TRUE(hands("help_hand_up_down").empty());
}

using Footcloth = EffectsWorld;

TEST_F(Footcloth, EveryFootclothCellGetsOneDrawingThatStays) {
  // The letter c marks footcloth. The first of the four strings is row 3, so the marks are at (3,
  // 0) and (2, 1).
  PanelGame* b = board({"0c 1 2", "1 2c 0", "2 0 1", "0 1 2"});
  ASSERT_NE(b->footclothNodes[3][0], nullptr);
  ASSERT_NE(b->footclothNodes[2][1], nullptr);
  EXPECT_EQ(b->footclothNodes[0][0], nullptr);
  Node* first = b->footclothNodes[3][0];
  EXPECT_EQ(first->getParent(), b->footclothLayer);
  EXPECT_EQ(first->getPosition(), b->of_cell_center(3, 0));
  // Footcloth that spreads gains a drawing; the old ones are kept.
  cell(0, 2)->footcloth = 1;
  b->of_footcloth_refresh();
  EXPECT_NE(b->footclothNodes[0][2], nullptr);
  EXPECT_EQ(b->footclothNodes[3][0], first);
  // Two drawings from the start and the one for (0, 2) make 3; drawing an old cell a second time
  // would give more.
  EXPECT_EQ(childrenNamed(b->footclothLayer, first->getName()).size(), 3u);
  advance(2.0);
  EXPECT_EQ(first->getParent(), b->footclothLayer) << "the drawing is kept after its play";
}

}  // namespace
}  // namespace effectstest
