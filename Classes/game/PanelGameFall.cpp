// The frame loop: refill and fall. The board data moves at once, cell by
// cell; only the candy pictures lag behind, stepped by their own per-frame
// motion so that a falling candy can be re-aimed at every cell boundary. A
// match formed by landing candies is cleared a little after it is first seen,
// while the rest keeps falling: that is the cascade.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// A candy does not enter a cell sooner than this after the cell was cleared:
// longer for one starting from rest than for one already on its way.
constexpr double kEntryWaitResting = 0.3;
constexpr double kEntryWaitMoving = 0.2;
constexpr double kMatchCheckInterval = 0.01;
constexpr double kMatchDelay = 0.3;
constexpr double kMatchStale = 1.0;
// A candy this far (in cells) from its target still slides and completes no match.
constexpr float kSlidingFraction = 0.05f;

enum class Step { straight, diagonal, portal };

Step step_kind(int row, int col, CellPos to) {
  if (to.column == col && to.row < row) return Step::straight;
  if (to.row == row - 1 && std::abs(to.column - col) == 1) return Step::diagonal;
  return Step::portal;
}

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// A cell a candy may fall into. A filled cell never is, and nearly every cell
// the refill looks at each frame is filled: its symbol is looked at first.
bool is_open(const Cell* to) { return to->symbol < 0 && to->is_space() && !to->spawner; }

// A generator cell with room for a new candy; few cells generate, so that
// flag is looked at first.
bool is_free_spawner(const Cell* cell) { return cell->spawner && cell->is_space(); }

// Nothing open below a resting candy, straight or diagonally, and no portal
// out of its cell: it has no cell to go to and no side is drawn. Most of a
// falling board rests, and the refill asks this of each candy every frame
// (kept inline: the call would cost about as much as the test).
[[gnu::always_inline]] inline bool is_held(const std::vector<Cell*>* cellRows, int columns, const Cell* cell, int row,
                                           int col) {
  if (!cell->list_to.empty()) return false;
  if (row <= 0) return true;
  const std::vector<Cell*>& below = cellRows[row - 1];
  const auto c = static_cast<size_t>(col);
  if (is_open(below[c])) return false;
  if (col > 0 && is_open(below[c - 1])) return false;
  return col >= columns - 1 || !is_open(below[c + 1]);
}

// The same, for the refill's rare second ask (a candy without a picture or
// with its wait flag set), kept out of the loop's code.
[[gnu::noinline]] bool is_held_rare(const std::vector<Cell*>* cellRows, int columns, const Cell* cell, int row,
                                    int col) {
  return is_held(cellRows, columns, cell, row, col);
}

}  // namespace

void PanelGame::of_fit_sprite_matrix() {
  const LevelMap* map = board_map();
  if (map == nullptr) return;
  const auto rows = static_cast<size_t>(map->rows);
  const auto columns = static_cast<size_t>(map->columns);
  // Every frame asks; nearly always both matrices already fit.
  if (symbolSprites.size() == rows && clearStamp.size() == rows) {
    bool fits = true;
    for (size_t r = 0; r < rows; ++r)
      fits &= (symbolSprites[r].size() == columns) & (clearStamp[r].size() == columns);
    if (fits) return;
  }
  if (symbolSprites.size() != rows) symbolSprites.resize(rows);
  for (auto& row : symbolSprites)
    if (row.size() != columns) row.resize(columns, nullptr);
  if (clearStamp.size() != rows) clearStamp.resize(rows);
  for (auto& row : clearStamp)
    if (row.size() != columns) row.resize(columns, 0.0);
}

void PanelGame::of_update(float dt) {
  ++frameCount;
  of_fit_sprite_matrix();
  // Only the refill and the fall below set a candy waiting, so once an idle
  // frame found none waiting, none is until they run again.
  if (falling == 0) {
    if (idleNoneWaiting != 0) return;
    if (!is_symbol_waiting()) {
      idleNoneWaiting = 1;
      return;
    }
  }
  idleNoneWaiting = 0;
  if (animationLock >= 1 || flightLock >= 1) return;
  of_update_refill(dt);
  of_update_fall(dt);
}

bool PanelGame::is_symbol_waiting() const {
  for (const auto& row : symbolSprites)
    for (const SpriteSymbol* sprite : row)
      if (sprite != nullptr && sprite->waiting != 0) return true;
  return false;
}

// Straight down first, then through a portal, then diagonally into a cell
// that nothing can reach straight from above:
//   . X .      the candy X may slide into the lower-left cell only when
//   ? . .      the column above it ("?" and up) cannot feed it.
CellPos PanelGame::of_get_down_target(int row, int col) {
  LevelMap* map = board_map();
  if (map == nullptr || !map->is_on_board(row, col)) return CellPos::none();
  const Cell* cell = map->cells[row][col];

  if (row > 0 && !cell->bar_down) {
    const Cell* below = map->cells[row - 1][col];
    if (is_open(below) && !below->bar_up) return CellPos(row - 1, col);
  }
  for (const CellPos& exit : cell->list_to) {
    if (!map->is_on_board(exit.row, exit.column) || !is_open(map->cells[exit.row][exit.column])) continue;
    if (is_portal_loop(CellPos(row, col), exit)) continue;
    return exit;
  }
  if (row <= 0) return CellPos::none();

  CellPos candidates[2];
  int count = 0;
  // Lower-left is entered from its upper right (3), lower-right from its upper left (2).
  if (col > 0) {
    const Cell* to = map->cells[row - 1][col - 1];
    if (is_open(to) && to->can_pass_bar(cell, 3)) candidates[count++] = CellPos(row - 1, col - 1);
  }
  if (col < map->columns - 1) {
    const Cell* to = map->cells[row - 1][col + 1];
    if (is_open(to) && to->can_pass_bar(cell, 2)) candidates[count++] = CellPos(row - 1, col + 1);
  }
  // Drop a candidate that its own column can still feed straight down.
  auto fed_from_above = [&](CellPos target) {
    for (int r = target.row + 1; r < map->rows; ++r) {
      const Cell* up = map->cells[r][target.column];
      const Cell* under = map->cells[r - 1][target.column];
      // A wall between the two cells: nothing comes down this way.
      if (up->bar_down || under->bar_up) return false;
      if (up->is_space() && up->spawner) return true;
      if (up->can_move()) return true;
      if (!up->is_space()) return false;
    }
    return false;
  };
  for (int i = count - 1; i >= 0; --i) {
    if (!fed_from_above(candidates[i])) continue;
    for (int k = i; k + 1 < count; ++k) candidates[k] = candidates[k + 1];
    --count;
  }
  if (count == 0) return CellPos::none();
  if (g->pub_video_down_one_direct) return candidates[0];
  return candidates[std::rand() % count];
}

bool PanelGame::is_portal_loop(CellPos entrance, CellPos exit) {
  const LevelMap* map = board_map();
  if (map == nullptr || exit.column != entrance.column || exit.row <= entrance.row) return false;
  const int col = exit.column;
  // Content can drop from row `upper` into the playable, non-generator cell below.
  auto drops = [&](int upper) {
    const Cell* up = map->cells[upper][col];
    const Cell* down = map->cells[upper - 1][col];
    return !up->bar_down && !down->bar_up && down->map == 1 && !down->spawner;
  };
  int r = exit.row;
  while (r > entrance.row && drops(r)) --r;
  if (r != entrance.row) return false;
  // A generator straight above the exit fills the loop, which then rests.
  for (int up = exit.row + 1; up < map->rows; ++up) {
    const Cell* above = map->cells[up][col];
    const Cell* under = map->cells[up - 1][col];
    if (above->map != 1 || above->bar_down || under->bar_up) break;
    if (above->spawner) return false;
  }
  if (std::find(loggedPortalLoops.begin(), loggedPortalLoops.end(), entrance) == loggedPortalLoops.end()) {
    loggedPortalLoops.push_back(entrance);
    engine::log("[board] level %lld: portal %d,%d -> %d,%d drops back into its own entrance; it is not used",
                static_cast<long long>(g->game_level), entrance.row, entrance.column, exit.row, exit.column);
  }
  return true;
}

void PanelGame::of_move_falling_content(int row, int col, CellPos to, bool moving) {
  LevelMap* map = board_map();
  Cell* from = map->cells[row][col];
  Cell::of_copy_dynamic(from, map->cells[to.row][to.column]);
  from->do_reset_content();
  SpriteSymbol* sprite = symbolSprites[row][col];
  // A stale picture left on an empty cell goes; the moving candy takes its place.
  if (SpriteSymbol* stale = symbolSprites[to.row][to.column]; stale != nullptr && stale != sprite)
    stale->removeFromParent();
  symbolSprites[to.row][to.column] = sprite;
  symbolSprites[row][col] = nullptr;
  if (sprite == nullptr) return;

  const Vec2 target = of_cell_center(to.row, to.column);
  const Step step = step_kind(row, col, to);
  if (step == Step::portal) {
    sprite->setPosition(of_cell_center(to.row + 1, to.column));
    sprite->of_fall_begin(target.x, target.y);
    of_map_play_through(row, col, 2);
    of_map_play_through(to.row, to.column, 1);
    return;
  }
  // A straight drop that goes on keeps its segment, so the candy keeps accelerating.
  if (moving && step == Step::straight && sprite->fallDx < 0.01f) {
    sprite->of_fall_retarget(target.x, target.y);
    return;
  }
  sprite->setPosition(of_cell_center(row, col));
  sprite->of_fall_begin(target.x, target.y);
}

void PanelGame::of_update_refill(float) {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  const double now = engine::now();
  refillMoved = 0;
  // The pass resizes neither the board nor the sprite matrix; held in locals,
  // their sizes and rows are not read again after every flag written below.
  const int rows = map->rows;
  const int columns = map->columns;
  const std::vector<Cell*>* const cellRows = map->cells.data();
  const std::vector<SpriteSymbol*>* const spriteRows = symbolSprites.data();
  // A candy falls after the pass only if it fell when its cell was visited
  // (the pass moves no falling candy) or the pass set it falling; both mark
  // the column it is in then.
  fallColumnsValid = 0;
  fallColumns.assign(static_cast<size_t>(columns), 0);
  uint8_t* const columnFalls = fallColumns.data();
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      SpriteSymbol* sprite = spriteRows[r][c];
      if (sprite != nullptr && sprite->fallMoving != 0) {
        columnFalls[c] = 1;
        continue;
      }
      Cell* cell = cellRows[r][c];
      if (is_free_spawner(cell)) {
        Cell* fresh = g->of_create_cell_new(r, c);
        if (fresh == nullptr) {
          if (!emptySpawnerLogged) {
            emptySpawnerLogged = 1;
            engine::log("[board] generator cell %d,%d made no cell; the board waits for it", r, c);
          }
          continue;
        }
        Cell::of_copy_dynamic(fresh, cell);
        delete fresh;
        refillMoved = 1;
        of_init_symbol_single(r, c);
        if (SpriteSymbol* born = symbolSprites[r][c]) {
          const Vec2 centre = of_cell_center(r, c);
          born->setPosition(of_cell_center(r + 1, c));
          born->of_fall_begin(centre.x, centre.y);
          columnFalls[c] = 1;
        }
        continue;
      }
      // A held candy with its wait flag clear has nothing to do whether it can
      // move or not, and on a resting board most cells are that: they are
      // passed over before the longer movability test.
      bool heldKnown = false;
      if (sprite != nullptr && sprite->waiting == 0) {
        if (is_held(cellRows, columns, cell, r, c)) continue;
        heldKnown = true;
      }
      if (!cell->can_move()) continue;
      if (sprite == nullptr) {
        of_init_symbol_single(r, c);
        sprite = spriteRows[r][c];
      }
      const bool held = !heldKnown && is_held_rare(cellRows, columns, cell, r, c);
      const CellPos to = held ? CellPos::none() : of_get_down_target(r, c);
      if (to.row < 0) {
        if (sprite != nullptr && sprite->waiting != 0) sprite->waiting = 0;
        continue;
      }
      if (now - clearStamp[to.row][to.column] < kEntryWaitResting) {
        if (sprite != nullptr) sprite->waiting = 1;
        refillMoved = 1;
        continue;
      }
      if (sprite != nullptr) sprite->waiting = 0;
      refillMoved = 1;
      of_move_falling_content(r, c, to, false);
      columnFalls[to.column] = 1;
    }
  }
  fallColumnsValid = 1;
}

void PanelGame::of_update_fall(float dt) {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  const double now = engine::now();
  // The moving candies of this frame, in board order, taken before any moves:
  // a candy that slides into a column not yet visited is stepped once only.
  fallScratch.clear();
  const int rows = map->rows;
  const int columns = map->columns;
  const std::vector<SpriteSymbol*>* const spriteRows = symbolSprites.data();
  // Right after a refill pass only the columns it marked can hold one.
  const uint8_t* const columnFalls =
      fallColumnsValid != 0 && fallColumns.size() == static_cast<size_t>(columns) ? fallColumns.data() : nullptr;
  fallColumnsValid = 0;
  for (int c = 0; c < columns; ++c) {
    if (columnFalls != nullptr && columnFalls[c] == 0) continue;
    for (int r = 0; r < rows; ++r)
      if (SpriteSymbol* sprite = spriteRows[r][c]; sprite != nullptr && sprite->fallMoving != 0)
        fallScratch.push_back({CellPos(r, c), sprite});
  }

  const int moving = static_cast<int>(fallScratch.size());
  int landed = 0;
  for (const FallingSprite& entry : fallScratch) {
    const CellPos at = entry.at;
    if (symbolSprites[at.row][at.column] != entry.sprite) continue;
    SpriteSymbol* sprite = entry.sprite;
    if (!sprite->of_fall_step(dt)) continue;
    const CellPos to = of_get_down_target(at.row, at.column);
    if (to.row < 0) {
      sprite->waiting = 0;
      sprite->of_fall_land();
      ++landed;
      continue;
    }
    if (now - clearStamp[to.row][to.column] < kEntryWaitMoving) {
      sprite->waiting = 1;
      continue;
    }
    sprite->waiting = 0;
    of_move_falling_content(at.row, at.column, to, true);
  }
  if (landed > 0) g->play_sound("ttllxx_sfx/sound_land.mp3");

  // Stable: nothing moves, no generator waits for a cell and no candy waits to
  // enter one. Only a running fall hands over, and only once no clear step of
  // the cascade is still to come: a clear step started from the fall goes on
  // by itself (further passes, its own fall start, a charge stone's blast),
  // and the turn must not end under it. Contents that moved or waited in the
  // refill without a picture to show it count as moving.
  const bool settled = falling != 0 && refillMoved == 0 && (moving == 0 || landed == moving);
  if (settled && cascadeSteps == 0 && !is_spawner_empty() && !is_symbol_waiting()) {
    falling = 0;
    // The settled board is matched afresh; a match armed by a landing is spent.
    pendingMatch = 0;
    do_down_finish();
    return;
  }
  if (landed == 0 || now - lastMatchCheck <= kMatchCheckInterval) return;
  lastMatchCheck = now;
  if (of_check_match_during_fall(now) >= 1) {
    if (g->level_target != nullptr) ++g->level_target->comboCount;
    do_clear(EXCHANGE_NORMAL);
    falling = 1;
  }
}

bool PanelGame::is_spawner_empty() const {
  const LevelMap* map = board_map();
  if (map == nullptr) return false;
  for (const auto& row : map->cells)
    for (const Cell* cell : row)
      if (is_free_spawner(cell)) return true;
  return false;
}

// Candies still sliding and bombs waiting for their second blast sit out the
// match test; a match seen now is cleared kMatchDelay later, at the first
// landing after that time, or armed anew when that landing is long overdue.
int PanelGame::of_check_match_during_fall(double now) {
  LevelMap* map = board_map();
  if (map == nullptr || map->matchEngine == nullptr) return 0;
  const float sliding = kSlidingFraction * cellWidth;
  // The match test leaves every cell's flag as it found it, so only the
  // cells set here need clearing after it.
  noMatchScratch.clear();
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      const SpriteSymbol* sprite = symbolSprites[r][c];
      const bool slides = sprite != nullptr && sprite->fallMoving != 0 &&
                          sprite->getPosition().distance(sprite->fallTarget) > sliding;
      const bool second_blast = cell->tool == TOOL_BOMB && !cell->clearable;
      cell->no_match = slides || second_blast;
      if (cell->no_match) noMatchScratch.push_back(CellPos(r, c));
    }
  }
  int cleared = 0;
  if (pendingMatch != 0 && now - pendingMatchTime < kMatchStale) {
    if (now >= pendingMatchTime) {
      pendingMatch = 0;
      cleared = map->matchEngine->do_match(true);
    }
  } else if (map->matchEngine->is_have_match()) {
    pendingMatch = 1;
    pendingMatchTime = now + kMatchDelay;
  } else {
    pendingMatch = 0;
  }
  for (const CellPos& at : noMatchScratch) map->cells[at.row][at.column]->no_match = false;
  return cleared;
}

void PanelGame::of_check_match_delay() {
  LevelMap* map = board_map();
  if (map == nullptr || map->matchEngine == nullptr) return;
  const double now = engine::now();
  if (pendingMatch != 0 && now - pendingMatchTime < kMatchStale) return;
  if (map->matchEngine->is_have_match()) {
    pendingMatch = 1;
    pendingMatchTime = now + kMatchDelay;
  } else {
    pendingMatch = 0;
  }
}

// The path-based fall: a whole refill worked out at once and played along
// paths. Nothing starts it; the per-frame fall replaced it.
void PanelGame::do_down() {
  if (animationLock < 1) {
    do_down_prepare_paths();
    do_down_finish();
  } else {
    of_run_delayed(0.1f, [this] { do_down(); });
  }
}

void PanelGame::do_down_prepare_paths() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  for (auto& row : symbolSprites)
    for (SpriteSymbol* sprite : row)
      if (sprite != nullptr) sprite->of_reset_path();
  Matrix<int32_t> blocked(map->rows, std::vector<int32_t>(map->columns, 0));
  Matrix<int32_t> moved(map->rows, std::vector<int32_t>(map->columns, 0));
  for (int round = 0; round < 10000; ++round) {
    const bool straight = do_down_exec_find_path(blocked, moved, false);
    const bool diagonal = do_down_exec_find_path(blocked, moved, true);
    if (!straight && !diagonal) break;
  }
  for (auto& row : symbolSprites)
    for (SpriteSymbol* sprite : row)
      if (sprite != nullptr && sprite->path.size() >= 2) sprite->do_move_path(false);
}

bool PanelGame::do_down_exec_find_path(Matrix<int32_t>& blocked, Matrix<int32_t>& moved, bool diagonal) {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  bool any = false;
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (!cell->is_space()) continue;
      if (cell->spawner) {
        Cell* fresh = g->of_create_cell_new(r, c);
        if (fresh == nullptr) continue;
        Cell::of_copy_dynamic(fresh, cell);
        delete fresh;
        of_init_symbol_single(r, c);
        if (SpriteSymbol* born = symbolSprites[r][c]) {
          born->path = {CellPos(r, c)};
          born->pathStartOffset = 1;
        }
        moved[r][c] = 1;
        any = true;
        continue;
      }
      const CellPos from = map->of_get_from_point(r, c, blocked, diagonal, false);
      if (!map->is_on_board(from.row, from.column)) continue;
      Cell::of_copy_dynamic(map->cells[from.row][from.column], cell);
      map->cells[from.row][from.column]->do_reset_content();
      SpriteSymbol* sprite = symbolSprites[from.row][from.column];
      symbolSprites[r][c] = sprite;
      symbolSprites[from.row][from.column] = nullptr;
      if (sprite != nullptr) {
        if (sprite->path.empty()) sprite->path.push_back(from);
        sprite->path.push_back(CellPos(r, c));
      }
      moved[r][c] = 1;
      any = true;
    }
  }
  return any;
}
