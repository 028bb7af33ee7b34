// The application base the game derives from; the launcher drives it
// through launch, background, foreground and GL-context callbacks.
#pragma once

#include <string>

namespace engine {

enum class LanguageType {
  ENGLISH, CHINESE, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN, KOREAN, JAPANESE,
  HUNGARIAN, PORTUGUESE, ARABIC, NORWEGIAN, POLISH, TURKISH, UKRAINIAN, ROMANIAN, BULGARIAN
};

enum class Platform { OS_LINUX, OS_ANDROID, OS_IPHONE, OS_WINDOWS, OS_MAC };

class Application {
 public:
  // The current application: the one constructed last and not yet destroyed.
  static Application* getInstance();

  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Once the GL surface exists; false ends the start-up.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void setAnimationInterval(float interval);
  // Before the GL surface is made; the game passes its attributes to the view.
  virtual void initGLContextAttrs() {}

  virtual LanguageType getCurrentLanguage();
  // Two-letter code ("en", "zh", ...).
  virtual std::string getCurrentLanguageCode();
  virtual Platform getTargetPlatform() { return Platform::OS_ANDROID; }
  virtual std::string getVersion() { return "1.0"; }
  // Headless: records the address and answers true.
  virtual bool openURL(const std::string& url);
  virtual void applicationScreenSizeChanged(int /*newWidth*/, int /*newHeight*/) {}

  // The device language the queries above report (tests and the launcher
  // set it; English by default).
  static void setDeviceLanguage(LanguageType language);
  static const std::string& lastOpenedURL();
  // English again and no address opened.
  static void resetForTest();

  // The launcher's start-up: GL attributes, then the launch callback.
  bool launch();
  void enterBackground() { applicationDidEnterBackground(); }
  void enterForeground() { applicationWillEnterForeground(); }
};

}  // namespace engine
