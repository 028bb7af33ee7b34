// The tiny preview screens (below 241 x 321) on which the game skips dialog
// backgrounds and animations and never asks the host for the date.
#pragma once

#include "engine/Types.h"

inline bool TinyScreen(float width, float height) { return width < 241 && height < 321; }
inline bool TinyScreen(const engine::Size& size) { return TinyScreen(size.width, size.height); }
