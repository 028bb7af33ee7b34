// The application object: view and frame set-up, the first scene, and the
// pause and resume of the frames and the music when the host steps away.
#include "base/AppDelegate.h"

#include <memory>

#include "base/ResourceFileUtils.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/GLContextAttrs.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "layer/LayerMenu.h"
#include "manager/CandyManager.h"

namespace {
// At most one application object; deleted with the process.
std::unique_ptr<AppDelegate>& holder() {
  static std::unique_ptr<AppDelegate> held;
  return held;
}
}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::of_get_instance() { return holder().get(); }

void AppDelegate::of_create_instance() {
  // The new object is made before the old one is deleted.
  holder().reset(new AppDelegate());
}

void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs{8, 8, 8, 8, 24, 8, 0};
  engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  if (director->getOpenGLView() == nullptr) director->setOpenGLView(engine::GLView::create("My Game"));
  director->setProjection(engine::Director::Projection::_2D);
  director->setAnimationInterval(1.0 / 60.0);
  director->getScheduler()->setTimeScale(1.0f);
  // The manager's own start-up runs in the home page's initialisation.
  director->runWithScene(LayerMenu::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  engine::Audio::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  if (g != nullptr && g->music_on) engine::Audio::getInstance()->resumeBackgroundMusic();
}

extern "C" JNIEXPORT void engine_android_app_init(JNIEnv* /*env*/) {
  engine::logTagged("main", "app init");
  // Every asset read from here on goes through the relations table.
  ResourceFileUtils::install();
  AppDelegate::of_create_instance();
}
