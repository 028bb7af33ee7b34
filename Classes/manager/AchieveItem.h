// One tier of an award-box list: the count that reaches it, where it starts,
// what it grants and whether it was given.
#pragma once

#include <cstdint>
#include <string>

class AchieveItem {
 public:
  // Reads one line of the achievement asset: "target,item,count" or
  // "target::award string::"; any other line keeps the defaults.
  AchieveItem(int64_t index, const std::string& line);

  int64_t index = 0;
  int64_t target = 10;      // a level number in the "succ_box" list
  int64_t tierStart = 1;    // previous tier's target + 1
  int64_t progress = 0;     // the list's progress when it was loaded
  std::string awardItem = "same";
  int64_t awardCount = 1;
  bool claimed = false;
  std::string awardText;    // award string granted by the tier
};
