// The landing bounce and the push as single actions against the trees of
// engine actions they stand for, built here: two candies side by side, one
// running each, must hold the same position and scale bit for bit after
// every step, end on the same step, end the push at the same step, and do
// so again when stopped part-way and run once more.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CoreWorld.h"
#include "engine/ActionInstant.h"
#include "game/CandyLandBounce.h"
#include "game/CandyPush.h"
#include "game/SpriteSymbol.h"

namespace coretest {
namespace {

using namespace engine;

// The landing bounce as five eased spawns of a scale and a move.
FiniteTimeAction* referenceBounce(const Vec2& point, float s) {
  struct Step {
    float seconds, sx, sy, rise;
  };
  const std::array<Step, 5> steps{{{0.08f, 1.2f, 0.8f, -12.0f},
                                   {0.12f, 0.9f, 1.1f, 5.0f},
                                   {0.12f, 1.06f, 0.94f, -6.0f},
                                   {0.12f, 0.97f, 1.03f, 2.0f},
                                   {0.12f, 1.0f, 1.0f, 0.0f}}};
  std::vector<FiniteTimeAction*> spawns;
  for (const Step& st : steps)
    spawns.push_back(Spawn::create(ScaleTo::create(st.seconds, st.sx * s, st.sy * s),
                                   MoveTo::create(st.seconds, Vec2(point.x, point.y + st.rise * s))));
  spawns[0] = EaseSineOut::create(static_cast<ActionInterval*>(spawns[0]));
  spawns[1] = EaseSineInOut::create(static_cast<ActionInterval*>(spawns[1]));
  return Sequence::create(std::move(spawns));
}

// The end step the push's tree ran: the candy may be pushed again.
class ReferencePushEnd : public ActionInstant {
 public:
  static ReferencePushEnd* create() {
    auto* made = new ReferencePushEnd();
    made->autorelease();
    return made;
  }
  void update(float) override {
    if (auto* sprite = dynamic_cast<SpriteSymbol*>(getTarget())) sprite->of_push_end();
  }
  ReferencePushEnd* clone() const override { return create(); }
  ReferencePushEnd* reverse() const override { return create(); }
};

// The push: a wait, out and back with a pulse eased as one, the end step.
FiniteTimeAction* referencePush(float delay, const Vec2& pushed, const Vec2& centre, float s) {
  auto* out = Sequence::create(MoveTo::create(0.12f, pushed), DelayTime::create(0.08f), MoveTo::create(0.12f, centre));
  auto* pulse =
      Sequence::create(ScaleTo::create(0.12f, 1.05f * s), DelayTime::create(0.08f), ScaleTo::create(0.12f, s));
  return Sequence::create(DelayTime::create(delay), EaseQuadraticActionOut::create(Spawn::create(out, pulse)),
                          ReferencePushEnd::create());
}

// A step limit no run reaches.
constexpr int kToTheEnd = 1 << 30;

// What a candy shows after a step: position, scale, the push flags, and
// whether the action is done.
struct Seen {
  float x, y, sx, sy;
  int pushing, pushAllowed;
  bool done;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "(" << s.x << ", " << s.y << ") x (" << s.sx << ", " << s.sy << ") pushing " << s.pushing
             << " allowed " << s.pushAllowed << (s.done ? " done" : "");
}

// Time steps of a frame pattern, repeated as long as needed.
struct Pattern {
  const char* name;
  std::vector<float> dts;
  float at(size_t frame) const { return dts[frame % dts.size()]; }
};

const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> all = {
      {"frames of 1/60 s", {1.0f / 60.0f}},
      {"uneven frames", {0.016f, 0.021f, 0.0093f, 0.034f, 0.0171f, 0.05f}},
      {"a zero step now and then", {1.0f / 60.0f, 0.0f, 1.0f / 60.0f, 1.0f / 60.0f, 0.0f, 0.0f}},
      {"steps of the phases' lengths", {0.08f, 0.12f, 0.12f, 0.04f, 0.08f, 0.2f}},
      {"steps over whole phases", {0.3f, 0.01f, 0.45f}},
      {"one step over everything", {5.0f}},
      {"long and short", {0.001f, 0.25f, 1.0f / 30.0f}},
  };
  return all;
}

// Steps landing just before, nearly at and just after each of the given
// times (seconds from the start): the eased steps reach their ends there.
Pattern nearEnds(const char* name, const std::vector<double>& ends) {
  std::vector<double> at;
  for (double e : ends)
    for (double off : {-0.0009, -0.00025, -0.000004, 0.0001}) at.push_back(e + off);
  std::sort(at.begin(), at.end());
  Pattern p{name, {}};
  double now = 0.0;
  for (double t : at) {
    if (t <= now) continue;
    p.dts.push_back(static_cast<float>(t - now));
    now += p.dts.back();
  }
  p.dts.push_back(0.5f);
  return p;
}

class CandyActions : public CoreWorld {
 protected:
  void SetUp() override {
    CoreWorld::SetUp();
    for (auto*& s : sprites_) {
      s = SpriteSymbol::createWithSpriteFrameName("f1.png", nullptr);
      ASSERT_NE(s, nullptr);
      s->retain();
    }
  }
  void TearDown() override {
    for (auto* s : sprites_) s->release();
    CoreWorld::TearDown();
  }

  // Both candies put in the same state.
  void place(const Vec2& at, float sx, float sy) {
    for (auto* s : sprites_) {
      s->stopAllActions();
      s->setPosition(at);
      s->setScale(sx, sy);
      s->pushing = 1;
      s->pushAllowed = 0;
    }
  }

  static Seen seen(SpriteSymbol* s, const Action* a) {
    return {s->getPositionX(), s->getPositionY(), s->getScaleX(), s->getScaleY(), s->pushing, s->pushAllowed,
            a->isDone()};
  }

  // Runs the reference on the first candy and the action under test on the
  // second, stepped as the action manager steps them, for at most `stopAt`
  // steps (then stopped, as a removal stops them). Every few steps both
  // candies are nudged alike between steps, as other motions may move a
  // candy, so a step that reads its start too early or too late shows.
  // Returns the steps run; fails on the first difference.
  int runSideBySide(Action* reference, Action* tested, const Pattern& pattern, int stopAt, const std::string& what) {
    Action* actions[2] = {reference, tested};
    for (int k = 0; k < 2; ++k) {
      actions[k]->retain();
      actions[k]->startWithTarget(sprites_[k]);
    }
    int steps = 0;
    bool done = false;
    while (!done && steps < stopAt && steps < 2000) {
      if (steps % 5 == 0)
        for (auto* s : sprites_) {
          s->setPosition(s->getPosition() + Vec2(0.37f, -1.25f));
          s->setScale(s->getScaleX() * 1.01f, s->getScaleY() - 0.003f);
        }
      const float dt = pattern.at(static_cast<size_t>(steps));
      for (int k = 0; k < 2; ++k) actions[k]->step(dt);
      ++steps;
      const Seen want = seen(sprites_[0], reference);
      const Seen got = seen(sprites_[1], tested);
      EXPECT_EQ(got, want) << what << ", step " << steps;
      if (got != want) break;
      done = want.done;
    }
    // Done or stopped part-way, each is stopped once, as the manager does.
    for (int k = 0; k < 2; ++k) {
      actions[k]->stop();
      actions[k]->release();
    }
    const Seen want = seen(sprites_[0], reference);
    EXPECT_EQ(seen(sprites_[1], tested), want) << what << ", after the stop";
    return steps;
  }

  std::array<SpriteSymbol*, 2> sprites_{};
};

struct BounceCase {
  Vec2 start;
  float sx, sy;  // the candy's scale when the bounce is run
  Vec2 point;
  float scale;  // the board's
};

const std::vector<BounceCase> kBounces = {
    {{360.0f, 400.0f}, 0.98f * 0.8125f, 1.02f * 0.8125f, {360.0f, 400.0f}, 0.8125f},
    {{100.5f, 77.25f}, 0.98f, 1.02f, {100.5f, 77.25f}, 1.0f},
    {{33.3f, 901.7f}, 1.3f, 0.7f, {40.1f, 880.9f}, 0.6667f},  // landed elsewhere, still squashed
    {{-12.0f, 5.0f}, 0.0f, 2.0f, {640.0f, 1.0f / 3.0f}, 1.7f},
    // Scales far from the ends, where a step's last scale is not exactly its
    // end: the next step must start from the scale the candy shows.
    {{3.0f, 4.0f}, 0.3f, 5.0f, {3.0f, 4.0f}, 1.7f},
    {{3.0f, 4.0f}, 5.0f, 0.3f, {3.0f, 4.0f}, 1.7f},
};

TEST_F(CandyActions, BounceMovesAsTheEasedSpawns) {
  for (size_t c = 0; c < kBounces.size(); ++c) {
    const BounceCase& bc = kBounces[c];
    std::vector<Pattern> all = patterns();
    all.push_back(nearEnds("near the steps' ends", {0.08, 0.2, 0.32, 0.44, 0.56}));
    for (const Pattern& p : all) {
      const std::string what = "bounce " + std::to_string(c) + ", " + p.name;
      place(bc.start, bc.sx, bc.sy);
      const int steps = runSideBySide(referenceBounce(bc.point, bc.scale),
                                      CandyLandBounce::create(bc.point, bc.scale), p, kToTheEnd, what);
      // Stopped after every step, then run again from where it stopped, with
      // other ends, as a kept bounce is.
      CandyLandBounce* kept = CandyLandBounce::create(bc.point, bc.scale);
      kept->retain();
      for (int stopAt = 0; stopAt <= steps; ++stopAt) {
        place(bc.start, bc.sx, bc.sy);
        kept->setEnds(bc.point, bc.scale);
        runSideBySide(referenceBounce(bc.point, bc.scale), kept, p, stopAt,
                      what + ", stopped at " + std::to_string(stopAt));
        const BounceCase& next = kBounces[(c + 1) % kBounces.size()];
        kept->setEnds(next.point, next.scale);
        runSideBySide(referenceBounce(next.point, next.scale), kept, p, kToTheEnd,
                      what + ", run again after a stop at " + std::to_string(stopAt));
        if (HasFailure()) break;
      }
      kept->release();
      if (HasFailure()) return;
    }
  }
}

struct PushCase {
  Vec2 start;
  float sx, sy;
  float delay;
  Vec2 pushed, centre;
  float scale;
};

const std::vector<PushCase> kPushes = {
    {{400.0f, 400.0f}, 0.8125f, 0.8125f, 0.1f, {431.2f, 400.0f}, {400.0f, 400.0f}, 0.8125f},
    {{400.0f, 400.0f}, 1.0f, 1.0f, 0.1f * std::sqrt(2.0f), {420.0f, 420.0f}, {400.0f, 400.0f}, 1.0f},
    {{55.5f, 123.25f}, 0.9f, 1.1f, 0.1f * std::sqrt(5.0f), {40.0f, 160.0f}, {50.0f, 120.0f}, 0.75f},
    {{7.0f, 9.0f}, 1.2f, 0.8f, 0.1f * std::sqrt(162.0f), {1.0f, 2.0f}, {3.0f / 7.0f, 11.0f}, 1.3f},
    {{0.0f, 0.0f}, 1.0f, 1.0f, 0.0f, {10.0f, 0.0f}, {0.0f, 0.0f}, 1.0f},
    {{-3.0f, 1e4f}, 0.3f, 5.0f, 0.3f, {1e-3f, -7.5f}, {-3.0f, 1e4f}, 1.7f},
};

TEST_F(CandyActions, PushMovesAndEndsAsTheSequenceOfItsParts) {
  for (size_t c = 0; c < kPushes.size(); ++c) {
    const PushCase& pc = kPushes[c];
    std::vector<Pattern> all = patterns();
    // The halves' turns come at eased times 0.375 and 0.625 of the motion.
    const double d = pc.delay;
    all.push_back(nearEnds("near the phases' ends", {d, d + 0.32 * (1.0 - std::sqrt(0.625)),
                                                     d + 0.32 * (1.0 - std::sqrt(0.375)), d + 0.32}));
    for (const Pattern& p : all) {
      const std::string what = "push " + std::to_string(c) + ", " + p.name;
      place(pc.start, pc.sx, pc.sy);
      const int steps = runSideBySide(referencePush(pc.delay, pc.pushed, pc.centre, pc.scale),
                                      CandyPush::create(pc.delay, pc.pushed, pc.centre, pc.scale), p, kToTheEnd, what);
      EXPECT_EQ(sprites_[1]->pushing, 0) << what;
      EXPECT_EQ(sprites_[1]->pushAllowed, 1) << what;
      // A kept push is shared by the candies at one distance: stopped after
      // every step, then run again with other ends.
      CandyPush* kept = CandyPush::create(pc.delay, pc.pushed, pc.centre, pc.scale);
      kept->retain();
      for (int stopAt = 0; stopAt <= steps; ++stopAt) {
        place(pc.start, pc.sx, pc.sy);
        kept->setEnds(pc.pushed, pc.centre, pc.scale);
        runSideBySide(referencePush(pc.delay, pc.pushed, pc.centre, pc.scale), kept, p, stopAt,
                      what + ", stopped at " + std::to_string(stopAt));
        const PushCase& next = kPushes[(c + 1) % kPushes.size()];
        kept->setEnds(next.pushed, next.centre, next.scale);
        runSideBySide(referencePush(pc.delay, next.pushed, next.centre, next.scale), kept, p, kToTheEnd,
                      what + ", run again after a stop at " + std::to_string(stopAt));
        if (HasFailure()) break;
      }
      kept->release();
      if (HasFailure()) return;
    }
  }
}

// Copies start from the ends they were made with, not from a run.
TEST_F(CandyActions, ClonesMoveAsTheirOriginals) {
  const Pattern& frames = patterns()[0];
  place({10.0f, 20.0f}, 1.0f, 1.0f);
  CandyLandBounce* bounce = CandyLandBounce::create({30.0f, 40.0f}, 0.9f);
  runSideBySide(bounce->clone(), bounce, frames, kToTheEnd, "bounce");
  place({10.0f, 20.0f}, 1.0f, 1.0f);
  CandyPush* push = CandyPush::create(0.2f, {50.0f, 20.0f}, {10.0f, 20.0f}, 0.9f);
  runSideBySide(push->clone(), push, frames, kToTheEnd, "push");
  EXPECT_EQ(bounce->reverse(), nullptr);
  EXPECT_EQ(push->reverse(), nullptr);
}

}  // namespace
}  // namespace coretest
