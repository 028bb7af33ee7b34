// One level of a level list: its level file and the player's best result.
#pragma once

#include <cstdint>
#include <string>

class LevelEntry {
 public:
  LevelEntry() = default;

  // Picture of the level's state on the map: locked, or its best stars.
  std::string of_get_star_tex() const;
  // -1 when locked, else the stars 1..3 or 0.
  int64_t of_get_star() const;

  std::string fileName;
  int64_t number = 1;
  bool unlocked = false;
  int64_t stars = 0;
  int64_t bestScore = 0;
  // Carried through the progress file untouched.
  int64_t counter = 0;
  bool flag = false;
  // Where the level map put the level's button; not saved.
  float mapX = 100.0f;
  float mapY = 100.0f;
};
