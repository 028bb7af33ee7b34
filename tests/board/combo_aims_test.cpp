// Aims of fish and colour bombs: goal cells first, cells a fish must skip,
// the trimming of empty goal cells, the fruit column walk, the goal rules
// cell by cell, the colour cells of a colour-bomb effect and the colour a
// fired colour bomb picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "support/BoardText.h"
#include "support/World.h"

using candytest::makeBoard;

namespace {

using Positions = std::vector<CellPos>;

class ComboAimsTest : public candytest::WorldTest {
 protected:
  // Goals without a level file: every count starts at 0 (met).
  LevelTarget* attachGoals(LevelMap& board) {
    goals_ = std::make_unique<LevelTarget>("");
    board.levelTarget = goals_.get();
    return goals_.get();
  }
  // Random picks the way the queries make them: entry rand() % size, taken out.
  static Positions drawFrom(Positions list, int n) {
    Positions out;
    while (n-- > 0 && !list.empty()) {
      size_t i = static_cast<size_t>(std::rand()) % list.size();
      out.push_back(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
    }
    return out;
  }

 private:
  std::unique_ptr<LevelTarget> goals_;
};

std::set<std::pair<int, int>> asSet(const Positions& list) {
  std::set<std::pair<int, int>> s;
  for (const CellPos& p : list) s.insert({p.row, p.column});
  return s;
}

TEST_F(ComboAimsTest, FishPrefersUnmetGoalCellsAndPicksByRand) {
  auto board = makeBoard({"0 1 2 3",
                          "1j 2 3 4",
                          "2 3 4j 5",
                          "3 4 5 0j"});
  LevelTarget* goals = attachGoals(*board);
  goals->goal.jelly = 5;
  const Positions jelly = {CellPos(0, 3), CellPos(1, 2), CellPos(2, 0)};

  for (unsigned seed : {1u, 7u, 12345u}) {
    std::srand(seed);
    Positions aims = board->of_get_fish_positions(CellPos(3, 3), CellPos(3, 3), 2, NEED_FISH);
    std::srand(seed);
    EXPECT_EQ(aims, drawFrom(jelly, 2)) << seed;
  }
  // Three fish take all three jelly cells, a fourth any other cell.
  Positions aims = board->of_get_fish_positions(CellPos(3, 3), CellPos(3, 3), 4, NEED_FISH);
  ASSERT_EQ(aims.size(), 4u);
  EXPECT_EQ(asSet(Positions(aims.begin(), aims.begin() + 3)), asSet(jelly));
  EXPECT_EQ(board->cells[aims[3].row][aims[3].column]->jelly, 0);

  // Goal met: jelly is no better than any other cell.
  goals->progress.jelly = 5;
  Positions all;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (CellPos(r, c) != CellPos(3, 3)) all.push_back(CellPos(r, c));
  std::srand(99);
  aims = board->of_get_fish_positions(CellPos(3, 3), CellPos(3, 3), 3, NEED_FISH);
  std::srand(99);
  EXPECT_EQ(aims, drawFrom(all, 3));
}

TEST_F(ComboAimsTest, FishWithoutGoalsPicksPlainRandomCells) {
  auto board = makeBoard({"0 1 2", "1j 2 3", "2 3 4j", "3 4 5"});
  ASSERT_EQ(board->levelTarget, nullptr);
  Positions all;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      if (CellPos(r, c) != CellPos(0, 0) && CellPos(r, c) != CellPos(0, 1)) all.push_back(CellPos(r, c));
  std::srand(4242);
  Positions aims = board->of_get_fish_positions(CellPos(0, 0), CellPos(0, 1), 3, NEED_FISH);
  std::srand(4242);
  EXPECT_EQ(aims, drawFrom(all, 3));
  // The short form: one aim.
  EXPECT_EQ(board->of_get_fish_positions(CellPos(0, 0), CellPos(0, 1)).size(), 1u);
}

TEST_F(ComboAimsTest, FishSkipsCellsItCannotOrNeedNotHit) {
  // Top row: a hole, wind and two fruits without moveoil. Middle row: aimed
  // by fish records or already cleared this pass.
  auto board = makeBoard({"# 1w F12 F13",
                          "0 2 3 4",
                          "1 5 F12m 2"});
  board->cells[1][1]->clearable = false;  // "2" in the middle row
  ToolNeeding fish(NEED_FISH);
  fish.aims = {CellPos(1, 0), CellPos(1, 2)};
  ToolNeeding fish_line(NEED_FISH_LINE);
  fish_line.aims = {CellPos(1, 3)};
  ToolNeeding plain(NEED_FISH_PLAIN);  // not among the kinds that reserve aims
  plain.aims = {CellPos(0, 3)};
  board->needings = {fish, fish_line, plain};

  Positions aims = board->of_get_fish_positions(CellPos(0, 0), CellPos(0, 1), 10, NEED_FISH);
  // Left: (0,2) fruit under moveoil and (0,3) aimed only by a kind-16 record.
  EXPECT_EQ(asSet(aims), asSet({CellPos(0, 2), CellPos(0, 3)}));
  EXPECT_TRUE(board->is_at_fish_aims(1, 3));
  EXPECT_FALSE(board->is_at_fish_aims(0, 3));

  auto holes = makeBoard({"# # #", "# # #", "# # #", "# # #"});
  EXPECT_TRUE(holes->of_get_fish_positions(CellPos(0, 0), CellPos(0, 0), 3, NEED_FISH).empty());
}

// More fish than goal cells on a wide board, some cells already aimed at:
// the goal cells are drawn first, then the rest, each list in board order.
TEST_F(ComboAimsTest, FishDrawGoalCellsThenTheRestInBoardOrder) {
  auto board = makeBoard({"0 1j 2 3 4",
                          "1 2 3j 4 5",
                          "2j 3 4 5j 0",
                          "3 4 5 0 1j"});
  attachGoals(*board)->goal.jelly = 9;
  ToolNeeding flying(NEED_FISH_BOMB);
  flying.aims = {CellPos(1, 3), CellPos(0, 0)};  // a jelly cell and a plain one
  board->needings = {flying};
  const Positions goal = {CellPos(0, 4), CellPos(1, 0), CellPos(3, 1)};
  Positions rest;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      const CellPos p(r, c);
      const bool skipped = p == CellPos(2, 2) || p == CellPos(1, 3) || p == CellPos(0, 0);
      if (!skipped && std::find(goal.begin(), goal.end(), p) == goal.end()) rest.push_back(p);
    }
  for (unsigned seed : {3u, 77u, 2024u}) {
    std::srand(seed);
    const Positions aims = board->of_get_fish_positions(CellPos(2, 2), CellPos(2, 2), 5, NEED_FISH);
    std::srand(seed);
    Positions expected = drawFrom(goal, 3);
    for (const CellPos& p : drawFrom(rest, 2)) expected.push_back(p);
    EXPECT_EQ(aims, expected) << seed;
  }
}

TEST_F(ComboAimsTest, SurplusEmptyGoalCellsAreDroppedFromTheTop) {
  // Four jelly goal cells for two fish: empty jelly squares go first, the
  // highest first, until two are left.
  auto board = makeBoard({".j 1 2",
                          ".j 2 3",
                          "0j 3 4",
                          ".j 4 5"});
  attachGoals(*board)->goal.jelly = 9;
  Positions aims = board->of_get_fish_positions(CellPos(0, 2), CellPos(0, 2), 2, NEED_FISH);
  EXPECT_EQ(asSet(aims), asSet({CellPos(0, 0), CellPos(1, 0)}));
}

TEST_F(ComboAimsTest, FruitGoalCountsTheCellsUnderAFruit) {
  // Column 0: fruit on top, free way down. Column 1: a wall under the fruit.
  // Column 2: a hole between. Column 3: a portal brings the fruit.
  auto board = makeBoard({"F12 F12v F12 2",
                          "0 1 # 3",
                          "1 2 3 4",
                          "2 3 4 F12m"});
  board->cells[1][3]->list_from = {CellPos(3, 0)};
  LevelTarget* goals = attachGoals(*board);
  goals->goal.s12 = 2;
  struct Case {
    CellPos pos;
    bool expected;
  } cases[] = {
      {CellPos(2, 0), true},  {CellPos(0, 0), true},  {CellPos(2, 1), false}, {CellPos(1, 1), false},
      {CellPos(1, 2), false}, {CellPos(0, 3), true},  {CellPos(1, 3), true},
      {CellPos(2, 3), false}, {CellPos(3, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board->of_is_target_area(c.pos.row, c.pos.column, board->cells[c.pos.row][c.pos.column], NEED_FISH,
                                       false),
              c.expected)
        << c.pos.row << "," << c.pos.column;
  }
  // A position off the board walks no column.
  EXPECT_TRUE(board->of_is_target_area(-7, 40, board->cells[0][3], NEED_FISH, false));
  EXPECT_FALSE(board->of_is_target_area(-7, 40, board->cells[2][1], NEED_FISH, false));
  goals->progress.s12 = 2;
  EXPECT_FALSE(board->of_is_target_area(2, 0, board->cells[2][0], NEED_FISH, false));
}

// One cell under one goal: which cells advance which goal.
TEST_F(ComboAimsTest, GoalRulesCellByCell) {
  using Goals = LevelTarget::Goals;
  struct Case {
    const char* what;
    std::string token;
    std::function<void(Goals&)> goal;
    bool expected;
    ToolNeedType kind = NEED_FISH;
    bool footclothMode = false;
    std::function<void(Cell&)> extra = nullptr;
  } cases[] = {
      {"candy of an unmet colour", "3", [](Goals& g) { g.s3 = 4; }, true},
      {"candy of another colour", "2", [](Goals& g) { g.s3 = 4; }, false},
      {"jelly", "2j", [](Goals& g) { g.jelly = 1; }, true},
      {"jelly under wind", "2jw", [](Goals& g) { g.jelly = 1; }, false},
      {"fruit not under moveoil", "F12j", [](Goals& g) { g.jelly = 1; }, false},
      {"empty footcloth square", ".c", [](Goals& g) { g.footcloth = 1; }, false, NEED_FISH, true},
      {"ghost", "M1j", [](Goals& g) { g.jelly = 1; }, false},
      {"mushroom at its last layer", "X70j", [](Goals& g) { g.jelly = 1; }, false},
      {"closed lotus", "X90j", [](Goals& g) { g.jelly = 1; }, false},
      {"open lotus", "X90j", [](Goals& g) { g.jelly = 1; }, true, NEED_FISH, false, [](Cell& c) { c.lotus_open = 1; }},
      {"under a covering", "2j", [](Goals& g) { g.jelly = 1; }, false, NEED_FISH, false, [](Cell& c) { c.covered = 1; }},
      {"cake bomb A with layers", "X10x2", [](Goals& g) { g.stone_10 = 1; }, true},
      {"cake bomb A at its last layer", "X10j", [](Goals& g) { g.jelly = 1; }, false},
      {"cake bomb B with layers", "X21x3", [](Goals& g) { g.stone_20 = 1; }, true},
      {"colour factory", "X30@5", [](Goals& g) { g.s5 = 1; }, true},
      {"line special", "1-", [](Goals& g) { g.line = 1; }, true},
      {"bomb special", "1*", [](Goals& g) { g.bomb = 1; }, true},
      {"colour bomb", "S", [](Goals& g) { g.same = 1; }, true},
      {"plain stone", "X", [](Goals& g) { g.stone_0 = 1; }, true},
      {"oil stone", "X1", [](Goals& g) { g.stone_1 = 1; }, true},
      {"hard stone", "X60", [](Goals& g) { g.hardstone1 = 1; }, true},
      {"firefly", "X50", [](Goals& g) { g.firefly = 1; }, true},
      {"moving stone", "M0", [](Goals& g) { g.movestone = 1; }, true},
      {"static moving stone", "M2", [](Goals& g) { g.move_static_stone = 1; }, true},
      {"hard moving stone", "M3", [](Goals& g) { g.hard_move_stone = 1; }, true},
      {"filled bottle", "M4", [](Goals& g) { g.bottle = 1; }, true},
      {"empty bottle", "M4x2", [](Goals& g) { g.bottle = 1; }, false},
      {"chocolate", "C", [](Goals& g) { g.chocolate = 1; }, true},
      {"lock", "2L", [](Goals& g) { g.lock = 1; }, true},
      {"oil", "2O", [](Goals& g) { g.oil = 1; }, true},
      {"no footcloth, fish from footcloth", "2", [](Goals& g) { g.footcloth = 1; }, true, NEED_FISH, true},
      {"no footcloth, fish from elsewhere", "2", [](Goals& g) { g.footcloth = 1; }, false},
      {"footcloth already", "2c", [](Goals& g) { g.footcloth = 1; }, false, NEED_FISH, true},
      {"collectable", "2", [](Goals& g) { g.collect4 = 1; }, true, NEED_FISH, false,
       [](Cell& c) { c.collect_type = 4; }},
      {"big stone anchor, combined fish", "X100", [](Goals& g) { g.bigstone_type2 = 1; }, true, NEED_FISH_BOMB, false,
       [](Cell& c) { c.bigstone_type = 2; c.bigstone_anchor = 1; }},
      {"big stone part, combined fish", "X100", [](Goals& g) { g.bigstone_type2 = 1; }, false, NEED_FISH_LINE, false,
       [](Cell& c) { c.bigstone_type = 2; }},
      {"big stone part, plain fish", "X100", [](Goals& g) { g.bigstone_type2 = 1; }, true, NEED_FISH, false,
       [](Cell& c) { c.bigstone_type = 2; }},
      {"goal already met", "3", [](Goals& g) { g.s3 = 0; }, false},
  };
  for (const Case& c : cases) {
    auto board = makeBoard({"0 1 2", "1 2 3", "2 3 4", "3 4 5"});
    LevelTarget* goals = attachGoals(*board);
    c.goal(goals->goal);
    Cell* cell = board->cells[1][1];
    ASSERT_TRUE(candytest::readSquare(c.token, *cell)) << c.what;
    if (c.extra) c.extra(*cell);
    EXPECT_EQ(board->of_is_target_area(1, 1, cell, c.kind, c.footclothMode), c.expected) << c.what;
  }
}

TEST_F(ComboAimsTest, JellyBearCountsThroughItsAnchor) {
  auto board = makeBoard({"0 1 2", "1 2 3", "2j 3j 4", "3j 4j 5"});
  attachGoals(*board)->goal.bear = 1;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      board->cells[r][c]->bear_row = 0;
      board->cells[r][c]->bear_col = 0;
    }
  EXPECT_FALSE(board->of_is_target_area(1, 1, board->cells[1][1], NEED_FISH, false));  // anchor has no flag yet
  board->cells[0][0]->bear = 1;
  EXPECT_TRUE(board->of_is_target_area(1, 1, board->cells[1][1], NEED_FISH, false));
  EXPECT_FALSE(board->of_is_target_area(2, 1, board->cells[2][1], NEED_FISH, false));  // no jelly
}

TEST_F(ComboAimsTest, FishFromFootclothPrefersBareCells) {
  auto board = makeBoard({"0c 1c 2c", "1c 2 3c", "2c 3c 4c", "3c 4c 5c"});
  attachGoals(*board)->goal.footcloth = 3;
  EXPECT_EQ(board->of_get_fish_positions(CellPos(0, 0), CellPos(0, 0), 1, NEED_FISH), Positions{CellPos(2, 1)});
  // From a bare cell the goal plays no part: any cell may be drawn.
  board->cells[0][0]->footcloth = 0;
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 40; ++i) {
    for (const CellPos& p : board->of_get_fish_positions(CellPos(0, 0), CellPos(0, 0), 1, NEED_FISH))
      seen.insert({p.row, p.column});
  }
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(ComboAimsTest, ColourCellsSkipCandiesWhoseHitsAreSpent) {
  auto board = makeBoard({"3 3LL 3L 2",
                          "3 3 1 3LL",
                          "3 # 3m 3"});
  board->pendingHits[1][1].hits = {HIT_CLEAR};              // plain candy already hit
  board->pendingHits[2][1].hits = {HIT_CLEAR};              // one hit against two locks: skipped
  board->pendingHits[2][2].hits = {HIT_CLEAR};              // one hit, one lock: taken
  board->pendingHits[1][3].hits = {HIT_CLEAR, HIT_CLEAR};   // two hits, two locks: taken
  board->pendingHits[0][2].hits = {HIT_CLEAR};              // one hit, one moveoil: taken
  Positions aims = board->of_get_same_aims(3, CellPos(0, 0), CellPos(0, 3));
  EXPECT_EQ(aims, (Positions{CellPos(0, 2), CellPos(1, 0), CellPos(1, 3), CellPos(2, 0), CellPos(2, 2)}));
  EXPECT_TRUE(board->of_get_same_aims(5, CellPos::none(), CellPos::none()).empty());
}

TEST_F(ComboAimsTest, FiredColourBombTakesANeighbourColour) {
  auto board = makeBoard({"0 1 2", "1 2 3", "3 4 5", "S 3 1"});
  // Corner: right (0,1) and above (1,0) are both colour 3.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(board->of_get_same_color_random(0, 0), 3);

  // No coloured neighbour: any colour in play.
  auto lonely = makeBoard({"# # #", "# . #", "# S #", "# . #"}, 4);
  std::srand(321);
  const int expected = std::rand() % 4;
  std::srand(321);
  EXPECT_EQ(lonely->of_get_same_color_random(1, 1), expected);
  lonely->colors = 0;
  EXPECT_EQ(lonely->of_get_same_color_random(1, 1), 0);
  // Off the board: no neighbours on it either.
  lonely->colors = 4;
  std::srand(5);
  const int expected_off = std::rand() % 4;
  std::srand(5);
  EXPECT_EQ(lonely->of_get_same_color_random(-5, 40), expected_off);
}

TEST_F(ComboAimsTest, RepeatedNeighbourColourIsDrawnByIndex) {
  // Around (1,1): right 4, left 2, above 4, below 2 -> list [4, 2, 4, 2].
  auto board = makeBoard({"0 1 2", "0 4 1", "2 S 4", "1 2 0"});
  const int list[] = {4, 2, 4, 2};
  std::srand(77);
  int expected[5];
  for (int& e : expected) e = list[std::rand() % 4];
  std::srand(77);
  for (int e : expected) EXPECT_EQ(board->of_get_same_color_random(1, 1), e);
}

}  // namespace
