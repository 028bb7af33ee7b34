// The whole-move driver's fall worked out column by column against the same
// fall taken round by round: the boards after every move and the draws made
// must be the same, on plain boards of several sizes and on the sample levels
// (walls, obstacles, generators inside the board, portals).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "level_text.h"
#include "support/RulesPlay.h"
#include "support/World.h"

namespace {

using candytest::RulesPlay;

class RulesFallTest : public candytest::WorldTest {};

// The board hash after each move, and the next draw of the generator after
// the last one.
std::vector<uint64_t> playedBoards(const std::string& text, unsigned seed, bool byColumn, int moves) {
  RulesPlay play(text, seed);
  play.setColumnFall(byColumn);
  std::vector<uint64_t> boards;
  for (int k = 0; k < moves && play.move(); ++k) boards.push_back(play.hash());
  boards.push_back(static_cast<uint64_t>(std::rand()));
  return boards;
}

TEST_F(RulesFallTest, ColumnFallLeavesTheBoardsOfTheRounds) {
  struct Board {
    std::string name, text;
  };
  std::vector<Board> boards = {{"plain 9x9 of 5", RulesPlay::plainLevel(9, 9, 5)},
                               {"plain 9x9 of 6", RulesPlay::plainLevel(9, 9, 6)},
                               {"plain 6x7 of 4", RulesPlay::plainLevel(6, 7, 4)},
                               {"plain 4x3 of 3", RulesPlay::plainLevel(4, 3, 3)}};
  for (int level = 1; level <= 15; ++level)
    boards.push_back({"level " + std::to_string(level), leveltest::sampleLevelText(level)});

  for (const Board& b : boards) {
    ASSERT_FALSE(b.text.empty()) << b.name;
    for (unsigned seed = 11; seed <= 14; ++seed) {
      SCOPED_TRACE(b.name + " seed " + std::to_string(seed));
      const std::vector<uint64_t> rounds = playedBoards(b.text, seed, false, 30);
      EXPECT_GT(rounds.size(), 1u);
      EXPECT_EQ(playedBoards(b.text, seed, true, 30), rounds);
    }
  }
}

}  // namespace
