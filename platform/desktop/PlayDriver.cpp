// The launcher's player. It stands in for the home page's preload (board
// sheets and the candy skeleton), opens the level as the level map does, and
// then acts as a player would: it closes the event notices, dismisses a
// tutorial, swipes the board's hint move once the board takes input, gives
// up when the continue offer comes, and waits for the level's result.
#include "PlayDriver.h"

#include "GameDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/DialogBase.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogRankStart.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogSevenDay.h"
#include "dialog/DialogSnowmanStart.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"

namespace desktop {
namespace {

// An hour of play at 60 frames a second.
constexpr int kFrameLimit = 60 * 60 * 60;

void preload() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : {"pic/board/board_symbols.plist", "pic/board/board_layers.plist",
                            "pic/board/board_map.plist", "pic/hetu/hetu_particle.plist"})
    frames->addSpriteFramesWithFile(sheet);
  if (g->skeleton_symbol == nullptr)
    g->skeleton_symbol = engine::SkeletonData::createFromFile("spine/spine_symbol.json", "spine/spine_symbol.atlas");
}

LayerGame* running_layer() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene != nullptr ? dynamic_cast<LayerGame*>(scene->getChildByName("layer_game_current")) : nullptr;
}

// The answer a player gives to a dialog open on the play scene, or -1 when
// the dialog is left alone.
int answer_for(const engine::Node* child) {
  if (dynamic_cast<const DialogRankStart*>(child) != nullptr) return static_cast<int>(DialogAction::rank_start_done);
  if (dynamic_cast<const DialogSnowmanStart*>(child) != nullptr)
    return static_cast<int>(DialogAction::snowman_start_done);
  if (dynamic_cast<const DialogSevenDay*>(child) != nullptr) return static_cast<int>(DialogAction::seven_day_done);
  if (dynamic_cast<const DialogSelectMagic*>(child) != nullptr) return static_cast<int>(DialogAction::start_level);
  return -1;
}

// Closes the first event notice on the scene that is not closing already.
void answer_notice(LayerGame* layer, std::vector<const engine::Node*>& answered) {
  for (engine::Node* child : layer->getChildren()) {
    const int code = answer_for(child);
    if (code < 0 || std::find(answered.begin(), answered.end(), child) != answered.end()) continue;
    answered.push_back(child);
    layer->doDialogAction(static_cast<DialogBase*>(child), static_cast<DialogAction>(code));
    return;
  }
}

DialogContinue* continue_dialog(LayerGame* layer) {
  for (engine::Node* child : layer->getChildren())
    if (auto* dialog = dynamic_cast<DialogContinue*>(child)) return dialog;
  return nullptr;
}

engine::Vec2 view_point(const PanelGame* board, const CellPos& cell) {
  const engine::Vec2 world = board->symbolLayer->convertToWorldSpace(board->of_cell_center(cell.row, cell.column));
  return engine::test::viewPointFor(world);
}

std::string cell_text(const CellPos& p) { return "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ")"; }

std::string limits_text() {
  if (g->moves_total >= 1) return "moves left " + std::to_string(g->moves_left);
  return "time left " + std::to_string(g->time_left) + " s";
}

void report_move(std::FILE* out, int number, const std::string& move, const LevelTarget& goals, int64_t scoreBefore) {
  std::fprintf(out, "move %d: %s, cleared %lld, score %lld (+%lld), %s\n", number, move.c_str(),
               static_cast<long long>(goals.moveClearedCells), static_cast<long long>(goals.progress.score),
               static_cast<long long>(goals.progress.score - scoreBefore), limits_text().c_str());
}

}  // namespace

int playLevel(long level, std::FILE* out) {
  preload();
  if (g->of_start(static_cast<int32_t>(level - 1)) != 1) {
    std::fprintf(stderr, "candy: level %ld could not be started: %s\n", level, whyNotStarted(level).c_str());
    return 1;
  }
  // Opened as the level map opens it: its level-start dialog was the map's.
  g->message = "LayerStageMap_open_LayerGame";
  engine::Director* director = engine::Director::getInstance();
  director->replaceScene(LayerGame::createScene());
  engine::test::frame();
  std::fprintf(out, "play level %ld: %s\n", level, limits_text().c_str());
  return playRunningLevel(level, out);
}

int playRunningLevel(long level, std::FILE* out, bool* wonOut) {
  int moves = 0;
  bool moveOpen = false;
  std::string lastMove;
  int64_t scoreBefore = 0;
  int32_t continues = g->continue_count;
  std::vector<const engine::Node*> answered;
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    LayerGame* layer = running_layer();
    if (layer == nullptr || layer->board == nullptr) {
      std::fprintf(stderr, "candy: the play scene is gone\n");
      return 1;
    }
    LevelTarget* goals = g->level_target;
    PanelGame* board = layer->board;
    if (layer->finish != nullptr) {
      if (moveOpen && goals != nullptr) report_move(out, moves, lastMove, *goals, scoreBefore);
      const bool won = goals != nullptr && goals->is_passed();
      // A lost level keeps no stars.
      std::fprintf(out, "result: %s, %lld stars, score %lld, %d moves played\n", won ? "won" : "lost",
                   static_cast<long long>(won ? goals->stars : 0),
                   static_cast<long long>(goals != nullptr ? goals->progress.score : 0), moves);
      if (wonOut != nullptr) *wonOut = won;
      return 0;
    }
    if (layer->started == 0) {
      answer_notice(layer, answered);
      engine::test::frame();
      continue;
    }
    if (g->continue_count != continues) {
      // The continue offer: the player gives up.
      continues = g->continue_count;
      std::fprintf(out, "continue offered (%s): given up\n", g->message.c_str());
      DialogContinue* offer = continue_dialog(layer);
      layer->doDialogAction(offer, DialogAction::give_up);
      engine::test::frame();
      continue;
    }
    LevelMap* map = g->level_map;
    if (map != nullptr && (map->helpOn || !map->helpingBooster.empty())) {
      // The tutorial is dismissed; the hint is the move.
      map->helpOn = false;
      map->helpingBooster.clear();
    }
    const bool idle = layer->is_tool_usable() && board->mayFail == 1 && board->falling == 0;
    if (idle && moveOpen && goals != nullptr) {
      report_move(out, moves, lastMove, *goals, scoreBefore);
      moveOpen = false;
    }
    if (idle && map != nullptr && map->matchEngine != nullptr && board->symbolLayer != nullptr) {
      const std::vector<CellPos> hint = map->matchEngine->of_get_hint_move();
      scoreBefore = goals != nullptr ? goals->progress.score : 0;
      if (hint.size() >= 2) {
        engine::test::touchDown(view_point(board, hint[0]));
        engine::test::touchMove(view_point(board, hint[1]));
        engine::test::touchUp(view_point(board, hint[1]));
        lastMove = cell_text(hint[0]) + " to " + cell_text(hint[1]);
      } else if (hint.size() == 1) {
        // A special on its own goes off by a double tap.
        engine::test::tap(view_point(board, hint[0]));
        engine::test::tap(view_point(board, hint[0]));
        lastMove = "double tap " + cell_text(hint[0]);
      }
      if (!hint.empty()) {
        engine::test::frames(2);
        if (board->busy == 0) {
          // The board was not ready for it (candies still settling): try again a little later.
          engine::test::frames(6);
          continue;
        }
        ++moves;
        moveOpen = true;
        continue;
      }
    }
    engine::test::frame();
  }
  std::fprintf(stderr, "candy: level %ld reached no result in %d frames\n", level, kFrameLimit);
  return 1;
}

}  // namespace desktop
