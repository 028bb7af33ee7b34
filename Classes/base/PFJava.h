// The game's bridge to the host application: one Java class of static
// methods, called through the engine's JNI helper, and the entry of the two
// purchase callbacks the host's activity declares as native methods.
//
// Direct callers (day numbers, weekday, version name, account data, rating,
// toast) use the same convention through the helpers below: a method the host
// lacks, or one that throws, gives the caller's default.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

struct PFJava {
  // Slash-separated class paths of the host bridge and of the host activity.
  static constexpr const char* host_class = "org/gamehost/help/plugin/Vantorel";
  static constexpr const char* activity_class = "org/gamehost/cpp/AppActivity";

  // Each returns true when the host method was reached and returned normally.
  static bool of_call_static_void(const std::string& method);
  static bool of_buy(const std::string& product_id);
  static bool of_server_save_mainlevel_progress(const std::string& progress);
  static bool of_server_bind_new_userid(const std::string& user_id);
  static bool of_satcic_quenby_track(const std::string& event_text);
  // True only when the host answers 1.
  static bool cpp_func_of_can_play_ad_inter(const std::string& place, int64_t game_level);
  static bool cpp_func_of_play_inter_pub(const std::string& place, int64_t game_level);
  static bool cpp_func_of_can_play_ad_video(const std::string& place, int64_t game_level);
  static bool cpp_func_of_play_ad_video(const std::string& place, int64_t game_level);

  // Direct calls: "()J", "()Ljava/lang/String;" and "(Ljava/lang/String;)V"
  // methods of the host class; `fallback` when the host cannot answer.
  static int64_t of_call_static_long(const std::string& method, int64_t fallback);
  static std::string of_call_static_string(const std::string& method, const std::string& fallback);
  static bool of_call_static_void_text(const std::string& method, const std::string& text);
};

// The activity's native methods. The host calls them on threads of its own;
// they only hand the text to the engine's main thread.
extern "C" {
JNIEXPORT void JNICALL Java_org_gamehost_cpp_AppActivity_buyItemOk(JNIEnv* env, jobject self, jstring message);
JNIEXPORT void JNICALL Java_org_gamehost_cpp_AppActivity_buyItemFail(JNIEnv* env, jobject self);
}
