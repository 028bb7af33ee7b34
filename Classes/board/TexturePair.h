// A pair of pictures with a switch between them, kept with the level records;
// nothing in the game creates one.
#pragma once

#include <cstdint>
#include <string>

class TexturePair {
 public:
  bool first = false;  // of_get_tex gives the first picture when set
  int64_t number1 = 1;
  int64_t number2 = 36;
  int64_t number3 = 0;
  std::string tex_first;
  std::string tex_second;
  std::string text3;
  std::string text4;
  int64_t number4 = 0;
  int64_t number5 = 0;

  std::string of_get_tex() const { return first ? tex_first : tex_second; }
};
