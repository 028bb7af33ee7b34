// Neighbour order of a board position.
#include "board/CellPos.h"

std::vector<CellPos> CellPos::get_around(int32_t row, int32_t column) {
  return {CellPos(row, column + 1), CellPos(row, column - 1), CellPos(row + 1, column),
          CellPos(row - 1, column)};
}
