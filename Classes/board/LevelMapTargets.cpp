// Counting queries of the board: the goals counted from the loaded board
// instead of the level file, and the jelly-bear test.
#include <string>

#include "board/Cell.h"
#include "board/LevelMap.h"

namespace {

// The content a count looks at: a covering hides the cell's own content, which
// the board keeps aside in coveredCells.
const Cell* contentAt(const LevelMap& map, int r, int c) {
  const Cell* cell = map.cells[r][c];
  // Only a covered value of exactly 1 looks underneath. A missing row, column or null entry in
  // coveredCells falls back to the visible cell, so the caller gets a usable pointer for any
  // non-null cell.
  if (cell->covered == 1 && r < static_cast<int>(map.coveredCells.size()) &&
      c < static_cast<int>(map.coveredCells[r].size()) && map.coveredCells[r][c]) {
    return map.coveredCells[r][c];
  }
  return cell;
}

// Sums what the test returns over the playable squares, so a test may add more than 1 per cell.
// With byCoveredContent the test sees what a covering hides; without it, the cell lying on the
// board.
template <typename Test>
int32_t countCells(const LevelMap& map, bool byCoveredContent, Test test) {
  int32_t count = 0;
  for (int r = 0; r < static_cast<int>(map.cells.size()); ++r) {
    for (int c = 0; c < static_cast<int>(map.cells[r].size()); ++c) {
      const Cell* square = map.cells[r][c];
      // Playability is asked of the square itself, before any hidden content is looked up, so the
      // map value of a covered cell plays no part.
      if (!square || square->map != 1) continue;
      const Cell* content = byCoveredContent ? contentAt(map, r, c) : square;
      count += test(content);
    }
  }
  return count;
}

// Counts by covered content, written into the goal only when the level asks
// for the automatic count with its tag.
template <typename Test>
int32_t autoGoal(const LevelMap& map, const std::string& levelText, const char* tag, int64_t& goal, Test test) {
  // Without the tag the goal keeps its earlier value. A result of 0 therefore has two meanings: no
  // tag, or a tag with nothing to count, which does set the goal to 0.
  if (levelText.find(tag) == std::string::npos) return 0;
  const int32_t count = countCells(map, true, test);
  goal = count;
  return count;
}

// The kind number means something only together with symbol 9, so both are compared.
bool isStone(const Cell* cell, int kind) { return cell->symbol == 9 && cell->stone == kind; }
bool isMoving(const Cell* cell, int kind) { return cell->symbol == 11 && cell->move_kind == kind; }

}  // namespace

// Counts cells, not layers: a cell with jelly 2 adds 1.
int32_t LevelMap::of_count_jelly() const {
  return countCells(*this, false, [](const Cell* cell) { return cell->jelly >= 1 ? 1 : 0; });
}

int32_t LevelMap::of_count_jelly_bear() const {
  return countCells(*this, false, [](const Cell* cell) { return cell->bear == 1 ? 1 : 0; });
}

// One footcloth of exactly 1 on a playable cell switches the count to the whole playable board.
// With 70 playable cells and 4 such footcloths the result is 70; with none it is 0.
int32_t LevelMap::of_count_cells_if_footcloth() const {
  if (countCells(*this, false, [](const Cell* cell) { return cell->footcloth == 1 ? 1 : 0; }) == 0) return 0;
  return countCells(*this, false, [](const Cell*) { return 1; });
}

int32_t LevelMap::of_count_footcloth() const {
  return countCells(*this, false, [](const Cell* cell) { return cell->footcloth != 0 ? 1 : 0; });
}

int32_t LevelMap::of_count_symbol(int symbol) const {
  return countCells(*this, true, [symbol](const Cell* cell) { return cell->symbol == symbol ? 1 : 0; });
}

// Counts cells with at least one queued hit, so three hits on one cell add 1. Only pendingHits is
// read, not the cells.
int32_t LevelMap::of_count_cells_to_clear() const {
  int32_t count = 0;
  for (const auto& row : pendingHits) {
    for (const CellEffect& effect : row) count += effect.hits.empty() ? 0 : 1;
  }
  return count;
}

// Needs no tag: the goal is overwritten on every call, with 0 when no cell has this kind.
int32_t LevelMap::of_cal_target_collect(int kind, int64_t& goal) const {
  const int32_t count =
      countCells(*this, true, [kind](const Cell* cell) { return cell->collect_type == kind ? 1 : 0; });
  goal = count;
  return count;
}

int32_t LevelMap::of_cal_target_stone_0(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_stone_0_auto]", goal, [](const Cell* c) { return isStone(c, 0) ? 1 : 0; });
}

int32_t LevelMap::of_cal_target_stone_1(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_stone_1_auto]", goal, [](const Cell* c) { return isStone(c, 1) ? 1 : 0; });
}

// One part of kind 10 per cake bomb A, so each 2x2 bomb counts once.
int32_t LevelMap::of_cal_target_stone_10(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_stone_10_auto]", goal,
                  [](const Cell* c) { return isStone(c, 10) ? 1 : 0; });
}

int32_t LevelMap::of_cal_target_stone_20(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_stone_20_auto]", goal,
                  [](const Cell* c) { return isStone(c, 20) ? 1 : 0; });
}

// Each stone adds 1 whatever its layers, unlike the firefly count below.
int32_t LevelMap::of_cal_target_hardstone1(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_hardstone1_auto]", goal,
                  [](const Cell* c) { return isStone(c, 60) ? 1 : 0; });
}

// Every firefly layer is one unit of the goal.
int32_t LevelMap::of_cal_target_firefly(const std::string& text, int64_t& goal) const {
  // Two fireflies with 3 and 1 layers set the goal to 4.
  return autoGoal(*this, text, "[target_firefly_auto]", goal,
                  [](const Cell* c) { return isStone(c, 50) ? c->stone_layers : 0; });
}

int32_t LevelMap::of_cal_target_movestone(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_movestone_auto]", goal,
                  [](const Cell* c) { return isMoving(c, 0) ? 1 : 0; });
}

int32_t LevelMap::of_cal_target_move_static_stone(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_move_static_stone_auto]", goal,
                  [](const Cell* c) { return isMoving(c, 2) ? 1 : 0; });
}

int32_t LevelMap::of_cal_target_hard_move_stone(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_hard_move_stone_auto]", goal,
                  [](const Cell* c) { return isMoving(c, 3) ? 1 : 0; });
}

// The symbol alone is not enough: a cell with symbol 10 and chocolate 0 is left out.
int32_t LevelMap::of_cal_target_chocolate(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_chocolate_auto]", goal,
                  [](const Cell* c) { return c->symbol == 10 && c->chocolate >= 1 ? 1 : 0; });
}

// Read from the content under a covering and regardless of its symbol; a lock of 2 still counts
// once.
int32_t LevelMap::of_cal_target_lock(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_lock_auto]", goal, [](const Cell* c) { return c->lock >= 1 ? 1 : 0; });
}

int32_t LevelMap::of_cal_target_oil(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_oil_auto]", goal, [](const Cell* c) { return c->oil >= 1 ? 1 : 0; });
}

int32_t LevelMap::of_cal_target_bottle(const std::string& text, int64_t& goal) const {
  return autoGoal(*this, text, "[target_bottle_auto]", goal, [](const Cell* c) { return c->is_bottle() ? 1 : 0; });
}

// Must be asked at the anchor, the cell whose bear is 1; any other square answers false.
bool LevelMap::is_bear_can_clear(int r, int c) const {
  auto onBoard = [this](int i, int j) {
    return i >= 0 && i < static_cast<int>(cells.size()) && j >= 0 && j < static_cast<int>(cells[i].size());
  };
  if (!onBoard(r, c) || cells[r][c]->bear != 1) return false;
  const int h = cells[r][c]->bear_rows;
  const int w = cells[r][c]->bear_cols;
  // A bear without height covers no cells, so no jelly can hold it.
  if (h <= 0) return true;
  // The bear spreads up and to the right of its anchor.
  for (int i = r; i < r + h; ++i) {
    // An anchor at row 2, column 3 with 2 rows and 3 columns checks rows 2 to 3 and columns 3 to
    // 5.
    for (int j = c; j < c + w; ++j) {
      // A bear reaching past the board edge is never reported as clearable.
      if (!onBoard(i, j)) return false;
      // Jelly on a square that is not playable is ignored, so holes under the bear do not hold it
      // back.
      if (cells[i][j]->map == 1 && cells[i][j]->jelly >= 1) return false;
    }
  }
  return true;
}
