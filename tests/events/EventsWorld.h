// A fresh world with the stand-in host over the real JVM, a clock that tests
// set to any second, and the central manager holding this test's player data
// and event records (the global manager comes back at teardown).
#pragma once

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"
#include "support/Jvm.h"

namespace eventstest {

// 2026-01-01 00:00:00 UTC.
inline constexpr int64_t kT0 = 1767225600;
inline constexpr int64_t kDay = 86400;

class EventsTest : public candytest::HostTest {
 protected:
  void SetUp() override {
    candytest::HostTest::SetUp();
    setNow(kT0);
    // A fresh manager per test, its records replaced by this test's own.
    saved_ = g;
    g = new CandyManager();
    delete g->player;
    delete g->track_manager;
    delete g->snowman_task;
    delete g->treasure_task;
    delete g->rank_task;
    player = new PlayerData();
    g->player = player;
    g->track_manager = &track;
    g->snowman_task = &snowman;
    g->treasure_task = &treasure;
    g->rank_task = &rank;
    g->level_target = nullptr;
    g->visible_size = engine::Size{720, 1280};
    g->model = "001";
  }
  void TearDown() override {
    g->player = nullptr;
    g->level_target = nullptr;  // goals a test attached are its own
    g->track_manager = nullptr;
    g->snowman_task = nullptr;
    g->treasure_task = nullptr;
    g->rank_task = nullptr;
    delete g;
    g = saved_;
    delete player;
    candytest::HostTest::TearDown();
  }

  // The clock reads exactly `seconds` from now on (a fresh director).
  static void setNow(int64_t seconds) { engine::Director::resetForTest(static_cast<double>(seconds)); }
  static int64_t now() { return static_cast<int64_t>(engine::now()); }

  // Looks assets up in tests/assets/events/<folder> before anywhere else.
  static void useAssets(const std::string& folder) {
    engine::FileUtils::getInstance()->addSearchPath(candytest::testAssets() + "/events/" + folder, true);
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }

  // Texts the host received for analytics, oldest first.
  static std::vector<std::string> sentEvents() {
    std::vector<std::string> out;
    for (const auto& c : candytest::host::callsOf("of_satcic_quenby_track"))
      out.push_back(c.args.empty() ? std::string() : c.args[0]);
    return out;
  }

  PlayerData* player = nullptr;
  TrackManager track;
  SnowmanTask snowman;
  TreasureTask treasure;
  RankTask rank;

 private:
  CandyManager* saved_ = nullptr;
};

}  // namespace eventstest
