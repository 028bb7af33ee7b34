// The launcher's player: starts a level in the play scene and plays it to
// its result with touches injected where the board's own hint points,
// printing every move and the result.
#pragma once

#include <cstdio>
#include <string>

namespace desktop {

// A quiet run prints only the screens reached and the results.
void setQuiet(bool quiet);
bool quiet();

// Plays level `level` (1-based), already started by the manager, on the
// launched game. 0 when the level came to a result (won or lost), 1 when it
// got stuck (said on stderr).
int playLevel(long level, std::FILE* out);

// Plays the level already running in the play scene to its result, the same
// way. 0 at a result (`won` tells which), 1 when the play scene went away or
// got stuck (`why` tells why).
int playRunningLevel(long level, std::FILE* out, bool* won = nullptr, std::string* why = nullptr);

// The closing lines of a run: coins, lives and boosters.
void printClosing(std::FILE* out);

}  // namespace desktop
