// Fuzz target of the level text reader: any text becomes a board without a
// crash, a leak past the board or undefined behaviour, and the board keeps
// its size invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/PF.h"
#include "board/LevelMap.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::logcapture::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string file(reinterpret_cast<const char*>(data), size);
  // The level start unwraps a wrapper file the same way.
  std::string text = PF::key(file, "hide_level_data").size() >= 11 ? PF::key(file, "main_level_data") : file;
  std::srand(1);
  LevelMap board(text);
  if (board.rows < 4 || board.rows > 64 || board.columns < 3 || board.columns > 64) std::abort();
  if (board.colors < 3 || board.colors > 6 || board.chargeNeed < 1) std::abort();
  for (int32_t r = 0; r < board.rows; ++r)
    for (int32_t c = 0; c < board.columns; ++c) board.of_get_from_point(r, c, board.helpRegion, (r + c) % 2 == 0, false);
  board.of_get_color_matrix();
  for (const auto& path : board.roads) board.can_move_path(path);
  engine::logcapture::clear();
  return 0;
}
