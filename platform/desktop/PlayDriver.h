// The launcher's player: starts a level in the play scene and plays it to
// its result with touches injected where the board's own hint points,
// printing every move and the result.
#pragma once

#include <cstdio>

namespace desktop {

// Plays level `level` (1-based) on the launched game. 0 when the level came
// to a result (won or lost), 1 when it could not start or got stuck.
int playLevel(long level, std::FILE* out);

// Plays the level already running in the play scene to its result, the same
// way. 0 at a result (`won` tells which), 1 when the play scene went away or
// got stuck.
int playRunningLevel(long level, std::FILE* out, bool* won = nullptr);

}  // namespace desktop
