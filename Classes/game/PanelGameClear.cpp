// The clear step: one step of a move's clear cascade. It applies the hits the
// match rules queued, creates the new specials, runs the queued effects in
// passes (re-arming itself after each), and when nothing is left hands over
// to the per-frame fall.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "board/ToolNeeding.h"
#include "engine/Clock.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

void PanelGame::of_mark_all_symbols() {
  for (auto& row : symbolSprites)
    for (SpriteSymbol* sprite : row)
      if (sprite != nullptr) sprite->pushAllowed = 1;
}

void PanelGame::do_down_start() {
  if (animationLock < 1) {
    falling = 1;
    lastMatchCheck = engine::now();
    return;
  }
  // A factory or energy flight is still in the air.
  of_run_cascade_step(0.05f, [this] { do_down_start(); });
}

void PanelGame::do_clear(ExchangeType action) {
  LevelMap* map = g->level_map;
  LevelTarget* goals = g->level_target;
  if (map == nullptr) return;
  if ((layerGame != nullptr && layerGame->tapContinue) || waitLock >= 1) return;
  PanelUp* up = layerGame ? layerGame->panelUp : nullptr;

  busy = 1;
  falling = 0;
  cellsToClear = map->of_count_cells_to_clear();
  float delay = 0.33f;
  of_mark_all_symbols();
  if (goals) {
    if (goals->settleCount == 2 && up) up->of_girl_smile_clear();
    goals->clearSteps += 1;
  }
  of_bigstone_queue_effects();
  Matrix<int32_t> colours = map->of_get_color_matrix();
  std::vector<CellPos> eggs, lucks;
  do_clear_symbol(eggs, lucks);
  do_clear_break_eggs(eggs, lucks);
  do_clear_combine(std::move(colours), delay);

  auto refreshFootcloth = [&] {
    of_footcloth_refresh();
    if (goals) goals->progress.footcloth = map->of_count_footcloth();
    if (up) up->of_refresh_target(true, "footcloth.png");
  };
  map->matchEngine->of_reset_all_marks();
  of_reset_symbols_by_code();
  refreshFootcloth();
  if (goals && goals->is_passed()) {
    if (up) up->of_girl_win();
    g->finishing = true;
  }

  auto again = [this, action](float seconds) { of_clear_later(seconds, action); };
  if (map->sameSameRecord && map->sameSameRecord->kind == NEED_SAME_SAME && !map->sameSameRecord->boardCells.empty()) {
    do_need_same_same();
    again(0.4f);
    return;
  }
  // The second half of a line + bomb waits for its first half to play out.
  const bool secondHalf = map->is_have_tool_need_doing(map->needings, NEED_BOMB_LINE_COL, 2) ||
                          map->is_have_tool_need_doing(map->needings, NEED_BOMB_LINE_ROW, 2);
  if (do_need_tools(1) >= 1) {
    if (up) up->of_girl_smile_swap();
    again(secondHalf ? 0.75f : 0.2f);
    return;
  }
  if (do_need_tools(3) >= 1) {
    // The beams take their time; any clear step asked for meanwhile is void.
    ++waitLock;
    of_run_cascade_step(bigWaitDelay, [this, action] {
      do_unlock_wait();
      do_clear(action);
    });
    return;
  }
  if (do_need_tools(2) >= 1) {
    again(0.9f);
    return;
  }

  if (do_charge_stone_release()) return;
  do_clear_factory_create(delay);
  do_energy_full_create_tool(delay);
  refreshFootcloth();
  bool pushing = false;
  for (const auto& row : symbolSprites)
    for (const SpriteSymbol* sprite : row)
      if (sprite != nullptr && sprite->pushing) pushing = true;
  if (pushing) delay = std::max(delay, 0.5f);
  if (of_bigstone_check_and_clear_all()) delay = std::max(delay, 0.5f);
  if (action == 19) delay = std::max(delay, 1.2f);
  of_run_cascade_step(delay, [this] { do_down_start(); });
}

namespace {

bool isSameFamily(ToolNeedType k) {
  return k == NEED_SAME || k == NEED_SAME_LINE || k == NEED_SAME_BOMB || k == NEED_FISH_SAME;
}
bool isFishFamily(ToolNeedType k) { return k >= NEED_FISH && k <= NEED_FISH_PLAIN; }

// Pass 1 takes everything that is neither fish nor colour bomb, pass 2 the
// fish, pass 3 the colour bombs.
bool inPass(int step, ToolNeedType k) {
  switch (step) {
    case 1: return !isSameFamily(k) && !isFishFamily(k);
    case 2: return isFishFamily(k);
    case 3: return isSameFamily(k);
    default: return false;
  }
}

}  // namespace

int PanelGame::do_need_tools(int step) {
  LevelMap* map = g->level_map;
  if (map == nullptr || map->needings.empty()) return 0;
  std::vector<ToolNeeding>& list = map->needings;

  if (step == 2) {
    // Every fish gives up its old aims first, so that one fish's stale aim
    // does not keep another from a cell that is free now.
    for (ToolNeeding& rec : list)
      if (isFishFamily(rec.kind)) rec.aims.clear();
    for (size_t i = list.size(); i-- > 0;) {
      if (!isFishFamily(list[i].kind)) continue;
      list[i].aims = map->of_get_fish_positions(list[i].origin, list[i].origin, list[i].fishCount, list[i].kind);
      if (effects) effects->of_create_fish_active(list[i]);
    }
  } else if (step == 3) {
    for (ToolNeeding& rec : list)
      if (isSameFamily(rec.kind)) rec.colorCells = map->of_get_same_aims(rec.targetColor, rec.origin, rec.origin);
  }

  int count = 0;
  bool shaking = false;
  // Last queued runs first. Records are removed while the list is walked, so
  // the walk goes by index from the end and re-checks the size each time.
  for (size_t i = list.size(); i-- > 0;) {
    if (i >= list.size() || !inPass(step, list[i].kind)) continue;
    map->matchEngine->do_need_tool_clearing(list[i]);
    if (i >= list.size()) continue;
    if (effects) effects->of_play_tool_needing(list[i]);
    ++count;
    ToolNeeding& rec = list[i];
    if (rec.kind == NEED_BOMB || rec.kind == NEED_BOMB_BIG || rec.kind == NEED_SAME_SAME) shaking = true;
    if (rec.kind == NEED_BOMB_LINE_ROW && rec.value == 1) {
      rec.kind = NEED_BOMB_LINE_COL;  // the other three lines go in the next pass 1
      rec.value = 2;
    } else if (rec.kind == NEED_BOMB_LINE_COL && rec.value == 1) {
      rec.kind = NEED_BOMB_LINE_ROW;
      rec.value = 2;
    } else {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (shaking) play_panel_shake(0.1f);
  return count;
}

float PanelGame::do_need_same_same() {
  LevelMap* map = g->level_map;
  if (map == nullptr || map->sameSameRecord == nullptr) return 0.4f;
  ToolNeeding& rec = *map->sameSameRecord;
  for (const CellPos& p : rec.boardCells) {
    if (!map->is_on_board(p.row, p.column) || !map->cells[p.row][p.column]->is_clearable()) continue;
    CellEffect& effect = map->pendingHits[p.row][p.column];
    effect.add_hit(HIT_SAME, -1);
    effect.of_set_effect_time_post(rec.origin, p, HIT_SAME);
  }
  const bool footcloth = map->of_get_footcolth_by_region({rec.second, rec.third});
  for (int32_t r = 0; r < map->rows; ++r)
    for (int32_t c = 0; c < map->columns; ++c) {
      CellEffect& effect = map->pendingHits[r][c];
      if (effect.hits.empty()) continue;
      effect.of_set_effect_time_post(rec.second, CellPos(r, c), HIT_SAME);
      if (footcloth) effect.spread_footcloth = true;
    }
  if (effects) effects->of_play_physical_push(rec.second.row, rec.second.column, NEED_SAME_SAME);
  for (const CellPos& p : {rec.second, rec.third}) {
    const engine::Vec2 at = of_cell_center(p.row, p.column);
    PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_bomb_big.csb", at.x, at.y, 9, 0.6f);
  }
  rec.kind = NEED_NONE;
  rec.boardCells.clear();
  g->play_sound("ttllxx_sfx/sound_tool_samesame.mp3");
  of_play_sound_post(0.8f, "ttllxx_sfx/word/word_cool.mp3");
  return 0.4f;
}

int PanelGame::do_need_tools_refresh(bool fishOnly) {
  LevelMap* map = g->level_map;
  if (map == nullptr) return 0;
  // The aims that the colour bomb turns into specials, redrawn as its beams land.
  std::vector<CellPos> aims;
  if (!fishOnly) {
    for (const ToolNeeding& rec : map->needings) {
      const bool turns = rec.kind == NEED_SAME_LINE || (rec.kind == NEED_SAME_BOMB && g->app_same_bomb_type != 1);
      if (!turns) continue;
      const std::vector<CellPos> cells = map->of_get_same_aims(rec.targetColor, rec.origin, rec.origin);
      aims.insert(aims.end(), cells.begin(), cells.end());
    }
  }
  const int count = do_need_tools(fishOnly ? 2 : 3);
  for (const CellPos& p : aims)
    of_run_delayed(sameBeamTime, [this, p] {
      of_init_symbol_single(p.row, p.column);
      if (effects) effects->of_play_movie_tool_create(p.row, p.column);
    });
  return count;
}
