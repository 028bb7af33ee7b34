// The win and the end of a level: the win-complete pause, the bonus time in
// which every special left goes off and every move left (or every 3 s left)
// becomes a line special, then the saved result and the finish dialog.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "dialog/DialogFinish.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

// Runs the end of a level as a chain of delayed calls on shared flags. do_finish_succ stages the
// win on its first pass and schedules itself; the next pass readies the specials on the board and
// hands the chosen cells to do_finish_succ_step2. Both lead to of_finish_or_clear, which starts
// another cascade or moves on to do_finish. That method records the result once and opens the
// dialog. winComplete, bonusStarted and finishDone stop repeated passes from doing their part
// twice.
LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

PanelUp* panel_up(LayerGame* game) { return game != nullptr ? game->panelUp : nullptr; }

bool tapped_to_continue(const LayerGame* game) { return game != nullptr && game->tapContinue != 0; }

void refresh_labels(LayerGame* game) {
  if (PanelUp* up = panel_up(game)) up->of_refresh_labels();
}

}  // namespace

// The ready specials go off in a clear step; with nothing left to clear the
// level ends.
void PanelGame::of_finish_or_clear(float clearDelay) {
  LevelMap* map = board_map();
  if (map != nullptr && map->matchEngine != nullptr && map->matchEngine->do_match() >= 1)
    of_restart_cascade(clearDelay);
  else
    of_run_delayed(0.01f, [this] { do_finish(); });
}

void PanelGame::do_finish_succ() {
  LevelMap* map = board_map();
  LevelTarget* goals = g->level_target;
  if (map == nullptr || goals == nullptr) return;
  if (layerGame != nullptr) layerGame->playing = 0;

  // The first pass only celebrates and books the second. winComplete is set before the delayed
  // call, so that call goes past this block.
  if (winComplete == 0) {
    PanelUp* up = panel_up(layerGame);
    if (up != nullptr) up->of_girl_win();
    winComplete = 1;
    const float wait = up != nullptr ? up->of_get_target_wait_time() : 0.0f;
    if (bonusStarted == 0) {
      bonusStarted = 1;
      of_run_delayed(wait, [this] {
        if (layerGame != nullptr) layerGame->of_play_win_complete();
      });
    }
    // Comes 2.5 s after of_play_win_complete, which starts at wait: with a wait of 1 s the bonus
    // pass begins at 3.5 s.
    of_run_delayed(wait + 2.5f, [this] { do_finish_succ(); });
    goals->clearSteps = 0;
    return;
  }

  // Once the level has ended (tap to continue ends it early) no further pass
  // may turn moves into specials or set off the ones left: their coins would
  // land after the finish dialog has paid the level.
  if (finishDone != 0) return;
  if (tapped_to_continue(layerGame)) {
    if (PanelUp* up = panel_up(layerGame)) up->of_show_coin_award();
  }
  map->colors = 6;
  // Marks the specials already on the board as ready, so the do_match in of_finish_or_clear can
  // set them off. Cells with map other than 1 and symbols above SYMBOL_COLORLESS are left alone.
  for (const CellPos& p : map->of_get_tool_positions()) {
    Cell* cell = map->cells[p.row][p.column];
    if (cell->map != 1 || cell->symbol > SYMBOL_COLORLESS) continue;
    cell->ready = true;
    of_init_symbol_single(p.row, p.column);
  }

  const bool moves_left = g->moves_total >= 1 && g->moves_left > 0;
  const bool time_left = g->time_total >= 1 && g->time_left > 0;
  if (moves_left || time_left) {
    // One special per move, or one per 3 s rounded up: 10 s gives (10 + 2) / 3 = 4. Moves take
    // precedence when both are left. The cap of 10000 keeps the cast to int32_t in range.
    const int64_t n = moves_left ? g->moves_left : (g->time_left + 2) / 3;
    std::vector<CellPos> cells = map->of_get_finish_succ_tool_create(static_cast<int32_t>(std::min<int64_t>(n, 10000)));
    if (!cells.empty()) {
      do_finish_succ_step2(cells);
      return;
    }
    // No cell can take a special, so the remaining moves are dropped and the level goes on to its
    // end.
    g->moves_left = 0;
    refresh_labels(layerGame);
  }
  of_finish_or_clear(0.5f);
}

// Takes the list by value and handles its front cell, then passes the shorter list to itself 0.1 s
// later. Five cells are served at 0, 0.1, 0.2, 0.3 and 0.4 s, and the last call also runs the
// closing part below. A tap to continue breaks the chain before the next cell.
void PanelGame::do_finish_succ_step2(std::vector<CellPos> cells) {
  if (tapped_to_continue(layerGame)) return;
  if (!cells.empty()) {
    const CellPos p = cells.front();
    if (is_on_board(p.row, p.column)) do_bonus_create_tool(p.row, p.column);
    cells.erase(cells.begin());
    if (!cells.empty()) {
      of_run_delayed(0.1f, [this, cells] { do_finish_succ_step2(cells); });
      return;
    }
  }
  // Cells that were no longer plain candy used up no move or time, so both counters are cleared
  // here whatever remains.
  g->moves_left = 0;
  g->time_left = 0;
  refresh_labels(layerGame);
  if (LevelTarget* goals = g->level_target) {
    goals->settleCount = 0;
    goals->clearSteps = 0;
  }
  of_finish_or_clear(0.6f);
}

void PanelGame::do_bonus_create_tool(int row, int col) {
  LevelMap* map = board_map();
  if (map == nullptr || !map->is_on_board(row, col)) return;
  Cell* cell = map->cells[row][col];
  // The cell was picked earlier and may have changed during the 0.1 s steps; anything but a plain
  // candy is skipped and costs nothing.
  if (!cell->is_plain_candy()) return;
  // Gives 1 or 2, the two line specials, with equal chance.
  cell->tool = std::rand() % 2 + 1;
  cell->ready = true;
  if (LevelTarget* goals = g->level_target) {
    goals->of_add_score(goals->bonusPoints);
    if (effects != nullptr) effects->of_play_score(CellPos(row, col), goals->bonusPoints, 0);
  }
  of_init_symbol_single(row, col);
  if (effects != nullptr) effects->of_play_movie_tool_create(row, col);
  if (g->moves_left > 0) --g->moves_left;
  // Takes up to 3 s and never goes below zero: 10 s runs 7, 4, 1, 0, which matches the four cells
  // asked for in do_finish_succ.
  g->time_left -= std::min<int64_t>(3, std::max<int64_t>(g->time_left, 0));
  if (layerGame != nullptr) {
    for (const char* name : {"label_moves", "label_time"}) {
      if (Node* label = PUI::of_find_by_name(layerGame, name))
        label->runAction(JumpBy::create(0.1f, Vec2(0.0f, 0.0f), 10.0f, 1));
    }
  }
  refresh_labels(layerGame);
  g->play_sound("ttllxx_sfx/sound_create.mp3");
}

void PanelGame::do_finish() {
  // Several delayed calls can arrive here; only the first may take a life or save a result.
  if (finishDone != 0) return;
  finishDone = 1;
  LevelTarget* goals = g->level_target;
  const bool won = goals != nullptr && goals->is_passed();
  if (!won) {
    if (g->player != nullptr) {
      g->player->of_use_life();
      g->player->of_save();
    }
    of_open_finish_dialog();
    return;
  }

  // A passed level is worth at least one star, even when the score earned none.
  goals->stars = std::max<int64_t>(goals->stars, 1);
  g->of_unlock_next_level();
  if (LevelList* list = g->level_list) {
    // Levels count from 1 and entries from 0, so level 1 is entry 0. A level outside the list
    // keeps no record, but the list is still saved.
    const int64_t index = g->game_level - 1;
    if (index >= 0 && index < static_cast<int64_t>(list->entries.size())) {
      LevelEntry& entry = list->entries[static_cast<size_t>(index)];
      // A replay never lowers what the level already holds.
      entry.stars = std::max(entry.stars, goals->stars);
      entry.bestScore = std::max(entry.bestScore, goals->progress.score);
    }
    list->of_save();
  }
  g->play_sound("ttllxx_sfx/sound_succ.mp3");
  g->of_server_save_level_progress();
  if (tapped_to_continue(layerGame)) {
    // The dialog opens at 0.8 s, while the 1 s fade is still running.
    if (panelNode != nullptr) panelNode->runAction(FadeOut::create(1.0f));
    of_run_delayed(0.8f, [this] { of_open_finish_dialog(); });
  } else {
    if (layerGame != nullptr) layerGame->of_play_bonus_time();
    of_run_delayed(3.0f, [this] { of_open_finish_dialog(); });
  }
}

void PanelGame::of_open_finish_dialog() {
  if (panelNode != nullptr) {
    const float width = Director::getInstance()->getVisibleSize().width;
    panelNode->runAction(MoveTo::create(0.1f, Vec2(2.0f * width, panelNode->getPositionY())));
  }
  // An existing finish dialog is kept, so a second call adds none.
  if (layerGame != nullptr && layerGame->finish == nullptr) layerGame->finish = new DialogFinish(layerGame);
}
