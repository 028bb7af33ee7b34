// What a cleared cell shows: one burst per lost layer, the candy explosion,
// the colour bomb's waiting explosion, pushes and one sound per family; and
// the other small board effects (push, refused swap, line movies).
#include <cstdlib>
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "board/LevelTarget.h"

namespace effectstest {
namespace {

using engine::Node;
using engine::Vec2;
using engine::test::advance;
using engine::test::FRAME;

// Hands the board effects a cell as it was and as it became, then inspects what appears: bursts by
// picture name, explosion sprites, pushed neighbours and recorded sounds. Most Clearing tests go
// through clear(), which compares the two states at cell (2, 2); the BoardMotion tests call single
// effects directly. Bursts and sound calls pile up from one call to the next, so a test with
// several cases has to empty them or count on top of them. Delayed parts appear only once
// advance() has run the frames. On this board no two side neighbours share a colour.
const std::initializer_list<std::string> kBoard = {"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2",
                                                   "4 0 1 2 3"};

class Clearing : public EffectsWorld {
 protected:
  void SetUp() override {
    EffectsWorld::SetUp();
    board(kBoard);
    // The burst code weighs goals against progress, and the goal test below sets both through this
    // pointer.
    g->level_target = new LevelTarget("");
  }
  // The layer pictures of the bursts shown so far, in order.
  std::vector<std::string> bursts() const {
    // A burst carries the name of its layer picture, which makes the batch's children a record of
    // what was shown. Removing those children starts the record afresh.
    std::vector<std::string> names;
    for (engine::ParticleSystem* p : particles(board_->particleBatch)) names.push_back(p->getName());
    return names;
  }
  // Only the two states passed in differ; the map's own cell at (2, 2) is not changed. With a
  // delay of 0 the bursts exist as soon as the call returns, so callers can check them without
  // running a frame.
  void clear(const Cell& before, const Cell& after, std::vector<HitType> hitKinds = {HIT_CLEAR}, float delay = 0.0f) {
    CellEffect effect;
    for (HitType h : hitKinds) effect.add_hit(h, -1);
    effect.delay = delay;
    board_->effects->of_play_effect_clearing(CellPos(2, 2), before, after, effect);
  }
};

// With 0 layers the symbol becomes empty, although the kind and colour are still filled in.
Cell stone(int layers, int kind = STONE_PLAIN, int colour = -1) {
  Cell c;
  c.symbol = layers > 0 ? SYMBOL_STONE : SYMBOL_EMPTY;
  c.stone = kind;
  c.stone_layers = layers;
  c.stone_color = colour;
  return c;
}

Cell candy(int colour, int tool = TOOL_NONE) {
  Cell c;
  c.symbol = colour;
  c.tool = tool;
  return c;
}

// Bursts are compared as a whole list, so order matters and an extra one fails the case. Sounds
// are checked one by one, so a sound that isn't listed goes unnoticed.
struct LayerCase {
  const char* name;
  Cell before;
  Cell after;
  std::vector<std::string> bursts;
  std::vector<std::string> sounds;  // each played once
};

// Takes the cell by value and returns the changed copy, so one base cell can serve as both states.
// The member pointer picks the layer: with(candy(1), &Cell::lock, 3) is a candy under three locks.
Cell with(Cell c, int Cell::*field, int value) {
  c.*field = value;
  return c;
}

TEST_F(Clearing, EachLostLayerShowsItsBurstAndEachFamilyItsSound) {
  Cell moving;
  moving.symbol = SYMBOL_MOVE_STONE;
  moving.move_kind = MOVE_STATIC_STONE;
  moving.move_layers = 5;
  Cell chocolate;
  chocolate.symbol = SYMBOL_CHOCOLATE;
  chocolate.chocolate = 2;
  const Cell empty;
  // Bursts run from the old layer count down to one above the new: 5 to 3 gives pictures 5 and 4,
  // and 3 to 0 gives 3, 2 and 1. In jelly_kept nothing is lost, so no burst shows, but the jelly
  // sound still plays.
  const LayerCase cases[] = {
      {"stone_5_to_3", stone(5), stone(3), {"particle_stone5.png", "particle_stone4.png"}, {"sound_clear_stone.mp3"}},
      {"coloured_stone", stone(2, STONE_PLAIN, 3), empty,
       {"particle_stone_color3_2.png", "particle_stone_color3_1.png"}, {"sound_clear_stone.mp3"}},
      {"hard_stone", stone(2, STONE_HARD), stone(1, STONE_HARD), {"particle_hardstone2.png"}, {"sound_clear_stone.mp3"}},
      {"oil_stone", stone(1, STONE_OIL), empty, {"particle_stone_oil.png"}, {"sound_clear_stone_oil.mp3"}},
      {"cake_part", stone(2, 11), stone(1, 11), {"particleother_symbol_light.png"}, {"sound_clear_stone.mp3"}},
      {"mushroom", stone(2, STONE_MUSHROOM), stone(1, STONE_MUSHROOM), {"particle_mushroom2.png"},
       {"sound_clear_stone.mp3"}},
      {"firefly", stone(1, STONE_FIREFLY), empty, {"particle_firefly.png"}, {"sound_clear_firefly.mp3"}},
      {"jelly_2_to_1", with(candy(1), &Cell::jelly, 2), with(candy(1), &Cell::jelly, 1), {"particle_jelly2.png"},
       {"sound_clear_jelly.mp3"}},
      {"jelly_kept", with(stone(2), &Cell::jelly, 1), with(stone(2), &Cell::jelly, 1), {}, {"sound_clear_jelly.mp3"}},
      {"lock_3_to_0", with(candy(1), &Cell::lock, 3), candy(1),
       {"particle_lock3.png", "particle_lock2.png", "particle_lock1.png"}, {"sound_clear_lock.mp3"}},
      {"oil_2_to_0", with(candy(1), &Cell::oil, 2), candy(1), {"particle_oil2.png", "particle_oil1.png"},
       {"sound_clear_oil.mp3"}},
      {"moving_oil", with(candy(1), &Cell::moveoil, 1), candy(1), {"particle_moveoil1.png"}, {"sound_clear_lock.mp3"}},
      {"chocolate_2_to_0", chocolate, empty, {"particle_chocolate2.png", "particle_chocolate1.png"},
       {"sound_clear_chocolate.mp3"}},
      {"static_moving_stone_5_to_3", moving, with(moving, &Cell::move_layers, 3),
       {"particle_move_static_stone5.png", "particle_move_static_stone4.png"},
       {"sound_clear_lock.mp3", "sound_clear_stone_oil.mp3"}},
      {"timer_bomb", candy(2, TOOL_TIMER_BOMB), empty, {"particle_f2.png"}, {"sound_clear_stone.mp3"}},
      {"luck", candy(4, TOOL_LUCK), empty, {"particle_luck4.png"}, {"sound_clear_luck.mp3"}},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing a child changes the batch's own list, so the loop walks over a copy.
    for (Node* p : std::vector<Node*>(board_->particleBatch->getChildren())) p->removeFromParent();
    engine::Audio::getInstance()->clearCalls();
    advance(0.1);  // the sound throttle of 0.05 s lets the next case's sounds through
    clear(c.before, c.after);
    EXPECT_EQ(bursts(), c.bursts);
    // One play is expected however many layers went: lock_3_to_0 shows three bursts but sounds
    // once.
    for (const std::string& s : c.sounds) EXPECT_EQ(sounds("ttllxx_sfx/" + s), 1u) << s;
  }
}

TEST_F(Clearing, LastLayersOfUnfinishedGoalsShowNoBurstButTheirSound) {
  // The lock goal stands at 5 without progress, while the oil goal has 5 of 5. Only the unfinished
  // goal suppresses the burst of its last layer.
  g->level_target->goal.lock = 5;
  g->level_target->goal.oil = 5;
  g->level_target->progress.oil = 5;
  clear(with(candy(1), &Cell::lock, 1), candy(1));
  EXPECT_TRUE(bursts().empty());
  EXPECT_EQ(sounds("ttllxx_sfx/sound_clear_lock.mp3"), 1u);
  clear(with(candy(1), &Cell::oil, 1), candy(1));
  // The list holds the oil burst alone, which also confirms that the lock left none behind.
  EXPECT_EQ(bursts(), std::vector<std::string>{"particle_oil1.png"}) << "the oil goal is reached";
}

TEST_F(Clearing, BigPassesThinEveryBurst) {
  // The obstacle burst holds 30 particles; this board has 5 rows.
  const std::pair<int64_t, int> cases[] = {{5, 30}, {6, 25}, {11, 20}, {16, 15}, {21, 13}, {40, 13}};
  for (const auto& [cells, total] : cases) {
    SCOPED_TRACE(cells);
    board_->cellsToClear = cells;
    board_->effects->of_play_particle_other(1, 1, "particle_stone1.png", 1);
    ASSERT_FALSE(particles(board_->particleBatch).empty());
    // Bursts of earlier passes may still be in the batch, so the newest is read from the back.
    EXPECT_EQ(particles(board_->particleBatch).back()->getTotalParticles(), total);
  }
  // Every burst draws its layer's picture out of the batch's texture.
  engine::ParticleSystem* burst = particles(board_->particleBatch).back();
  EXPECT_EQ(burst->getTexture(), board_->particleBatch->getTexture());
  EXPECT_EQ(burst->getTextureRect().size.width,
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("particle_stone1.png")->getRect().size.width);
  const size_t shown = particles(board_->particleBatch).size();
  board_->effects->of_play_particle_other(1, 1, "no_such_frame.png", 1);
  EXPECT_EQ(particles(board_->particleBatch).size(), shown) << "a missing frame shows nothing";
}

TEST_F(Clearing, DelayedComparisonWaitsForTheCellsEffectDelay) {
  clear(stone(2), stone(1), {HIT_CLEAR}, 0.4f);
  EXPECT_TRUE(bursts().empty());
  // One frame short of 0.4 s nothing may show. The two frames after that cross the mark, with one
  // to spare for rounding in the summed steps.
  advance(0.4 - FRAME);
  EXPECT_TRUE(bursts().empty());
  advance(2 * FRAME);
  EXPECT_EQ(bursts(), std::vector<std::string>{"particle_stone2.png"});
}

TEST_F(Clearing, PlainCandyExplodesAndPushesItsSideNeighbours) {
  clear(candy(2), Cell());
  auto explosions = spritesOf(board_->obstacleLayer, "movie_f2_00000.png");
  ASSERT_EQ(explosions.size(), 1u);
  Node* explosion = explosions[0];
  // The explosion sprite is added at once but stays hidden for the first 0.15 s, so finding it in
  // the layer doesn't mean it can be seen.
  EXPECT_FALSE(explosion->isVisible());
  EXPECT_EQ(explosion->getOpacity(), 220);
  for (CellPos side : {CellPos(1, 2), CellPos(3, 2), CellPos(2, 1), CellPos(2, 3)})
    EXPECT_EQ(board_->symbolSprites[side.row][side.column]->pushing, 1) << side.row << "," << side.column;
  EXPECT_EQ(board_->symbolSprites[1][1]->pushing, 0) << "no diagonal push";
  // The movie removes its node when it ends. The extra reference keeps the pointer valid for the
  // parent check below and is given back afterwards.
  explosion->retain();
  advance(0.15 + 2 * FRAME);
  EXPECT_TRUE(explosion->isVisible());
  // Another 0.28 s takes the movie past its end.
  advance(7 * 0.04);
  EXPECT_EQ(explosion->getParent(), nullptr);
  explosion->release();
}

TEST_F(Clearing, MergingCandyShowsNoExplosionButIsStillPushed) {
  // A combine target marks the candy as merging into (2, 3). That drops the explosion but not the
  // push on the neighbours.
  g->level_map->combineTarget[2][2] = CellPos(2, 3);
  clear(candy(2), Cell());
  EXPECT_TRUE(spritesOf(board_->obstacleLayer, "movie_f2_00000.png").empty());
  EXPECT_EQ(board_->symbolSprites[1][2]->pushing, 1);
  // A special that leaves explodes but pushes nothing.
  g->level_map->combineTarget[2][2] = CellPos::none();
  // The first push used up the neighbour's allowance, so it is restored to make a second push
  // noticeable.
  board_->symbolSprites[1][2]->pushAllowed = 1;
  board_->symbolSprites[1][2]->pushing = 0;
  clear(candy(3, TOOL_LINE_ROW), Cell());
  EXPECT_EQ(spritesOf(board_->obstacleLayer, "movie_f3_00000.png").size(), 1u);
  // Even a push that moves nothing uses the allowance, so a value still at 1 shows that none was
  // tried.
  EXPECT_EQ(board_->symbolSprites[1][2]->pushAllowed, 1);
}

TEST_F(Clearing, ColourBombRemovedByTwoColourBombsLeavesNoExplosionOfItsOwn) {
  Cell bomb;
  bomb.symbol = SYMBOL_COLORLESS;
  bomb.tool = TOOL_SAME;
  // Neither of the first two clears may leave an explosion. In the second, the cake blast
  // suppresses it although a plain clear hit is present too. The last clear then has to bring the
  // count to exactly one.
  clear(bomb, Cell(), {HIT_SAME_SAME});
  clear(bomb, Cell(), {HIT_CLEAR, HIT_CAKE_BLAST});
  EXPECT_TRUE(childrenNamed(board_->effectLayer, "csbnode_effect_same_exp_2_2").empty());
  clear(bomb, Cell(), {HIT_CLEAR});
  EXPECT_EQ(childrenNamed(board_->effectLayer, "csbnode_effect_same_exp_2_2").size(), 1u);
}

TEST_F(Clearing, HitBigStoneShudders) {
  Cell anchor = stone(1, STONE_BIGSTONE);
  anchor.bigstone_type = 1;
  anchor.bigstone_anchor = 1;
  anchor.bigstone_hits = 5;
  // Only the hit count falls, from 5 to 4, while the layer stays. That alone must start the shake.
  Cell hit = anchor;
  hit.bigstone_hits = 4;
  Node* stoneNode = Node::create();
  board_->symbolLayer->addChild(stoneNode);
  // The shake looks up its node in this table at the anchor's cell, so a bare node is enough here.
  board_->bigStoneNodes[2][2] = stoneNode;
  const Vec2 corner(2.0f * board_->cellWidth, 2.0f * board_->cellHeight);
  // Starting 3 points off imitates a stone caught in the middle of an earlier shake. Without the
  // reset to the corner, repeated hits would let it drift.
  stoneNode->setPosition(corner + Vec2(3.0f, 3.0f));
  clear(anchor, hit);
  EXPECT_EQ(stoneNode->getPosition(), corner) << "each shake starts from the corner";
  EXPECT_NE(stoneNode->getActionByTag(10000), nullptr);
  advance(0.3 + 2 * FRAME);
  EXPECT_LT(stoneNode->getPosition().distance(corner), 1e-3f) << "the shake ends where it began";
}

// ---- small board effects ------------------------------------------------------

using BoardMotion = EffectsWorld;

TEST_F(BoardMotion, PushReachesItsRadiusExceptTheSquaresCorners) {
  PanelGame* b = board({"0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3", "2 3 4 5 0 1 2 3 4", "3 4 5 0 1 2 3 4 5",
                        "4 5 0 1 2 3 4 5 0", "5 0 1 2 3 4 5 0 1", "0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3",
                        "2 3 4 5 0 1 2 3 4"});
  // From the middle of nine rows and columns, radius 4 reaches just to the edges, so the four
  // corners left out are the board's own corners.
  b->effects->of_play_physical_push(4, 4, NEED_BOMB);  // radius 4
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const bool corner = (r == 0 || r == 8) && (c == 0 || c == 8);
      const bool centre = r == 4 && c == 4;
      SpriteSymbol* s = b->symbolSprites[r][c];
      EXPECT_EQ(s->pushAllowed, corner ? 1 : 0) << r << "," << c;
      // The centre is visited and loses its allowance but has no direction to move in, so it ends
      // with both values at 0. The corners are not visited and keep their allowance.
      EXPECT_EQ(s->pushing, corner || centre ? 0 : 1) << r << "," << c;
    }
  }
  // Kinds outside the table push nothing.
  for (auto& row : b->symbolSprites)
    for (SpriteSymbol* s : row) s->pushAllowed = 1;
  b->effects->of_play_physical_push(4, 4, 13);
  EXPECT_EQ(b->symbolSprites[4][5]->pushAllowed, 1);
}

TEST_F(BoardMotion, PushAtTheBoardsEdgeReachesOnlyTheCellsOnTheBoard) {
  struct Case {
    int row, col, kind, radius;
  };
  // For the first case the square covers rows 0 to 4 and columns 4 to 8, and its one corner on the
  // board, (4, 4), must stay still. In the second, only (7, 0) and (8, 1) move, because (7, 1) is
  // a corner.
  const Case cases[] = {
      {0, 8, NEED_BOMB, 4},   // a corner: the square is cut on two sides, one of its corners on the board
      {8, 0, 0, 1},           // the opposite corner, the smallest push
      {4, 0, 6, 5},           // reaching past three sides
      {7, 7, 12, 9},          // wider than the board: all but the centre
  };
  for (const Case& k : cases) {
    // Each case gets a new board, so no push or spent allowance carries over.
    PanelGame* b = board({"0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3", "2 3 4 5 0 1 2 3 4", "3 4 5 0 1 2 3 4 5",
                          "4 5 0 1 2 3 4 5 0", "5 0 1 2 3 4 5 0 1", "0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3",
                          "2 3 4 5 0 1 2 3 4"});
    b->effects->of_play_physical_push(k.row, k.col, k.kind);
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const int dr = std::abs(r - k.row);
        const int dc = std::abs(c - k.col);
        // A cell is left out only when both distances equal the radius. With radius 4, a cell 4
        // rows and 3 columns away is still pushed.
        const bool reached = dr <= k.radius && dc <= k.radius && !(dr == k.radius && dc == k.radius);
        const bool centre = dr == 0 && dc == 0;
        EXPECT_EQ(b->symbolSprites[r][c]->pushing, reached && !centre ? 1 : 0)
            << "blast " << k.row << "," << k.col << " cell " << r << "," << c;
      }
    }
  }
}

TEST_F(BoardMotion, RefusedSwapGoesThereAndBackInPointFifteenEachWay) {
  PanelGame* b = board(kBoard);
  SpriteSymbol* a = b->symbolSprites[1][1];
  SpriteSymbol* c = b->symbolSprites[1][2];
  b->effects->of_play_no_swap(CellPos(1, 1), CellPos(1, 2));
  EXPECT_EQ(sounds("ttllxx_sfx/sound_no_swap.mp3"), 1u);
  EXPECT_EQ(a->moving, 1);
  // Within one frame's travel of the other centre.
  const float frameTravel = b->cellWidth * FRAME / BoardEffects::kNoSwapStepSeconds + 0.01f;
  advance(BoardEffects::kNoSwapStepSeconds);
  EXPECT_LE(a->getPosition().distance(b->of_cell_center(1, 2)), frameTravel);
  EXPECT_LE(c->getPosition().distance(b->of_cell_center(1, 1)), frameTravel);
  advance(BoardEffects::kNoSwapStepSeconds + 2 * FRAME);
  EXPECT_EQ(a->getPosition(), b->of_cell_center(1, 1));
  EXPECT_EQ(c->getPosition(), b->of_cell_center(1, 2));
  EXPECT_EQ(a->moving, 0);
  // A sprite still moving, or a cell off the board, refuses the nudge.
  a->moving = 1;
  b->effects->of_play_no_swap(CellPos(1, 1), CellPos(1, 2));
  b->effects->of_play_no_swap(CellPos(1, 4), CellPos(1, 5));
  // The second sprite was idle, so its missing move shows that one busy partner refuses the swap
  // for both.
  EXPECT_EQ(c->getActionByTag(SpriteSymbol::TAG_MOVE_VIA), nullptr);
}

TEST_F(BoardMotion, ColumnLineMovieTurnsAndSendsItsParticlesBothWays) {
  PanelGame* b = board(kBoard);
  b->effects->of_play_movie_line(2, 2, 2, 7);
  const auto movies = childrenNamed(b->effectLayer, "ani_line_0");
  ASSERT_EQ(movies.size(), 1u) << "colours outside 1..5 use the plain line";
  EXPECT_FLOAT_EQ(movies[0]->getRotation(), 90.0f);
  // The trails start 0.01 s after the line movie, so none exist when the call returns.
  EXPECT_TRUE(particles(b->effectLayer).empty());
  advance(0.01 + 2 * FRAME);
  auto trails = particles(b->effectLayer);
  ASSERT_EQ(trails.size(), 2u);
  advance(0.6 + FRAME);
  const Vec2 centre = b->of_cell_center(2, 2);
  EXPECT_FLOAT_EQ(trails[0]->getPositionX(), centre.x);
  EXPECT_NEAR(std::fabs(trails[0]->getPositionY() - centre.y), 1580.0f, 0.01f);
  // Both trails are 1580 points from the centre after 0.6 s. Heights that add up to twice the
  // centre's mean that one went up and the other down.
  EXPECT_NEAR(trails[0]->getPositionY() + trails[1]->getPositionY(), 2.0f * centre.y, 0.01f);
  advance(2.0 + 2 * FRAME);
  EXPECT_TRUE(particles(b->effectLayer).empty());
}

TEST_F(BoardMotion, ShakeEndsWhereItBeganAlsoWithoutRounds) {
  // With 0 rounds the shake must still last its full 0.5 s, move the node and bring it back, just
  // as with 2.
  for (int count : {2, 0}) {
    SCOPED_TRACE(count);
    Node* n = Node::create();
    scene_->addChild(n);
    n->setPosition(Vec2(50.0f, 60.0f));
    auto* shake = BoardEffects::of_create_shake(0.5f, 8.0f, count);
    EXPECT_FLOAT_EQ(shake->getDuration(), 0.5f);
    n->runAction(shake);
    advance(0.1);
    EXPECT_NE(n->getPosition(), Vec2(50.0f, 60.0f));
    advance(0.4 + 2 * FRAME);
    // Offsets added and taken back can leave a rounding error, so the end point is compared by
    // distance.
    EXPECT_LT(n->getPosition().distance(Vec2(50.0f, 60.0f)), 1e-3f);
  }
}

}  // namespace
}  // namespace effectstest
