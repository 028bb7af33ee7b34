// Pictures of the play scene for the launcher.
#include "ScenePictures.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "board/LevelList.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TestHooks.h"
#include "game/LayerGame.h"
#include "manager/CandyManager.h"
#ifdef CANDY_DEV_TOOLS_BUILT
#include "layer/LayerMenu.h"
#endif

namespace desktop {
namespace {

// Saves PNG pictures of the play scene when a level starts and ends, and drives the capture walk
// over the level list. After follow, look runs each frame and uses the remembered scene and two
// flags to try each picture once per scene. save draws the running scene into an off-screen
// texture and writes the file.
LayerGame* runningPlayLayer() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene != nullptr ? dynamic_cast<LayerGame*>(scene->getChildByName("layer_game_current")) : nullptr;
}

}  // namespace

ScenePictures::ScenePictures(std::string folder, std::FILE* out) : folder_(std::move(folder)), out_(out) {
  // save joins folder and name directly, so "shots" becomes "shots/". An empty folder stays empty
  // and leaves the bare file name as the path.
  if (!folder_.empty() && folder_.back() != '/') folder_ += "/";
}

ScenePictures::~ScenePictures() {
  // The scheduled callback holds a raw this, so it has to be removed before the object goes. The
  // key and target must match those given in follow.
  if (engine::Director* director = engine::Director::getInstanceIfExists())
    if (director->getScheduler()) director->getScheduler()->unschedule("candy_pictures", this);
}

void ScenePictures::follow(engine::Director* director) {
  director->getScheduler()->schedule([this](float) { look(); }, static_cast<void*>(this), 0.0f,
                                     engine::Scheduler::REPEAT_FOREVER, 0.0f, "candy_pictures");
}

void ScenePictures::look() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  LayerGame* layer = runningPlayLayer();
  if (layer == nullptr) return;
  if (scene != scene_) {
    scene_ = scene;
    started_ = ended_ = false;
  }
  const std::string level = "level_" + std::to_string(g->game_level);
  if (!started_ && layer->started != 0) {
    // Set before saving, so a picture that fails is not tried again on every frame.
    started_ = true;
    save(level + "_start.png");
  }
  if (!ended_ && layer->finish != nullptr) {
    ended_ = true;
    save(level + "_end.png");
  }
}

bool ScenePictures::save(const std::string& name) const {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  engine::RenderTexture* canvas =
      engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (scene == nullptr || canvas == nullptr) return false;
  // A screen is black where nothing is drawn.
  canvas->beginWithClear(0, 0, 0, 1);
  canvas->draw(scene);
  canvas->end();
  const std::vector<unsigned char> png = canvas->encodePng();
  std::error_code error;
  // The error is not checked here, because a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(folder_, error);
  const std::string path = folder_ + name;
  if (png.empty() || !engine::FileUtils::getInstance()->writeStringToFile(std::string(png.begin(), png.end()), path)) {
    std::fprintf(stderr, "candy: picture %s not written\n", path.c_str());
    return false;
  }
  std::fprintf(out_, "picture: %s\n", path.c_str());
  return true;
}

int runCaptureWalk(std::FILE* out) {
#ifdef CANDY_DEV_TOOLS_BUILT
  LayerMenu::of_capture_screen(0);
  const size_t levels = g->level_list ? g->level_list->entries.size() : 0;
  const std::string folder = engine::FileUtils::getInstance()->getWritablePath() + "screen_shot/";
  // A level takes about 1.3 s; the walk is over once the last picture is
  // written and its scene has gone.
  const long limit = static_cast<long>(levels + 1) * 3 * 60;
  const std::string last = folder + "level_001_" + std::to_string(levels) + ".png";
  long frame = 0;
  // The walk ends early only when the last picture exists and the play layer is gone; otherwise it
  // stops at the limit, which is 1800 frames for 9 levels.
  for (; frame < limit && !(std::filesystem::exists(last) && runningPlayLayer() == nullptr); ++frame)
    engine::test::frame();
  size_t written = 0;
  for (size_t n = 1; n <= levels; ++n)
    written += std::filesystem::exists(folder + "level_001_" + std::to_string(n) + ".png") ? 1 : 0;
  std::fprintf(out, "capture walk: %zu of %zu levels pictured in %s\n", written, levels, folder.c_str());
  // With no levels both counts are 0 and equal, so the second test makes an empty list return 1.
  return written == levels && levels > 0 ? 0 : 1;
#else
  (void)out;
  std::fprintf(stderr, "candy: built without the level tools (configure with -DCANDY_DEV_TOOLS=ON)\n");
  return 2;
#endif
}

}  // namespace desktop
