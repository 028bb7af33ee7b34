// The JNI helper against the stand-in host in a real JVM: every catalogue
// method reached under its signature, missing methods, exceptions, strings.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/TestHooks.h"
#include "host/PlayerWorld.h"
#include "jni/JniHelper.h"
#include "support/Jvm.h"

namespace {

using candytest::HostTest;
namespace host = candytest::host;
namespace jni = engine::jni;

constexpr const char* kHost = "org/gamehost/help/plugin/Vantorel";

struct CatalogueEntry {
  const char* name;
  const char* signature;
};

// Every host method the game calls, with the signature it calls it with.
const CatalogueEntry kCatalogue[] = {
    {"of_get_today_number", "()J"},
    {"of_get_yesterday_number", "()J"},
    {"of_get_weekday", "()J"},
    {"of_static_app_version_name", "()Ljava/lang/String;"},
    {"of_server_get_userid", "()Ljava/lang/String;"},
    {"of_server_get_mainlevel_progress", "()Ljava/lang/String;"},
    {"of_server_save_mainlevel_progress", "(Ljava/lang/String;)V"},
    {"of_server_login", "()V"},
    {"of_server_bind_new_userid", "(Ljava/lang/String;)V"},
    {"of_policy_show", "()V"},
    {"of_input_age", "()V"},
    {"of_exit", "()V"},
    {"of_noad_set", "()V"},
    {"of_money_buy1", "(Ljava/lang/String;)V"},
    {"of_satcic_quenby_track", "(Ljava/lang/String;)V"},
    {"java_func_of_inter_can_play", "(Ljava/lang/String;J)J"},
    {"of_ad_interval_pub", "(Ljava/lang/String;J)V"},
    {"of_vedio_can_play", "(Ljava/lang/String;J)J"},
    {"of_vedio_play", "(Ljava/lang/String;J)V"},
    {"of_rate", "()V"},
    {"of_toast", "(Ljava/lang/String;)V"},
};

class JniBridgeTest : public HostTest {};

TEST_F(JniBridgeTest, EveryCatalogueMethodIsFoundUnderItsSignature) {
  for (const auto& e : kCatalogue) {
    jni::MethodInfo info;
    EXPECT_TRUE(jni::getStaticMethodInfo(info, kHost, e.name, e.signature)) << e.name;
    jni::releaseMethodInfo(info);
  }
  EXPECT_FALSE(engine::logcapture::contains("jni:"));
}

// The host's store and video answers reach a player data of the test's own.
class CatalogueCallTest : public hosttest::PlayerTest {};

// Each method called through the call form of its result type, with a text
// for each String and a number for each long, reaches the host with them.
TEST_F(CatalogueCallTest, EveryCatalogueMethodIsReachedWithItsArguments) {
  // The catalogue's parameter lists: (), (String) and (String, long).
  const std::initializer_list<jni::Arg> none{}, text{"text-1"}, textAndLevel{"text-1", int64_t{37}};
  for (const auto& e : kCatalogue) {
    host::reset();
    host::setDelayMillis(0);
    const std::string sig = e.signature;
    const std::string params = sig.substr(1, sig.find(')') - 1);
    ASSERT_TRUE(params.empty() || params == "Ljava/lang/String;" || params == "Ljava/lang/String;J") << e.name;
    const auto args = params.empty() ? none : params == "Ljava/lang/String;" ? text : textAndLevel;
    const std::vector<std::string> expected = params.empty() ? std::vector<std::string>{}
                                              : params == "Ljava/lang/String;"
                                                  ? std::vector<std::string>{"text-1"}
                                                  : std::vector<std::string>{"text-1", "37"};
    bool answered = false;
    switch (sig.back()) {
      case 'V':
        answered = jni::callStaticVoid(kHost, e.name, e.signature, args);
        break;
      case 'J':
        answered = jni::callStaticLong(kHost, e.name, e.signature, args, -12345) != -12345;
        break;
      default:
        answered = jni::callStaticString(kHost, e.name, e.signature, args, "no-answer") != "no-answer";
    }
    EXPECT_TRUE(answered) << e.name;
    auto calls = host::callsOf(e.name);
    ASSERT_EQ(calls.size(), 1u) << e.name;
    EXPECT_EQ(calls[0].args, expected) << e.name;
  }
  host::awaitIdle();
  engine::test::frame();  // the store and video answers land on the test's player
  EXPECT_FALSE(engine::logcapture::contains("jni:"));
}

// A process without a VM: every call form gives its default, and a purchase
// fails at once rather than waiting for an answer that cannot come.
TEST_F(CatalogueCallTest, WithoutAVmEveryCallGivesItsDefault) {
  JavaVM* vm = jni::getJavaVM();
  jni::setJavaVM(nullptr);
  EXPECT_EQ(jni::getEnv(), nullptr);
  jni::MethodInfo info;
  EXPECT_FALSE(jni::getStaticMethodInfo(info, kHost, "of_exit", "()V"));
  EXPECT_FALSE(jni::callStaticVoid(kHost, "of_exit", "()V"));
  EXPECT_EQ(jni::callStaticLong(kHost, "of_get_today_number", "()J", {}, 0), 0);
  EXPECT_EQ(jni::callStaticString(kHost, "of_static_app_version_name", "()Ljava/lang/String;", {}, "1.001.5066"),
            "1.001.5066");
  EXPECT_EQ(player->of_buy(0), 1);
  int32_t state = player->purchase_state;
  jni::setJavaVM(vm);
  EXPECT_EQ(state, 2);
  EXPECT_TRUE(engine::logcapture::contains("jni: no Java VM"));
  EXPECT_TRUE(host::calls().empty());
}

TEST_F(JniBridgeTest, LookUpFailuresLogAndLeaveNoPendingException) {
  jni::MethodInfo info;
  EXPECT_FALSE(jni::getStaticMethodInfo(info, kHost, "of_vedio_can_play", "()J"));  // wrong signature
  EXPECT_FALSE(jni::getStaticMethodInfo(info, kHost, "no_such_method", "()V"));
  EXPECT_FALSE(jni::getStaticMethodInfo(info, "org/gamehost/NoSuchHost", "of_exit", "()V"));
  EXPECT_EQ(info.methodID, nullptr);
  EXPECT_EQ(engine::logcapture::lines().size(), 3u);
  EXPECT_FALSE(jni::getEnv()->ExceptionCheck());
  // Defaults of each call form.
  EXPECT_FALSE(jni::callStaticVoid(kHost, "no_such_method", "()V"));
  EXPECT_EQ(jni::callStaticLong(kHost, "no_such_method", "()J", {}, -7), -7);
  EXPECT_EQ(jni::callStaticString(kHost, "no_such_method", "()Ljava/lang/String;", {}, "dflt"), "dflt");
  EXPECT_FALSE(jni::getEnv()->ExceptionCheck());
}

TEST_F(JniBridgeTest, CallsPassTextsAndNumbersAndAreRecorded) {
  host::setLong("of_vedio_can_play", 1);
  EXPECT_EQ(jni::callStaticLong(kHost, "of_vedio_can_play", "(Ljava/lang/String;J)J", {"page_succ", int64_t{42}}, 0),
            1);
  EXPECT_TRUE(jni::callStaticVoid(kHost, "of_toast", "(Ljava/lang/String;)V", {"hello"}));
  auto calls = host::calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "of_vedio_can_play");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"page_succ", "42"}));
  EXPECT_EQ(calls[1].name, "of_toast");
  EXPECT_EQ(calls[1].args, std::vector<std::string>{"hello"});
}

TEST_F(JniBridgeTest, AMethodThatThrowsGivesTheDefaultAndIsCleared) {
  host::setMissing("of_get_weekday");
  EXPECT_EQ(jni::callStaticLong(kHost, "of_get_weekday", "()J", {}, 0), 0);
  EXPECT_TRUE(engine::logcapture::contains("NoSuchMethodError"));
  EXPECT_FALSE(jni::getEnv()->ExceptionCheck());
  host::setMissing("of_get_weekday", false);
  int64_t day = jni::callStaticLong(kHost, "of_get_weekday", "()J", {}, 0);
  EXPECT_GE(day, 1);
  EXPECT_LE(day, 7);
}

TEST_F(JniBridgeTest, TextsRoundTripAsUnicode) {
  // The host echoes the progress text it was given.
  const std::string texts[] = {"", "[level]12[level]\r\n", "caf\xC3\xA9 \xE4\xBD\xA0\xE5\xA5\xBD",
                               "emoji \xF0\x9F\x8D\xAC", std::string("nul\0inside", 10)};
  for (const auto& t : texts) {
    EXPECT_TRUE(jni::callStaticVoid(kHost, "of_server_save_mainlevel_progress", "(Ljava/lang/String;)V", {t}));
    EXPECT_EQ(jni::callStaticString(kHost, "of_server_get_mainlevel_progress", "()Ljava/lang/String;", {}, "x"), t);
  }
  // Malformed UTF-8 is not passed on as raw bytes.
  jni::callStaticVoid(kHost, "of_server_save_mainlevel_progress", "(Ljava/lang/String;)V", {"a\xFF" "b\xC3"});
  EXPECT_EQ(jni::callStaticString(kHost, "of_server_get_mainlevel_progress", "()Ljava/lang/String;", {}, ""),
            "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST_F(JniBridgeTest, ANullStringReadsAsEmpty) {
  host::setNullText("of_server_get_userid");
  EXPECT_EQ(jni::callStaticString(kHost, "of_server_get_userid", "()Ljava/lang/String;", {}, "dflt"), "");
}

TEST_F(JniBridgeTest, CallsFromAnotherThreadAttachIt) {
  int64_t result = 0;
  std::thread t([&] { result = jni::callStaticLong(kHost, "of_get_today_number", "()J", {}, 0); });
  t.join();
  EXPECT_GT(result, 20000101);
}

}  // namespace
