// One computer player of the competition ranking.
#pragma once

#include <cstdint>
#include <string>

class RankPlayer {
 public:
  std::string name;
  std::string avatar = "1";  // "1" man, "2" woman
  std::string country = "us";
  int32_t score = 0;
  int64_t stepSeconds = 2000;
  int64_t lastUpdate = 20000;
  int64_t chance = 50;  // percent
};
