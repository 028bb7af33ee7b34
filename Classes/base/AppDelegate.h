// The application object the engine drives (launch, background, foreground,
// GL context), its holder and the native hook that creates it when the host
// loads the library.
#pragma once

#include <jni.h>

#include "engine/Application.h"

// Derived non-publicly: the engine reaches it through its own base class.
class AppDelegate : private engine::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;

  // The held application object, or null before the hook ran.
  static AppDelegate* of_get_instance();
  // Puts a new application object in the holder, deleting the one held before.
  static void of_create_instance();

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;

  engine::Application* as_application() { return this; }
};

// The engine's native entry for creating the application object, called
// right after the library is loaded.
extern "C" JNIEXPORT void engine_android_app_init(JNIEnv* env);
