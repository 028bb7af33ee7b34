// One entry of a level's goal list: the goal's picture and where its goal
// count and progress live inside the LevelTarget that built it.
#pragma once

#include <cstdint>
#include <string>

class TargetItem {
 public:
  TargetItem() = default;
  TargetItem(const std::string& picture, int64_t* goal, int64_t* progress)
      : picture(picture), goal(goal), progress(progress) {}

  std::string picture;
  // Both point into the LevelTarget; an item must not outlive it.
  int64_t* goal = nullptr;
  int64_t* progress = nullptr;
};
