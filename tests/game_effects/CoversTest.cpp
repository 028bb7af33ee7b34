// Coverings count the candies of their colour down as each flight lands,
// lift when done and give back what they hid; big stones count every hit at
// their anchor, at most four a pass, and fly off when spent.
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "base/PUI.h"
#include "engine/ui/TextBMFont.h"

namespace effectstest {
namespace {

using engine::Node;
using engine::Vec2;
using engine::test::advance;
using engine::test::FRAME;

// Fixture that writes coverings straight into the level map's cells and then has the board build
// the lid, so a test can pick any size, colour and count without a level file.
class Covers : public EffectsWorld {
 protected:
  // A covering of rows x cols cells with its anchor (lower-left) at (row, col).
  void covering(int row, int col, int rows, int cols, int colour, int count) {
    // Each covered cell knows the size and the anchor's position, but only the anchor carries
    // colour and count. A 2 x 2 covering at (1, 1) with count 3 has covering_need 3 at (1, 1) and
    // 0 at (1, 2), (2, 1) and (2, 2).
    for (int r = row; r < row + rows; ++r) {
      for (int c = col; c < col + cols; ++c) {
        Cell* part = cell(r, c);
        part->symbol = SYMBOL_STONE;
        part->stone = STONE_COVERING;
        part->covered = 1;
        part->covering_rows = rows;
        part->covering_cols = cols;
        part->covering_row = row;
        part->covering_col = col;
        part->covering_anchor = (r == row && c == col) ? 1 : 0;
        part->covering_color = part->covering_anchor == 1 ? colour : 0;
        part->covering_need = part->covering_anchor == 1 ? count : 0;
      }
    }
    // The cells must be complete before this call, because the lid is built from them; lid() finds
    // it under the anchor afterwards.
    board_->of_covering_ui_refresh(row, col, false);
  }

  Node* lid(int row, int col) { return board_->coveringNodes[row][col]; }
  engine::ui::TextBMFont* label(int row, int col) {
    return dynamic_cast<engine::ui::TextBMFont*>(PUI::of_find_by_name(lid(row, col), "label_real"));
  }
  Node* tick(int row, int col) { return PUI::of_find_by_name(lid(row, col), "sp_right"); }

  // A candy of the cell cleared away.
  void clearCandy(int row, int col) {
    // Works on two copies, so the map's own cell keeps its candy. The board judges the clearing by
    // the difference between the two states alone.
    Cell before = *cell(row, col);
    Cell after = before;
    after.symbol = SYMBOL_EMPTY;
    board_->of_covering_collect(before, after, row, col);
  }

  // Where the flights of a lid land, in the top layer.
  Vec2 lidTarget(int row, int col) {
    Node* demo = PUI::of_find_by_name(lid(row, col), "sp_target_single_demo");
    // The demo node's position is in its parent's space. Going through world space puts it in the
    // same space as the flights, so its distance to a cell centre can give the flight time.
    return board_->effectLayer->convertToNodeSpace(demo->getParent()->convertToWorldSpace(demo->getPosition()));
  }
};

//   row 4:  1 1 1 2 3      three candies of colour 1 above
//   row 3:  2 3 4 5 0
//   row 2:  3 [ ] 0 1      a 2 x 2 covering of colour 1 at (1, 1)
//   row 1:  4 [ ] 1 2
//   row 0:  0 1 2 3 4
const std::initializer_list<std::string> kCoverBoard = {"1 1 1 2 3", "2 3 4 5 0", "3 0 0 0 1", "4 0 0 1 2",
                                                        "0 1 2 3 4"};

// The parameter says whether the candy's picture exists: the counting has to keep the same times
// with and without it.
class CoverFlights : public Covers, public ::testing::WithParamInterface<bool> {};

TEST_P(CoverFlights, ShownCountDropsByExactlyOnePerArrivingFlight) {
  const bool framePresent = GetParam();
  board(kCoverBoard);
  covering(1, 1, 2, 2, 1, 3);
  ASSERT_NE(lid(1, 1), nullptr);
  ASSERT_EQ(label(1, 1)->getString(), "3");
  EXPECT_TRUE(label(1, 1)->isVisible());
  EXPECT_FALSE(tick(1, 1)->isVisible());
  // The frame goes before the first candy is cleared, so none of the three flights finds its
  // picture.
  if (!framePresent) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("f1.png");

  // Three candies leave 0.1 s apart; the count drops at once, each picture
  // lands 1.2 x distance / 480 s later and 0.05 s after that the lid counts.
  std::vector<double> arrivals;
  const Vec2 target = lidTarget(1, 1);
  const double t0 = engine::now();
  for (int c = 0; c < 3; ++c) {
    clearCandy(4, c);
    // For example, the second candy (c = 1) at a distance of 240 is due at 0.1 + 0.6 + 0.05 = 0.75
    // s after t0. The times are later matched by index, so the flights must land in the order they
    // left.
    arrivals.push_back(0.1 * c + 1.2 * board_->of_cell_center(4, c).distance(target) / 480.0 + 0.05);
    if (c < 2) advance(0.1);
  }
  // The cell's count is already 0 while the pictures are still in the air; the label lags behind
  // and follows the landings.
  EXPECT_EQ(cell(1, 1)->covering_need, 0);
  EXPECT_EQ(spritesOf(board_->effectLayer, "f1.png").size(), framePresent ? 3u : 0u);

  std::vector<std::pair<double, std::string>> shown;
  std::string last = label(1, 1)->getString();
  // Steps single frames and notes when the text changes, running 0.2 s past the last due time so
  // that a late or extra change is caught. Two drops within one frame would leave fewer than three
  // entries and fail the size check below.
  while (engine::now() - t0 < arrivals.back() + 0.2) {
    advance(FRAME);
    if (label(1, 1)->getString() != last) {
      last = label(1, 1)->getString();
      shown.emplace_back(engine::now() - t0, last);
    }
  }
  ASSERT_EQ(shown.size(), 3u);
  const char* expected[] = {"2", "1", "0"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[i].second, expected[i]);
    // Changes are only seen at whole frames, hence a tolerance of a few frames instead of an exact
    // time.
    EXPECT_NEAR(shown[i].first, arrivals[i], 2.5 * FRAME) << i;
  }
  EXPECT_FALSE(label(1, 1)->isVisible());
  EXPECT_TRUE(tick(1, 1)->isVisible());
  EXPECT_TRUE(spritesOf(board_->effectLayer, "f1.png").empty());
}

INSTANTIATE_TEST_SUITE_P(CandyPicture, CoverFlights, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "present" : "missing");
                         });

TEST_F(Covers, TwoCoveringsOfOneColourAreServedInScanOrder) {
  board({"2 2 2 2 2", "3 0 4 5 0", "3 4 5 0 1", "4 5 0 1 2", "0 1 3 3 4"});
  covering(3, 1, 1, 1, 2, 2);  // higher: served second
  covering(1, 2, 1, 1, 2, 1);  // lower row: served first
  clearCandy(4, 0);
  // Row 1 is scanned before row 3, so the first candy goes to (1, 2) although that covering was
  // set up last. The next two bring (3, 1) from 2 to 0.
  EXPECT_EQ(cell(1, 2)->covering_need, 0);
  EXPECT_EQ(cell(3, 1)->covering_need, 2);
  clearCandy(4, 1);
  clearCandy(4, 2);
  EXPECT_EQ(cell(3, 1)->covering_need, 0);
  clearCandy(4, 3);
  EXPECT_EQ(cell(3, 1)->covering_need, 0) << "nothing left to serve";
  // Only candies count: a cell that keeps its content or held no colour serves nothing.
  covering(2, 3, 1, 1, 3, 1);
  // Cell (0, 2) holds colour 3, just what the new covering wants, so its count can stay at 1 only
  // because the before and after states are equal.
  Cell before = *cell(0, 2);
  board_->of_covering_collect(before, before, 0, 2);
  EXPECT_EQ(cell(2, 3)->covering_need, 1);
  advance(3.0);
}

TEST_F(Covers, LiftedCoveringSlidesAwayAndGivesBackWhatItHid) {
  board(kCoverBoard);
  covering(1, 1, 2, 2, 1, 0);
  LevelMap* map = g->level_map;
  // Indexed from the covering's anchor: the 5 in hidden[1][0] is kept for cell (2, 1).
  const int hidden[2][2] = {{3, 4}, {5, 0}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) map->coveredCells[1 + r][1 + c]->symbol = hidden[r][c];
  Node* oldLid = lid(1, 1);
  // The board drops its pointer on lifting and the lid later leaves its parent, so the test needs
  // its own reference to look at the node until the release below.
  oldLid->retain();
  const Vec2 start = oldLid->getPosition();

  EXPECT_FALSE(board_->of_covering_check_and_clear_single(1, 2)) << "only the anchor lifts";
  ASSERT_TRUE(board_->of_covering_check_and_clear_single(1, 1));
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) {
      // Lifting only empties the cells. What was kept under them comes back in a separate step,
      // of_reset_symbols_by_code.
      EXPECT_EQ(cell(r, c)->symbol, SYMBOL_EMPTY);
      EXPECT_EQ(cell(r, c)->covered, 0);
    }
  }
  EXPECT_EQ(lid(1, 1), nullptr);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_clear_bear.mp3"), 1u);
  board_->of_reset_symbols_by_code();
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(cell(1 + r, 1 + c)->symbol, hidden[r][c]);
      // The store must be emptied on use, or the same content could be given back a second time.
      EXPECT_EQ(map->coveredCells[1 + r][1 + c]->symbol, SYMBOL_EMPTY) << "the kept content is used up";
    }
  }
  // The lid waits 0.3 s, slides 500 down in 1.2 s and is gone.
  advance(0.3 - FRAME);
  // One frame before the 0.3 s are over the lid has not moved yet.
  EXPECT_EQ(oldLid->getPosition(), start);
  advance(1.2 + 3 * FRAME);
  EXPECT_EQ(oldLid->getParent(), nullptr);
  EXPECT_NEAR(oldLid->getPositionY(), start.y - 500.0f, 0.01f);
  oldLid->release();
  EXPECT_FALSE(board_->of_covering_check_and_clear_all());
}

TEST_F(Covers, CheckAllLiftsEveryDoneCoveringAndRefills) {
  board(kCoverBoard);
  covering(1, 1, 2, 2, 1, 0);
  g->level_map->coveredCells[2][2]->symbol = 4;
  EXPECT_TRUE(board_->of_covering_check_and_clear_all());
  // Unlike the single check, the check of all coverings also puts the kept contents back, with no
  // further call from the test.
  EXPECT_EQ(cell(2, 2)->symbol, 4);
  EXPECT_EQ(cell(1, 1)->symbol, SYMBOL_EMPTY) << "nothing was kept for it: the refill fills it";
}

// One obstacle code and the cell it should turn into. A layer or chocolate value is compared only
// when the symbol is of that kind, so the zeros elsewhere in the table are just fillers.
struct CodeCase {
  const char* code;
  int symbol;
  int stoneLayers;
  int chocolate;
  int moveLayers;
  int moveKind;
};

TEST_F(Covers, EmptiedCellsTakeTheirKeptContents) {
  const CodeCase cases[] = {
      {"C", SYMBOL_STONE, 3, 0, 0, 0},        {"A", SYMBOL_STONE, 1, 0, 0, 0},
      {"H", SYMBOL_CHOCOLATE, 0, 1, 0, 0},    {"I", SYMBOL_CHOCOLATE, 0, 2, 0, 0},
      {"Q", SYMBOL_MOVE_STONE, 0, 0, 5, 0},   {"K", SYMBOL_MOVE_STONE, 0, 0, 2, 0},
      {"T", SYMBOL_MOVE_STONE, 0, 0, 3, 3},   {"X", SYMBOL_GOODS_12, 0, 0, 0, 0},
      {"Y", SYMBOL_GOODS_13, 0, 0, 0, 0},     {"Z", SYMBOL_EMPTY, 0, 0, 0, 0},
  };
  board({"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 ."});
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    Cell* emptied = cell(0, 3);
    *emptied = Cell();
    // The cell is fresh on each round, so nothing from the previous code can leak in. After use
    // the code reads "0", which stands for nothing kept.
    emptied->haveobstacle = c.code;
    board_->of_reset_symbols_by_code();
    EXPECT_EQ(emptied->symbol, c.symbol);
    EXPECT_EQ(emptied->haveobstacle, "0");
    if (c.symbol == SYMBOL_STONE) {
      EXPECT_EQ(emptied->stone_layers, c.stoneLayers);
    }
    if (c.symbol == SYMBOL_CHOCOLATE) {
      EXPECT_EQ(emptied->chocolate, c.chocolate);
    }
    if (c.symbol == SYMBOL_MOVE_STONE) {
      EXPECT_EQ(emptied->move_layers, c.moveLayers);
      EXPECT_EQ(emptied->move_kind, c.moveKind);
    }
  }
  {
    SCOPED_TRACE("kept chocolate");
    *cell(0, 3) = Cell();
    cell(0, 3)->havechocolate = 2;
    board_->of_reset_symbols_by_code();
    EXPECT_EQ(cell(0, 3)->symbol, SYMBOL_CHOCOLATE);
    EXPECT_EQ(cell(0, 3)->chocolate, 2);
    EXPECT_EQ(cell(0, 3)->havechocolate, 0);
  }
  {
    SCOPED_TRACE("kept bomb and colour bomb");
    *cell(0, 3) = Cell();
    cell(0, 3)->havetool = TOOL_BOMB;
    std::srand(kSeed);
    // Takes the first draw after seeding as the colour, then seeds again so the board repeats that
    // draw. Another std::rand call ahead of the colour draw in the board would break this match.
    const int colour = std::rand() % g->level_map->colors;
    std::srand(kSeed);
    board_->of_reset_symbols_by_code();
    EXPECT_EQ(cell(0, 3)->symbol, colour);
    EXPECT_EQ(cell(0, 3)->tool, TOOL_BOMB);
    EXPECT_EQ(cell(0, 3)->bomb_state, 1);
    *cell(0, 3) = Cell();
    cell(0, 3)->havetool = TOOL_SAME;
    board_->of_reset_symbols_by_code();
    // A colour bomb has no colour of its own, so it gets the colourless symbol where the bomb
    // above got a drawn one.
    EXPECT_EQ(cell(0, 3)->symbol, SYMBOL_COLORLESS);
    EXPECT_EQ(cell(0, 3)->havetool, 0);
  }
}

// ---- big stones -------------------------------------------------------------

class BigStones : public Covers {
 protected:
  // A big stone of a type (1..4: 2 x 2, 5..8: 3 x 3) with its anchor at (row, col).
  void bigStone(int row, int col, int type, int hits) {
    // Type 4 gives a side of 2, type 5 a side of 3.
    const int side = type <= 4 ? 2 : 3;
    for (int r = row; r < row + side; ++r) {
      for (int c = col; c < col + side; ++c) {
        Cell* part = cell(r, c);
        part->symbol = SYMBOL_STONE;
        part->stone = STONE_BIGSTONE;
        part->stone_layers = 1;
        part->bigstone_type = type;
        part->bigstone_rows = side;
        part->bigstone_cols = side;
        part->bigstone_row = row;
        part->bigstone_col = col;
        part->bigstone_anchor = (r == row && c == col) ? 1 : 0;
        // Only the anchor holds the hits left; the other parts carry 0 and point to it through
        // bigstone_row and bigstone_col.
        part->bigstone_hits = part->bigstone_anchor == 1 ? hits : 0;
      }
    }
    board_->of_bigstone_ui_refresh(row, col, false);
  }
  // Returns a reference, so tests both plant hits through it and read what the queue step left.
  CellEffect& hits(int row, int col) { return g->level_map->pendingHits[row][col]; }
};

const std::initializer_list<std::string> kStoneBoard = {"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2",
                                                        "4 0 1 2 3"};

TEST_F(BigStones, EveryOuterCellHitLosesOnlyFourHits) {
  board(kStoneBoard);
  bigStone(1, 1, 5, 16);
  // Hits the eight cells around the anchor of the 3 x 3 stone but not the anchor itself, which is
  // more than the four that one pass may take.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      if (r != 1 || c != 1) hits(r, c).add_hit(HIT_LINE, 2);
  hits(3, 3).follow_kind = NEED_BOMB;
  board_->of_bigstone_queue_effects();
  // The line hits come out as plain clears, cut to four, and the follow-up planted at (3, 3) is
  // dropped along with the surplus.
  EXPECT_EQ(hits(1, 1).hits, std::vector<HitType>(4, HIT_CLEAR));
  EXPECT_EQ(hits(1, 1).follow_kind, NEED_NONE) << "a stone hit five times or more starts afresh";
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      if (r != 1 || c != 1) {
        EXPECT_TRUE(hits(r, c).hits.empty()) << r << "," << c;
      }
  EXPECT_TRUE(hits(0, 0).hits.empty());
}

TEST_F(BigStones, PartsPassTheirHitsAndFollowUpToTheAnchor) {
  board(kStoneBoard);
  bigStone(2, 2, 1, 9);
  hits(2, 2).add_hit(HIT_BOMB, -1);
  hits(2, 2).delay = 0.4f;
  hits(2, 3).add_hit(HIT_CLEAR, 1);
  hits(3, 2).add_hit(HIT_FISH, -1);
  hits(3, 2).follow_kind = NEED_FISH;
  hits(3, 2).follow_pos = CellPos(0, 0);
  hits(3, 2).delay = 0.2f;
  board_->of_bigstone_queue_effects();
  // With three hits the stone stays under the limit, so the anchor keeps its own bomb hit in
  // front. Hits from other parts are added as clears whatever they were: the fish hit of (3, 2)
  // arrives as HIT_CLEAR.
  EXPECT_EQ(hits(2, 2).hits, (std::vector<HitType>{HIT_BOMB, HIT_CLEAR, HIT_CLEAR}));
  EXPECT_EQ(hits(2, 2).follow_kind, NEED_FISH);
  EXPECT_EQ(hits(2, 2).follow_pos, CellPos(0, 0));
  EXPECT_FLOAT_EQ(hits(2, 2).delay, 0.4f) << "the anchor keeps its own delay";
  EXPECT_TRUE(hits(2, 3).hits.empty() && hits(3, 2).hits.empty());
  // A part's record is fully reset after passing its hits on, so neither its delay nor its
  // follow-up acts a second time.
  EXPECT_FLOAT_EQ(hits(3, 2).delay, 0.0f);
  EXPECT_EQ(hits(3, 2).follow_kind, NEED_NONE);
  EXPECT_TRUE(hits(3, 2).follow_pos.is_none());
}

TEST_F(BigStones, PartWhoseAnchorIsOffTheBoardLosesItsHits) {
  board(kStoneBoard);
  bigStone(0, 0, 1, 9);
  // The board has rows 0 to 4, so this part now points at an anchor in row 7. Its hits have to
  // vanish without reaching the real anchor at (0, 0).
  cell(1, 1)->bigstone_row = 7;
  hits(1, 1).add_hit(HIT_CLEAR, 1);
  board_->of_bigstone_queue_effects();
  EXPECT_TRUE(hits(1, 1).hits.empty());
  EXPECT_TRUE(hits(0, 0).hits.empty());
}

TEST_F(BigStones, MarksShowTheHitsLeft) {
  board(kStoneBoard);
  bigStone(1, 1, 6, 5);
  Node* stone = board_->bigStoneNodes[1][1];
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->getParent(), board_->symbolLayer);
  // The node sits at the anchor cell's lower-left corner, not at its centre: one cell width and
  // one cell height for (1, 1).
  EXPECT_EQ(stone->getPosition(), Vec2(board_->cellWidth, board_->cellHeight));
  for (int i = 0; i < 16; ++i) {
    Node* mark = PUI::of_find_by_name(stone, "sp_collect" + std::to_string(i));
    // A stone need not have all sixteen marks, so absent ones are skipped. The check after the
    // loop makes sure that mark 4, the last one due to show, really exists.
    if (mark != nullptr) {
      EXPECT_EQ(mark->isVisible(), i < 5) << i;
    }
  }
  EXPECT_NE(PUI::of_find_by_name(stone, "sp_collect4"), nullptr);
}

TEST_F(BigStones, SpentStoneFliesOffAndFreesItsCells) {
  board(kStoneBoard);
  // Zero hits left makes the stone spent from the start, so the first check already removes it.
  bigStone(1, 1, 2, 0);
  Node* stone = board_->bigStoneNodes[1][1];
  ASSERT_NE(stone, nullptr);
  stone->retain();
  ASSERT_TRUE(board_->of_bigstone_check_and_clear_all());
  EXPECT_EQ(board_->bigStoneNodes[1][1], nullptr);
  // The stone is raised above its neighbours for the flight, while its cells are freed at once and
  // do not wait for the landing.
  EXPECT_EQ(stone->getLocalZOrder(), 1000);
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(cell(r, c)->bigstone_type, 0);
      EXPECT_EQ(cell(r, c)->stone, 0);
      EXPECT_EQ(cell(r, c)->bigstone_row, -1);
    }
  }
  // Brackets the end of the one-second flight: still attached two frames before it, gone two
  // frames after.
  advance(1.0 - 2 * FRAME);
  EXPECT_NE(stone->getParent(), nullptr);
  advance(4 * FRAME);
  EXPECT_EQ(stone->getParent(), nullptr);
  stone->release();
  EXPECT_FALSE(board_->of_bigstone_check_and_clear_all()) << "nothing left to spend";
}

}  // namespace
}  // namespace effectstest
