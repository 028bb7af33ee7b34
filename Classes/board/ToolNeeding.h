// A queued special, combination or booster effect, kept on the board until
// the match engine or the board controller carries it out. Engine objects
// (fish sprites, the wheel picture) are held as opaque handles so the board
// rules stay free of the scene graph.
#pragma once

#include <cstdint>
#include <vector>

#include "board/CellPos.h"
#include "board/ToolNeedType.h"

class ToolNeeding {
 public:
  ToolNeedType kind = NEED_NONE;
  CellPos origin;           // where the effect starts
  CellPos second;           // whole-board record: first cell of the move
  CellPos third;            // whole-board record: second cell of the move
  int32_t color = -1;       // colour of the special that made the record
  int32_t value = 0;        // three rows / columns: 1 the other orientation follows, 2 last
  int32_t fishColor = -1;
  int32_t fishCount = 1;
  std::vector<CellPos> aims;
  std::vector<void*> fishSprites;  // effect player's fish sprites, one per aim (not owned)
  int32_t targetColor = -1;
  std::vector<CellPos> colorCells;
  std::vector<CellPos> boardCells;
  int32_t wheelDirection = 0;      // 1 right, 2 below, 3 left, 4 above
  void* wheelNode = nullptr;       // effect player's wheel picture (not owned)
  uint8_t spareOrigin = 0;         // 1: a line record must not hit its own origin

  explicit ToolNeeding(ToolNeedType kind_ = NEED_NONE) : kind(kind_) {}
  ToolNeeding(const ToolNeeding&) = default;
  ToolNeeding& operator=(const ToolNeeding&) = default;
};
