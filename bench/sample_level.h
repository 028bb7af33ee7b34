// The text of a sample level of model "001", read straight from the sample
// pack, unwrapped when the file is a wrapper.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/PF.h"

inline std::string benchSampleLevel(int number) {
  char name[96];
  std::snprintf(name, sizeof name, "%s/screen/guanqia_001/guanqia_001_%04d.level", CANDY_SAMPLE_ASSETS, number);
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string file = ss.str();
  return PF::key(file, "hide_level_data").size() >= 11 ? PF::key(file, "main_level_data") : file;
}
