// Scripted new cells of a spawner: the code of one cell as the level's spawn
// queues hold it, the seven queues a board keeps and the text form of a code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One scripted new cell; the manager's refill turns it into a cell.
//   0..5 candy, 11 and 1102..1105 move stones, 1131..1135 hard move stones,
//   1140 empty bottle, 12/13 fruits, 9010/9020/9040/9050/9060 + c specials,
//   9110/9120 + c egg and luck, 8000 + 100 c + n timer bomb of n moves.
using SpawnCode = int32_t;

// rows x columns lists of codes, [row][column], row 0 at the bottom.
using SpawnQueueMatrix = std::vector<std::vector<std::vector<SpawnCode>>>;

// The seven queues of a board, in the order of their level keys.
enum SpawnQueueIndex : int32_t {
  SPAWN_QUEUE_BASE = 0,
  SPAWN_QUEUE_STEP_5 = 1,
  SPAWN_QUEUE_STEP_10 = 2,
  SPAWN_QUEUE_STEP_15 = 3,
  SPAWN_QUEUE_STEP_20 = 4,
  SPAWN_QUEUE_STEP_25 = 5,
  SPAWN_QUEUE_STEP_30 = 6,
  SPAWN_QUEUE_COUNT = 7,
};

inline constexpr std::array<const char*, SPAWN_QUEUE_COUNT> kSpawnQueueKeys = {
    "new_cell_data",         "new_cell_data_step_5",  "new_cell_data_step_10", "new_cell_data_step_15",
    "new_cell_data_step_20", "new_cell_data_step_25", "new_cell_data_step_30",
};

// The code of one queue field ("*", "J", "T4", "B12", "TA", a number ...).
// Draws the field's colour first (rand() mod colors, 0 without colours),
// then the pick of "TA"/"TB"/"TC".
SpawnCode of_parse_spawn_code(const std::string& field, int32_t colors);
