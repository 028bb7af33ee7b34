// The cell sprites as a cell is rebuilt: how the old candy leaves, when the
// new layers show, and what a cell's record puts on its candy.
#include <gtest/gtest.h>

#include <string>

#include "CoreWorld.h"
#include "board/LevelTarget.h"
#include "engine/SkeletonAnimation.h"
#include "game/SpriteSymbol.h"

namespace coretest {
namespace {

using engine::test::FRAME;

// Changes the record of a cell on a small built board, has the board rebuild that cell, then
// checks the sprites at chosen moments of simulated time. A test first calls build, which sets the
// board and the map pointer the helpers read, then edits cells and usually goes through rebuild.
// Sprites that the board may drop must be passed to keep before the rebuild, since the checks read
// them after they have left the tree. Rows are written top first, so the last string of a build is
// row 0.
class CellSprites : public CoreWorld {
 protected:
  // The base set-up comes first because the game state used here is its work. The target is then
  // replaced so that colour 0 is an open goal with a count of 10, while the other colours are no
  // goal.
  void SetUp() override {
    CoreWorld::SetUp();
    delete g->level_target;
    g->level_target = new LevelTarget("[target_s0]10[target_s0]");
  }
  // Must run before cell or candy is used: map_ is null until then, and a pointer taken from an
  // earlier level would be stale.
  void build(std::initializer_list<std::string> rows) {
    buildBoard(rows);
    map_ = g->level_map;
  }
  Cell* cell(int r, int c) { return map_->cells[r][c]; }
  // Null for a cell without a candy, and replaced by a rebuild, so a test that needs the old
  // sprite fetches it beforehand.
  SpriteSymbol* candy(int r, int c) { return board_->symbolSprites[r][c]; }
  // Keeps a sprite alive after the board lets it go, so the test can look at it.
  template <class T>
  T* keep(T* node) {
    // The extra reference is what keeps getParent and getScaleX valid once the board has removed
    // the node. The node must not be null.
    node->retain();
    kept_.push_back(node);
    return node;
  }
  // Gives back one reference for each keep call, so keeping a node twice stays balanced. This
  // happens before the base class takes its world down.
  void TearDown() override {
    for (engine::Ref* node : kept_) node->release();
    CoreWorld::TearDown();
  }
  // The delay is a field of the board, not an argument, so it is set just for this call and put
  // back to 0. Otherwise a later direct call would inherit it.
  void rebuild(int r, int c, float postDelay) {
    board_->postDelay = postDelay;
    board_->of_init_symbol_single(r, c);
    board_->postDelay = 0.0f;
  }

  LevelMap* map_ = nullptr;
  std::vector<engine::Ref*> kept_;
};

TEST_F(CellSprites, ClearedCandyOfAnOpenGoalGoesAtOnceOthersPopAfterTheDelay) {
  build({"1 2 3", "2 3 1", "3 1 2", "0 1 2"});
  SpriteSymbol* goal = keep(candy(0, 0));   // colour 0: the open goal
  SpriteSymbol* other = keep(candy(0, 1));  // colour 1: no goal
  cell(0, 0)->symbol = -1;
  cell(0, 1)->symbol = -1;
  rebuild(0, 0, 0.3f);
  rebuild(0, 1, 0.3f);
  EXPECT_EQ(goal->getParent(), nullptr);
  EXPECT_EQ(candy(0, 0), nullptr);
  EXPECT_EQ(candy(0, 1), nullptr);
  ASSERT_NE(other->getParent(), nullptr);
  // The pop starts only after the 0.3 s delay, and 0.06 s into it the candy is at about 1.2 times
  // its normal scale. It leaves around 0.3 + 0.06 + 0.16 = 0.52 s, which the next two advances
  // bracket by one frame on either side.
  engine::test::advance(0.3 + 0.06);
  EXPECT_NEAR(other->getScaleX(), 1.2f * board_->scaleX, 0.02f);
  engine::test::advance(0.16 - FRAME);
  EXPECT_NE(other->getParent(), nullptr);
  engine::test::advance(2 * FRAME);
  EXPECT_EQ(other->getParent(), nullptr);
}

// An obstacle, or a candy turned into a colour bomb, stays on top until the
// post delay has passed; without a delay it goes at once.
TEST_F(CellSprites, ObstacleLeavesAfterThePostDelay) {
  build({"1 2 3", "2 3 1", "3 1 2", "X X 2"});
  SpriteSymbol* delayed = keep(candy(0, 0));
  SpriteSymbol* atOnce = keep(candy(0, 1));
  SpriteSymbol* turned = keep(candy(0, 2));
  cell(0, 0)->symbol = -1;
  cell(0, 1)->symbol = -1;
  // The cell stays filled here, so the old candy and the new bomb exist together until the delay
  // ends. The raised z order of 2 keeps the old one in front.
  cell(0, 2)->symbol = 8;
  cell(0, 2)->tool = TOOL_SAME;
  rebuild(0, 0, 0.3f);
  rebuild(0, 1, 0.0f);
  rebuild(0, 2, 0.3f);
  EXPECT_EQ(atOnce->getParent(), nullptr);
  EXPECT_EQ(delayed->getLocalZOrder(), 2);
  EXPECT_EQ(turned->getLocalZOrder(), 2);
  ASSERT_NE(candy(0, 2), nullptr);
  EXPECT_EQ(candy(0, 2)->pictureName, "batch_back_128.png");
  engine::test::advance(0.3 - FRAME);
  EXPECT_NE(delayed->getParent(), nullptr);
  EXPECT_NE(turned->getParent(), nullptr);
  engine::test::advance(2 * FRAME);
  EXPECT_EQ(delayed->getParent(), nullptr);
  EXPECT_EQ(turned->getParent(), nullptr);
}

TEST_F(CellSprites, CandyMergedIntoASpecialSlidesToItsCell) {
  build({"1 2 3", "2 3 1", "3 1 2", "1 1 2"});
  SpriteSymbol* merged = keep(candy(0, 0));
  // Tells the rebuild where the vanished candy went: from column 0 to column 1 of the same row.
  // Like the emptied symbol, it has to be set before the rebuild.
  map_->combineTarget[0][0] = CellPos(0, 1);
  cell(0, 0)->symbol = -1;
  rebuild(0, 0, 0.4f);
  // The slide does not wait for the 0.4 s post delay: after 0.1 s the candy is already at the
  // target's centre, and it is gone one frame later.
  engine::test::advance(0.1);
  EXPECT_EQ(merged->getPosition(), board_->of_cell_center(0, 1));
  engine::test::frame();
  EXPECT_EQ(merged->getParent(), nullptr);
}

TEST_F(CellSprites, NewLockShowsAfterThePostDelayUnderTheOldOne) {
  build({"1 2 3", "2 3 1", "3 1 2", "1LLL 2 3"});
  engine::Sprite* oldLock = keep(board_->lockSprites[0][0]);
  EXPECT_EQ(oldLock->getSpriteFrameName(), "lock3.png");
  cell(0, 0)->lock = 2;
  rebuild(0, 0, 0.4f);
  engine::Sprite* newLock = board_->lockSprites[0][0];
  ASSERT_NE(newLock, nullptr);
  EXPECT_EQ(newLock->getSpriteFrameName(), "lock2.png");
  EXPECT_EQ(newLock->getLocalZOrder(), 3);
  EXPECT_EQ(oldLock->getLocalZOrder(), 4);
  EXPECT_FALSE(newLock->isVisible());
  // At 0.4 s both locks are in the tree, the new one just shown beneath the old one, so the cell
  // never looks unlocked in between. The old lock is gone by 0.5 s.
  engine::test::advance(0.4);
  EXPECT_TRUE(newLock->isVisible());
  EXPECT_NE(oldLock->getParent(), nullptr);
  engine::test::advance(0.1);
  EXPECT_EQ(oldLock->getParent(), nullptr);
}

TEST_F(CellSprites, TimerBombIsVisibleAtOnceWithItsCount) {
  build({"1 2 3", "2 3 1", "3 1 2", "1 2 3"});
  cell(0, 0)->tool = TOOL_TIMER_BOMB;
  cell(0, 0)->timer = 5;
  cell(0, 1)->tool = TOOL_ADD_MOVES;
  rebuild(0, 0, 0.4f);
  rebuild(0, 1, 0.4f);
  SpriteSymbol* bomb = candy(0, 0);
  ASSERT_NE(bomb, nullptr);
  // Both cells are rebuilt with the same 0.4 s delay, but only the bomb ignores it. The candy with
  // extra moves stays hidden until the delay has passed.
  EXPECT_TRUE(bomb->isVisible());
  EXPECT_EQ(bomb->pictureName, "timer_bomb1.png");
  ASSERT_EQ(bomb->getChildrenCount(), 1u);
  auto* count = dynamic_cast<engine::Sprite*>(bomb->getChildren()[0]);
  EXPECT_EQ(count->getSpriteFrameName(), "num5.png");
  EXPECT_EQ(count->getPosition(), board_->timerBombIconOffset);
  SpriteSymbol* moves = candy(0, 1);
  EXPECT_FALSE(moves->isVisible());
  auto* plus = dynamic_cast<engine::Sprite*>(moves->getChildren()[0]);
  EXPECT_EQ(plus->getSpriteFrameName(), "add5moves.png");
  EXPECT_EQ(plus->getPosition(), engine::Vec2(80, 80));
  engine::test::advance(0.4);
  EXPECT_TRUE(moves->isVisible());
}

TEST_F(CellSprites, SpecialsAreDrawnByTheirSkeleton) {
  build({"1 2 3", "2 3 1", "3 1 2", "2- S 3"});
  SpriteSymbol* line = candy(0, 0);
  EXPECT_EQ(line->pictureName, "batch_back_128.png");
  EXPECT_EQ(line->tool, TOOL_LINE_ROW);
  auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(line->getChildByName("spine_symbol"));
  ASSERT_NE(skeleton, nullptr);
  // The skin joins the direction and the colour: a row special of colour 2 gives "row2".
  EXPECT_EQ(skeleton->getSkin(), "row2");
  EXPECT_EQ(skeleton->getCurrentAnimationName(0), "normal");
  EXPECT_EQ(skeleton->getPosition(), engine::Vec2(64, 64));
  // The colour bomb adds its glow, shown after 1 s, and its stars.
  SpriteSymbol* same = candy(0, 1);
  ASSERT_NE(same->getChildByName("spine_symbol"), nullptr);
  engine::Node* glow = nullptr;
  bool stars = false;
  for (engine::Node* child : same->getChildren()) {
    // The glow has no name to look up, so it is recognised by its z order of -1, which puts it
    // behind the bomb's own picture.
    if (child->getLocalZOrder() == -1) glow = child;
    if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) stars = true;
  }
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(stars);
  EXPECT_FALSE(glow->isVisible());
  engine::test::advance(1.0);
  EXPECT_TRUE(glow->isVisible());
}

TEST_F(CellSprites, LineMovieWhenSwitchedOn) {
  // Has to be set before build, because the candy's children are already made while the board is
  // built.
  g->ib_use_line_movie = true;
  build({"1 2 3", "2 3 1", "3 1 2", "2| 1 3"});
  SpriteSymbol* line = candy(0, 0);
  EXPECT_EQ(line->pictureName, "batch_back_128.png");
  engine::Sprite* stripes = nullptr;
  for (engine::Node* child : line->getChildren())
    if (child->getLocalZOrder() == 2) stripes = dynamic_cast<engine::Sprite*>(child);
  ASSERT_NE(stripes, nullptr);
  // The cell holds a column special, and its stripes are turned by 90 degrees.
  EXPECT_FLOAT_EQ(stripes->getRotation(), 90.0f);
  engine::test::advance(0.25);
  EXPECT_EQ(stripes->getSpriteFrameName(), "symbol_line2.png");
}

TEST_F(CellSprites, LayersOfACell) {
  build({"1 2 3", "2 3 1", "3 1 2", "1jj 2O 3m"});
  cell(0, 2)->coin = 2;
  cell(0, 2)->collect_type = 3;
  cell(0, 0)->ready = true;
  rebuild(0, 0, 0.0f);
  rebuild(0, 2, 0.0f);
  engine::Sprite* jelly = board_->jellySprites[0][0];
  ASSERT_NE(jelly, nullptr);
  EXPECT_EQ(jelly->getSpriteFrameName(), "jelly2.png");
  EXPECT_EQ(jelly->getParent(), board_->jellyLayer);
  engine::Sprite* oil = board_->oilSprites[0][1];
  ASSERT_NE(oil, nullptr);
  EXPECT_EQ(oil->getOpacity(), 180);
  EXPECT_EQ(oil->getParent(), board_->symbolLayer);
  EXPECT_EQ(oil->getLocalZOrder(), 2);
  std::vector<std::string> marks;
  for (engine::Node* child : candy(0, 2)->getChildren())
    marks.push_back(dynamic_cast<engine::Sprite*>(child)->getSpriteFrameName() + "@" +
                    std::to_string(child->getLocalZOrder()));
  // The list follows the order of the children, not their z orders: 1000 comes before 99. The
  // numbers in the picture names for coin and collect mark come from the cell's values 2 and 3.
  EXPECT_EQ(marks, (std::vector<std::string>{"coin2.png@3", "target_collect3.png@1000", "moveoil1.png@99"}));
  // A special waiting for its second blast blinks.
  engine::test::advance(0.5);
  EXPECT_EQ(candy(0, 0)->getOpacity(), 160);
}

TEST_F(CellSprites, JellyBearSpansItsCells) {
  build({"1 2 3", "2 3 1", "3 1 2", "1 2 3"});
  // The anchor is the bear's lower-left cell. With two columns and one row it covers (1, 0) and
  // (1, 1).
  Cell* anchor = cell(1, 0);
  anchor->bear = 1;
  anchor->bear_cols = 2;
  anchor->bear_rows = 1;
  rebuild(1, 0, 0.0f);
  engine::Sprite* bear = board_->bearSprites[1][0];
  ASSERT_NE(bear, nullptr);
  // From here on the name means a length and hides the helper of the same name.
  const float cell = board_->cellWidth;
  // The centre of the covered area: x is half of two cells, y is the middle of row 1. With cells
  // of 180 units that is (180, 270).
  EXPECT_EQ(bear->getPosition(), engine::Vec2(cell, 1.5f * cell));
  EXPECT_FLOAT_EQ(bear->getScaleX(), cell / 128.0f);
  // Scales apply to the picture before its rotation. Turned by 90 degrees, its height runs along
  // the columns, so the y scale carries the factor of two.
  EXPECT_FLOAT_EQ(bear->getScaleY(), 2 * cell / 128.0f);
  EXPECT_FLOAT_EQ(bear->getRotation(), 90.0f);
  EXPECT_EQ(bear->getLocalZOrder(), -1);
}

TEST_F(CellSprites, ColourChangeShrinksTheOldCandyAndGrowsTheNewOne) {
  build({"1 2 3", "2 3 1", "3 1 2", "1 2 3"});
  SpriteSymbol* before = keep(candy(0, 0));
  cell(0, 0)->symbol = 4;
  cell(0, 0)->color2 = 1;
  // Raised only around the rebuild, so that this one redraw is treated as a colour change and
  // later ones are not.
  board_->colourChangeRedraw = 1;
  rebuild(0, 0, 0.0f);
  board_->colourChangeRedraw = 0;
  SpriteSymbol* after = candy(0, 0);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->pictureName, "f4.png");
  EXPECT_FLOAT_EQ(after->getScaleX(), 0.0f);
  // The two motions follow one another: at 0.4 s the old candy has shrunk to nothing and the new
  // one has not begun to grow. The next 0.2 s bring it to full scale.
  engine::test::advance(0.4);
  EXPECT_NEAR(before->getScaleX(), 0.0f, 1e-5);
  EXPECT_NEAR(after->getScaleX(), 0.0f, 1e-5);
  engine::test::advance(0.2 + FRAME);
  EXPECT_EQ(before->getParent(), nullptr);
  EXPECT_FLOAT_EQ(after->getScaleX(), board_->scaleX);
}

TEST_F(CellSprites, ObstaclesAndTheirMovies) {
  build({"1 2 3", "2 3 1", "F13 C M1", "X 2 F"});
  cell(1, 1)->chocolate = 2;
  rebuild(1, 1, 0.0f);
  // A static obstacle sits on the obstacle layer, behind the candies.
  EXPECT_EQ(candy(0, 0)->getParent(), board_->obstacleLayer);
  EXPECT_EQ(candy(0, 0)->getLocalZOrder(), -1);
  EXPECT_EQ(candy(0, 0)->pictureName, "stone1.png");
  // The ghost is lifted above the other candies.
  EXPECT_EQ(candy(1, 2)->getLocalZOrder(), 9);
  // The cells drawn by a movie: a plain F, F13, the chocolate and the ghost. Each has the movie as
  // its only child, at (64, 64).
  for (auto [r, c] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 2}}) {
    SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
    ASSERT_EQ(candy(r, c)->getChildrenCount(), 1u);
    engine::Node* movie = candy(r, c)->getChildren()[0];
    EXPECT_EQ(movie->getPosition(), engine::Vec2(64, 64));
  }
  EXPECT_EQ(candy(1, 1)->getChildren()[0]->getName(), "symbol_chocolate2");
  // An F without a number gets the movie of 12, while F13 names its own.
  EXPECT_EQ(candy(0, 2)->getChildren()[0]->getName(), "symbol_f12");
  EXPECT_EQ(candy(1, 0)->getChildren()[0]->getName(), "symbol_f13");
}

TEST_F(CellSprites, OffBoardAndUnplayableCellsAreIgnored) {
  build({"1 2 3", "2 3 1", "3 1 2", "# 2 3"});
  EXPECT_EQ(candy(0, 0), nullptr);
  // The board has four rows and three columns, so these three calls lie just below, right of and
  // above it. They pass by returning without touching a sprite array.
  board_->of_init_symbol_single(-1, 0);
  board_->of_init_symbol_single(0, 3);
  board_->of_init_symbol_single(4, 0);
  // Set directly because the rebuild helper would reset the field to 0 itself and hide whether the
  // board clamps a negative delay.
  board_->postDelay = -1.0f;
  board_->of_init_symbol_single(0, 1);
  EXPECT_FLOAT_EQ(board_->postDelay, 0.0f);
  EXPECT_TRUE(candy(0, 1)->isVisible());
}

}  // namespace
}  // namespace coretest
