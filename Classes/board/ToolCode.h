// The special a candy carries: the values of Cell::tool.
#pragma once

#include <cstdint>

using ToolCode = int32_t;

inline constexpr ToolCode TOOL_NONE = 0;
inline constexpr ToolCode TOOL_LINE_ROW = 1;
inline constexpr ToolCode TOOL_LINE_COL = 2;
inline constexpr ToolCode TOOL_UNUSED_3 = 3;   // normalised to a row line
inline constexpr ToolCode TOOL_BOMB = 4;
inline constexpr ToolCode TOOL_SAME = 5;       // colour bomb, symbol 8
inline constexpr ToolCode TOOL_FISH = 6;
inline constexpr ToolCode TOOL_WHEEL = 7;      // symbol 8
inline constexpr ToolCode TOOL_ADD_SECONDS = 8;
inline constexpr ToolCode TOOL_ADD_MOVES = 9;
inline constexpr ToolCode TOOL_TIMER_BOMB = 10;
inline constexpr ToolCode TOOL_EGG = 11;
inline constexpr ToolCode TOOL_LUCK = 12;
inline constexpr ToolCode TOOL_MAX = 12;
