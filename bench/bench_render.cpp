// Drawing the play scene into a render texture, as the screenshot tool and
// the launcher's pictures do: one capture of the whole running play scene of
// level 1 (a full 9 x 9 board, its panels and its opening's overlays) at
// 720 x 1280. Aim: under 20 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "board/LevelMap.h"
#include "engine/Engine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "game/LayerGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// The play scene of a level, opened from the map and played up to its start.
Scene* openPlayScene(int level) {
  static const std::string writable = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "candy_bench_render").string() + "/";
    std::filesystem::create_directories(dir);
    return dir;
  }();
  logcapture::setEcho(false);
  Director::resetForTest(1767225600.0);
  GLView* view = GLView::createWithRect("bench", Rect(0, 0, 720, 1280));
  view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
  Director::getInstance()->setOpenGLView(view);
  Director::getInstance()->runWithScene(Scene::create());
  auto* files = FileUtils::getInstance();
  files->setSearchPaths({std::string(CANDY_SAMPLE_ASSETS) + "/"});
  files->setWritablePath(writable);
  for (const char* sheet : {"pic/board/board_symbols.plist", "pic/board/board_layers.plist",
                            "pic/board/board_map.plist", "pic/hetu/hetu_particle.plist"})
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  static SkeletonData* skeleton = SkeletonData::createFromFile("spine/spine_symbol.json", "spine/spine_symbol.atlas");
  g->skeleton_symbol = skeleton;
  g->visible_size = Size(720, 1280);
  g->ui_scale = 1.0f;
  g->sound_on = false;
  g->model = "001";
  g->of_load_level_list("001");
  g->of_start(level - 1);
  g->message = "LayerStageMap_open_LayerGame";
  Director::getInstance()->replaceScene(LayerGame::createScene());
  test::frame();
  Scene* scene = Director::getInstance()->getRunningScene();
  auto* layer = dynamic_cast<LayerGame*>(scene->getChildByName("layer_game_current"));
  for (int i = 0; layer != nullptr && i < 600 && layer->started == 0; ++i) test::frame();
  return scene;
}

void BM_CapturePlayScene(benchmark::State& state) {
  Scene* scene = openPlayScene(1);
  RenderTexture* canvas = RenderTexture::create(720, 1280);
  canvas->retain();
  const LevelMap* map = g->level_map;
  state.counters["cells"] = map != nullptr ? static_cast<double>(map->rows * map->columns) : 0.0;
  for (auto _ : state) {
    canvas->beginWithClear(0, 0, 0, 1);
    canvas->draw(scene);
    canvas->end();
    benchmark::DoNotOptimize(canvas->readPixel(360, 640));
  }
  canvas->release();
}
BENCHMARK(BM_CapturePlayScene)->Unit(benchmark::kMillisecond);

}  // namespace
