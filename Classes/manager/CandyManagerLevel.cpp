// The central manager's level operations: the level list of a model, the
// start of a level (text, limits, board, goals, generators, assist), next,
// retry and unlock, and every new cell a spawner makes during the refill.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/PF.h"
#include "board/Cell.h"
#include "board/CellGenerator.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/SymbolCode.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/TinyScreen.h"
#include "manager/TrackManager.h"

namespace {

// of_start writes both records together, the level number and its failures in a row, and only
// after the level text has passed its length check.
constexpr const char* kLastLevelKey = "_qqq_rrr_wwww_zzz_1111";
constexpr const char* kFailsInRowKey = "_qqq_rrr_wwww_zzz_1112";

// Asset text through the resource layer (which resolves the name); "" when
// the asset is missing.
std::string readAsset(const std::string& name) { return engine::FileUtils::getInstance()->getStringFromFile(name); }


// A candy of `color` carrying `tool`.
Cell* makeCandy(int32_t color, int32_t tool) {
  // The caller owns the result, and it is not formatted yet: of_create_cell_by_code may set more
  // fields first and then calls of_format once.
  Cell* cell = new Cell();
  cell->symbol = color;
  cell->tool = tool;
  return cell;
}

Cell* makeMoveStone(int32_t kind, int32_t layers) {
  Cell* cell = new Cell();
  cell->symbol = SYMBOL_MOVE_STONE;
  cell->move_kind = kind;
  cell->move_layers = layers;
  return cell;
}

// Fruit still wanted by the goals: allowed while fewer are on the board than
// needed, missing when none is on the board at all.
void fruitAllowance(const LevelMap* map, int64_t goal, int64_t progress, int symbol, bool& allowed,
                    bool& missing) {
  allowed = false;
  missing = false;
  // A goal below 1 means the level doesn't ask for this fruit, so both flags stay false.
  if (goal < 1) return;
  // With goal 5 and progress 2, need is 3: two on the board still allow one more, three don't, and
  // none sets both flags. So missing implies allowed.
  const int64_t need = goal - progress;
  const int64_t count = map->of_count_symbol(symbol);
  allowed = need > 0 && count < need;
  missing = need > 0 && count == 0;
}

}  // namespace

// Replaces the whole list, so pointers or references into the old entries end here. The model is
// kept because of_start gives assist only for one model.
void CandyManager::of_load_level_list(const std::string& model_) {
  model = model_;
  delete level_list;
  level_list = nullptr;
  const std::string text = readAsset("screen/guanqia_config/model_" + model);
  level_list = new LevelList();
  level_list->of_init(text);
  level_list->of_load();
  const int p = level_list->of_get_last_passed();
  // p - 1, not p + 1: the home page and the map work from this value as it is.
  game_level = p < 0 ? 1 : p - 1;
  if (achieve_task) achieve_task->of_load_all(level_list->of_get_last_unlocked() + 1);
}

// index counts from 0 while game_level counts from 1. Returns 1 when the level is ready and -1
// when it can't start.
int CandyManager::of_start(int32_t index) {
  // Cleared before anything can fail: while it is set, of_create_cell_new turns generator cells
  // into plain random colours.
  finishing = false;
  level_start_time = PF::tostring(static_cast<int64_t>(engine::now()));

  // Every start that fails leaves no level behind, so nothing plays on with
  // the board of the level before.
  const bool known = level_list != nullptr && index >= 0 && index < static_cast<int64_t>(level_list->entries.size());

  // The map goes before the target it points to through levelTarget. Each pointer is nulled at
  // once, because the early returns below leave them like this and the spawn and conversion
  // methods test for null.
  delete level_map;
  level_map = nullptr;
  delete level_target;
  level_target = nullptr;
  delete generator;
  generator = nullptr;
  delete generator_egg;
  generator_egg = nullptr;
  delete generator_egg_good;
  generator_egg_good = nullptr;
  if (!known) return -1;

  // Assist from the level started before this one and its failures in a row.
  assist = 0;
  // This block must run before game_level and fails_in_row change below, since it looks up the row
  // of the level played until now.
  if (model == "001") {
    for (const std::vector<int32_t>& row : max_fail_times) {
      // A row is a level and its failure threshold k. Shorter rows are skipped, and the first row
      // for the level decides, even when its k is below 1 and gives no assist.
      if (row.size() < 2 || row[0] != game_level) continue;
      const int64_t k = row[1];
      const int64_t f = fails_in_row;
      // With k = 3, three failures give 5, four give 4, and five or more give 3. A smaller number
      // helps more, because of_create_cell_new acts on one spawn in `assist` on average.
      if (k >= 1 && f >= k) assist = f >= k + 2 ? 3 : (f == k + 1 ? 4 : 5);
      break;
    }
  }

  const LevelEntry entry = level_list->entries[static_cast<size_t>(index)];
  const std::string file = readAsset(entry.fileName);
  std::string text = file;
  // A file with hide_level_data of 11 or more characters carries its playable level in
  // main_level_data. From here on only text is read, not file.
  if (PF::key(file, "hide_level_data").size() >= 11) text = PF::key(file, "main_level_data");
  // Also catches a missing asset, which reads as "". The old board is gone by now, but game_level,
  // last_level and the failure count still describe the level before.
  if (text.size() < 20) return -1;

  game_level = index + 1;
  // Failures in a row survive only a restart of the same level, so the comparison has to come
  // before last_level is overwritten.
  if (index + 1 != last_level) fails_in_row = 0;
  last_level = index + 1;
  PF::write_string(kLastLevelKey, PF::tostring(last_level));
  PF::write_string(kFailsInRowKey, PF::tostring(fails_in_row));

  moves_total = PF::key_int64(text, "moves_total");
  // A move limit rules out a time limit: with moves_total 20 any time_total in the text is
  // ignored. Only a level without moves is timed.
  time_total = moves_total >= 1 ? 0 : PF::key_int64(text, "time_total");
  moves_left = moves_total;
  moves_used = 0;
  time_left = time_total;
  time_used = 0;
  first_pass = entry.bestScore < 1;
  moves_added = 0;

  // A tiny preview screen has no room for the help picture.
  if (TinyScreen(visible_size)) PF::replaceall(text, "[help]", "[--help]");

  // Built after the help marker is replaced, so the map and the target both read the altered text.
  level_map = new LevelMap(text);
  level_map->sameBombType = app_same_bomb_type;

  level_target = new LevelTarget(text);
  LevelTarget& t = *level_target;
  // These goals are counted on the finished board, so the map has to exist first. Footcloth
  // already lying there counts as progress: 40 cells with 6 covered start at 6 of 40.
  t.goal.jelly = level_map->of_count_jelly();
  t.goal.bear = level_map->of_count_jelly_bear();
  t.goal.footcloth = level_map->of_count_cells_if_footcloth();
  t.progress.footcloth = level_map->of_count_footcloth();
  level_map->of_cal_target_chocolate(text, t.goal.chocolate);
  level_map->of_cal_target_firefly(text, t.goal.firefly);
  level_map->of_cal_target_hardstone1(text, t.goal.hardstone1);
  level_map->of_cal_target_lock(text, t.goal.lock);
  level_map->of_cal_target_movestone(text, t.goal.movestone);
  level_map->of_cal_target_move_static_stone(text, t.goal.move_static_stone);
  level_map->of_cal_target_hard_move_stone(text, t.goal.hard_move_stone);
  level_map->of_cal_target_bottle(text, t.goal.bottle);
  level_map->of_cal_target_oil(text, t.goal.oil);
  level_map->of_cal_target_stone_0(text, t.goal.stone_0);
  level_map->of_cal_target_stone_1(text, t.goal.stone_1);
  level_map->of_cal_target_stone_10(text, t.goal.stone_10);
  level_map->of_cal_target_stone_20(text, t.goal.stone_20);
  int64_t* collect[] = {&t.goal.collect1, &t.goal.collect2, &t.goal.collect3, &t.goal.collect4, &t.goal.collect5,
                        &t.goal.collect6, &t.goal.collect7, &t.goal.collect8, &t.goal.collect9};
  // Kind 1 fills collect1 and kind 9 fills collect9, hence the index kind - 1.
  for (int kind = 1; kind <= 9; ++kind) level_map->of_cal_target_collect(kind, *collect[kind - 1]);
  // The bears sit under the jelly: freeing them is the goal, not the jelly.
  if (t.goal.bear >= 1) t.goal.jelly = 0;
  // The score test below needs the size of targetList, so the list is built once here and again if
  // the score goal is dropped.
  t.of_rebuild_target_list();
  // A score goal beside others only shows as the stars.
  if (t.targetList.size() >= 2 && t.goal.score >= 1) {
    t.goal.score = 0;
    t.of_rebuild_target_list();
  }
  t.bestScore = entry.bestScore;

  level_map->levelTarget = level_target;
  // Needs level_map and level_target both in place, as it changes the stones on the board and the
  // goals that count them.
  of_convert_cakebomb_b_to_a();

  // The generators take the colour count from the map, so they are made after it.
  generator = new CellGenerator(PF::key(text, "radio"), level_map->colors);
  generator_egg = new CellGenerator(PF::key(text, "radio_egg"), level_map->colors);
  generator_egg_good = new CellGenerator(PF::key(text, "radio_egg_good"), level_map->colors);

  if (player) player->of_set_level_config(text);
  if (rank_task) rank_task->pendingPoints = 0;
  continue_count = 0;
  start_gift = "";

  // No booster tutorial without the booster to show it with.
  if (!level_map->helpingBooster.empty()) {
    // No player, no such item and a count of 0 are treated alike: the booster name is cleared and
    // the help turned off.
    MagicItem* item = player ? player->of_get_magic(level_map->helpingBooster) : nullptr;
    if (item == nullptr || item->count < 1) {
      level_map->helpingBooster = "";
      level_map->helpOn = false;
    }
  }

  if (track_manager) track_manager->of_set_level_info();
  return 1;
}

// game_level counts from 1, so it is already the index of the next level: on level 7 it passes 7,
// which starts level 8. After the last level of_start returns -1 and no board is left.
int CandyManager::of_next() { return of_start(static_cast<int32_t>(game_level)); }

// On level 7 this passes index 6, the same level, so of_start keeps the failures in a row.
int CandyManager::of_retry() { return of_start(static_cast<int32_t>(game_level - 1)); }

// The entry at index game_level is the level after the current one. Only the list in memory
// changes here. Returns 1 for a level that was unlocked before, too, and -1 when there is no valid
// next level.
int CandyManager::of_unlock_next_level() {
  if (level_list == nullptr) return -1;
  const int64_t n = game_level;
  if (n < 0 || n >= static_cast<int64_t>(level_list->entries.size()) || !level_list->is_valid_level(n)) return -1;
  LevelEntry& entry = level_list->entries[static_cast<size_t>(n)];
  // Read before the flag is set, so that newUnlock is raised only by the call that really opens
  // the level.
  const bool was_locked = !entry.unlocked;
  entry.unlocked = true;
  if (was_locked && !TinyScreen(visible_size)) level_list->newUnlock = true;
  return 1;
}

// Turns stones 20 to 23 into 10 to 13 with three layers and moves the goal along. A second run
// finds no such stones and no stone_20 goal, so it changes neither.
void CandyManager::of_convert_cakebomb_b_to_a() {
  if (level_map == nullptr) return;
  int64_t anchors = 0;
  for (int32_t r = 0; r < level_map->rows; ++r) {
    for (int32_t c = 0; c < level_map->columns; ++c) {
      Cell* cell = level_map->cells[r][c];
      // Under a cover the stone lies in coveredCells, so that cell is converted and counted
      // instead. It may be null.
      if (cell != nullptr && cell->covered == 1) cell = level_map->coveredCells[r][c];
      if (cell == nullptr) continue;
      if (cell->symbol == SYMBOL_STONE && cell->stone >= 20 && cell->stone <= 23) {
        cell->stone -= 10;
        cell->stone_layers = 3;
      }
      // Tested after the conversion, so stones that were 10 from the start count as well. Stones
      // 11 to 13 are not counted.
      if (cell->map == 1 && cell->symbol == SYMBOL_STONE && cell->stone == 10) ++anchors;
    }
  }
  if (level_target == nullptr) return;
  // Two stones 20 and one stone 10 on the map give a stone_10 goal of 3, replacing whatever that
  // goal was.
  if (level_target->goal.stone_20 > 0) {
    level_target->goal.stone_10 = anchors;
    level_target->goal.stone_20 = 0;
  }
  level_target->of_rebuild_target_list();
}

// Returns a new formatted cell that the caller owns, or null for a code outside these ranges.
Cell* CandyManager::of_create_cell_by_code(int32_t code) {
  Cell* cell = nullptr;
  if (code >= 0 && code <= 5) {
    cell = makeCandy(code, TOOL_NONE);
  } else if (code == 12 || code == 13) {
    cell = makeCandy(code, TOOL_NONE);
  } else if (code == 8 || (code >= 9050 && code <= 9055)) {
    // Stands before the general 9010 to 9129 branch, because these codes have no colour: 9053
    // gives the same cell as 8.
    cell = makeCandy(SYMBOL_COLORLESS, TOOL_SAME);
  } else if (code == 11) {
    cell = makeMoveStone(0, 1);
  } else if (code >= 1102 && code <= 1105) {
    // The last digit is the number of layers: 1103 gives kind 0 with three layers, and 1134 below
    // gives kind 3 with four.
    cell = makeMoveStone(0, code - 1100);
  } else if (code >= 1131 && code <= 1135) {
    cell = makeMoveStone(3, code - 1130);
  } else if (code == 1140) {
    cell = makeMoveStone(4, 2);
  } else if (code >= 8001 && code <= 8999) {
    // The hundreds are the colour and the last two digits the timer: 8312 is colour 3 with timer
    // 12. Out-of-range parts are pulled in: 8760 becomes colour 5 with timer 35, and 8100 gets
    // timer 1.
    int32_t color = (code % 1000) / 100;
    if (color > 5) color = 5;
    int32_t timer = code % 100;
    if (timer == 0) timer = 1;
    if (timer > 35) timer = 35;
    cell = makeCandy(color, TOOL_TIMER_BOMB);
    cell->timer = timer;
    cell->timer_fresh = true;
  } else if (code >= 9010 && code <= 9129) {
    // 9023 splits into tool 2 and colour 3, and 9124 into tool 12 and colour 4. An unlisted tool
    // or a last digit above 5 yields no cell.
    const int32_t color = code % 10;
    const int32_t tool = (code % 1000) / 10;
    const bool known = tool == TOOL_LINE_ROW || tool == TOOL_LINE_COL || tool == TOOL_BOMB || tool == TOOL_FISH ||
                       tool == TOOL_EGG || tool == TOOL_LUCK;
    if (known && color <= 5) {
      cell = makeCandy(color, tool);
      if (tool == TOOL_BOMB) cell->bomb_state = BOMB_STATE_ARMED;
    }
  }
  if (cell != nullptr) cell->of_format();
  return cell;
}

// Takes the next scripted code for this cell, or returns null when no script applies, which sends
// of_create_cell_new on to its other rules.
Cell* CandyManager::of_create_cell_new_by_data(int32_t row, int32_t column) {
  if (level_map == nullptr) return nullptr;
  if (row < 0 || column < 0 || row >= level_map->rows || column >= level_map->columns) return nullptr;

  // The queue of the highest step reached that still holds codes.
  int highest = SPAWN_QUEUE_BASE;
  // 17 moves used reach the step of 15. The loops below walk the queues by number, so the queue
  // constants must be consecutive and rise with the steps.
  const int64_t u = moves_used;
  if (u >= 30) highest = SPAWN_QUEUE_STEP_30;
  else if (u >= 25) highest = SPAWN_QUEUE_STEP_25;
  else if (u >= 20) highest = SPAWN_QUEUE_STEP_20;
  else if (u >= 15) highest = SPAWN_QUEUE_STEP_15;
  else if (u >= 10) highest = SPAWN_QUEUE_STEP_10;
  else if (u >= 5) highest = SPAWN_QUEUE_STEP_5;

  auto queueAt = [&](int q) -> std::vector<SpawnCode>* {
    SpawnQueueMatrix& matrix = level_map->spawnQueues[static_cast<size_t>(q)];
    // A matrix may cover less than the board; cells beyond it simply have no script.
    if (static_cast<size_t>(row) >= matrix.size()) return nullptr;
    auto& line = matrix[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= line.size()) return nullptr;
    return &line[static_cast<size_t>(column)];
  };

  int chosen = -1;
  for (int q = highest; q >= SPAWN_QUEUE_BASE; --q) {
    std::vector<SpawnCode>* queue = queueAt(q);
    if (queue != nullptr && !queue->empty()) {
      chosen = q;
      break;
    }
  }
  if (chosen < 0) return nullptr;

  // Once a later step's script begins, the earlier scripts are over.
  for (int q = SPAWN_QUEUE_BASE; q < chosen; ++q) {
    if (std::vector<SpawnCode>* queue = queueAt(q)) queue->clear();
  }
  std::vector<SpawnCode>* queue = queueAt(chosen);
  // Copied before the erase, which would leave a reference to the front dangling. The code is used
  // up even if it yields no cell.
  const SpawnCode code = queue->front();
  queue->erase(queue->begin());
  return of_create_cell_by_code(code);
}

// Asks the script first, then the spawner's own kind, then the generator. Only generator cells go
// through the fruit, win bonus and assist steps below. The caller owns the cell; null means
// nothing was made.
Cell* CandyManager::of_create_cell_new(int32_t row, int32_t column) {
  if (level_map == nullptr) return nullptr;
  if (row < 0 || column < 0 || row >= level_map->rows || column >= level_map->columns) return nullptr;
  Cell* spawner = level_map->cells[row][column];
  if (spawner == nullptr || !spawner->spawner) return nullptr;

  if (Cell* scripted = of_create_cell_new_by_data(row, column)) return scripted;

  // Without a target the flags stay false, so neither fruit is allowed.
  bool allowed12 = false, missing12 = false, allowed13 = false, missing13 = false;
  if (level_target != nullptr) {
    fruitAllowance(level_map, level_target->goal.s12, level_target->progress.s12, SYMBOL_GOODS_12, allowed12,
                   missing12);
    fruitAllowance(level_map, level_target->goal.s13, level_target->progress.s13, SYMBOL_GOODS_13, allowed13,
                   missing13);
  }

  const int32_t timer_base = generator ? generator->bomb_timer_base_number : 0;
  if (spawner->spawn_kind != 0) {
    Cell* fresh = new Cell();
    if (spawner->of_create_by_new_type(level_map->colors, timer_base, allowed12, allowed13, missing12, missing13,
                                       fresh))
      return fresh;
    // The spawner's rule said no this time: an ordinary cell comes instead,
    // or this spawner would never refill and the board never settle.
    delete fresh;
  }

  if (generator == nullptr) return nullptr;
  // A timed level has no moves left to report, so the generator is given 100 instead.
  const int moves = moves_total >= 1 ? static_cast<int>(moves_left) : 100;
  Cell* cell = generator->of_create_cell_by_new(level_map->colors, moves, allowed12, allowed13);
  if (cell == nullptr) return nullptr;

  if (!level_map->hasFruitSpawner) {
    // Brings back a wanted fruit that is absent from the board. If both are missing the second
    // line wins, and fruit 12 waits for a later spawn.
    if (generator->radio_fruit_12 >= 0 && missing12) cell->symbol = SYMBOL_GOODS_12;
    if (generator->radio_fruit_13 >= 0 && missing13) cell->symbol = SYMBOL_GOODS_13;
  }

  if (finishing) {
    // The win bonus plays with every colour.
    level_map->colors = 6;
    // Gives 0 to 5 and replaces a fruit chosen just above. The colour count stays at 6 until
    // of_start builds a new map.
    cell->symbol = std::rand() % 6;
    cell->tool = TOOL_NONE;
    cell->of_format();
    return cell;
  }

  // The first test also keeps the remainder from dividing by 0 when assist is off.
  if (assist >= 1 && std::rand() % assist == 0) {
    const int32_t symbol = cell->symbol;
    const int32_t last = spawner->last_color;
    if (is_color_symbol(symbol) && is_color_symbol(last)) {
      // Repeat the previous colour once, then forget it.
      cell->symbol = last;
      cell->color2 = -1;
      spawner->last_color = -1;
    } else if (!is_color_symbol(symbol)) {
      // Something other than a colour breaks the run, so there is nothing to repeat at the next
      // hit.
      spawner->last_color = -1;
    } else {
      // No colour was remembered, so this one is. If 4 is stored here and the next spawn is also a
      // hit with colour 2, that cell becomes 4.
      spawner->last_color = symbol;
    }
  } else {
    // May store a symbol that is no colour; is_color_symbol sorts that out at the next hit.
    spawner->last_color = cell->symbol;
  }
  return cell;
}
