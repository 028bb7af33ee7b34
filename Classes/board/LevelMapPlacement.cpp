// Random cells for specials and candies that appear without a match (bonus
// specials, pre-level boosters, factories and gifts), and the test that
// limits touches while a level's help or helping booster is active.
#include <cstdlib>

#include "board/LevelMap.h"

namespace {

// Up to n distinct candidates, drawn at random in the order drawn.
std::vector<CellPos> draw(std::vector<CellPos> candidates, int32_t n) {
  std::vector<CellPos> out;
  while (static_cast<int32_t>(out.size()) < n && !candidates.empty()) {
    const size_t i = static_cast<size_t>(std::rand()) % candidates.size();
    out.push_back(candidates[i]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

bool contains(const std::vector<CellPos>& list, CellPos p) {
  for (const CellPos& q : list)
    if (q == p) return true;
  return false;
}

}  // namespace

std::vector<CellPos> LevelMap::of_get_finish_succ_tool_create(int32_t n) const {
  std::vector<CellPos> candidates;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      if (!cells[r][c]->is_plain_candy()) continue;
      if (helpOn && helpRegion[r][c] == 1) continue;
      candidates.push_back({r, c});
    }
  return draw(std::move(candidates), n);
}

std::vector<CellPos> LevelMap::of_get_start_game_tool_create(int32_t n) const {
  std::vector<CellPos> candidates;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      if (!cells[r][c]->is_plain_or_empty()) continue;
      if (helpOn && helpingBooster.empty() && helpRegion[r][c] == 1) continue;
      candidates.push_back({r, c});
    }
  return draw(std::move(candidates), n);
}

std::vector<CellPos> LevelMap::of_get_pos_create_symbol_or_tool(int32_t n, int32_t symbol,
                                                                std::vector<std::vector<int32_t>>& used) const {
  // The caller's matrix marks what earlier calls of the same stage took; a
  // short one is widened with free entries rather than read past its end.
  if (used.size() < static_cast<size_t>(rows)) used.resize(rows);
  for (auto& row : used)
    if (row.size() < static_cast<size_t>(columns)) row.resize(columns, 0);

  std::vector<CellPos> candidates;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      const Cell* cell = cells[r][c];
      if (!cell->is_plain_or_empty() || used[r][c] == 1) continue;
      if (symbol != -1 && cell->symbol == symbol) continue;
      candidates.push_back({r, c});
    }
  std::vector<CellPos> out = draw(std::move(candidates), n);
  for (const CellPos& p : out) used[p.row][p.column] = 1;
  return out;
}

bool LevelMap::of_check_help_region_can_clicked(int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return false;
  const CellPos p(row, column);
  if (helpOn && !helpPoints.empty()) return helpRegion[row][column] == 1 && contains(helpPoints, p);
  if (helpingBooster.empty()) return true;
  return contains(helpingBoosterPoints, p);
}
