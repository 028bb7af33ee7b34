// The JNI helper: VM holder, thread attachment, look-up, conversions and calls.
#include "jni/JniHelper.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace engine::jni {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, at thread exit, a thread that this helper attached.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment t_attachment;

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void appendUtf16(std::vector<jchar>& out, uint32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<jchar>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
  }
}

// Strict UTF-8 decoding: overlong forms, surrogates and truncated sequences
// each give one U+FFFD for the offending byte.
std::vector<jchar> utf8ToUtf16(const std::string& text) {
  std::vector<jchar> out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    uint32_t cp = 0;
    size_t len = 0;
    uint32_t min = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, len = 2, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, len = 3, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, len = 4, min = 0x10000;
    }
    bool ok = len != 0 && i + len <= n;
    for (size_t k = 1; ok && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    appendUtf16(out, cp);
    i += len;
  }
  return out;
}

bool isPlainAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c == 0 || c >= 0x80) return false;
  }
  return true;
}

// JNI short-name mangling of a class path or method name.
std::string mangle(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    char c = *p;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    } else if (c == '/') {
      out += '_';
    } else if (c == '_') {
      out += "_1";
    } else if (c == ';') {
      out += "_2";
    } else if (c == '[') {
      out += "_3";
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "_0%04x", static_cast<unsigned char>(c));
      out += buf;
    }
  }
  return out;
}

// Builds the jvalue array; texts become local references listed in `refs`.
bool buildArgs(JNIEnv* env, std::initializer_list<Arg> args, std::vector<jvalue>& values,
               std::vector<jobject>& refs) {
  for (const Arg& a : args) {
    jvalue v{};
    if (a.isText) {
      jstring s = string2jstring(env, a.text);
      if (!s) {
        clearException(env, "creating a text argument");
        return false;
      }
      refs.push_back(s);
      v.l = s;
    } else {
      v.j = static_cast<jlong>(a.number);
    }
    values.push_back(v);
  }
  return true;
}

void deleteRefs(JNIEnv* env, std::vector<jobject>& refs) {
  for (jobject r : refs) env->DeleteLocalRef(r);
  refs.clear();
}

// Look-up plus argument conversion shared by the call forms.
struct Call {
  MethodInfo info;
  std::vector<jvalue> values;
  std::vector<jobject> refs;
  bool ready = false;
  std::string where;

  Call(const char* classPath, const char* name, const char* signature, std::initializer_list<Arg> args)
      : where(std::string(classPath) + "." + name + signature) {
    if (!getStaticMethodInfo(info, classPath, name, signature)) return;
    ready = buildArgs(info.env, args, values, refs);
  }
  ~Call() {
    if (info.env) deleteRefs(info.env, refs);
    releaseMethodInfo(info);
  }
  const jvalue* argv() const { return values.empty() ? nullptr : values.data(); }
  // True when the call threw (the exception is then logged and cleared).
  bool threw() { return clearException(info.env, where.c_str()); }
};

}  // namespace

JavaVM* createJavaVM(const std::string& classPath, std::initializer_list<const char*> extraOptions) {
  std::vector<std::string> texts;
  texts.reserve(2 + extraOptions.size());
  texts.push_back("-Djava.class.path=" + classPath);
  texts.push_back("-Xrs");
  for (const char* option : extraOptions) texts.push_back(option ? option : "");
  std::vector<JavaVMOption> options(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
  return vm;
}

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* getJavaVM() { return g_vm.load(); }

JNIEnv* getEnv() {
  JavaVM* vm = g_vm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (rc == JNI_OK) return env;
  if (rc != JNI_EDETACHED) {
    engine::log("jni: GetEnv failed (%d)", static_cast<int>(rc));
    return nullptr;
  }
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    engine::log("jni: could not attach the thread to the Java VM");
    return nullptr;
  }
  t_attachment.vm = vm;
  return env;
}

bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* name, const char* signature) {
  info = MethodInfo{};
  JNIEnv* env = getEnv();
  if (!env) {
    engine::log("jni: no Java VM for %s.%s%s", classPath, name, signature);
    return false;
  }
  jclass cls = env->FindClass(classPath);
  if (!cls) {
    std::string why = takeException(env);
    engine::log("jni: class %s not found: %s", classPath, why.c_str());
    return false;
  }
  jmethodID method = env->GetStaticMethodID(cls, name, signature);
  if (!method) {
    std::string why = takeException(env);
    engine::log("jni: static method %s.%s%s not found: %s", classPath, name, signature, why.c_str());
    env->DeleteLocalRef(cls);
    return false;
  }
  info.env = env;
  info.classID = cls;
  info.methodID = method;
  return true;
}

void releaseMethodInfo(MethodInfo& info) {
  if (info.env && info.classID) info.env->DeleteLocalRef(info.classID);
  info = MethodInfo{};
}

std::string jstring2string(JNIEnv* env, jstring text) {
  if (!env || !text) return "";
  jsize len = env->GetStringLength(text);
  std::vector<jchar> units(static_cast<size_t>(len));
  if (len > 0) env->GetStringRegion(text, 0, len, units.data());
  if (clearException(env, "reading a Java string")) return "";
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = 0xFFFD;  // a lone surrogate
    }
    appendUtf8(out, u);
  }
  return out;
}

jstring string2jstring(JNIEnv* env, const std::string& text) {
  if (!env) return nullptr;
  if (isPlainAscii(text)) return env->NewStringUTF(text.c_str());
  std::vector<jchar> units = utf8ToUtf16(text);
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string takeException(JNIEnv* env) {
  if (!env || !env->ExceptionCheck()) return "";
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string what = "(no description)";
  if (thrown) {
    jclass cls = env->GetObjectClass(thrown);
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
      auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
      if (env->ExceptionCheck()) {
        env->ExceptionClear();
      } else if (text) {
        what = jstring2string(env, text);
      }
      if (text) env->DeleteLocalRef(text);
    } else {
      env->ExceptionClear();
    }
    if (cls) env->DeleteLocalRef(cls);
    env->DeleteLocalRef(thrown);
  }
  return what;
}

bool clearException(JNIEnv* env, const char* context) {
  std::string what = takeException(env);
  if (what.empty()) return false;
  engine::log("jni: exception in %s: %s", context, what.c_str());
  return true;
}

bool callStaticVoid(const char* classPath, const char* name, const char* signature, std::initializer_list<Arg> args) {
  Call call(classPath, name, signature, args);
  if (!call.ready) return false;
  call.info.env->CallStaticVoidMethodA(call.info.classID, call.info.methodID, call.argv());
  return !call.threw();
}

int64_t callStaticLong(const char* classPath, const char* name, const char* signature, std::initializer_list<Arg> args,
                       int64_t fallback) {
  Call call(classPath, name, signature, args);
  if (!call.ready) return fallback;
  jlong result = call.info.env->CallStaticLongMethodA(call.info.classID, call.info.methodID, call.argv());
  if (call.threw()) return fallback;
  return static_cast<int64_t>(result);
}

std::string callStaticString(const char* classPath, const char* name, const char* signature,
                             std::initializer_list<Arg> args, const std::string& fallback) {
  Call call(classPath, name, signature, args);
  if (!call.ready) return fallback;
  JNIEnv* env = call.info.env;
  auto result = static_cast<jstring>(env->CallStaticObjectMethodA(call.info.classID, call.info.methodID, call.argv()));
  if (call.threw()) {
    if (result) env->DeleteLocalRef(result);
    return fallback;
  }
  std::string text = jstring2string(env, result);
  if (result) env->DeleteLocalRef(result);
  return text;
}

bool bindExportedNatives(const char* classPath, std::initializer_list<NativeMethod> methods) {
  JNIEnv* env = getEnv();
  if (!env) {
    engine::log("jni: no Java VM to bind the natives of %s", classPath);
    return false;
  }
  std::vector<JNINativeMethod> table;
  bool all = true;
  for (const NativeMethod& m : methods) {
    std::string symbol = "Java_" + mangle(classPath) + "_" + mangle(m.name);
    void* fn = ::dlsym(RTLD_DEFAULT, symbol.c_str());
    if (!fn) {
      engine::log("jni: native %s is not exported by this process", symbol.c_str());
      all = false;
      continue;
    }
    table.push_back(JNINativeMethod{const_cast<char*>(m.name), const_cast<char*>(m.signature), fn});
  }
  if (table.empty()) return false;
  jclass cls = env->FindClass(classPath);
  if (!cls) {
    std::string why = takeException(env);
    engine::log("jni: class %s not found: %s", classPath, why.c_str());
    return false;
  }
  jint rc = env->RegisterNatives(cls, table.data(), static_cast<jint>(table.size()));
  bool threw = clearException(env, "binding natives");
  env->DeleteLocalRef(cls);
  return all && rc == JNI_OK && !threw;
}

}  // namespace engine::jni
