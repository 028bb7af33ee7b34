// Neighbour order of a board position.
#include "board/CellPos.h"

std::vector<CellPos> CellPos::get_around(int32_t row, int32_t column) {
  const std::array<CellPos, 4> four = around(row, column);
  return std::vector<CellPos>(four.begin(), four.end());
}
