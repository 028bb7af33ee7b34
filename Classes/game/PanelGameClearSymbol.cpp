// The cells' side of a clear step: every pending hit applied, scored and
// counted for the goals; hatched eggs and luck candies refilled; the new
// specials of the matches created.
#include <algorithm>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/CellGenerator.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Clock.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"

namespace {

bool hasHit(const CellEffect& effect, HitType hit) {
  return std::find(effect.hits.begin(), effect.hits.end(), hit) != effect.hits.end();
}

// Most cleared cells send nothing to the goals, and an empty list flies nothing.
void play_target_flights(PanelUp* up, const std::vector<std::string>& pictures, int row, int col, const Cell* cell) {
  if (!pictures.empty()) up->of_play_target_fly(pictures, row, col, cell);
}

}  // namespace

// Two sweeps in row order: the first applies each playable cell's pending hits and compares the
// cell with its copy from before, the second takes the bears. Eggs and lucks are only appended to
// here, and do_clear_break_eggs uses them next. do_clear resets the match marks after this and
// do_clear_combine have run, since both still read what the match rules wrote there.
void PanelGame::do_clear_symbol(std::vector<CellPos>& eggs, std::vector<CellPos>& lucks) {
  LevelMap* map = g->level_map;
  LevelTarget* goals = g->level_target;
  if (map == nullptr) return;
  PanelUp* up = layerGame ? layerGame->panelUp : nullptr;
  const double now = engine::now();
  std::vector<CellPos> cleared;
  int64_t candies = 0;
  int64_t total = 0;
  bool special = false;
  // Lids are laid with the level and only count down, so a step that starts
  // with none waiting for candies need not look for one at each candy. The
  // same holds for charge stones that can still take a charge: clearing only
  // takes layers away.
  bool lidsWaiting = false;
  // A stone on its last layer does not count as waiting, so with stone_layers at 1 everywhere the
  // charge helper is skipped for the whole step.
  bool chargeWaiting = false;
  for (const auto& row : map->cells)
    for (const Cell* cell : row) {
      if (cell == nullptr) continue;
      if (cell->covered == 1 && cell->covering_need > 0) lidsWaiting = true;
      if (cell->symbol == SYMBOL_STONE && cell->stone == STONE_CHARGE && cell->stone_layers > 1) chargeWaiting = true;
    }
  // The labels show the totals; read only after the step, so they are set once.
  bool labelsStale = false;

  for (int32_t r = 0; r < map->rows; ++r) {
    for (int32_t c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (!cell->is_playable() || map->pendingHits[r][c].hits.empty()) continue;
      // Read-only, though the helpers below take it by reference.
      Cell before = *cell;
      // Nothing in this pass writes a cell's pending hits, so they are read in place.
      CellEffect& effect = map->pendingHits[r][c];
      // One hit from HIT_LINE through HIT_FISH is enough for the light. The callback captures just
      // the position, so it does not depend on the pending entry still being filled when the delay
      // ends.
      if (std::any_of(effect.hits.begin(), effect.hits.end(),
                      [](HitType h) { return h >= HIT_LINE && h <= HIT_FISH; }))
        of_run_delayed(effect.delay, [this, r, c] {
          if (effects) effects->of_play_cell_light(r, c);
        });
      // The copy in before has to exist by now, because do_clear changes the cell in place. Goals,
      // charges, lids, candies and queued tools below are all worked out from the difference
      // between the two.
      cell->do_clear(effect);
      if (effect.spread_footcloth) {
        const bool firedBomb = cell->tool == TOOL_BOMB &&
                               (cell->bomb_state == BOMB_STATE_FIRED || cell->bomb_state == BOMB_STATE_BIG_FIRED);
        // The footcloth spreads under a cell that ended empty, or under a special that has fired
        // or is ready to. A cell that took the hit and still holds something else, such as a stone
        // with layers left, does not get it.
        if (cell->symbol == SYMBOL_EMPTY || firedBomb || (cell->of_get_tool() > 0 && cell->ready)) cell->footcloth = 1;
      }
      if (static_cast<size_t>(r) < clearStamp.size() && static_cast<size_t>(c) < clearStamp[r].size())
        clearStamp[r][c] = now;

      int64_t points = 0;
      if (goals) {
        points = goals->of_cal(&before, cell);
        goals->of_cal_score_type2(&before, cell, points);
        if (up) play_target_flights(up, goals->of_get_target_play_imgs(&before, cell), r, c, cell);
      }
      if (chargeWaiting) do_clear_symbol_add_charge(before, *cell, r, c);
      if (lidsWaiting) of_covering_collect(before, *cell, r, c);

      // A candy counts as cleared when the cell went from a candy symbol to empty in this pass;
      // one that lost something else but kept its symbol is not counted.
      if (before.symbol >= 0 && before.symbol <= SYMBOL_COLORLESS && cell->symbol == SYMBOL_EMPTY) {
        // An egg or luck candy removed by wind still counts as a candy but does not hatch.
        if (!hasHit(effect, HIT_WIND)) {
          if (before.tool == TOOL_EGG) eggs.push_back(CellPos(r, c));
          if (before.tool == TOOL_LUCK) lucks.push_back(CellPos(r, c));
        }
        ++candies;
        // Marks the step as more than a plain match, which mutes the combo and box sounds below. A
        // hit of another kind than HIT_CLEAR does it, and so does a special about to be created
        // here.
        if (std::any_of(effect.hits.begin(), effect.hits.end(), [](HitType h) { return h != HIT_CLEAR; }) ||
            map->specialToCreate[r][c] > 0)
          special = true;
        if (before.tool == TOOL_ADD_SECONDS || before.tool == TOOL_ADD_MOVES) {
          if (before.tool == TOOL_ADD_SECONDS) g->time_left += 5;
          else g->moves_left += 5;
          g->play_sound("ttllxx_sfx/sound_starshow.mp3");
        }
      }
      if (before.wind == 2 && cell->wind == 1) windCounters.push_back(0);
      // Losing one layer is enough: chocolate going from 2 to 1 restarts both growth counters just
      // as its removal does.
      if (before.symbol == SYMBOL_CHOCOLATE && (cell->symbol != SYMBOL_CHOCOLATE || cell->chocolate < before.chocolate)) {
        chocolateGrowMoves = 0;
        chocolateSpawnMoves = 0;
      }
      // The list length is compared around the call because the helper reports nothing back;
      // growth means this cell queued an effect.
      const size_t queued = map->needings.size();
      do_clear_symbol_add_needing(before, *cell, r, c, effect);
      if (map->needings.size() > queued) special = true;

      cleared.push_back(CellPos(r, c));
      if (goals) goals->of_add_score(points);
      cascadeScore += points;
      total += points;
      labelsStale = true;
      if (up) up->of_refresh_target(false, "");
      if (effects) effects->of_play_effect_clearing(CellPos(r, c), before, *cell, effect);
      if (finished && g->first_pass && before.of_get_tool() > 0 && cell->symbol == SYMBOL_EMPTY && up)
        up->of_play_coin_add(r, c, before.of_get_tool_class());
      // postDelay is a member that hands this hit's delay to the redraw. It goes back to zero
      // right after, so that later redraws, the bears' among them, do not inherit it.
      postDelay = effect.delay;
      of_init_symbol_single(r, c);
      postDelay = 0.0f;
    }
  }

  // Bears wait until all hits are applied, so is_bear_can_clear judges the board as this step
  // leaves it and not a half-cleared one.
  bool bears = false;
  for (int32_t r = 0; r < map->rows; ++r) {
    for (int32_t c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (!cell->is_playable() || cell->bear != 1 || !map->is_bear_can_clear(r, c)) continue;
      const Cell before = *cell;
      cell->bear = 0;
      cell->bear_rows = 0;
      cell->bear_cols = 0;
      int64_t points = 0;
      if (goals) {
        points = goals->of_cal(&before, cell);
        if (up) play_target_flights(up, goals->of_get_target_play_imgs(&before, cell), r, c, cell);
        goals->of_add_score(points);
      }
      cascadeScore += points;
      total += points;
      labelsStale = true;
      if (up) up->of_refresh_target(false, "");
      cleared.push_back(CellPos(r, c));
      of_init_symbol_single(r, c);
      bears = true;
    }
  }

  if (labelsStale && up) up->of_refresh_labels();
  // One sound at most for the whole step, with bears ahead of candies.
  if (bears) {
    g->play_sound("ttllxx_sfx/sound_clear_bear.mp3");
  } else if (candies > 0 && !special) {
    const int64_t combo = goals ? goals->comboCount : 0;
    // A combo sound plays when the count changes, so further steps at the same count stay silent.
    // Counts above five share the last sound: a combo of 7 plays number 5. At zero the box sound
    // plays each time.
    if (combo != lastComboSound) {
      lastComboSound = static_cast<int32_t>(combo);
      if (combo >= 1) g->play_sound("ttllxx_sfx/sound_combo" + std::to_string(std::min<int64_t>(combo, 5)) + ".mp3");
    }
    if (combo == 0) g->play_sound("ttllxx_sfx/sound_clear_box.mp3");
  }
  if (goals) goals->moveClearedCells += candies;
  // The step's total is shown once, at the middle entry of the list: with 5 cleared cells that is
  // index 2. Bears were appended last, so they sit at the end whatever their place on the board.
  if (!cleared.empty() && effects) effects->of_play_score(cleared[cleared.size() / 2], total, 0);
}

void PanelGame::do_clear_break_eggs(std::vector<CellPos>& eggs, std::vector<CellPos>& lucks) {
  LevelMap* map = g->level_map;
  if (map == nullptr) return;
  for (const CellPos& p : eggs) {
    if (!is_on_board(p.row, p.column) || g->generator_egg == nullptr) continue;
    Cell* hatched = g->generator_egg->of_create_cell_by_tool_11(map->colors);
    if (hatched == nullptr) continue;
    // The generator's cell is only a template: its contents are copied into the board's own cell,
    // which stays in place, and the template is deleted here.
    Cell::of_copy_dynamic(hatched, map->cells[p.row][p.column]);
    delete hatched;
    of_init_symbol_single(p.row, p.column);
  }
  for (const CellPos& p : lucks) {
    if (!is_on_board(p.row, p.column) || g->generator_egg_good == nullptr) continue;
    Cell* luck = g->generator_egg_good->of_create_cell_by_tool_12(map->colors);
    if (luck == nullptr) continue;
    // A luck candy that turns out to be coins pays 1 or 2 and is set empty before the copy, so the
    // board cell stays empty for the fall.
    if (luck->coin == 1 || luck->coin == 2) {
      if (g->player) g->player->coins += luck->coin;
      if (effects) effects->of_play_coin_jump(luck->coin, p.row, p.column, luck->coin);
      luck->symbol = SYMBOL_EMPTY;
    }
    Cell::of_copy_dynamic(luck, map->cells[p.row][p.column]);
    delete luck;
    of_init_symbol_single(p.row, p.column);
  }
}

void PanelGame::do_clear_combine(Matrix<int32_t> colours, float& delay) {
  LevelMap* map = g->level_map;
  if (map == nullptr) return;
  for (int32_t r = 0; r < map->rows; ++r) {
    for (int32_t c = 0; c < map->columns; ++c) {
      const int32_t tool = map->specialToCreate[r][c];
      if (tool <= 0) continue;
      // The colour comes from the matrix do_clear took before the hits were applied, because the
      // matched cell may be empty by now. A position outside the matrix gives -1.
      const int32_t colour = static_cast<size_t>(r) < colours.size() && static_cast<size_t>(c) < colours[r].size()
                                 ? colours[r][c]
                                 : -1;
      Cell* cell = map->cells[r][c];
      // When the cell refuses the tool, nothing else happens for it: no energy, redraw, movie or
      // sound.
      if (!cell->do_set_tool(colour, tool)) continue;
      if (finished) {
        cell->ready = true;  // the bonus fires it in the next pass
      } else if (map->regionSize[r][c] > 0) {
        do_energy_add(r, c, map->regionSize[r][c]);
      }
      of_init_symbol_single(r, c);
      if (effects) effects->of_play_movie_tool_create(r, c);
      // A new special that has somewhere to fall holds the fall back a little, raising the usual
      // 0.33 to 0.4; a longer delay is kept.
      if (!of_get_down_target(r, c).is_none()) delay = std::max(delay, 0.4f);
      if (tool == TOOL_LINE_ROW || tool == TOOL_LINE_COL || tool == TOOL_BOMB || tool == TOOL_SAME || tool == TOOL_FISH)
        g->play_sound("ttllxx_sfx/sound_create.mp3");
    }
  }
}
