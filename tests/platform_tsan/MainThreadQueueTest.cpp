// Threads that feed the main-thread queue while the main thread runs its
// frames: the engine's own queue, and the host's purchase callbacks through
// the JVM. CI runs this suite under ThreadSanitizer, which fails on a race.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TestHooks.h"
#include "host/PlayerWorld.h"
#include "jni/JniHelper.h"
#include "support/World.h"

namespace {

namespace jni = engine::jni;
namespace test = engine::test;

constexpr const char* kActivity = "org/gamehost/cpp/AppActivity";

// Runs frames on this thread until every producer has finished, then one
// more so that the last tasks run.
void framesWhile(std::vector<std::thread>& producers, std::atomic<int>& running) {
  while (running.load() > 0) test::frame();
  for (auto& t : producers) t.join();
  test::frame();
}

class MainThreadQueue : public candytest::WorldTest {};

TEST_F(MainThreadQueue, TasksFromManyThreadsRunOnTheMainThreadInTheirOrder) {
  runEmptyScene();
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  const std::thread::id mainThread = std::this_thread::get_id();
  constexpr int kThreads = 8, kEach = 400;
  std::vector<std::pair<int, int>> ran;  // touched on the main thread only
  bool offMain = false;
  std::atomic<int> running{kThreads};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        scheduler->performFunctionInMainThread([&, t, i] {
          if (std::this_thread::get_id() != mainThread) offMain = true;
          ran.emplace_back(t, i);
        });
        // Reads that host threads make while frames run.
        scheduler->pendingMainThreadTasks();
        if (i % 50 == 0) std::this_thread::yield();
      }
      running.fetch_sub(1);
    });
  }
  framesWhile(producers, running);
  ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
  EXPECT_FALSE(offMain);
  std::vector<int> next(kThreads, 0);
  for (auto [t, i] : ran) ASSERT_EQ(i, next[t]++) << "thread " << t;
}

// Host threads log (a bridge call that fails says so) while frames run.
TEST_F(MainThreadQueue, LogTakesLinesFromManyThreads) {
  constexpr int kThreads = 4, kEach = 200;
  std::atomic<int> running{kThreads};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        engine::log("thread %d line %d", t, i);
      }
      running.fetch_sub(1);
    });
  }
  framesWhile(producers, running);
  EXPECT_TRUE(engine::logcapture::contains("thread 3 line 199"));
}

class HostCallbacks : public hosttest::PlayerTest {};

// The store answers on threads of its own, through the JVM, while the game
// runs its frames; every answer reaches the player data, on the main thread.
TEST_F(HostCallbacks, PurchaseAnswersFromManyHostThreadsAllArrive) {
  constexpr int kThreads = 4, kEach = 10;
  std::atomic<int> running{kThreads};
  std::atomic<int> delivered{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&] {
      for (int i = 0; i < kEach; ++i)
        if (jni::callStaticVoid(kActivity, "buyItemOk", "(Ljava/lang/String;)V", {std::string("offerwall1")}))
          delivered.fetch_add(1);
      running.fetch_sub(1);
    });
  }
  framesWhile(producers, running);
  EXPECT_EQ(delivered.load(), kThreads * kEach);
  EXPECT_EQ(player->coins, 100 + kThreads * kEach);  // one coin an offer wall answer
}

}  // namespace
