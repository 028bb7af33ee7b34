// The levels of one model in order, with the player's progress on each; built
// from the model's level list asset and overlaid with the saved progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelEntry.h"

class LevelList {
 public:
  // Most levels a model may have: a larger count in the configuration (a
  // typing slip, a damaged asset) would build millions of entries.
  static constexpr int64_t kMaxLevels = 100000;

  // Fills the boss list and one locked entry per level (level 1 unlocked).
  void of_init(const std::string& configText);
  // Rewrites the whole progress file of the current model.
  void of_save();
  // Overlays the saved progress on the entries.
  void of_load();

  // 1 when the entry was locked and is now unlocked and saved, else 0.
  int of_unlock(int index);
  int of_get_last_unlocked() const;
  int of_get_last_passed() const;
  int of_get_next_level() const;
  bool is_valid_level(int64_t n) const;
  bool is_boss_level(int64_t level) const;

  std::vector<LevelEntry> entries;
  // ",12,24," for bosses 12 and 24.
  std::string bossList;
  // Set when the manager unlocks a level; the level map clears it once shown.
  bool newUnlock = false;
};
