// A board position (row, column), row 0 at the bottom, and its packing into
// one 64-bit word (row in the low half) for the lists that store positions.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct CellPos {
  int32_t row = -1;
  int32_t column = -1;

  constexpr CellPos() = default;
  constexpr CellPos(int32_t r, int32_t c) : row(r), column(c) {}

  // The position "none": row -1, column -1 (every bit of the packed word set).
  static constexpr CellPos none() { return CellPos(-1, -1); }
  constexpr bool is_none() const { return row == -1 && column == -1; }

  constexpr uint64_t of_pack() const {
    return static_cast<uint64_t>(static_cast<uint32_t>(row)) |
           (static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32);
  }
  static constexpr CellPos of_unpack(uint64_t word) {
    return CellPos(static_cast<int32_t>(static_cast<uint32_t>(word & 0xffffffffu)),
                   static_cast<int32_t>(static_cast<uint32_t>(word >> 32)));
  }

  // Right, left, above, below; no bounds are checked, callers skip what lies
  // off the board. The obstacle blasts rely on this order.
  static std::vector<CellPos> get_around(int32_t row, int32_t column);
  // The same four in a fixed array, for the loops that run for every cell.
  static constexpr std::array<CellPos, 4> around(int32_t row, int32_t column) {
    return {CellPos(row, column + 1), CellPos(row, column - 1), CellPos(row + 1, column), CellPos(row - 1, column)};
  }

  friend constexpr bool operator==(const CellPos& a, const CellPos& b) {
    return a.row == b.row && a.column == b.column;
  }
  friend constexpr bool operator!=(const CellPos& a, const CellPos& b) { return !(a == b); }
  // Board order: by row from the bottom, then by column.
  friend constexpr bool operator<(const CellPos& a, const CellPos& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  }
};
