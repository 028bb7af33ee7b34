// The board controller at play speed, on the manual clock in frames of
// 1/60 s: frames of a whole square board falling (9 x 9, 32 x 32, 64 x 64),
// also a fixed thousand of them for comparing builds,
// one whole move from the touch to the settled board, a sample level played
// to its end by the board's own hint moves, the live engine objects around a
// thousand moves, and a thousand whole moves through the play scene itself
// (levels 1, 9 and 12) with the median, p90 and p99 of a move, its frames and
// the files it opens.
// Aims: a 9 x 9 frame under 20 us and a frame's cost linear in its running
// actions; a whole move under 3 ms at p99 on level 1; no file opened once
// each file has played; no growth of objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "dialog/DialogFinish.h"
#include "engine/Engine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "engine/Touch.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "game/SpriteSymbol.h"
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

// A fresh director and view over the sample pack, with what the home page
// preloads (board sheets, the candy skeleton) and the level list; sounds off.
void setUpWorld() {
  static const std::string writable = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "candy_bench_board").string() + "/";
    std::filesystem::create_directories(dir + "levels");
    return dir;
  }();
  static SkeletonData* skeleton = nullptr;
  logcapture::setEcho(false);
  Director::resetForTest(1767225600.0);
  GLView* view = GLView::createWithRect("bench", Rect(0, 0, 720, 1280));
  view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
  Director::getInstance()->setOpenGLView(view);
  auto* files = FileUtils::getInstance();
  files->setSearchPaths({writable + "levels/", std::string(CANDY_SAMPLE_ASSETS) + "/"});
  files->setWritablePath(writable);
  auto* frames = SpriteFrameCache::getInstance();
  for (const char* sheet : {"pic/board/board_symbols.plist", "pic/board/board_layers.plist",
                            "pic/board/board_map.plist", "pic/hetu/hetu_particle.plist"})
    frames->addSpriteFramesWithFile(sheet);
  if (skeleton == nullptr) skeleton = SkeletonData::createFromFile("spine/spine_symbol.json", "spine/spine_symbol.atlas");
  g->skeleton_symbol = skeleton;
  g->visible_size = Size(720, 1280);
  g->ui_scale = 1.0f;
  g->width_factor = 720.0f / 480.0f;
  g->sound_on = false;
  for (MagicItem* item : g->player->magic_items) item->selected = false;
  g->of_load_level_list("001");
}

// A square level of `side` x `side` playable cells, added to the level list
// as its last entry; its 1-based number.
int squareLevel(int side) {
  const std::string name = "bench_square_" + std::to_string(side) + ".level";
  std::string text = "[row_count]" + std::to_string(side) + "[row_count]\n[column_count]" + std::to_string(side) +
                     "[column_count]\n[color_count]5[color_count]\n[moves_total]20[moves_total]\n"
                     "[target_score]1500[target_score]\n[screen]\n[map]\n";
  for (int r = 0; r < side; ++r) text += std::string(static_cast<size_t>(side), '1') + "\n";
  text += "[map]\n[symbol]\n";
  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) text += c == 0 ? "*" : ",*";
    text += "\n";
  }
  text += "[symbol]\n[screen]\n";
  FileUtils::getInstance()->writeStringToFile(text, FileUtils::getInstance()->getWritablePath() + "levels/" + name);
  FileUtils::getInstance()->purgeCachedEntries();
  LevelEntry entry = g->level_list->entries.front();
  entry.fileName = name;
  g->level_list->entries.push_back(entry);
  return static_cast<int>(g->level_list->entries.size());
}

// Processor time of this thread in microseconds: on a shared machine a
// move's wall time also holds the time other programs had the processor.
double threadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Nearest-rank percentile of sorted samples.
double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0.0;
  const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::min(sorted.size(), std::max<size_t>(rank, 1)) - 1];
}

// One level on a board controller in a running play layer, as the play scene
// holds it.
class BoardRun {
 public:
  explicit BoardRun(int level) {
    setUpWorld();
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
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
    // The steps and flights stopped with them never run to count down.
    board_->cascadeSteps = 0;
    board_->waitLock = 0;
    board_->animationLock = 0;
    board_->flightLock = 0;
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

  // Candies the board steps down this frame.
  int fallingCandies() const {
    int n = 0;
    for (const auto& row : board_->symbolSprites)
      for (const SpriteSymbol* sprite : row) n += sprite != nullptr && sprite->fallMoving != 0 ? 1 : 0;
    return n;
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
};

// One frame of a square board while the whole board is falling: the board
// is emptied, then each iteration is one frame of its refill. 9 x 9 is the
// board of level 1; the larger ones show whether a frame's cost grows with
// the number of candies alone.
void BM_BoardFrameFullFall(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  BoardRun run(1);
  if (side != 9) run.start(squareLevel(side));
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
  state.counters["per_cell"] = benchmark::Counter(static_cast<double>(frames) * side * side,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardFrameFullFall)->Arg(9)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

// The first thousand frames from an emptied square board (emptied again
// whenever its fall ends): a fixed amount of work, so builds compare at any
// size, timed or under a profiler.
void BM_BoardFullFallFirstFrames(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  BoardRun run(1);
  if (side != 9) run.start(squareLevel(side));
  run.endless();
  run.emptyBoard();
  for (auto _ : state) {
    run.frame();
    if (run.board().falling == 0) {
      state.PauseTiming();
      run.emptyBoard();
      state.ResumeTiming();
    }
  }
  state.counters["per_cell"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * side * side,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardFullFallFirstFrames)->Arg(9)->Arg(32)->Arg(64)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A whole refill of an emptied square board, from the emptying to the last
// landing bounce: the same work in every iteration, so its time per frame
// compares across builds and machines (and under a profiler).
void BM_BoardFullFallCycle(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  BoardRun run(1);
  if (side != 9) run.start(squareLevel(side));
  run.endless();
  ActionManager* actions = Director::getInstance()->getActionManager();
  int64_t frames = 0;
  double running = 0.0;
  double falling = 0.0;
  for (auto _ : state) {
    run.emptyBoard();
    do {
      run.frame();
      ++frames;
      running += static_cast<double>(actions->getNumberOfRunningActions());
      falling += static_cast<double>(run.fallingCandies());
    } while (run.board().falling != 0 || run.board().is_symbol_busy());
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  // Running actions in an average frame, and the time per running action.
  state.counters["actions"] = running / static_cast<double>(frames);
  state.counters["per_action"] =
      benchmark::Counter(running, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // A falling candy is stepped by the board each frame, not by an action:
  // the time per moving thing counts both.
  state.counters["falling"] = falling / static_cast<double>(frames);
  state.counters["per_moving"] =
      benchmark::Counter(running + falling, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardFullFallCycle)->Arg(9)->Arg(32)->Arg(64)->Iterations(5)->Unit(benchmark::kMillisecond);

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

// A level in the play scene itself, as the level map opens it: its scene
// file, panels, movies and particles, touched where the board's hint points.
class ScenePlay {
 public:
  explicit ScenePlay(int level) {
    setUpWorld();
    g->model = "001";
    g->language = "en";
    g->pub_layergame_doclear_first = false;
    Director::getInstance()->runWithScene(Scene::create());
    std::srand(static_cast<unsigned>(level));
    g->of_start(level - 1);
    g->message = "LayerStageMap_open_LayerGame";
    Director::getInstance()->replaceScene(LayerGame::createScene());
    for (int i = 0; i < 1200 && (layer() == nullptr || layer()->started == 0); ++i) test::frame();
    // The level never ends on its own: no goal is reached and moves stay.
    g->level_target->goal = LevelTarget::Goals{};
    g->level_target->goal.score = INT64_MAX / 4;
    g->moves_left = g->moves_total = 1000000;
  }
  ~ScenePlay() {
    Director::getInstance()->replaceScene(Scene::create());
    test::frames(2);
  }
  ScenePlay(const ScenePlay&) = delete;
  ScenePlay& operator=(const ScenePlay&) = delete;

  static LayerGame* layer() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene != nullptr ? dynamic_cast<LayerGame*>(scene->getChildByName("layer_game_current")) : nullptr;
  }
  bool started() const { return layer() != nullptr && layer()->started == 1 && layer()->board != nullptr; }
  bool lost() const {
    LayerGame* l = layer();
    return l == nullptr || l->board == nullptr || l->finish != nullptr || l->board->mayFail == 0;
  }

  // The tutorial is dismissed: the hint is the move.
  static void dismissHelp() {
    g->level_map->helpOn = false;
    g->level_map->helpingBooster.clear();
  }

  bool ready() const {
    dismissHelp();
    LayerGame* l = layer();
    if (l == nullptr || l->board == nullptr || l->finish != nullptr) return false;
    PanelGame* b = l->board;
    return l->is_tool_usable() && b->mayFail == 1 && b->falling == 0 && !b->is_symbol_busy();
  }

  std::string state() const {
    LayerGame* l = layer();
    if (l == nullptr || l->board == nullptr) return "no board";
    PanelGame* b = l->board;
    return "busy " + std::to_string(b->busy) + ", falling " + std::to_string(b->falling) + ", may fail " +
           std::to_string(b->mayFail) + ", finished " + std::to_string(b->finished) + ", candies acting " +
           std::to_string(b->is_symbol_busy()) + ", tools usable " + std::to_string(l->is_tool_usable()) +
           ", hint " + std::to_string(g->level_map->matchEngine->of_get_hint_move().size());
  }

  // The hinted move by touches and every frame up to the settled board;
  // the frames it took, or -1 when the board took no move.
  int64_t move() {
    dismissHelp();
    const std::vector<CellPos> hint = g->level_map->matchEngine->of_get_hint_move();
    if (hint.empty()) return -1;
    PanelGame* b = layer()->board;
    if (hint.size() >= 2) {
      test::touchDown(point(b, hint[0]));
      test::touchMove(point(b, hint[1]));
      test::touchUp(point(b, hint[1]));
    } else {
      test::tap(point(b, hint[0]));
      test::tap(point(b, hint[0]));
    }
    if (layer()->board->busy == 0) return -1;
    int64_t n = 0;
    // A move that loses the level (a timer bomb ran out) ends there: the
    // board takes no input again until the level starts over.
    while (n < 100000 && !ready() && !lost()) {
      test::frame();
      ++n;
    }
    return n;
  }

 private:
  static Vec2 point(const PanelGame* b, CellPos p) {
    return test::viewPointFor(b->symbolLayer->convertToWorldSpace(b->of_cell_center(p.row, p.column)));
  }
};

// A thousand whole moves of a sample level through the play scene, each from
// its first touch to the settled board that takes input again: the processor
// time of a move at the median, p90 and p99, the frames a move takes and the files
// opened per move, over all moves and after the first hundred (by then each
// movie and particle file of a move has played once).
void BM_SceneWholeMoves(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  // CANDY_BENCH_MOVES plays fewer for a run under a profiler.
  const char* asked = std::getenv("CANDY_BENCH_MOVES");
  const int kMoves = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 1000;
  const size_t kWarm = static_cast<size_t>(std::min(100, kMoves / 2));
  std::vector<double> micros;
  // Each move's time with its frames, to tell a slow move's long cascade
  // from a costly frame.
  std::vector<std::pair<double, int64_t>> timed;
  int64_t frames = 0;
  long opened = 0;
  long openedWarm = 0;
  int restarts = 0;
  for (auto _ : state) {
    micros.clear();
    timed.clear();
    frames = 0;
    auto play = std::make_unique<ScenePlay>(level);
    if (!play->started()) {
      state.SkipWithError("the level did not start");
      break;
    }
    opened = 0;
    openedWarm = 0;
    int idle = 0;
    while (static_cast<int>(micros.size()) < kMoves && idle < 600) {
      if (play->lost()) {
        // A level lost in other ways than moves (a bomb ran out) starts again.
        play.reset();
        play = std::make_unique<ScenePlay>(level);
        ++restarts;
        continue;
      }
      if (!play->ready()) {
        test::frame();
        ++idle;
        continue;
      }
      const long openedBefore = FileUtils::openedFileCount();
      const double t0 = threadMicros();
      const int64_t n = play->move();
      const double t1 = threadMicros();
      const long openedByMove = FileUtils::openedFileCount() - openedBefore;
      if (n < 0) {
        test::frame();
        ++idle;
        continue;
      }
      idle = 0;
      micros.push_back(t1 - t0);
      timed.emplace_back(t1 - t0, n);
      frames += n;
      opened += openedByMove;
      if (micros.size() > kWarm) openedWarm += openedByMove;
    }
    if (static_cast<int>(micros.size()) < kMoves) {
      static std::string why;
      why = "the board stopped taking moves after " + std::to_string(micros.size()) + ": " + play->state();
      state.SkipWithError(why.c_str());
      break;
    }
  }
  state.counters["restarts"] = restarts;
  if (micros.empty()) return;
  const double moves = static_cast<double>(micros.size());
  std::sort(micros.begin(), micros.end());
  state.counters["moves"] = moves;
  state.counters["median_us"] = percentile(micros, 50);
  state.counters["p90_us"] = percentile(micros, 90);
  state.counters["p99_us"] = percentile(micros, 99);
  state.counters["frames_per_move"] = static_cast<double>(frames) / moves;
  // The slowest hundredth of the moves: their frames and time per frame,
  // beside the same of all moves.
  std::sort(timed.begin(), timed.end());
  const size_t slowFrom = timed.size() - std::max<size_t>(1, timed.size() / 100);
  double slowMicros = 0.0;
  int64_t slowFrames = 0;
  for (size_t i = slowFrom; i < timed.size(); ++i) {
    slowMicros += timed[i].first;
    slowFrames += timed[i].second;
  }
  double allMicros = 0.0;
  for (const auto& t : timed) allMicros += t.first;
  state.counters["slow_frames_per_move"] = static_cast<double>(slowFrames) / static_cast<double>(timed.size() - slowFrom);
  state.counters["slow_us_per_frame"] = slowMicros / static_cast<double>(std::max<int64_t>(1, slowFrames));
  state.counters["us_per_frame"] = allMicros / static_cast<double>(std::max<int64_t>(1, frames));
  state.counters["files_per_move"] = static_cast<double>(opened) / moves;
  state.counters["files_after_warm"] = static_cast<double>(openedWarm);
}
BENCHMARK(BM_SceneWholeMoves)->Arg(1)->Arg(9)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
