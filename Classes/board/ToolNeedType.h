// Kinds of queued special effects (needing records), 1 to 23. Kinds 1..17
// wait in the board's needings, 18..23 (wheels) in its wheel needings.
#pragma once

#include <cstdint>

using ToolNeedType = int32_t;

// A ToolNeeding built without a kind holds this value, which lies outside 1 to 23 and so belongs
// to neither queue.
inline constexpr ToolNeedType NEED_NONE = 0;
inline constexpr ToolNeedType NEED_LINE_ROW = 1;
inline constexpr ToolNeedType NEED_LINE_COL = 2;
inline constexpr ToolNeedType NEED_LINE_LINE = 3;
inline constexpr ToolNeedType NEED_BOMB = 4;
inline constexpr ToolNeedType NEED_BOMB_LITTLE = 5;   // small blast
inline constexpr ToolNeedType NEED_BOMB_BIG = 6;
// For this kind and the next, ToolNeeding::value tells whether the other orientation still follows
// (1) or this is the last pass (2).
inline constexpr ToolNeedType NEED_BOMB_LINE_ROW = 7;  // three rows
inline constexpr ToolNeedType NEED_BOMB_LINE_COL = 8;  // three columns
inline constexpr ToolNeedType NEED_SAME = 9;
inline constexpr ToolNeedType NEED_SAME_LINE = 10;
inline constexpr ToolNeedType NEED_SAME_BOMB = 11;
inline constexpr ToolNeedType NEED_SAME_SAME = 12;
inline constexpr ToolNeedType NEED_FISH = 13;
inline constexpr ToolNeedType NEED_FISH_BOMB = 14;
inline constexpr ToolNeedType NEED_FISH_LINE = 15;
inline constexpr ToolNeedType NEED_FISH_PLAIN = 16;
inline constexpr ToolNeedType NEED_FISH_SAME = 17;
// The queues are split by number, so the wheel kinds have to stay together from 18 up.
inline constexpr ToolNeedType NEED_WHEEL = 18;
inline constexpr ToolNeedType NEED_WHEEL_LINE = 19;
inline constexpr ToolNeedType NEED_WHEEL_BOMB = 20;
inline constexpr ToolNeedType NEED_WHEEL_SAME = 21;
inline constexpr ToolNeedType NEED_WHEEL_FISH = 22;
inline constexpr ToolNeedType NEED_WHEEL_WHEEL = 23;
// Must equal the highest kind above; a kind added after 23 raises it too.
inline constexpr ToolNeedType NEED_MAX = 23;
