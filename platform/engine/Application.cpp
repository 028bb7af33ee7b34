// The application base and the one current application.
#include "engine/Application.h"

#include "engine/Director.h"

namespace engine {
namespace {
// Keeps the current application, the device language and the last opened address as state shared
// by all Application objects, so a language set through the static call is what the virtual
// queries report. A launch runs the GL attribute hook first and returns the result of the launch
// callback. The frame interval is not stored here but passed on to the director.
Application* g_current = nullptr;
LanguageType g_language = LanguageType::ENGLISH;
std::string g_lastURL;
}  // namespace

Application* Application::getInstance() { return g_current; }

Application::Application() { g_current = this; }

Application::~Application() {
  // With A built before B, destroying A leaves B current, while destroying B leaves no current
  // application: A does not come back.
  if (g_current == this) g_current = nullptr;
}

void Application::setAnimationInterval(float interval) {
  Director::getInstance()->setAnimationInterval(interval);
}

LanguageType Application::getCurrentLanguage() { return g_language; }

std::string Application::getCurrentLanguageCode() {
  switch (g_language) {
    case LanguageType::ENGLISH: return "en";
    case LanguageType::CHINESE: return "zh";
    case LanguageType::FRENCH: return "fr";
    case LanguageType::ITALIAN: return "it";
    case LanguageType::GERMAN: return "de";
    case LanguageType::SPANISH: return "es";
    case LanguageType::DUTCH: return "nl";
    case LanguageType::RUSSIAN: return "ru";
    case LanguageType::KOREAN: return "ko";
    case LanguageType::JAPANESE: return "ja";
    case LanguageType::HUNGARIAN: return "hu";
    case LanguageType::PORTUGUESE: return "pt";
    case LanguageType::ARABIC: return "ar";
    case LanguageType::NORWEGIAN: return "nb";
    case LanguageType::POLISH: return "pl";
    case LanguageType::TURKISH: return "tr";
    case LanguageType::UKRAINIAN: return "uk";
    case LanguageType::ROMANIAN: return "ro";
    case LanguageType::BULGARIAN: return "bg";
  }
  // Reached only by a value outside the enumerators; with no default case above, a compiler can
  // warn when a new language lacks its code.
  return "en";
}

bool Application::openURL(const std::string& url) {
  g_lastURL = url;
  return true;
}

void Application::setDeviceLanguage(LanguageType language) { g_language = language; }

const std::string& Application::lastOpenedURL() { return g_lastURL; }

void Application::resetForTest() {
  g_language = LanguageType::ENGLISH;
  g_lastURL.clear();
}

bool Application::launch() {
  initGLContextAttrs();
  return applicationDidFinishLaunching();
}

}  // namespace engine
