// The boards that seeded whole moves leave behind, pinned by their hashes: a
// change to how the rules are computed must not change what they do. Each
// case plays a number of moves from one seed and chains the hash of the
// board after every move; the recorded value was taken from the rules as
// they stood before their speed work.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "level_text.h"
#include "support/RulesPlay.h"
#include "support/World.h"

namespace {

using candytest::RulesPlay;

struct Case {
  const char* name;
  int level;  // sample level, 0 for a plain 9 x 9 board of five colours
  unsigned seed;
  uint64_t expected;
};

constexpr int kMoves = 40;

uint64_t playedHash(const std::string& text, unsigned seed, int& played) {
  RulesPlay play(text, seed);
  uint64_t chain = 0;
  played = 0;
  for (int k = 0; k < kMoves; ++k) {
    if (!play.move()) break;
    ++played;
    chain = chain * 1099511628211ull ^ play.hash();
  }
  return chain;
}

class RulesPlayTest : public candytest::WorldTest {};

TEST_F(RulesPlayTest, SeededMovesLeaveTheRecordedBoards) {
  static const Case kCases[] = {
      {"plain 9x9 seed 1", 0, 1u, 0x21728b47fc487a4bull},
      {"plain 9x9 seed 2", 0, 2u, 0xc51a9a0a96092eaeull},
      {"plain 9x9 seed 3", 0, 3u, 0x0131d667e549c208ull},
      {"level 1", 1, 1001u, 0x7f6be0ac165ebcf3ull},
      {"level 2", 2, 1002u, 0x8db8874333e0e7b7ull},
      {"level 3", 3, 1003u, 0x33f25d932525f39dull},
      {"level 4", 4, 1004u, 0x0255db5a0816c990ull},
      {"level 5", 5, 1005u, 0xb8ed8395c25bc5c0ull},
      {"level 6", 6, 1006u, 0xfe26b66cca98f86aull},
      {"level 7", 7, 1007u, 0xc7f1c993469d371cull},
      {"level 8", 8, 1008u, 0xcf3f1a79b9aac08bull},
      {"level 9", 9, 1009u, 0x1747bab29bfa7b19ull},
      {"level 10", 10, 1010u, 0x3d3c29c504b7acacull},
      {"level 11", 11, 1011u, 0x4ed413d7df3055b7ull},
      {"level 12", 12, 1012u, 0x114f62fd83a00437ull},
      {"level 13", 13, 1013u, 0x4bc8902a3f12c8d8ull},
      {"level 14", 14, 1014u, 0x3d0d8ebb63b8a9e2ull},
      {"level 15", 15, 1015u, 0x41c49d8e65480300ull},
  };
  for (const Case& c : kCases) {
    const std::string text = c.level == 0 ? RulesPlay::plainLevel(9, 9, 5) : leveltest::sampleLevelText(c.level);
    ASSERT_FALSE(text.empty()) << c.name;
    int played = 0;
    const uint64_t got = playedHash(text, c.seed, played);
    EXPECT_GT(played, 0) << c.name;
    char line[128];
    std::snprintf(line, sizeof line, "{\"%s\", %d, %u, 0x%016" PRIx64 "ull},", c.name, c.level, c.seed, got);
    EXPECT_EQ(got, c.expected) << line;
  }
}

}  // namespace
