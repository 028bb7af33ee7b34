// A fresh player data object installed as the manager's, on a clock at a
// fixed epoch, with the stand-in host reset.
#pragma once

#include <string>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "support/Jvm.h"

namespace hosttest {

inline constexpr double kEpoch = 1700000000.0;

class PlayerTest : public candytest::HostTest {
 protected:
  void SetUp() override {
    candytest::HostTest::SetUp();
    setNow(kEpoch);
    player = new PlayerData();
    if (g) {
      savedPlayer = g->player;
      savedTracker = g->track_manager;
      savedSize = g->visible_size;
      g->player = player;
      g->track_manager = nullptr;  // analytics has tests of its own
      g->visible_size = engine::Size{1080, 1920};
    }
  }
  void TearDown() override {
    if (g) {
      g->player = savedPlayer;
      g->track_manager = savedTracker;
      g->visible_size = savedSize;
    }
    delete player;
    candytest::HostTest::TearDown();
  }

  // Restarts the clock at `seconds` (a fresh director).
  static void setNow(double seconds) { engine::Director::resetForTest(seconds); }
  static int64_t now() { return static_cast<int64_t>(engine::now()); }

  PlayerData* player = nullptr;
  PlayerData* savedPlayer = nullptr;
  TrackManager* savedTracker = nullptr;
  engine::Size savedSize{0, 0};
};

}  // namespace hosttest
