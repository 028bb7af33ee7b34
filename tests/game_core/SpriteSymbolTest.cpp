// The candy sprite's motions against their formulas: the self-stepped fall
// (straight drops accelerate, diagonal steps keep 800 points/s), the landing
// bounce, the push, pop, wiggle, jump and swap moves and their tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "CoreWorld.h"
#include "engine/Audio.h"
#include "game/SpriteSymbol.h"

namespace coretest {
namespace {

using engine::test::FRAME;
using engine::Vec2;

class CandySprite : public CoreWorld {
 protected:
  void SetUp() override {
    CoreWorld::SetUp();
    // Nine columns in 720 units: cells of 80.
    buildBoard({"0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3", "2 3 4 5 0 1 2 3 4", "3 4 5 0 1 2 3 4 5",
                "4 5 0 1 2 3 4 5 0", "5 0 1 2 3 4 5 0 1", "0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3",
                "2 3 4 5 0 1 2 3 4"});
    cell_ = board_->cellHeight;
  }
  SpriteSymbol* sprite(int row, int col) { return board_->symbolSprites[row][col]; }
  Vec2 centre(int row, int col) { return board_->of_cell_center(row, col); }

  // Frames of 1/60 s until the fall step reports its target reached.
  static int stepUntilReached(SpriteSymbol* s, int limit = 600) {
    for (int n = 1; n <= limit; ++n)
      if (s->of_fall_step(FRAME)) return n;
    return -1;
  }
  // Frames a straight drop of the given length takes: 800 t + 250 t^2 >= length.
  static int dropFrames(float length) {
    double t = (-800.0 + std::sqrt(800.0 * 800.0 + 4.0 * 250.0 * length)) / (2.0 * 250.0);
    return static_cast<int>(std::ceil(t * 60.0 - 1e-6));
  }

  float cell_ = 0.0f;
};

TEST_F(CandySprite, MadeFromAFrameOrNotAtAll) {
  SpriteSymbol* s = SpriteSymbol::createWithSpriteFrameName("f1.png", board_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->board, board_);
  EXPECT_EQ(s->symbol, -1);
  EXPECT_EQ(s->pushAllowed, 1);
  EXPECT_TRUE(s->pictureName.empty());
  EXPECT_EQ(s->pathStart, CellPos::none());
  EXPECT_EQ(s->getContentSize(), engine::Size(128, 128));
  EXPECT_EQ(SpriteSymbol::createWithSpriteFrameName("no_such_frame.png", board_), nullptr);
}

TEST_F(CandySprite, StraightDropOfOneCellAccelerates) {
  SpriteSymbol* s = sprite(4, 4);
  s->setPosition(centre(5, 4));
  s->of_fall_begin(centre(4, 4).x, centre(4, 4).y);
  EXPECT_EQ(s->fallMoving, 1);
  EXPECT_FLOAT_EQ(s->getScaleX(), 0.97f * board_->scaleX);
  EXPECT_FLOAT_EQ(s->getScaleY(), 1.03f * board_->scaleY);
  // After one frame: 800 t + 250 t^2 below the start.
  s->of_fall_step(FRAME);
  const float t = FRAME;
  EXPECT_NEAR(s->getPositionY(), centre(5, 4).y - (800.0f * t + 250.0f * t * t), 1e-3);
  EXPECT_FLOAT_EQ(s->getPositionX(), centre(4, 4).x);
  EXPECT_EQ(1 + stepUntilReached(s), dropFrames(cell_));
}

// One segment re-aimed twice keeps its speed: three cells take less time than
// three drops of one cell each.
TEST_F(CandySprite, ThreeCellDropKeepsAccelerating) {
  SpriteSymbol* s = sprite(4, 4);
  s->setPosition(centre(7, 4));
  s->of_fall_begin(centre(6, 4).x, centre(6, 4).y);
  int frames = stepUntilReached(s);
  s->of_fall_retarget(centre(5, 4).x, centre(5, 4).y);
  frames += stepUntilReached(s);
  s->of_fall_retarget(centre(4, 4).x, centre(4, 4).y);
  frames += stepUntilReached(s);
  // A reached step that overshot carries into the next target: the frames of
  // one drop over three cells, give or take the frame that hit each boundary.
  EXPECT_LE(frames, dropFrames(3 * cell_) + 2);
  EXPECT_GE(frames, dropFrames(3 * cell_));
  EXPECT_LT(frames, 3 * dropFrames(cell_));
}

TEST_F(CandySprite, DiagonalStepMovesAtConstantSpeedWithoutOvershoot) {
  SpriteSymbol* s = sprite(4, 4);
  const Vec2 from = centre(5, 3);
  const Vec2 to = centre(4, 4);
  s->setPosition(from);
  s->of_fall_begin(to.x, to.y);
  EXPECT_FLOAT_EQ(s->ratio, 1.0f);
  for (int n = 1;; ++n) {
    const bool reached = s->of_fall_step(FRAME);
    const float d = 800.0f * static_cast<float>(n) * FRAME;
    EXPECT_NEAR(s->getPositionY(), from.y - d, 1e-2) << n;
    EXPECT_LE(s->getPositionX(), to.x) << n;
    if (reached) {
      EXPECT_FLOAT_EQ(s->getPositionX(), to.x);
      EXPECT_EQ(n, static_cast<int>(std::ceil(cell_ / 800.0f * 60.0f)));
      break;
    }
    ASSERT_LT(n, 100);
  }
}

TEST_F(CandySprite, WaitingFreezesTheFall) {
  SpriteSymbol* s = sprite(4, 4);
  s->setPosition(centre(5, 4));
  s->of_fall_begin(centre(4, 4).x, centre(4, 4).y);
  s->waiting = 1;
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(s->of_fall_step(FRAME));
  EXPECT_EQ(s->getPosition(), centre(5, 4));
  s->waiting = 0;
  EXPECT_EQ(stepUntilReached(s), dropFrames(cell_));
}

TEST_F(CandySprite, LandingBounceLasts056SecondsAndEndsOnTheCell) {
  SpriteSymbol* s = sprite(4, 4);
  s->setPosition(centre(5, 4));
  s->of_fall_begin(centre(4, 4).x, centre(4, 4).y);
  stepUntilReached(s);
  s->of_play_pop();  // landing stops a pop still running
  s->of_fall_land();
  EXPECT_EQ(s->fallMoving, 0);
  EXPECT_EQ(s->getPosition(), centre(4, 4));
  EXPECT_EQ(s->getActionByTag(SpriteSymbol::TAG_POP), nullptr);
  EXPECT_EQ(s->tags, std::vector<int>{SpriteSymbol::TAG_LAND});
  EXPECT_FLOAT_EQ(s->getScaleX(), 0.98f * board_->scaleX);
  const float s0 = board_->scaleX;
  // The first step squashes it to 1.2 x 0.8 and 12 s below the cell in 0.08 s
  // (checked a frame later, when the next step has barely begun).
  engine::test::advance(0.08);
  EXPECT_NEAR(s->getScaleX(), 1.2f * s0, 0.01f);
  EXPECT_NEAR(s->getPositionY(), centre(4, 4).y - 12.0f * s0, 0.1f);
  engine::test::advance(0.56 - 0.08 - 2 * FRAME);
  EXPECT_NE(s->getActionByTag(SpriteSymbol::TAG_LAND), nullptr);
  engine::test::advance(2 * FRAME);
  EXPECT_EQ(s->getActionByTag(SpriteSymbol::TAG_LAND), nullptr);
  EXPECT_EQ(s->getPosition(), centre(4, 4));
  EXPECT_FLOAT_EQ(s->getScaleX(), s0);
  EXPECT_FLOAT_EQ(s->getScaleY(), s0);
}

// Position and scale frame by frame: a bounce or push run again must move a
// candy exactly as a newly built one does.
using Trace = std::vector<std::array<float, 4>>;

Trace record(SpriteSymbol* s, int frames) {
  Trace out;
  for (int f = 0; f < frames; ++f) {
    engine::test::frame();
    out.push_back({s->getPositionX(), s->getPositionY(), s->getScaleX(), s->getScaleY()});
  }
  return out;
}

TEST_F(CandySprite, LandingAgainMovesAsANewBounceDoes) {
  auto land = [this](SpriteSymbol* s, int row, int col, int frames) {
    s->setPosition(centre(row + 1, col));
    s->of_fall_begin(centre(row, col).x, centre(row, col).y);
    stepUntilReached(s);
    s->of_fall_land();
    return record(s, frames);
  };
  // What a bounce built for the landing does, on a candy that never landed.
  auto reference = [this](int row, int col) {
    SpriteSymbol* s = SpriteSymbol::createWithSpriteFrameName("f1.png", board_);
    board_->symbolLayer->addChild(s);
    s->setPosition(centre(row, col));
    s->setScale(0.98f * board_->scaleX, 1.02f * board_->scaleY);
    s->runAction(s->create_land_bounce(centre(row, col)));
    Trace t = record(s, 40);
    s->removeFromParent();
    return t;
  };
  SpriteSymbol* s = sprite(4, 4);
  land(s, 4, 4, 40);
  EXPECT_EQ(land(s, 2, 4, 40), reference(2, 4)) << "landed again elsewhere";
  land(s, 4, 4, 10);
  EXPECT_EQ(land(s, 3, 4, 40), reference(3, 4)) << "landed while still bouncing";
  // A candy that leaves hands its bounce to a new one.
  SpriteSymbol* gone = SpriteSymbol::createWithSpriteFrameName("f1.png", board_);
  board_->symbolLayer->addChild(gone);
  land(gone, 6, 6, 40);
  gone->removeFromParent();
  engine::test::frame();
  SpriteSymbol* fresh = SpriteSymbol::createWithSpriteFrameName("f1.png", board_);
  board_->symbolLayer->addChild(fresh);
  EXPECT_EQ(land(fresh, 5, 5, 40), reference(5, 5)) << "a new candy";
  fresh->removeFromParent();
}

TEST_F(CandySprite, PushedAgainMovesAsTheFirstPushDid) {
  // The same push of two candies in one column, each from a blast two cells
  // to its left: one pushed for the first time, one pushed before.
  auto push = [this](SpriteSymbol* s, int row) {
    s->of_play_phisical(row, 6, row, 4, 2);
    Trace t = record(s, 40);
    for (auto& f : t) f[1] -= centre(row, 6).y;  // relative to its cell
    return t;
  };
  SpriteSymbol* again = sprite(2, 6);
  again->of_play_phisical(2, 6, 3, 7, 1);
  record(again, 40);
  const Trace second = push(again, 2);
  const Trace first = push(sprite(4, 6), 4);
  ASSERT_EQ(second.size(), first.size());
  for (size_t f = 0; f < first.size(); ++f) {
    EXPECT_FLOAT_EQ(second[f][0], first[f][0]) << f;
    EXPECT_NEAR(second[f][1], first[f][1], 1e-3) << f;
    EXPECT_FLOAT_EQ(second[f][2], first[f][2]) << f;
    EXPECT_FLOAT_EQ(second[f][3], first[f][3]) << f;
  }
  EXPECT_EQ(again->pushing, 0);
  EXPECT_EQ(again->getPosition(), centre(2, 6));
}

TEST_F(CandySprite, WiggleCount) {
  struct Case {
    float duration;
    int swings;  // times to +10 and back to -10
  };
  for (const Case& c : {Case{0.15f, 1}, Case{0.5f, 5}, Case{0.01f, 1}}) {
    SCOPED_TRACE(c.duration);
    SpriteSymbol* s = sprite(2, 2);
    s->of_play_wiggle(c.duration);
    int toPlus = 0;
    bool wasPlus = false;
    const int total = (2 * c.swings + 1) * 3;  // 0.05 s is three frames
    for (int f = 0; f < total; ++f) {
      engine::test::frame();
      const bool plus = s->getRotation() > 9.99f;
      if (plus && !wasPlus) ++toPlus;
      wasPlus = plus;
    }
    EXPECT_EQ(toPlus, c.swings);
    EXPECT_FLOAT_EQ(s->getRotation(), 0.0f);
    EXPECT_EQ(s->getActionByTag(SpriteSymbol::TAG_WIGGLE), nullptr);
  }
}

TEST_F(CandySprite, PushAwayFromABlastAndBack) {
  // Candy at (4, 6), blast at (4, 4) with radius 2: pushed 2 cells away.
  SpriteSymbol* s = sprite(4, 6);
  s->of_play_phisical(4, 6, 4, 4, 2);
  EXPECT_EQ(s->pushing, 1);
  EXPECT_EQ(s->pushAllowed, 0);
  const float base = 0.12f * cell_ * 3.0f;
  const float length = (2 + 1 - 2.0f) * base * 0.3f + 0.7f * base;
  float farthest = 0.0f;
  for (int f = 0; f < 40; ++f) {
    engine::test::frame();
    farthest = std::max(farthest, s->getPositionX() - centre(4, 6).x);
    EXPECT_NEAR(s->getPositionY(), centre(4, 6).y, 1e-3);
  }
  EXPECT_NEAR(farthest, length, 1e-2);
  EXPECT_EQ(s->getPosition(), centre(4, 6));
  EXPECT_EQ(s->pushing, 0);
  EXPECT_EQ(s->pushAllowed, 1);
}

TEST_F(CandySprite, CandiesPushedTogetherEachGoOutFromTheirOwnCell) {
  // Four candies two cells from one blast, pushed at once, twice: each goes
  // two cells' push away from its own cell and comes back to it.
  const std::array<CellPos, 4> around{CellPos(4, 6), CellPos(4, 2), CellPos(6, 4), CellPos(2, 4)};
  const float base = 0.12f * cell_ * 3.0f;
  const float length = (2 + 1 - 2.0f) * base * 0.3f + 0.7f * base;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (const CellPos& p : around) sprite(p.row, p.column)->of_play_phisical(p.row, p.column, 4, 4, 2);
    std::array<float, 4> farthest{};
    for (int f = 0; f < 40; ++f) {
      engine::test::frame();
      for (size_t i = 0; i < around.size(); ++i) {
        const Vec2 at = sprite(around[i].row, around[i].column)->getPosition();
        farthest[i] = std::max(farthest[i], at.distance(centre(around[i].row, around[i].column)));
      }
    }
    for (size_t i = 0; i < around.size(); ++i) {
      SpriteSymbol* s = sprite(around[i].row, around[i].column);
      EXPECT_NEAR(farthest[i], length, 1e-2) << i;
      EXPECT_EQ(s->getPosition(), centre(around[i].row, around[i].column)) << i;
      EXPECT_EQ(s->pushing, 0) << i;
      EXPECT_EQ(s->pushAllowed, 1) << i;
    }
  }
}

TEST_F(CandySprite, PushThatCannotHappenStillUsesTheAllowance) {
  struct Case {
    const char* name;
    int row, col, radius;
    bool falling;
  };
  for (const Case& c : {Case{"radius 0", 4, 5, 0, false}, Case{"the centre itself", 4, 4, 2, false},
                        Case{"out of reach", 4, 8, 2, false}}) {
    SCOPED_TRACE(c.name);
    SpriteSymbol* s = sprite(c.row, c.col);
    s->pushAllowed = 1;
    s->of_play_phisical(c.row, c.col, 4, 4, c.radius);
    EXPECT_EQ(s->pushAllowed, 0);
    EXPECT_EQ(s->pushing, 0);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
  }
  // A falling candy is never pushed and keeps its allowance.
  SpriteSymbol* s = sprite(4, 5);
  s->pushAllowed = 1;
  s->of_fall_begin(centre(3, 5).x, centre(3, 5).y);
  s->of_play_phisical(4, 5, 4, 4, 2);
  EXPECT_EQ(s->pushAllowed, 1);
  EXPECT_EQ(s->pushing, 0);
}

// The push builders nothing calls: a radius by clear kind, half a cell per
// step of distance, out in 0.15 s and back in 0.3 s; 0.01 s of nothing where
// nothing moves.
TEST_F(CandySprite, PushActionsByClearKind) {
  struct Case {
    int kind, row, col;
    float duration;
  };
  const std::vector<Case> cases = {
      {25, 4, 5, 0.45f},  // radius 1, a neighbour
      {25, 4, 6, 0.01f},  // radius 1, two cells away
      {26, 4, 6, 0.45f},  // radius 2
      {6, 4, 7, 0.45f},   // radius 3
      {12, 4, 8, 0.45f},  // radius 9
      {10, 4, 5, 0.01f},  // no push for this kind
      {4, 4, 4, 0.01f},   // the centre itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.col));
    engine::FiniteTimeAction* action = sprite(c.row, c.col)->create_push_action(c.row, c.col, 4, 4, c.kind);
    ASSERT_NE(action, nullptr);
    EXPECT_NEAR(action->getDuration(), c.duration, 1e-5);
    EXPECT_EQ(sprite(c.row, c.col)->getNumberOfRunningActions(), 0u);
  }
  // Kind 26 (radius 2) one cell away pushes (2 + 1 - 1) half cells out and back.
  SpriteSymbol* s = sprite(4, 5);
  s->runAction(s->create_push_action(4, 5, 4, 4, 26));
  engine::test::advance(0.15);
  EXPECT_NEAR(s->getPositionX(), centre(4, 5).x + cell_, 1e-2);
  engine::test::advance(0.3);
  EXPECT_EQ(s->getPosition(), centre(4, 5));
  EXPECT_NE(s->create_push_action_ex(4, 5, 4, 4, 1), nullptr);
}

TEST_F(CandySprite, SwapMoveAndJumpClearTheirFlagsAtTheEnd) {
  SpriteSymbol* s = sprite(2, 2);
  s->do_move(board_, 0.18f, centre(2, 3));
  EXPECT_EQ(s->moving, 1);
  EXPECT_EQ(s->moving2, 1);
  engine::test::advance(0.09);
  EXPECT_GT(s->getScaleX(), board_->scaleX * 1.09f);  // the pulse grows to 1.2 in 0.18 s
  engine::test::advance(0.09 + FRAME);
  EXPECT_EQ(s->getPosition(), centre(2, 3));
  EXPECT_EQ(s->moving, 0);
  EXPECT_EQ(s->moving2, 0);
  EXPECT_NE(s->getActionByTag(SpriteSymbol::TAG_MOVE_SCALE), nullptr);  // shrinking back
  engine::test::advance(0.18);
  EXPECT_FLOAT_EQ(s->getScaleX(), board_->scaleX);

  s->do_jump(centre(5, 5), 0.5f);
  EXPECT_EQ(s->jumping, 1);
  EXPECT_EQ(s->getActionByTag(SpriteSymbol::TAG_MOVE_SCALE), nullptr);
  engine::test::advance(0.5 - FRAME);
  EXPECT_EQ(s->jumping, 1);
  engine::test::advance(2 * FRAME);
  EXPECT_EQ(s->jumping, 0);
  EXPECT_EQ(s->getPosition(), centre(5, 5));
}

TEST_F(CandySprite, MoveThroughAPointAndBack) {
  SpriteSymbol* s = sprite(2, 2);
  s->do_move_via(0.15f, centre(2, 2), centre(2, 3));
  engine::test::advance(0.15);
  EXPECT_EQ(s->getPosition(), centre(2, 3));
  EXPECT_EQ(s->moving, 1);
  engine::test::advance(0.15 + FRAME);
  EXPECT_EQ(s->getPosition(), centre(2, 2));
  EXPECT_EQ(s->moving, 0);
  EXPECT_EQ(s->moving2, 0);
}

TEST_F(CandySprite, PopAndShakeRunBesideOtherMotions) {
  SpriteSymbol* s = sprite(2, 2);
  s->do_jump(centre(3, 3), 0.5f);
  s->of_play_pop();
  s->of_play_shake();
  EXPECT_NE(s->getActionByTag(SpriteSymbol::TAG_JUMP), nullptr);
  EXPECT_NE(s->getActionByTag(SpriteSymbol::TAG_POP), nullptr);
  EXPECT_NE(s->getActionByTag(SpriteSymbol::TAG_SHAKE), nullptr);
  EXPECT_TRUE(s->is_acting());
  engine::test::advance(0.1);
  EXPECT_NEAR(s->getScaleX(), 1.3f * board_->scaleX, 1e-3);
  engine::test::advance(0.5);
  EXPECT_FLOAT_EQ(s->getRotation(), 0.0f);
  EXPECT_FALSE(s->is_acting());
  s->of_stop_actions();
  EXPECT_TRUE(s->tags.empty());
}

TEST_F(CandySprite, PathFallEndsWithAHopAndTheLandingSound) {
  g->sound_on = true;
  SpriteSymbol* s = sprite(2, 2);
  s->path = {CellPos(4, 2), CellPos(3, 2), CellPos(2, 2)};
  s->setPosition(centre(4, 2));
  EXPECT_FLOAT_EQ(s->do_move_path(false), 0.1f);
  EXPECT_EQ(s->moving, 1);
  const double step = cell_ / 436.36362;
  engine::test::advance(2 * step + FRAME);
  EXPECT_EQ(s->moving, 0);
  EXPECT_EQ(engine::Audio::getInstance()->countCalls("playEffect", "ttllxx_sfx/sound_land.mp3"), 1u);
  engine::test::advance(0.2);
  EXPECT_EQ(s->getPosition(), centre(2, 2));
}

}  // namespace
}  // namespace coretest
