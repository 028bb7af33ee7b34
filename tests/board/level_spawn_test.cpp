// Spawn queues with their repeat macro, the help sections and the tile-map
// conversion of the level reader.
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelLoader.h"
#include "board/LevelMap.h"
#include "engine/Log.h"
#include "level_text.h"
#include "support/World.h"

using leveltest::level;
using leveltest::section;

namespace {

// Each test writes level text, has the reader parse it and compares the resulting codes. Row 0 is
// the bottom row, so (8, 3) lies on the top row of the 9 x 9 board.
class LevelSpawnTest : public candytest::WorldTest {
 protected:
  // The base queue of (8, 3) on a 9 x 9 board of six colours read from one
  // queue section.
  std::vector<SpawnCode> queue(const std::string& body, int row = 8, int column = 3) {
    LevelMap b(level(9, 9, 6, section("new_cell_data", body)));
    return b.spawnQueues[SPAWN_QUEUE_BASE][row][column];
  }
  // The loader rewrites its argument in place, so the line is taken by value and handed back
  // expanded, before any code is parsed.
  std::string expand(std::string line) {
    LevelLoader loader(9, 9, nullptr);
    loader.of_load_data_new_replace_repeat(line);
    return line;
  }
};

// Half-open range: with base 9040 and the default count it accepts 9040 to 9045, one code for each
// of the six colours queue() sets up.
bool in(SpawnCode code, SpawnCode base, int count = 6) { return code >= base && code < base + count; }

TEST_F(LevelSpawnTest, CodesOfAQueueLine) {
  auto q = queue("8,3,*,X,T4,J,K,O,P,Q,R,V,W,Y,T1,T2,T6,T11,T12,1234,,b12,B12,B2,B99,Bx,B");
  // One code per field, empty and unknown ones included. The assertion stops the test here, since
  // the indexing below needs all 25.
  ASSERT_EQ(q.size(), 25u);
  EXPECT_TRUE(in(q[0], 0));
  EXPECT_EQ(q[1], 12);
  EXPECT_TRUE(in(q[2], 9040));
  const std::vector<SpawnCode> fixed = {11, 1102, 1103, 1104, 1105, 1131, 1135, 1140, 13};
  EXPECT_EQ(std::vector<SpawnCode>(q.begin() + 3, q.begin() + 12), fixed);
  EXPECT_TRUE(in(q[12], 9010));
  EXPECT_TRUE(in(q[13], 9020));
  EXPECT_TRUE(in(q[14], 9060));
  EXPECT_TRUE(in(q[15], 9110));
  EXPECT_TRUE(in(q[16], 9120));
  EXPECT_EQ(q[17], 1234);
  EXPECT_EQ(q[18], 0);  // empty field
  EXPECT_EQ(q[19], 0);  // lower case is no code
  // A timer bomb is 8000 + colour * 100 + number: 8312 gives colour 3 and number 12. The numbers
  // are held to 5..30, so B2 reads back as 5 and B99 as 30.
  for (int i : {20, 21, 22}) {
    int colour = (q[i] - 8000) / 100;
    EXPECT_GE(colour, 0);
    EXPECT_LT(colour, 6);
  }
  EXPECT_EQ(q[20] % 100, 12);
  EXPECT_EQ(q[21] % 100, 5);
  EXPECT_EQ(q[22] % 100, 30);
  EXPECT_EQ(q[23], 0);  // "B" without a number is no timer bomb
  EXPECT_EQ(q[24], 0);
}

TEST_F(LevelSpawnTest, RandomSpecialsDrawOnlyTheirKinds) {
  auto q = queue("8,3,REPEAT(40:TA)REPEAT(40:TB)REPEAT(40:TC)");
  // Three macros of 40 copies give 120 codes; the comma after the last copy leaves an empty field,
  // which adds a final 0.
  ASSERT_EQ(q.size(), 121u);
  bool colour_bomb = false;
  for (int i = 0; i < 120; ++i) {
    // Integer division drops the colour digit: 9043 splits into kind 9040 and colour 3.
    int kind = q[i] / 10 * 10;
    int colour = q[i] % 10;
    EXPECT_LT(colour, 6);
    bool line = kind == 9010 || kind == 9020;
    bool four = line || kind == 9040 || kind == 9060;
    bool five = four || kind == 9050;
    EXPECT_TRUE(i < 40 ? line : i < 80 ? four : five) << q[i];
    colour_bomb = colour_bomb || kind == 9050;
  }
  // The checks in the loop only bound what may appear; this one fails if TC never yields a 9050 in
  // its 40 draws.
  EXPECT_TRUE(colour_bomb);
}

TEST_F(LevelSpawnTest, RepeatMacro) {
  // Each copy brings its own comma, so the line becomes "8,3,J,J,K". With nothing after the macro,
  // as in the next check, the trailing comma reads as a 0.
  EXPECT_EQ(queue("8,3,REPEAT(2:J)K"), (std::vector<SpawnCode>{11, 11, 1102}));
  EXPECT_EQ(queue("8,3,REPEAT(2:J)"), (std::vector<SpawnCode>{11, 11, 0}));
  EXPECT_EQ(queue("8,3,REPEAT(0:X)J"), (std::vector<SpawnCode>{11}));
  EXPECT_EQ(queue("8,3,REPEAT(X)J"), (std::vector<SpawnCode>{11}));
  EXPECT_EQ(queue("8,3,REPEAT(2:J)REPEAT(1:K)W"), (std::vector<SpawnCode>{11, 11, 1102, 1140}));
  struct Case {
    const char* line;
    const char* expanded;
  } cases[] = {
      {"8,3,J", "8,3,J"},
      {"8,3,REPEAT(3:O)", "8,3,O,O,O,"},
      {"8,3,REPEAT(1:2:3)J", "8,3,J"},
      {"8,3,REPEAT(-2:J)K", "8,3,K"},
      // Unclosed: expansion stops, the rest of the line stays as written.
      {"8,3,REPEAT(2:J)K,REPEAT(2:K", "8,3,J,J,K,REPEAT(2:K"},
      {"8,3,REPEAT2:J", "8,3,REPEAT2:J"},
      // The next search starts after the inserted text, never inside it.
      {"8,3,REPEAT(2:REPEAT(1)J", "8,3,REPEAT(1,REPEAT(1,J"},
  };
  // A macro ends at the first closing bracket, so the last case repeats "REPEAT(1" twice. A
  // negative count or a second colon removes the macro and inserts nothing.
  for (const Case& c : cases) EXPECT_EQ(expand(c.line), c.expanded) << c.line;
}

TEST_F(LevelSpawnTest, RepeatIsCutAtTenThousandCopies) {
  // Echo is off only around the oversized read; the capture still records the message checked
  // below.
  engine::logcapture::setEcho(false);
  auto q = queue("8,3,REPEAT(999999999999:J)");
  engine::logcapture::setEcho(true);
  // 10000 copies plus the 0 from the trailing comma.
  EXPECT_EQ(q.size(), 10001u);
  EXPECT_TRUE(engine::logcapture::contains("REPEAT"));
}

TEST_F(LevelSpawnTest, LinesReplaceAndShortOrBadLinesAreSkipped) {
  // The second line for a square replaces its queue instead of adding to it.
  EXPECT_EQ(queue("8,3,J,J\n8,3,K"), (std::vector<SpawnCode>{1102}));
  EXPECT_TRUE(queue("0,0,").empty() && queue("8,3,").empty());  // under 5 characters
  // Here "8,3," does give its one empty field, so the minimum length applies to the whole section,
  // not to a line. Row 9 and column -1 are off the board, and "8" has no column.
  EXPECT_EQ(queue("8,3,\n9,3,J\n8,-1,J\n8"), (std::vector<SpawnCode>{0}));
  // Any square may hold a queue, spawner or not; each key has its own matrix.
  LevelMap b(level(9, 9, 5,
                   section("new_cell_data", "2,2,J") + section("new_cell_data_step_5", "8,0,K") +
                       section("new_cell_data_step_30", "8,0,W")));
  EXPECT_EQ(b.spawnQueues[SPAWN_QUEUE_BASE][2][2], (std::vector<SpawnCode>{11}));
  EXPECT_EQ(b.spawnQueues[SPAWN_QUEUE_STEP_5][8][0], (std::vector<SpawnCode>{1102}));
  EXPECT_EQ(b.spawnQueues[SPAWN_QUEUE_STEP_30][8][0], (std::vector<SpawnCode>{1140}));
  EXPECT_TRUE(b.spawnQueues[SPAWN_QUEUE_STEP_10][8][0].empty());
}

TEST_F(LevelSpawnTest, HelpSections) {
  // The help section goes in as a top-level key, beside the screen section and not inside it.
  auto help = [](const std::string& body) {
    return std::make_unique<LevelMap>(level(9, 9, 5, "", section("help", body)));
  };
  auto points = help(section("help_points", "3,2\n3\n9,0\n0,9\n4,4,x"));
  // "3" lacks a column, and 9 is out of range for either index; the extra field in "4,4,x" is
  // ignored.
  EXPECT_EQ(points->helpPoints, (std::vector<CellPos>{{3, 2}, {4, 4}}));
  // Without a help_screen grid the whole region stays open.
  for (const auto& row : points->helpRegion)
    for (int v : row) EXPECT_EQ(v, 1);

  auto small = help(section("help_screen", "000000"));  // under 10 characters
  EXPECT_EQ(small->helpRegion[0][0], 1);

  // Eleven characters with the line breaks, enough to be read. The top text row is row 2, so "111"
  // fills row 0.
  auto region = help(section("help_screen", "000\n010\n111"));
  EXPECT_EQ(region->helpRegion[0][0], 1);
  EXPECT_EQ(region->helpRegion[1][0], 0);
  EXPECT_EQ(region->helpRegion[1][1], 1);
  EXPECT_EQ(region->helpRegion[0][5], 0);  // beyond the grid: closed
  EXPECT_EQ(region->helpRegion[8][8], 0);
}

TEST_F(LevelSpawnTest, TileMapLayers) {
  // The "symbolx" layer comes first to show that a layer name must match in full, not just by its
  // beginning.
  const std::string doc =
      "<map><layer name=\"symbolx\"><data encoding=\"csv\">1,1</data></layer>"
      "<layer name=\"symbol\"><data encoding=\"csv\">\n4,11,12,0,\n16,22,3,9\n</data></layer>"
      "<layer name=\"jelly\"><data encoding=\"csv\">\n3,0,3,\n0,3,0\n</data></layer>"
      "<layer name=\"lock\"><data encoding=\"csv\">\n23,0,\n0,23\n</data></layer></map>";
  LevelLoader loader(9, 9, nullptr);
  std::string out = "unchanged";
  // Text too short to be a map leaves the output string as it was.
  loader.parse_tmx_standard1(out, "symbol", "short");
  EXPECT_EQ(out, "unchanged");
  loader.parse_tmx_standard1(out, "symbol", doc);
  // Symbol tiles become comma-ended tokens: 4 turns into 0, 9 into 5, 0 into -1, and 3 into an
  // empty field.
  EXPECT_EQ(out, "0,*,H,-1,\nM,N,,5,");
  loader.parse_tmx_standard1(out, "jelly", doc);
  // Jelly and lock layers come out as bare digits without commas, and each call replaces the
  // previous output.
  EXPECT_EQ(out, "101\n010");
  loader.parse_tmx_standard1(out, "lock", doc);
  EXPECT_EQ(out, "10\n01");
}

}  // namespace
