// One photo of the collection: its configuration and the player's progress
// on it (unlock order and the states of its pieces).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PhotoInfo {
  int32_t id = 0;
  std::string category;
  int32_t date_begin = 0;   // MMDD; 0 for level photos
  int32_t date_end = 0;     // MMDD; 0 for level photos
  int32_t level_limit = 0;  // dated photos: lowest level to start it, 0 = none
  int32_t level_begin = 0;  // level photos: lowest level to start it
  std::string name;
  std::string info;
  int32_t unlock_order = 0;     // 0 locked; 1, 2, ... order of starting
  std::vector<int32_t> pieces;  // 0 free, 1 won, 2 placed
};
