// Plain-text reports of the running level for the desktop launcher: limits,
// goals, the board (top row first) and the generator settings.
#pragma once

#include <string>

class CandyManager;

namespace desktop {

std::string levelReport(const CandyManager& manager);

}  // namespace desktop
