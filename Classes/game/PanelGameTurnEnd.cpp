// The end of a turn: a board without moves is shuffled, escaped bugs,
// exploded timer bombs and an empty move limit lose the level, lotus regrows,
// and the player gets the input back. Also the time-limit end and the board's
// part of a bought continue.
#include <string>
#include <vector>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "dialog/DialogContinue.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

constexpr const char* kFailsInRowKey = "_qqq_rrr_wwww_zzz_1112";

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

PanelUp* panel_up(LayerGame* game) { return game != nullptr ? game->panelUp : nullptr; }

// A map without a match engine counts as having no move.
bool has_hint_move(LevelMap* map) {
  return map->matchEngine != nullptr && !map->matchEngine->of_get_hint_move().empty();
}

}  // namespace

// Runs its checks in a fixed order, and the first that applies ends the call. Input is released on
// the last line, when nothing was lost, and just before do_time_over; the other endings keep busy
// as it is while a shuffle or a failure plays out.
void PanelGame::do_turn_end() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  ++turnCount;
  shuffleCount = 0;

  // A board without moves is shuffled before anything else is judged. moveMade stays set
  // meanwhile, so the timer bombs count down at a later turn end that does find a move.
  if (!has_hint_move(map)) {
    of_run_delayed(1.0f, [this] { do_finish_down_reset_screen_array(false); });
    return;
  }
  // turnCount was raised above, so the first turn end, with a count of 1, skips the bug check.
  if (turnCount > 1 && stageDone.bugsMoved == 0) {
    const std::vector<CellPos> escaped = map->of_get_escaped_bugs();
    if (!escaped.empty()) {
      if (PanelUp* up = panel_up(layerGame)) up->of_play_fail_bug_up(escaped);
      do_finish_fail(FAIL_BUG_ESCAPE);
      return;
    }
  }
  // Clearing the flag makes the bombs count once for each accepted move, not again when a booster
  // or a shuffle brings another turn end. The countdown comes before the search for bombs at zero
  // below, so a bomb that runs out now loses the level now.
  if (moveMade != 0) {
    moveMade = 0;
    do_timer_bomb_countdown();
  }
  // A lotus that was not hit this turn closes again.
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (!cell->is_lotus() || cell->lotus_open != 1 || cell->stone_layers != 1) continue;
      cell->stone_layers = 2;
      of_init_symbol_single(r, c);
    }
  }
  map->of_arm_lotus();

  const std::vector<CellPos> exploded = map->of_get_timer_bomb_zero_positions();
  if (!exploded.empty()) {
    do_finish_fail(FAIL_TIMER_BOMB);
    if (effects != nullptr)
      for (const CellPos& p : exploded) effects->of_play_movie_bomb_timer_exp(p.row, p.column);
    g->play_sound("ttllxx_sfx/sound_tool_bomb.mp3");
    return;
  }
  // Checked after the bombs, so when the last move also sets off a bomb, the bomb is the reason
  // given.
  if (g->moves_total >= 1 && g->moves_left <= 0) {
    do_finish_fail(FAIL_MOVES_OUT);
    return;
  }
  if (g->time_total >= 1 && g->time_left <= 0) {
    // do_time_over keeps waiting while busy is set, so the lock has to be released before the
    // call.
    busy = 0;
    do_time_over();
    return;
  }
  const LevelTarget* goals = g->level_target;
  if (goals != nullptr && (goals->moveClearedCells > 60 || goals->clearSteps >= 4) && layerGame != nullptr)
    layerGame->of_play_word_praise();
  busy = 0;
}

// Shuffles by swapping pairs of cells, then looks at the result: a match restarts the cascade, a
// possible move leads to do_after_shuffle, and otherwise a second shuffle follows. With again true
// the shuffle is neither counted nor announced.
void PanelGame::do_finish_down_reset_screen_array(bool again) {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  if (is_symbol_jumping()) {
    of_run_delayed(0.1f, [this, again] { do_finish_down_reset_screen_array(again); });
    return;
  }
  if (g->model == "100") {
    busy = 0;
    return;
  }
  if (!again) ++shuffleCount;
  busy = 1;
  // Comes before the loop, which indexes symbolSprites without checking its size.
  of_fit_sprite_matrix();
  auto fail_later = [this] { of_run_delayed(2.0f, [this] { do_finish_fail(FAIL_NO_MORE_MATCH); }); };

  shuffleList = map->of_get_shuffle_positions();
  if (shuffleList.size() < 2) return fail_later();
  bool swapped = false;
  // Positions are taken two at a time: 0 with 1, 2 with 3. Of seven positions the last stays where
  // it is.
  for (size_t i = 0; i + 1 < shuffleList.size(); i += 2) {
    const CellPos a = shuffleList[i];
    const CellPos b = shuffleList[i + 1];
    if (!map->is_on_board(a.row, a.column) || !map->is_on_board(b.row, b.column)) continue;
    // When the contents refuse to trade, the sprites must stay too, or the pictures would no
    // longer match the cells.
    if (!Cell::do_exchange(map->cells[a.row][a.column], map->cells[b.row][b.column])) continue;
    std::swap(symbolSprites[a.row][a.column], symbolSprites[b.row][b.column]);
    if (SpriteSymbol* s = symbolSprites[a.row][a.column]) s->do_jump(of_cell_center(a.row, a.column), 0.5f);
    if (SpriteSymbol* s = symbolSprites[b.row][b.column]) s->do_jump(of_cell_center(b.row, b.column), 0.5f);
    swapped = true;
  }
  if (!swapped) return fail_later();
  if (!again && layerGame != nullptr) layerGame->of_play_word_shuffling();

  if (map->matchEngine != nullptr && map->matchEngine->do_match() >= 1) return of_restart_cascade(1.5f);
  if (has_hint_move(map)) return of_run_delayed(1.0f, [this] { do_after_shuffle(); });
  // The first shuffle leaves the count at 1 and a second is started three seconds later; if that
  // finds no move either, the count is 2 and the level is lost.
  if (shuffleCount >= 2) return fail_later();
  of_run_delayed(3.0f, [this] { do_finish_down_reset_screen_array(false); });
}

void PanelGame::do_after_shuffle() {
  if (is_symbol_jumping()) {
    of_run_delayed(0.1f, [this] { do_after_shuffle(); });
    return;
  }
  of_reset_symbol_positions();
  if (LevelMap* map = board_map(); map != nullptr && map->matchEngine != nullptr) map->matchEngine->do_match();
  of_restart_cascade(0.1f);
}

void PanelGame::of_reset_symbol_positions() {
  // One sprite still on its way calls off the whole reset, since setting positions now would cut
  // across its running movement.
  for (const auto& row : symbolSprites)
    for (const SpriteSymbol* sprite : row)
      if (sprite != nullptr && (sprite->moving != 0 || sprite->fallMoving != 0 || sprite->jumping != 0)) return;
  for (size_t r = 0; r < symbolSprites.size(); ++r) {
    for (size_t c = 0; c < symbolSprites[r].size(); ++c) {
      SpriteSymbol* sprite = symbolSprites[r][c];
      if (sprite == nullptr) continue;
      const Vec2 centre = of_cell_center(static_cast<int>(r), static_cast<int>(c));
      if (sprite->getPosition().distance(centre) > 0.01f) sprite->setPosition(centre);
    }
  }
}

// mayFail lets a single failure through: the first reason is counted and played, and later calls
// return at once.
void PanelGame::do_finish_fail(FailReason reason) {
  if (mayFail == 0) return;
  mayFail = 0;
  if (layerGame != nullptr) {
    switch (reason) {
      case FAIL_MOVES_OUT: layerGame->of_play_word_no_more_move(); break;
      case FAIL_TIME_OUT: layerGame->of_play_word_out_of_time(); break;
      case FAIL_NO_MORE_MATCH: layerGame->of_play_word_no_more_match(); break;
      default: break;
    }
  }
  // An escaped bug has already had its own scene in the upper panel, started by do_turn_end.
  if (reason != FAIL_BUG_ESCAPE) {
    if (PanelUp* up = panel_up(layerGame)) up->of_girl_nervous();
  }
  ++g->fails_in_row;
  PF::write_string(kFailsInRowKey, PF::tostring(static_cast<int64_t>(g->fails_in_row)));
  // The range relies on the order of the FailReason values. Running out of matches lies outside
  // the offer and goes to do_finish after three seconds.
  const bool offers_continue = reason >= FAIL_MOVES_OUT && reason <= FAIL_BUG_ESCAPE && reason != FAIL_NO_MORE_MATCH;
  if (offers_continue)
    of_run_delayed(1.0f, [this, reason] { of_open_continue_dialog(reason); });
  else
    of_run_delayed(3.0f, [this] { do_finish(); });
}

void PanelGame::of_open_continue_dialog(FailReason reason) {
  if (layerGame == nullptr) return;
  // The dialog is looked up by name, so a second request while it is open neither adds another nor
  // raises continue_count.
  if (PUI::of_find_by_name(layerGame, "dialog_continue_csb") != nullptr) return;
  if (reason == FAIL_TIME_OUT) g->message = "fail_time_out";
  else if (reason == FAIL_BUG_ESCAPE) g->message = "fail_bug_escape";
  else g->message = "fail_moves_out";
  ++g->continue_count;
  DialogContinue::make(layerGame, 998, layerGame);
}

void PanelGame::do_time_over() {
  if (timeOverHandled != 0) return;
  // Time came back while waiting (a five-seconds candy in the cascade, or a
  // bought continue): nothing is over, and the clock that stopped at 0 runs on.
  if (g->time_total >= 1 && g->time_left > 0) {
    if (layerGame != nullptr && finished == 0 && mayFail != 0) layerGame->playing = 1;
    return;
  }
  if (busy != 0) {
    // A win or a failure reached while waiting decides the level itself;
    // waiting on would re-arm for ever or end the level a second time.
    if (finished != 0 || mayFail == 0) return;
    of_run_delayed(0.2f, [this] { do_time_over(); });
    return;
  }
  // Set once the waiting is over and not before, so the earlier returns leave a later call free to
  // decide the level.
  timeOverHandled = 1;
  if (finished == 0) g->play_sound("ttllxx_sfx/sound_time_over.mp3");
  // Time running out is not always a loss: goals already met at this point win the level.
  if (g->level_target != nullptr && g->level_target->is_passed()) {
    finished = 1;
    g->finishing = true;
    do_finish_succ();
  } else {
    do_finish_fail(FAIL_TIME_OUT);
  }
}

void PanelGame::do_continue_clear_dangers() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  // The input comes back only to a board that has nothing left running.
  busy = is_cascade_running() ? 1 : 0;
  bool changed = false;
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (cell->symbol == SYMBOL_MOVE_STONE && cell->move_kind == MOVE_GHOST) {
        if (effectLayer != nullptr) {
          const Vec2 at = of_cell_center(r, c);
          PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_magic/eff_tool_hammer_do.csb", at.x,
                                           at.y, 9, 2.0f * scaleX);
        }
        do_ghost_leave(r, c);
        changed = true;
      }
      // Bombs with 5 or less on the timer get 5 more: 1 becomes 6 and 5 becomes 10, while 6 stays
      // as it is.
      if (cell->tool == TOOL_TIMER_BOMB && cell->timer <= 5) {
        cell->timer += 5;
        cell->timer_fresh = true;
        if (effects != nullptr) effects->of_play_movie_tool_create(r, c);
        of_init_symbol_single(r, c);
        changed = true;
      }
    }
  }
  if (!changed) return;
  // Emptied ghost cells and changed bombs need the cascade to run again, so input is locked until
  // it has finished.
  busy = 1;
  of_restart_cascade(1.0f);
}

bool PanelGame::is_symbol_jumping() {
  for (const auto& row : symbolSprites)
    for (const SpriteSymbol* sprite : row)
      if (sprite != nullptr && sprite->jumping != 0) return true;
  return false;
}

// Looks at the moving flag alone; the jumps of a shuffle have a flag of their own, tested by
// is_symbol_jumping.
bool PanelGame::is_symbol_moving() {
  for (const auto& row : symbolSprites)
    for (const SpriteSymbol* sprite : row)
      if (sprite != nullptr && sprite->moving != 0) return true;
  return false;
}
