// The board controller at play speed, on the manual clock in frames of
// 1/60 s: one frame of a full 9 x 9 board falling, one whole move from the
// touch to the settled board, a sample level played to its end by the board's
// own hint moves, and the live engine objects around a thousand moves.
// Aims: a frame under 20 us, a whole move under 3 ms, no growth of objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "dialog/DialogFinish.h"
#include "engine/Engine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "engine/Touch.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

// The play layer without its scene file, so the board built here is the only
// one: the benchmark drives the board controller itself.
class BareLayerGame : public LayerGame {
 public:
  static LayerGame* create() {
    auto* layer = new BareLayerGame();
    layer->init();
    layer->autorelease();
    return layer;
  }
  bool init() override { return Layer::init(); }
};

// One level on a board controller in a running play layer, as the play scene
// holds it.
class BoardRun {
 public:
  explicit BoardRun(int level) {
    static const std::string writable = [] {
      std::string dir = (std::filesystem::temp_directory_path() / "candy_bench_board").string() + "/";
      std::filesystem::create_directories(dir);
      return dir;
    }();
    logcapture::setEcho(false);
    Director::resetForTest(1767225600.0);
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 720, 1280));
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
    Director::getInstance()->setOpenGLView(view);
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    auto* files = FileUtils::getInstance();
    files->setSearchPaths({std::string(CANDY_SAMPLE_ASSETS) + "/"});
    files->setWritablePath(writable);
    auto* frames = SpriteFrameCache::getInstance();
    for (const char* sheet : {"pic/board/board_symbols.plist", "pic/board/board_layers.plist",
                              "pic/board/board_map.plist", "pic/hetu/hetu_particle.plist"})
      frames->addSpriteFramesWithFile(sheet);
    if (skeleton_ == nullptr) skeleton_ = SkeletonData::createFromFile("spine/spine_symbol.json", "spine/spine_symbol.atlas");
    g->skeleton_symbol = skeleton_;
    g->visible_size = Size(720, 1280);
    g->sound_on = false;
    for (MagicItem* item : g->player->magic_items) item->selected = false;
    g->of_load_level_list("001");
    start(level);
  }
  ~BoardRun() { drop(); }
  BoardRun(const BoardRun&) = delete;
  BoardRun& operator=(const BoardRun&) = delete;

  // A fresh board of the level (1-based).
  void start(int level) {
    drop();
    std::srand(static_cast<unsigned>(level));
    g->of_start(level - 1);
    layer_ = BareLayerGame::create();
    scene_->addChild(layer_);
    Node* panel = Node::create();
    panel->setName("panel_game");
    panel->setContentSize(Size(720, 720));
    layer_->addChild(panel);
    layer_->panelUp = new PanelUp(layer_);
    board_ = new PanelGame(layer_);
    layer_->board = board_;
    layer_->playing = 1;
    PanelGame* board = board_;
    layer_->schedule([board](float dt) { board->update(dt); }, "board_update");
    continues_ = g->continue_count;
  }

  // The level never ends on its own: no goal is reached and moves stay.
  void endless() {
    g->level_target->goal = LevelTarget::Goals{};
    g->level_target->goal.score = INT64_MAX / 4;
    g->moves_left = g->moves_total = 1000000;
  }

  PanelGame& board() { return *board_; }
  LevelMap& map() { return *g->level_map; }
  bool ended() const { return layer_->finish != nullptr; }

  // The board's hinted move, as touches; false when the board offers none.
  bool move() {
    map().helpOn = false;
    map().helpingBooster.clear();
    const std::vector<CellPos> hint = map().matchEngine->of_get_hint_move();
    if (hint.empty()) return false;
    board_->do_touch_apptype_1(touchAt(hint[0]), false, hint.size() == 1);
    if (hint.size() >= 2) board_->do_touch_apptype_1(touchAt(hint[1]), true, false);
    return true;
  }

  // One frame; a continue offer is refused as the player gives up.
  void frame() {
    if (g->continue_count != continues_) {
      continues_ = g->continue_count;
      board_->do_finish();
    }
    test::frame();
  }

  bool ready() {
    return board_->busy == 0 && !board_->is_symbol_busy() && board_->finished == 0 && board_->mayFail == 1 &&
           (g->moves_total < 1 || g->moves_left > 0) && (g->time_total < 1 || g->time_left > 0);
  }

  // Frames until the board takes input again (or the level is decided).
  int64_t settle(int64_t limit = 100000) {
    int64_t n = 0;
    while (n < limit && !ready() && !ended() && board_->mayFail == 1) {
      frame();
      ++n;
    }
    return n;
  }

  // Every playable cell emptied with its picture, the fall started: the whole
  // board refills from its generators.
  void emptyBoard() {
    board_->panelNode->stopAllActions();
    for (int r = 0; r < map().rows; ++r) {
      for (int c = 0; c < map().columns; ++c) {
        Cell* cell = map().cells[r][c];
        if (cell->map != 1) continue;
        cell->do_reset_content();
        board_->of_init_symbol_single(r, c);
        board_->clearStamp[r][c] = 0.0;
      }
    }
    board_->falling = 1;
  }

 private:
  Touch* touchAt(CellPos p) {
    const Vec2 world = board_->symbolLayer->convertToWorldSpace(board_->of_cell_center(p.row, p.column));
    auto* touch = new Touch();
    touch->autorelease();
    touch->setTouchInfo(0, test::viewPointFor(world), world);
    return touch;
  }
  // The level goes as the play scene lets it go: nodes first, then the
  // panels and the board the layer owns.
  void drop() {
    if (layer_ != nullptr) {
      layer_->of_teardown();
      layer_->removeFromParent();
      layer_ = nullptr;
    }
    board_ = nullptr;
    test::frame();  // let the pool drain what the board let go
  }

  Scene* scene_ = nullptr;
  LayerGame* layer_ = nullptr;
  PanelGame* board_ = nullptr;
  int continues_ = 0;
  static inline SkeletonData* skeleton_ = nullptr;
};

// One frame of the 9 x 9 board of level 1 while the whole board is falling:
// the board is emptied, then each iteration is one frame of its refill.
void BM_BoardFrameFullFall(benchmark::State& state) {
  BoardRun run(1);
  run.endless();
  run.emptyBoard();
  int64_t frames = 0;
  for (auto _ : state) {
    run.frame();
    ++frames;
    if (run.board().falling == 0) {
      state.PauseTiming();
      run.emptyBoard();
      state.ResumeTiming();
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BoardFrameFullFall);

// One whole move of level 1: the hinted swap by touches, then every frame up
// to the turn's end, when the board takes input again.
void BM_BoardWholeMove(benchmark::State& state) {
  BoardRun run(1);
  run.endless();
  run.settle();
  int64_t frames = 0;
  int64_t moves = 0;
  for (auto _ : state) {
    if (!run.move()) {
      state.SkipWithError("the board offers no move");
      break;
    }
    frames += run.settle();
    ++moves;
    if (!run.ready()) {
      state.PauseTiming();
      run.start(1);
      run.endless();
      run.settle();
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_move"] = moves > 0 ? static_cast<double>(frames) / static_cast<double>(moves) : 0.0;
}
BENCHMARK(BM_BoardWholeMove)->Unit(benchmark::kMicrosecond);

// A sample level played to its end by hint moves; frames and game seconds of
// one play.
void BM_BoardSampleLevelToEnd(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  BoardRun run(level);
  int64_t frames = 0;
  int64_t plays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.start(level);
    state.ResumeTiming();
    int64_t n = 0;
    while (!run.ended() && n < 200000) {
      if (run.ready()) run.move();
      run.frame();
      ++n;
    }
    if (!run.ended()) {
      state.SkipWithError("the level did not end");
      break;
    }
    frames += n;
    ++plays;
  }
  const double per = plays > 0 ? static_cast<double>(frames) / static_cast<double>(plays) : 0.0;
  state.counters["frames"] = per;
  state.counters["game_seconds"] = per / 60.0;
}
BENCHMARK(BM_BoardSampleLevelToEnd)->Arg(1)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

// Live engine objects around a thousand whole moves. Both counts are taken on
// the same fresh board of level 1 (same draws), after a first thousand moves
// have filled the caches of pictures and movies, so any difference is what
// the moves left behind.
void BM_BoardThousandMovesLiveObjects(benchmark::State& state) {
  BoardRun run(1);
  auto thousandMoves = [&run] {
    run.endless();
    run.settle();
    for (int k = 0; k < 1000; ++k) {
      if (!run.move()) break;
      run.settle();
    }
  };
  auto freshCount = [&run] {
    run.start(1);
    run.endless();
    run.settle();
    test::advance(3.0);
    return test::liveObjects();
  };
  thousandMoves();
  long before = 0;
  long after = 0;
  for (auto _ : state) {
    before = freshCount();
    thousandMoves();
    after = freshCount();
  }
  state.counters["live_before"] = static_cast<double>(before);
  state.counters["live_after"] = static_cast<double>(after);
  state.counters["growth"] = static_cast<double>(after - before);
  if (after > before) state.SkipWithError("live engine objects grew over a thousand moves");
}
BENCHMARK(BM_BoardThousandMovesLiveObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
