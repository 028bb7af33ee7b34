// The launcher's player. It stands in for the home page's preload (board
// sheets and the candy skeleton), opens the level as the level map does, and
// then acts as a player would: it answers the event notices and the
// level-start dialog through their buttons, dismisses a tutorial, swipes the
// board's hint move once the board takes input, buys a continue when its
// coins reach (else gives up), and waits for the level's result.
#include "PlayDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "LevelReport.h"
#include "RunLog.h"
#include "base/DialogBase.h"
#include "base/PF.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestHooks.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "layer/PanelPubInfo.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

namespace desktop {
namespace {

// An hour of play at 60 frames a second.
constexpr int kFrameLimit = 60 * 60 * 60;

bool quietRun = false;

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

// Whether a dialog other than the information bar is open on the play scene.
bool dialog_open(LayerGame* layer) {
  for (engine::Node* child : layer->getChildren())
    if (dynamic_cast<DialogBase*>(child) != nullptr && dynamic_cast<PanelPubInfo*>(child) == nullptr) return true;
  return false;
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
  if (quietRun) return;
  std::fprintf(out, "move %d: %s, cleared %lld, score %lld (+%lld), %s; %s\n", number, move.c_str(),
               static_cast<long long>(goals.moveClearedCells), static_cast<long long>(goals.progress.score),
               static_cast<long long>(goals.progress.score - scoreBefore), limits_text().c_str(),
               goalProgress(goals).c_str());
}

// Why a level was lost, in the player's words.
std::string lost_reason(const std::string& failKey) {
  if (failKey == "fail_moves_out" || (failKey.empty() && g->moves_total >= 1 && g->moves_left <= 0))
    return "no moves left";
  if (failKey == "fail_time_out" || (failKey.empty() && g->moves_total < 1 && g->time_left <= 0))
    return "the time ran out";
  if (failKey == "fail_bug_escape") return "a bug escaped";
  return "the level ended";
}

}  // namespace

void setQuiet(bool quiet) { quietRun = quiet; }
bool quiet() { return quietRun; }

int playLevel(long level, std::FILE* out) {
  preload();
  // Opened as the level map opens it: its level-start dialog was the map's.
  g->message = "LayerStageMap_open_LayerGame";
  engine::Director* director = engine::Director::getInstance();
  director->replaceScene(LayerGame::createScene());
  engine::test::frame();
  std::fprintf(out, "play level %ld: %s\n", level, limits_text().c_str());
  std::string why;
  const int status = playRunningLevel(level, out, nullptr, &why);
  if (status != 0 && !RunLog::saveFailed()) {
    std::fprintf(stderr, "candy: stuck in the play scene of level %ld: %s\n", level, why.c_str());
  }
  if (status != 0) return status;
  printClosing(out);
  return status;
}

int playRunningLevel(long level, std::FILE* out, bool* wonOut, std::string* whyOut) {
  std::string why;
  auto stuck = [&](const std::string& reason) {
    if (whyOut != nullptr) *whyOut = reason;
    return 1;
  };
  int moves = 0;
  bool moveOpen = false;
  bool bonusSaid = false;
  std::string lastMove;
  std::string failKey;
  int64_t scoreBefore = 0;
  int64_t scoreAtBonus = 0;
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    if (RunLog::saveFailed()) return stuck("a save failed");
    LayerGame* layer = running_layer();
    if (layer == nullptr || layer->board == nullptr) return stuck("the play scene is gone");
    LevelTarget* goals = g->level_target;
    PanelGame* board = layer->board;
    if (goals != nullptr && board->bonusStarted != 0 && !bonusSaid) {
      // The win: the last move's own line, then the bonus on its own.
      if (moveOpen) report_move(out, moves, lastMove, *goals, scoreBefore);
      moveOpen = false;
      bonusSaid = true;
      scoreAtBonus = goals->progress.score;
    }
    if (layer->finish != nullptr) {
      if (moveOpen && goals != nullptr) report_move(out, moves, lastMove, *goals, scoreBefore);
      const bool won = goals != nullptr && goals->is_passed();
      if (bonusSaid && goals != nullptr && !quietRun)
        std::fprintf(out, "bonus: score %lld (+%lld)\n", static_cast<long long>(goals->progress.score),
                     static_cast<long long>(goals->progress.score - scoreAtBonus));
      const std::string played = std::to_string(moves) + (moves == 1 ? " move" : " moves") + " played";
      // A lost level keeps no stars.
      if (won) {
        std::fprintf(out, "result: won, %lld star%s, score %lld, %s\n", static_cast<long long>(goals->stars),
                     goals->stars == 1 ? "" : "s", static_cast<long long>(goals->progress.score), played.c_str());
      } else {
        const std::string missing = goals != nullptr ? missingGoals(*goals) : std::string();
        std::fprintf(out, "result: lost, 0 stars, score %lld, %s; %s%s%s\n",
                     static_cast<long long>(goals != nullptr ? goals->progress.score : 0), played.c_str(),
                     lost_reason(failKey).c_str(), missing.empty() ? "" : ", missing ", missing.c_str());
      }
      if (wonOut != nullptr) *wonOut = won;
      return 0;
    }
    // Notices, the level-start dialog and the continue offer, by their buttons.
    if (dialog_open(layer)) {
      if (g->message.rfind("fail_", 0) == 0) failKey = g->message;
      // The move that ran out of moves or time is said before its offer.
      if (moveOpen && goals != nullptr && layer->started != 0) {
        report_move(out, moves, lastMove, *goals, scoreBefore);
        moveOpen = false;
      }
      if (!answerDialogs(layer, "play scene", out, why)) return stuck(why);
      continue;
    }
    if (layer->started == 0) {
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
  return stuck("level " + std::to_string(level) + " reached no result in " + std::to_string(kFrameLimit) + " frames");
}

void printClosing(std::FILE* out) {
  PlayerData* player = g->player;
  if (player == nullptr) return;
  std::string lives = std::to_string(player->lives) + " of " + std::to_string(player->max_lives);
  if (player->is_life_unlimited()) lives = "unlimited for " + player->of_get_life_second_string("en");
  else if (player->lives < player->max_lives) lives += ", the next in " + player->of_get_life_second_string("en");
  std::string boosters;
  for (const MagicItem* item : player->magic_items) {
    if (!boosters.empty()) boosters += ", ";
    boosters += item->name + " " + std::to_string(item->count);
  }
  std::fprintf(out, "coins %lld, lives %s\nboosters: %s\n", static_cast<long long>(player->coins), lives.c_str(),
               boosters.c_str());
}

}  // namespace desktop
