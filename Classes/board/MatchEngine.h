// The match rules of one board: swap judgement, match finding, combinations,
// queued special effects, obstacle blasts and boosters. Created by the board
// once its level is loaded and deleted with it.
#pragma once

#include <cstdint>
#include <vector>

#include "board/CellPos.h"
#include "board/ExchangeType.h"

class LevelMap;

class MatchEngine {
 public:
  int32_t rows = 0;
  int32_t columns = 0;
  LevelMap* board = nullptr;  // the board that owns this engine (not owned)
  // First and second cell of every move or tap, oldest first; the placement of
  // new specials reads it from the end. Only grows while the board lives.
  std::vector<CellPos> movedCells;

  MatchEngine(int32_t rows, int32_t columns, LevelMap* board);
};
