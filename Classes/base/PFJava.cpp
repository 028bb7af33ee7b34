// The host bridge's calls and the entry of the host's purchase callbacks.
#include "base/PFJava.h"

#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "jni/JniHelper.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"

namespace {

// JNI descriptors: the parentheses hold the argument types, J is a Java long, and the letter after
// them is the return type. They must match the Java declarations exactly, because a method is
// looked up by name and descriptor together at run time, where the compiler cannot check them.
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kPlaceLevelVoid = "(Ljava/lang/String;J)V";
constexpr const char* kPlaceLevelLong = "(Ljava/lang/String;J)J";

// A long that stands for a boolean is true only when it is exactly 1.
bool asHostBoolean(int64_t value) { return value == 1; }

// Queues the task for the engine's main thread, so whatever it captures must still be valid once
// the calling host thread has moved on.
void handToMainThread(std::function<void()> task) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

// Null when either pointer is null. Callers ask for it inside the posted task, so it is read on
// the main thread at the moment it is needed.
PlayerData* playerData() { return g ? g->player : nullptr; }

}  // namespace

bool PFJava::of_call_static_void(const std::string& method) {
  return engine::jni::callStaticVoid(host_class, method.c_str(), "()V");
}

// The Java name differs from the C++ one here and in the ad calls below, so a rename on either
// side has to follow the string, not the function name.
bool PFJava::of_buy(const std::string& product_id) {
  return engine::jni::callStaticVoid(host_class, "of_money_buy1", kText, {product_id});
}

bool PFJava::of_server_save_mainlevel_progress(const std::string& progress) {
  return engine::jni::callStaticVoid(host_class, "of_server_save_mainlevel_progress", kText, {progress});
}

bool PFJava::of_server_bind_new_userid(const std::string& user_id) {
  return engine::jni::callStaticVoid(host_class, "of_server_bind_new_userid", kText, {user_id});
}

bool PFJava::of_satcic_quenby_track(const std::string& event_text) {
  return engine::jni::callStaticVoid(host_class, "of_satcic_quenby_track", kText, {event_text});
}

bool PFJava::cpp_func_of_can_play_ad_inter(const std::string& place, int64_t game_level) {
  // The fallback 0 turns into false, so a host that cannot answer counts as having no ad ready; an
  // answer of 2 or -1 is false as well.
  return asHostBoolean(
      engine::jni::callStaticLong(host_class, "java_func_of_inter_can_play", kPlaceLevelLong, {place, game_level}, 0));
}

bool PFJava::cpp_func_of_play_inter_pub(const std::string& place, int64_t game_level) {
  // The result only says that the host method ran; it does not say that an ad was shown.
  return engine::jni::callStaticVoid(host_class, "of_ad_interval_pub", kPlaceLevelVoid, {place, game_level});
}

bool PFJava::cpp_func_of_can_play_ad_video(const std::string& place, int64_t game_level) {
  return asHostBoolean(
      engine::jni::callStaticLong(host_class, "of_vedio_can_play", kPlaceLevelLong, {place, game_level}, 0));
}

bool PFJava::cpp_func_of_play_ad_video(const std::string& place, int64_t game_level) {
  return engine::jni::callStaticVoid(host_class, "of_vedio_play", kPlaceLevelVoid, {place, game_level});
}

int64_t PFJava::of_call_static_long(const std::string& method, int64_t fallback) {
  // A host that really returns the fallback value looks the same as one that failed, so pass a
  // value the method cannot produce when the difference matters.
  return engine::jni::callStaticLong(host_class, method.c_str(), "()J", {}, fallback);
}

std::string PFJava::of_call_static_string(const std::string& method, const std::string& fallback) {
  return engine::jni::callStaticString(host_class, method.c_str(), "()Ljava/lang/String;", {}, fallback);
}

bool PFJava::of_call_static_void_text(const std::string& method, const std::string& text) {
  return engine::jni::callStaticVoid(host_class, method.c_str(), kText, {text});
}

extern "C" {

// The exported name spells out the Java package, class and native method, which is how the Java
// runtime finds it. Renaming either side breaks the link.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_AppActivity_buyItemOk(JNIEnv* env, jobject, jstring message) {
  if (!message) {
    engine::log("host: purchase callback without a message, dropped");
    return;
  }
  // The Java string is only valid during this call: convert it here.
  std::string text = engine::jni::jstring2string(env, message);
  // The text is captured by value, because this function's local string is gone by the time the
  // task runs.
  handToMainThread([text] {
    if (PlayerData* player = playerData()) {
      player->of_buy_succ(text);
    } else {
      engine::log("host: message \"%s\" arrived before the player data, dropped", text.c_str());
    }
  });
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_AppActivity_buyItemFail(JNIEnv*, jobject) {
  handToMainThread([] {
    if (PlayerData* player = playerData()) {
      player->of_buy_fail();
    } else {
      engine::log("host: purchase failure arrived before the player data, dropped");
    }
  });
}

}  // extern "C"
