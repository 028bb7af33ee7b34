// The launcher's whole game: from the home page through the level map, the
// level-start dialog, the play scene and the finish dialog, back to the map,
// level after level, tapping what a player would tap.
#pragma once

#include <cstdio>
#include <string>

namespace desktop {

// Plays `levels` levels from the running home page on, printing each screen
// reached and each level's result to `out`. 0 when they were played, 1 when
// the road got stuck (the reason goes to `err`).
int playGame(int levels, std::FILE* out, std::FILE* err);

// Why level `level` (1-based) of the loaded list does not start: a number
// outside the list, or its file missing, unreadable or too short.
std::string whyNotStarted(long level);

}  // namespace desktop
