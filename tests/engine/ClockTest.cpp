// The clock the game reads against the delays that step its actions: a gap
// of k frames must compare with a duration exactly as a delay of that
// duration completes, whatever the epoch and wherever the gap falls.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/World.h"

using namespace engine;

namespace {

constexpr int kLongestDelay = 1800;  // 30 s, the game's longest timed rule

double realLaunchTime() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

struct EpochCase {
  const char* name;
  double epoch;
};

// The test epoch, the real launch time, both sides of 2^31 s, a fractional
// epoch and the zero epoch.
std::vector<EpochCase> epochs() {
  return {{"zero", 0.0},
          {"small fraction", 1234.567},
          {"test epoch", candytest::kEpoch},
          {"launch time", realLaunchTime()},
          {"below 2^31", 2147483647.9},
          {"above 2^31", 2147483648.3},
          {"far future", 4.1e9}};
}

class Clock : public candytest::WorldTest {
 protected:
  void restartAt(double epoch) {
    Director::resetForTest(epoch);
    scene = runEmptyScene();
  }
  Scene* scene = nullptr;
};

// For every delay of 1 to 1800 frames, started together at a frame that
// the offset moves: the delay fires at frame k, the gap of k frames
// compares as at least the delay, the gap one frame earlier as less.
TEST_F(Clock, GapOfKFramesComparesAsTheDelayOfKFramesCompletes) {
  for (const EpochCase& c : epochs()) {
    for (int offset : {0, 1, 13, 599, 20011}) {
      SCOPED_TRACE(std::string(c.name) + ", offset " + std::to_string(offset));
      restartAt(c.epoch);
      test::frames(offset);
      Node* holder = Node::create();
      scene->addChild(holder);
      std::vector<int> firedAt(kLongestDelay + 1, -1);
      int frame = 0;
      for (int k = 1; k <= kLongestDelay; ++k) {
        holder->runAction(Sequence::create(DelayTime::create(static_cast<float>(k / 60.0)),
                                           CallFunc::create([&firedAt, &frame, k] { firedAt[k] = frame; }), nullptr));
      }
      const double stamp = now();
      std::vector<double> readings{stamp};
      for (frame = 1; frame <= kLongestDelay + 1; ++frame) {
        test::frame();
        readings.push_back(now());
      }
      int wrong = 0;
      for (int k = 1; k <= kLongestDelay && wrong < 5; ++k) {
        const double d = k / 60.0;
        const double gap = readings[k] - stamp;
        const double before = readings[k - 1] - stamp;
        bool ok = firedAt[k] == k && gap >= d && !(gap <= d) && !(gap < d) && before < d && !(before >= d);
        // The game's durations are written as floats too.
        const float df = static_cast<float>(d);
        ok = ok && gap >= df && before < df;
        if (!ok) {
          ++wrong;
          ADD_FAILURE() << "delay of " << k << " frames fired at " << firedAt[k] << ", gap " << gap - d
                        << " s over, previous gap " << before - d << " s over";
        }
      }
    }
  }
}

// Any two readings k frames apart, over a long run: the gap is at least
// k/60 s, less than (k+1)/60 s, and the same wherever the pair falls.
TEST_F(Clock, EveryPairOfReadingsKFramesApartComparesTheSame) {
  constexpr int kRun = 20000;
  for (const EpochCase& c : epochs()) {
    SCOPED_TRACE(c.name);
    restartAt(c.epoch);
    std::vector<double> readings{now()};
    for (int i = 0; i < kRun + kLongestDelay; ++i) {
      test::frame();
      readings.push_back(now());
    }
    int wrong = 0;
    for (int k = 1; k <= kLongestDelay && wrong < 5; ++k) {
      const double d = k / 60.0;
      const double first = readings[k] - readings[0];
      for (int a = 0; a < kRun; a += 7) {
        const double gap = readings[a + k] - readings[a];
        if (gap != first || !(gap >= d) || !(gap < (k + 1) / 60.0)) {
          ++wrong;
          ADD_FAILURE() << k << " frames from frame " << a << ": gap " << gap << ", first " << first;
          break;
        }
      }
    }
  }
}

// The clock's gain over plain frame time stays far below a frame, even
// over an hour of frames at the real launch time.
TEST_F(Clock, GainsUnderATenthOfASecondOverAnHour) {
  restartAt(realLaunchTime());
  const double start = now();
  constexpr int kHour = 60 * 60 * 60;
  test::frames(kHour);
  const double gained = (now() - start) - kHour / 60.0;
  EXPECT_GE(gained, 0.0);
  EXPECT_LT(gained, 0.1);
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), static_cast<uint64_t>(kHour));
}

// Frames of any length: the clock never goes back, a gap is never shorter
// than the frames' time, and a zero or negative frame adds nothing.
TEST_F(Clock, UnevenFramesNeverShortenAGap) {
  restartAt(candytest::kEpoch);
  double last = now();
  double frameTime = 0.0;
  const double start = last;
  for (float dt : {0.0f, 0.001f, 1.0f / 30.0f, -0.5f, 0.25f, 1e-7f, 3.0f, 0.0166f}) {
    Director::getInstance()->mainLoop(dt);
    if (dt > 0.0f) frameTime += dt;
    EXPECT_GE(now(), last);
    EXPECT_GE(now() - start, frameTime);
    if (dt <= 0.0f) {
      EXPECT_EQ(now(), last);
    }
    last = now();
  }
  EXPECT_LT(now() - start - frameTime, 1e-5);
}

// The epoch a test or the launcher gives is read back as given (to within
// a grid step), and the first reading is the epoch itself.
TEST_F(Clock, EpochReadsBackAsGiven) {
  for (const EpochCase& c : epochs()) {
    SCOPED_TRACE(c.name);
    restartAt(c.epoch);
    EXPECT_EQ(now(), Director::getInstance()->getEpoch());
    EXPECT_NEAR(now(), c.epoch, 1e-6);
    EXPECT_GT(Director::getInstance()->clockTick(), 0.0);
    EXPECT_LT(Director::getInstance()->clockTick(), 1e-6);
  }
  restartAt(std::nan(""));
  EXPECT_EQ(now(), 0.0);
}

}  // namespace
