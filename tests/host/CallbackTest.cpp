// The host's two purchase callbacks, called through the JVM from threads of
// their own, reach the player data on the main thread, in order, between
// two frames.
#include <gtest/gtest.h>

#include <thread>

#include "base/PFJava.h"
#include "engine/Log.h"
#include "engine/TestHooks.h"
#include "host/PlayerWorld.h"
#include "jni/JniHelper.h"
#include "manager/PurchaseState.h"

namespace {

using hosttest::PlayerTest;
namespace jni = engine::jni;

constexpr const char* kActivity = "org/gamehost/cpp/AppActivity";

// Calls the activity's native methods the way the host's store thread does.
void hostThread(const std::function<void()>& body) {
  std::thread t(body);
  t.join();
}

bool callOk(const std::string& message) {
  return jni::callStaticVoid(kActivity, "buyItemOk", "(Ljava/lang/String;)V", {message});
}

bool callFail() { return jni::callStaticVoid(kActivity, "buyItemFail", "()V"); }

class CallbackTest : public PlayerTest {};

TEST_F(CallbackTest, SuccessThenFailureArriveInThatOrderOnTheMainThread) {
  player->purchase_state = PurchaseState::waiting;
  bool okReached = false, failReached = false;
  hostThread([&] {
    okReached = callOk("tamberlux.c.0099");
    failReached = callFail();
  });
  ASSERT_TRUE(okReached);
  ASSERT_TRUE(failReached);
  // Nothing changes on the host's thread.
  EXPECT_EQ(player->purchase_state, PurchaseState::waiting);
  EXPECT_EQ(player->coins, 100);
  engine::test::frame();
  EXPECT_EQ(player->coins, 1100);                           // the success ran ...
  EXPECT_EQ(player->purchase_state, PurchaseState::failed);  // ... before the failure
}

TEST_F(CallbackTest, AnAnswerChangesTheStateBetweenTwoPolls) {
  player->purchase_state = PurchaseState::waiting;
  std::vector<int32_t> polls;
  // A waiting screen polls in a frame; the answer comes while it waits.
  engine::test::frame();
  polls.push_back(player->purchase_state);
  hostThread([] { callOk("tamberlux.c.0099"); });
  polls.push_back(player->purchase_state);
  engine::test::frame();
  polls.push_back(player->purchase_state);
  EXPECT_EQ(polls, (std::vector<int32_t>{9, 9, 1}));
}

TEST_F(CallbackTest, ManyAnswersKeepTheirOrder) {
  hostThread([] {
    for (int i = 0; i < 20; ++i) callOk("offerwall" + std::to_string(i + 1));
    callOk("VIDEO_PLAY_FAIL");
    callOk("VIDEO_PLAY_SUCC");
  });
  engine::test::frame();
  EXPECT_EQ(player->coins, 100 + 210);
  EXPECT_EQ(player->video_state, 3);  // the first video answer decided
}

TEST_F(CallbackTest, ANullMessageIsDroppedWithALogLine) {
  hostThread([] {
    JNIEnv* env = jni::getEnv();
    jni::MethodInfo info;
    ASSERT_TRUE(jni::getStaticMethodInfo(info, kActivity, "buyItemOk", "(Ljava/lang/String;)V"));
    env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(nullptr));
    EXPECT_FALSE(jni::clearException(env, "buyItemOk"));
    jni::releaseMethodInfo(info);
  });
  engine::test::frame();
  EXPECT_EQ(player->purchase_state, PurchaseState::idle);  // not taken as an empty product id
  EXPECT_TRUE(engine::logcapture::contains("without a message"));
}

TEST_F(CallbackTest, TextFromTheHostIsReadAsUnicode) {
  hostThread([] { callOk("ON_AD_SHOW:caf\xC3\xA9:\xF0\x9F\x8D\xAC:c:d"); });
  player->purchase_state = PurchaseState::waiting;
  hostThread([] { callOk("tamberlux.c.\xC3\xA9"); });
  engine::test::frame();
  EXPECT_TRUE(engine::logcapture::contains("tamberlux.c.\xC3\xA9"));
  EXPECT_EQ(player->purchase_state, PurchaseState::bought);
}

}  // namespace
