// Board positions, the match engine object and needing records.
#include <gtest/gtest.h>

#include "board/CellPos.h"
#include "board/MatchEngine.h"
#include "board/ToolNeeding.h"

namespace {

// Pins down the small records that board code passes around: positions and their packed form, a
// new match engine, and needing records with their defaults and copies. The order of the
// neighbours is part of the contract, and get_around applies no bounds, so at a corner the caller
// has to drop positions such as (-1, 0).
TEST(CellPosTest, AroundIsRightLeftAboveBelowWithoutBounds) {
  const std::vector<CellPos> expected = {CellPos(0, 1), CellPos(0, -1), CellPos(1, 0),
                                         CellPos(-1, 0)};
  EXPECT_EQ(CellPos::get_around(0, 0), expected);
}

// Each coordinate takes 32 bits, with the column in the high half. For (-1, 2) the low half is
// ffffffff and the high half stays 2, so the sign of the row must not spill into the column.
TEST(CellPosTest, PackingPutsRowInLowHalf) {
  struct Case {
    CellPos pos;
    uint64_t word;
  };
  const Case cases[] = {
      {CellPos(-1, -1), ~uint64_t(0)},
      {CellPos(0, 0), 0},
      {CellPos(3, 5), (uint64_t(5) << 32) | 3},
      {CellPos(-1, 2), (uint64_t(2) << 32) | 0xffffffffu},
      {CellPos(7, -1), 0xffffffff00000000ull | 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.pos.of_pack(), c.word) << c.pos.row << "," << c.pos.column;
    EXPECT_EQ(CellPos::of_unpack(c.word), c.pos) << c.word;
  }
  EXPECT_TRUE(CellPos().is_none());
  EXPECT_TRUE(CellPos::of_unpack(~uint64_t(0)).is_none());
  // One negative coordinate does not make a position none.
  EXPECT_FALSE(CellPos(0, -1).is_none());
}

TEST(MatchEngineTest, NewEngineHoldsSizesAndEmptyMovedList) {
  MatchEngine engine(9, 7, nullptr);
  EXPECT_EQ(engine.rows, 9);
  EXPECT_EQ(engine.columns, 7);
  EXPECT_EQ(engine.board, nullptr);
  EXPECT_TRUE(engine.movedCells.empty());
}

TEST(ToolNeedingTest, DefaultsOfAKindAlone) {
  ToolNeeding rec(NEED_FISH);
  EXPECT_EQ(rec.kind, 13);
  EXPECT_TRUE(rec.origin.is_none());
  EXPECT_TRUE(rec.second.is_none());
  EXPECT_TRUE(rec.third.is_none());
  EXPECT_EQ(rec.color, -1);
  EXPECT_EQ(rec.value, 0);
  EXPECT_EQ(rec.fishColor, -1);
  EXPECT_EQ(rec.fishCount, 1);
  EXPECT_TRUE(rec.aims.empty());
  EXPECT_TRUE(rec.fishSprites.empty());
  EXPECT_EQ(rec.targetColor, -1);
  EXPECT_TRUE(rec.colorCells.empty());
  EXPECT_TRUE(rec.boardCells.empty());
  EXPECT_EQ(rec.wheelDirection, 0);
  EXPECT_EQ(rec.wheelNode, nullptr);
  EXPECT_EQ(rec.spareOrigin, 0);
}

// Clears one list of the copy and extends another; the record copied from must still hold 2 aims
// and 1 colour cell.
TEST(ToolNeedingTest, CopyOwnsItsLists) {
  ToolNeeding rec(NEED_FISH_LINE);
  rec.aims = {CellPos(1, 2), CellPos(3, 4)};
  rec.colorCells = {CellPos(0, 0)};
  ToolNeeding copy(rec);
  copy.aims.clear();
  copy.colorCells.push_back(CellPos(5, 5));
  EXPECT_EQ(rec.aims.size(), 2u);
  EXPECT_EQ(rec.colorCells.size(), 1u);
  EXPECT_EQ(copy.kind, NEED_FISH_LINE);
}

}  // namespace
