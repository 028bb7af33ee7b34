// The test process's Java VM and the stand-in host's controls.
#include "support/Jvm.h"

#include <jni.h>

#include <mutex>

#include "engine/Log.h"
#include "jni/JniHelper.h"

namespace candytest {

namespace {

// JNI names classes with slashes instead of dots. Each control below is a static method of this
// class.
constexpr const char* kControl = "org/gamehost/help/plugin/HostControl";

JavaVM* startVm() { return engine::jni::createJavaVM(CANDY_HOST_JAR, {"-XX:+UseSerialGC"}); }

}  // namespace

// The outcome of the first call is kept: after a failed start, later calls return false without
// trying again. Threads arriving during the start wait in call_once, so they read ok only once it
// is settled.
bool ensureJvm() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    JavaVM* vm = startVm();
    if (!vm) {
      engine::log("test: could not start the Java VM");
      return;
    }
    // The binding below takes no VM argument, so the VM is registered before it.
    engine::jni::setJavaVM(vm);
    // Each entry pairs a method name with its JNI signature: buyItemOk takes one String,
    // buyItemFail takes nothing, and both return void.
    engine::jni::bindExportedNatives("org/gamehost/cpp/AppActivity",
                                     {{"buyItemOk", "(Ljava/lang/String;)V"}, {"buyItemFail", "()V"}});
    ok = true;
  });
  return ok;
}

namespace host {

void reset() { engine::jni::callStaticVoid(kControl, "reset", "()V"); }

// Fetches the record piece by piece, by call index and then argument index. The count is read
// once, so a call recorded during the loop is left out.
std::vector<HostCall> calls() {
  std::vector<HostCall> out;
  int64_t n = engine::jni::callStaticLong(kControl, "callCount", "()J", {}, 0);
  for (int64_t i = 0; i < n; ++i) {
    HostCall c;
    c.name = engine::jni::callStaticString(kControl, "callName", "(J)Ljava/lang/String;", {i}, "");
    int64_t k = engine::jni::callStaticLong(kControl, "callArgCount", "(J)J", {i}, 0);
    for (int64_t a = 0; a < k; ++a)
      c.args.push_back(engine::jni::callStaticString(kControl, "callArg", "(JJ)Ljava/lang/String;", {i, a}, ""));
    out.push_back(std::move(c));
  }
  return out;
}

// Filters a newly fetched record and keeps its order; the result is empty when the method was not
// called.
std::vector<HostCall> callsOf(const std::string& method) {
  std::vector<HostCall> out;
  for (auto& c : calls())
    if (c.name == method) out.push_back(c);
  return out;
}

void setLong(const std::string& method, int64_t value) {
  engine::jni::callStaticVoid(kControl, "setLong", "(Ljava/lang/String;J)V", {method, value});
}

void setText(const std::string& method, const std::string& value) {
  engine::jni::callStaticVoid(kControl, "setText", "(Ljava/lang/String;Ljava/lang/String;)V", {method, value});
}

// Goes through JNI by hand because setText takes a std::string, which cannot express null.
void setNullText(const std::string& method) {
  JNIEnv* env = engine::jni::getEnv();
  engine::jni::MethodInfo info;
  if (!engine::jni::getStaticMethodInfo(info, kControl, "setText", "(Ljava/lang/String;Ljava/lang/String;)V"))
    return;
  jstring name = engine::jni::string2jstring(env, method);
  env->CallStaticVoidMethod(info.classID, info.methodID, name, static_cast<jstring>(nullptr));
  // A pending Java exception would make most later JNI calls invalid, so it is cleared before
  // going on.
  engine::jni::clearException(env, "setNullText");
  // Native code that was not entered from Java has no return to free its local references, so this
  // one is released explicitly.
  env->DeleteLocalRef(name);
  engine::jni::releaseMethodInfo(info);
}

// The Java setter takes a long (J), so the flag travels as 1 or 0, as in the other switches below.
void setMissing(const std::string& method, bool missing) {
  engine::jni::callStaticVoid(kControl, "setMissing", "(Ljava/lang/String;J)V", {method, missing ? 1 : 0});
}

void setDelayMillis(int64_t millis) { engine::jni::callStaticVoid(kControl, "setDelayMillis", "(J)V", {millis}); }

void setEcho(bool on) { engine::jni::callStaticVoid(kControl, "setEcho", "(J)V", {on ? 1 : 0}); }

void setPurchaseFails(bool fails) {
  engine::jni::callStaticVoid(kControl, "setPurchaseFails", "(J)V", {fails ? 1 : 0});
}

void setPurchaseSilent(bool silent) {
  engine::jni::callStaticVoid(kControl, "setPurchaseSilent", "(J)V", {silent ? 1 : 0});
}

void setPurchaseAnswer(const std::string& answer) {
  engine::jni::callStaticVoid(kControl, "setPurchaseAnswer", "(Ljava/lang/String;)V", {answer});
}

void setVideoAnswer(const std::string& answer) {
  engine::jni::callStaticVoid(kControl, "setVideoAnswer", "(Ljava/lang/String;)V", {answer});
}

void setUserId(const std::string& id) {
  engine::jni::callStaticVoid(kControl, "setUserId", "(Ljava/lang/String;)V", {id});
}

void setVersionName(const std::string& name) {
  engine::jni::callStaticVoid(kControl, "setVersionName", "(Ljava/lang/String;)V", {name});
}

void setServerProgress(const std::string& progress) {
  engine::jni::callStaticVoid(kControl, "setServerProgress", "(Ljava/lang/String;)V", {progress});
}

void awaitIdle() { engine::jni::callStaticVoid(kControl, "awaitIdle", "()V"); }

}  // namespace host

void HostTest::SetUp() {
  WorldTest::SetUp();
  // A failed assertion leaves SetUp here, so the host calls below are skipped and the test body
  // does not run.
  ASSERT_TRUE(ensureJvm());
  // The reset forgets set answers, so it comes before this fixture's own settings.
  host::reset();
  host::setDelayMillis(0);
  host::setEcho(false);
  // Cleared last, so a test does not see log lines written during the setup.
  engine::logcapture::clear();
}

void HostTest::TearDown() {
  // The reset waits for pending answers, so it runs while the world still stands, before the base
  // fixture takes it down.
  host::reset();
  WorldTest::TearDown();
}

}  // namespace candytest
