// Plain-text reports of the running level for the desktop launcher: limits,
// goals, the board (top row first) and the generator settings.
#pragma once

#include <string>

class CandyManager;
class LevelTarget;

namespace desktop {

std::string levelReport(const CandyManager& manager);
// Each goal of the level with its progress in the player's words ("jelly 12/48").
std::string goalProgress(const LevelTarget& target);
// The same for the goals not reached; "" when none is missing.
std::string missingGoals(const LevelTarget& target);

}  // namespace desktop
