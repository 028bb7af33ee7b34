// Level texts for the board tests: sections written as text rows, top row
// first, the way level files write them.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/PF.h"
#include "engine/FileUtils.h"

namespace leveltest {

// "[key]" body "[key]" on lines of their own.
inline std::string section(const std::string& key, const std::string& body) {
  return "[" + key + "]\r\n" + body + "\r\n[" + key + "]\r\n";
}

// Rows of a grid, top row first.
inline std::string grid(std::initializer_list<std::string> rows_top_first) {
  std::string out;
  for (const std::string& row : rows_top_first) {
    if (!out.empty()) out += "\n";
    out += row;
  }
  return out;
}

// A grid of one repeated row.
inline std::string filled(int rows, const std::string& row) {
  std::string out;
  for (int r = 0; r < rows; ++r) out += (r ? "\n" : "") + row;
  return out;
}

// A level of rows x columns playable squares with the given further screen
// sections and top-level keys.
inline std::string level(int rows, int columns, int colors, const std::string& screen,
                         const std::string& extra = "") {
  std::string text = "[row_count]" + std::to_string(rows) + "[row_count]\r\n";
  text += "[column_count]" + std::to_string(columns) + "[column_count]\r\n";
  text += "[color_count]" + std::to_string(colors) + "[color_count]\r\n";
  text += extra;
  text += section("screen", section("map", filled(rows, std::string(columns, '1'))) + screen);
  return text;
}

// The sample pack's level file of model "001".
inline std::string sampleLevelFile(int number) {
  char name[64];
  std::snprintf(name, sizeof name, "screen/guanqia_001/guanqia_001_%04d.level", number);
  return name;
}

// The level text of that file, unwrapped when the file is a wrapper.
inline std::string sampleLevelText(int number) {
  std::string file = engine::FileUtils::getInstance()->getStringFromFile(sampleLevelFile(number));
  if (PF::key(file, "hide_level_data").size() >= 11) return PF::key(file, "main_level_data");
  return file;
}

}  // namespace leveltest
