// The board's geometry: cell size, origin and centring of the drawn part.
#include <gtest/gtest.h>

#include "CoreWorld.h"

namespace coretest {
namespace {

using BoardGeometry = CoreWorld;

TEST_F(BoardGeometry, NineByFiveInWidePanel) {
  PanelGame* board = buildBoard({"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2", "4 0 1 2 3", "0 1 2 3 4",
                                 "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2"},
                                900.0f);
  EXPECT_EQ(board->panelNode, panel_);
  EXPECT_FLOAT_EQ(board->cellWidth, 100.0f);
  EXPECT_FLOAT_EQ(board->cellHeight, 100.0f);
  EXPECT_FLOAT_EQ(board->origin.x, 200.0f);
  EXPECT_FLOAT_EQ(board->origin.y, 0.0f);
  EXPECT_FLOAT_EQ(board->scaleX, 0.78125f);
  EXPECT_NE(board->effects, nullptr);
}

}  // namespace
}  // namespace coretest
