// The engine's JNI helper over the real JDK: the VM holder, the current
// thread's environment, static method look-up and the call forms the game
// uses. Without a VM every look-up fails, so callers get their defaults.
//
// After a failed look-up and after every call, a pending Java exception is
// written to the log and cleared; every local reference made here is deleted
// before returning.
#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace engine::jni {

// Starts a Java VM inside this process on the given class path, asking for
// JNI 1.8 and refusing unknown options. "-Xrs" always comes second: it keeps
// the VM off the process's own signal handlers. The extra options follow it.
// Null when the VM cannot start. The VM is not installed; pass it to setJavaVM.
JavaVM* createJavaVM(const std::string& classPath, std::initializer_list<const char*> extraOptions = {});

void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();
// The calling thread's environment, attaching the thread when it is not yet
// (a thread attached here is detached again when it ends); null without a VM.
JNIEnv* getEnv();

struct MethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;  // local reference, released by releaseMethodInfo
  jmethodID methodID = nullptr;
};
// Finds a static method by slash-separated class path, name and JNI signature.
bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* name, const char* signature);
void releaseMethodInfo(MethodInfo& info);

// Java text to UTF-8; a null string reads as "".
std::string jstring2string(JNIEnv* env, jstring text);
// UTF-8 to a new Java string (a local reference). Text that is not plain
// ASCII is decoded to UTF-16 first; malformed bytes become U+FFFD.
jstring string2jstring(JNIEnv* env, const std::string& text);
// Logs and clears a pending exception; true when there was one.
bool clearException(JNIEnv* env, const char* context);
// Clears a pending exception and returns its description ("" when none).
std::string takeException(JNIEnv* env);

// One argument of the call forms: a text (passed as a new Java String) or a
// number (passed as a Java long). The signature decides how the host reads them.
struct Arg {
  Arg(const std::string& t) : isText(true), text(t) {}
  Arg(const char* t) : isText(true), text(t ? t : "") {}
  template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  Arg(T n) : number(static_cast<int64_t>(n)) {}
  bool isText = false;
  std::string text;
  int64_t number = 0;
};

// Each call form returns its default when the method cannot be found or the
// call throws. callStaticVoid returns whether the call completed normally.
bool callStaticVoid(const char* classPath, const char* name, const char* signature,
                    std::initializer_list<Arg> args = {});
int64_t callStaticLong(const char* classPath, const char* name, const char* signature,
                       std::initializer_list<Arg> args, int64_t fallback);
// A null result reads as "".
std::string callStaticString(const char* classPath, const char* name, const char* signature,
                             std::initializer_list<Arg> args, const std::string& fallback);

struct NativeMethod {
  const char* name;
  const char* signature;
};
// Binds native methods of a class to the functions this process exports under
// their JNI names ("Java_" + mangled class path + "_" + method name), for a
// JVM that did not load them from a library. True when every one was bound.
bool bindExportedNatives(const char* classPath, std::initializer_list<NativeMethod> methods);

}  // namespace engine::jni
