// The world of the play-scene tests: the stand-in host, a fresh central
// manager on a 720 x 1280 screen with the sample pack's level list, the
// board sheets and candy skeleton the home page would have preloaded, and
// helpers to open a level's play scene, play its opening through, touch its
// board and read what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DialogBase.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"
#include "support/Jvm.h"

namespace scenetest {

inline constexpr double kFrame = 1.0 / 60.0;
// Level 1 of the sample pack has 20 moves, level 3 a limit of 90 s.
inline constexpr int kMovesLevel = 1;
inline constexpr int kTimeLevel = 3;
inline constexpr size_t kLastLevel = 15;

// A dialog that only records that it was closed.
class ProbeDialog : public DialogBase {
 public:
  static ProbeDialog* make(engine::Node* parent) { return DialogBase::of_make<ProbeDialog>(parent, 5, nullptr); }
  void of_init_ui() override {}
};

class SceneWorld : public candytest::HostTest {
 protected:
  void SetUp() override {
    candytest::HostTest::SetUp();
    saved_ = g;
    g = new CandyManager();
    g->visible_size = engine::Size(720, 1280);
    g->ui_scale = 1.0f;
    g->width_factor = 720.0f / 480.0f;
    g->sound_on = true;
    g->model = "001";
    g->language = "en";
    g->pub_layergame_doclear_first = false;
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"pic/board/board_symbols.plist", "pic/board/board_layers.plist",
                              "pic/board/board_map.plist", "pic/hetu/hetu_particle.plist"})
      frames->addSpriteFramesWithFile(sheet);
    skeleton_ = engine::SkeletonData::createFromFile("spine/spine_symbol.json", "spine/spine_symbol.atlas");
    g->skeleton_symbol = skeleton_;
    g->of_load_level_list("001");
    // The authored levels only: level 15 is the last of the list, below
    // the competition (from 50) and the snowman (from 30).
    if (g->level_list->entries.size() > kLastLevel) g->level_list->entries.resize(kLastLevel);
    // No day number from the host: the seven-day reward never opens first.
    candytest::host::setLong("of_get_today_number", 0);
    runEmptyScene();
  }

  void TearDown() override {
    for (LayerGame* layer : kept_) layer->release();
    kept_.clear();
    // The scenes (and the boards in them) go before the manager they read.
    candytest::HostTest::TearDown();
    delete g;
    g = saved_;
    if (skeleton_ != nullptr) skeleton_->release();
  }

  // The play scene of the level (1-based), running after one frame; the
  // level map's message first when `fromMap`.
  LayerGame* open(int level, bool fromMap = false) {
    EXPECT_EQ(g->of_start(level - 1), 1);
    return openScene(fromMap);
  }
  // The play scene of the level the manager has started (the level start
  // clears the booster selection and the start gift: set them between).
  LayerGame* openScene(bool fromMap = false) {
    if (fromMap) g->message = "LayerStageMap_open_LayerGame";
    engine::Director::getInstance()->replaceScene(LayerGame::createScene());
    openedAt_ = engine::now();
    engine::test::frame();
    LayerGame* layer = running();
    EXPECT_NE(layer, nullptr);
    return layer;
  }

  // The level opened and played up to of_start (the opening without a gift
  // or a treasure run lasts 3.5 s).
  LayerGame* play(int level) {
    LayerGame* layer = open(level, true);
    for (int i = 0; i < 600 && layer->started == 0; ++i) engine::test::frame();
    EXPECT_EQ(layer->started, 1);
    engine::Audio::getInstance()->clearCalls();
    return layer;
  }

  // Keeps a layer alive after its scene left, to look at it.
  LayerGame* keep(LayerGame* layer) {
    layer->retain();
    kept_.push_back(layer);
    return layer;
  }

  static LayerGame* running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene != nullptr ? dynamic_cast<LayerGame*>(scene->getChildByName("layer_game_current")) : nullptr;
  }
  static engine::Node* runningChild(const std::string& name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene != nullptr ? scene->getChildByName(name) : nullptr;
  }

  // Frames until `seconds` have passed since the scene was opened.
  void runUntil(double seconds) const {
    while (engine::now() - openedAt_ < seconds - 1e-9) engine::test::frame();
  }
  double sinceOpen() const { return engine::now() - openedAt_; }

  static engine::Node* find(engine::Node* root, const std::string& name) { return PUI::of_find_by_name(root, name); }
  static bool shown(engine::Node* root, const std::string& name) {
    engine::Node* node = find(root, name);
    return node != nullptr && node->isVisibleInTree();
  }
  static size_t played(const std::string& file) {
    return engine::Audio::getInstance()->countCalls("playEffect", file);
  }
  // Clock times of the plays of a sound.
  static std::vector<double> playTimes(const std::string& file) {
    std::vector<double> out;
    for (const engine::AudioCall& call : engine::Audio::getInstance()->calls())
      if (call.op == "playEffect" && call.file == file) out.push_back(call.time);
    return out;
  }

  // The view point of a cell's centre on the layer's board.
  static engine::Vec2 cellPoint(const LayerGame* layer, int row, int col) {
    const PanelGame* board = layer->board;
    const engine::Vec2 world = board->symbolLayer->convertToWorldSpace(board->of_cell_center(row, col));
    return engine::test::viewPointFor(world);
  }

  // A first move of the board's hint (two cells), or empty.
  static std::vector<CellPos> hint() { return g->level_map->matchEngine->of_get_hint_move(); }

  template <class T>
  static std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent->getChildren())
      if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
    return out;
  }

  // Every goal of the level but one unit reached.
  static void fillGoals() {
    std::vector<TargetItem*> goals = g->level_target->of_get_target_list();
    for (TargetItem* item : goals) *item->progress = *item->goal;
    LevelTarget::of_delete_target_list(goals);
  }

  // Puts the treasure run in its window with the streak of a stage.
  static void treasureStage(int streak) {
    g->treasure_task->startTime = 0;
    g->treasure_task->endTime = INT64_MAX / 2;
    g->treasure_task->streak = streak;
  }

  CandyManager* saved_ = nullptr;
  engine::SkeletonData* skeleton_ = nullptr;
  double openedAt_ = 0.0;
  std::vector<LayerGame*> kept_;
};

}  // namespace scenetest
