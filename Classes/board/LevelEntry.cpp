// One level of a level list: the state picture and star queries.
#include "board/LevelEntry.h"

std::string LevelEntry::of_get_star_tex() const {
  if (!unlocked) return "level_locked.png";
  switch (stars) {
    case 1: return "level_star1.png";
    case 2: return "level_star2.png";
    case 3: return "level_star3.png";
    default: return "level_star0.png";
  }
}

int64_t LevelEntry::of_get_star() const {
  if (!unlocked) return -1;
  return (stars >= 1 && stars <= 3) ? stars : 0;
}
