// The results of every dialog opened during play, and the only way out of a
// play scene: a new play scene for a retry or the next level, or the level
// map after the loading tip.
#include <algorithm>
#include <vector>

#include "base/DialogBase.h"
#include "base/PUI.h"
#include "board/BombState.h"
#include "board/Cell.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/ToolCode.h"
#include "dialog/DialogFinish.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogSelectMagic.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelDown.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "layer/LayerStageMap.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/TreasureTask.h"

using namespace engine;

namespace {

constexpr const char* kContinueMovie = "csb/tamber_effect_2021/ani_hecheng.csb";

void refresh_panels(PanelUp* up, PanelDown* down) {
  if (down != nullptr) down->of_refresh();
  if (up != nullptr) up->of_refresh_labels();
}

void use_life_and_end_treasure_run() {
  if (g->player != nullptr) g->player->of_use_life();
  if (g->treasure_task != nullptr) g->treasure_task->of_fail();
}

}  // namespace

void LayerGame::doDialogAction(DialogBase* from, DialogAction action) {
  if (from != nullptr) from->of_close();
  // A scene on its way out takes no further result: a late one would spend a
  // life or start a level a second time.
  if (closing != 0) return;
  switch (action) {
    case DialogAction::start_level:
      of_show_level_start();
      break;
    case DialogAction::cancel_start:
    case DialogAction::leave_to_map:
      do_close(false);
      break;
    case DialogAction::retry_level:
    case DialogAction::next_level:
    case DialogAction::restart_level:
    case DialogAction::finish_done: {
      // The manager starts the level to play before the new scene is built.
      int result = -1;
      if (action == DialogAction::next_level) {
        result = g->of_next();
      } else if (action == DialogAction::finish_done) {
        const bool hasNext = g->level_list != nullptr && g->level_list->is_valid_level(g->game_level);
        result = hasNext ? g->of_next() : g->of_retry();
      } else {
        result = g->of_retry();
      }
      if (action == DialogAction::restart_level) use_life_and_end_treasure_run();
      if (result != 1) {
        // A scene without a level cannot be played: leave to the map instead.
        log("LayerGame: level %lld could not be started; back to the level map",
            static_cast<long long>(g->game_level));
        do_close(false);
        break;
      }
      do_close(true);
      break;
    }
    case DialogAction::resume_play:
      playing = 1;
      if (board != nullptr && board->panelNode != nullptr) board->panelNode->setVisible(true);
      break;
    case DialogAction::quit_level:
      use_life_and_end_treasure_run();
      do_close(false);
      break;
    case DialogAction::booster_shop_closed:
      playing = 1;
      refresh_panels(panelUp, panelDown);
      break;
    case DialogAction::give_up:
      PUI::of_run_after(this, 0.1f, [this] {
        if (board != nullptr) board->do_finish();
      });
      if (g->treasure_task != nullptr) g->treasure_task->of_fail();
      break;
    case DialogAction::continue_play: {
      if (board == nullptr) break;
      board->mayFail = 1;
      const std::string gift = g->message;
      const char* label = nullptr;
      if (g->moves_total >= 1) {
        if (g->moves_left <= 4) g->moves_left = 5;
        playing = 1;
        board->busy = 0;
        if (panelUp != nullptr) {
          panelUp->of_refresh_labels();
          panelUp->of_girl_smile();
        }
        label = "label_moves";
      } else if (g->time_total >= 1) {
        g->time_left = g->time_left < 21 ? std::min<int64_t>(21, g->time_total) : std::min(g->time_left, g->time_total);
        playing = 1;
        board->busy = 0;
        board->timeOverHandled = 0;
        if (panelUp != nullptr) panelUp->of_girl_smile();
        label = "label_time";
      }
      if (label != nullptr) {
        if (Node* node = PUI::of_find_by_name(this, label)) {
          const Size size = node->getContentSize();
          PUI::of_create_movie_by_csb_once(node, kContinueMovie, size.width * 0.5f, size.height * 0.5f, 9,
                                           0.3f * g->width_factor);
        }
      }
      board->do_continue_clear_dangers();
      refresh_panels(panelUp, panelDown);
      if (gift == "goon_bomb" && g->level_map != nullptr) {
        LevelMap* map = g->level_map;
        for (const CellPos& p : map->of_get_finish_succ_tool_create(1)) {
          if (!map->is_on_board(p.row, p.column)) continue;
          Cell* cell = map->cells[p.row][p.column];
          cell->tool = TOOL_BOMB;
          cell->bomb_state = BOMB_STATE_ARMED;
          board->of_init_symbol_single(p.row, p.column);
          if (board->effects != nullptr) board->effects->of_play_movie_tool_create(p.row, p.column);
          g->play_sound("ttllxx_sfx/sound_create.mp3");
        }
      }
      break;
    }
    case DialogAction::skip_level:
      of_fill_all_goals();
      if (board != nullptr) board->do_finish();
      break;
    case DialogAction::ask_rating_1:
    case DialogAction::ask_rating_2:
      of_run_later(0.2f, &LayerGame::of_open_rate);
      break;
    case DialogAction::booster_bought:
      refresh_panels(panelUp, panelDown);
      break;
    case DialogAction::rank_start_done:
    case DialogAction::snowman_start_done:
    case DialogAction::seven_day_done:
      of_open_select_magic_or_start();
      break;
    default:
      break;
  }
}

void LayerGame::do_close(bool reload) {
  if (closing != 0) return;
  closing = 1;
  // Nothing of the level may run any more: listeners, the per-frame update and
  // every pending step of the whole subtree (board, panels, dialogs) stop now.
  touchListener = nullptr;
  keyListener = nullptr;
  cleanup();
  if (g->rank_task != nullptr) g->rank_task->pendingPoints = 0;
  if (finish != nullptr) finish->of_hide_current_page();

  if (reload) {
    // The teardown and the new scene run in the next frame, from the
    // director's queue, outside every callback of the objects it deletes.
    retain();
    Director::getInstance()->getScheduler()->performFunctionInMainThread([this] {
      of_teardown();
      if (Scene* scene = LayerGame::createScene()) Director::getInstance()->replaceScene(scene);
      release();
    });
    return;
  }
  g->of_play_loading_layer(this, 1);
  of_run_later(1.0f, &LayerGame::of_go_stage_map);
}

void LayerGame::of_go_stage_map() {
  of_teardown();
  g->of_remove_all_unsed_texture2d(this);
  if (Scene* scene = LayerStageMap::createScene()) Director::getInstance()->replaceScene(scene);
}

void LayerGame::of_teardown() {
  removeAllChildrenWithCleanup(true);
  stopAllActions();
  unscheduleUpdate();
  delete finish;
  finish = nullptr;
  delete panelUp;
  panelUp = nullptr;
  delete panelDown;
  panelDown = nullptr;
  delete board;
  board = nullptr;
}

void LayerGame::of_open_rate() { DialogRate::make(this, 999, nullptr); }
