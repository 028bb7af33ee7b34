// Text grids, TMX layers, the matrix factory and distinct random indexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PF.h"

namespace {

using IntMatrix = std::vector<std::vector<int>>;
using TextMatrix = std::vector<std::vector<std::string>>;

// Row 0 of a grid is the last non-empty line of the text, and rows count upwards from there.
TEST(TextGrid, IntGrids) {
  struct Case {
    const char* name;
    std::string text;
    std::string sep;
    int rows, columns, fill;
    // Outer index is the row from the bottom, inner index the column from the left.
    IntMatrix expected;
  };
  // An empty separator makes one cell of each character, so "12" gives 1 and 2. For "1,2,3\n4"
  // with 3 rows, 2 columns and fill 9, the line "4" becomes {4, 9}, the line above it {1, 2} with
  // the 3 dropped, and the row without a line {9, 9}. Fill stands in only for missing cells: a
  // piece such as "x" is present and converts to 0.
  const Case cases[] = {
      {"crlf rows from the bottom", "1,2\r\n3,4\r\n", ",", 2, 2, 0, {{3, 4}, {1, 2}}},
      {"empty lines do not count", "12\n\n34\n", "", 2, 2, 0, {{3, 4}, {1, 2}}},
      {"short line keeps fill", "1,2,3\n4", ",", 3, 2, 9, {{4, 9}, {1, 2}, {9, 9}}},
      {"surplus top lines ignored", "1\n2\n3\n4\n5", "", 3, 1, 0, {{5}, {4}, {3}}},
      {"atoi conversion", "x,12a, -7,+3", ",", 1, 4, 5, {{0, 12, -7, 3}}},
      {"overflow clamps", "99999999999,-99999999999", ",", 1, 2, 0, {{2147483647, -2147483648}}},
      {"no rows", "1,2", ",", 0, 2, 0, {}},
      {"no columns", "1,2\n3", ",", 2, 0, 0, {{}, {}}},
      {"negative rows", "1,2", ",", -1, 2, 0, {}},
      {"negative columns", "1,2", ",", 2, -5, 0, {{}, {}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PF::parse_matrix_int(c.text, c.sep, c.rows, c.columns, c.fill), c.expected) << c.name;
}

TEST(TextGrid, StringGridKeepsEmptyPiecesAndCr) {
  // The empty piece between the commas is a cell of its own, so it stays "" and does not take the
  // "-1" fill.
  EXPECT_EQ(PF::parse_matrix_string("a,,b", ",", 1, 3, "-1"), (TextMatrix{{"a", "", "b"}}));
  // An old-Mac line end is not a line break: the CR stays in the cell.
  EXPECT_EQ(PF::parse_matrix_string("a\rb\n", "", 1, 3, "."), (TextMatrix{{"a", "\r", "b"}}));
  EXPECT_EQ(PF::parse_matrix_string("ab\ncd", "", 3, 3, "."),
            (TextMatrix{{"c", "d", "."}, {"a", "b", "."}, {".", ".", "."}}));
}

TEST(TextGrid, CreateMatrix) {
  EXPECT_EQ(PF::create_matrix(2, 3, 7), (IntMatrix{{7, 7, 7}, {7, 7, 7}}));
  EXPECT_TRUE(PF::create_matrix(0, 3, 7).empty());
  // With no columns the rows are still there, each of them empty; only a row count of zero or less
  // gives an empty matrix.
  EXPECT_EQ(PF::create_matrix(2, 0, 7), (IntMatrix{{}, {}}));
  // A negative size that reached an unsigned parameter would ask for
  // billions of rows; it gives an empty matrix.
  EXPECT_TRUE(PF::create_matrix(-1, 5, 1).empty());
  EXPECT_TRUE(PF::create_matrix<double>(-3, -3, 0.5).empty());
  // The type is named because nullptr alone would be deduced as std::nullptr_t, not as a pointer.
  auto nodes = PF::create_matrix<void*>(1, 2, nullptr);
  EXPECT_EQ(nodes[0].size(), 2u);
  // The fill is itself a vector here, and must arrive as one cell rather than be spread over the
  // row.
  auto lists = PF::create_matrix(1, 1, std::vector<int>{1, 2});
  EXPECT_EQ(lists[0][0], (std::vector<int>{1, 2}));
}

TEST(TmxLayer, FindsNamedCsvLayer) {
  // "map2" stands before "map" on purpose: a search that matched only the start of the name would
  // return "9,9" for "map".
  const std::string doc =
      "<map>\n"
      " <layer name=\"map2\" width=\"2\" height=\"1\">\n"
      "  <data encoding=\"csv\">\n9,9\n</data>\n </layer>\n"
      " <layer name=\"map\" width=\"2\" height=\"2\">\n"
      "  <data encoding=\"csv\">\r\n1, 2,\r\n3, 4\r\n</data>\n </layer>\n"
      " <layer name=\"plain\"><data encoding=\"base64\">AAAA</data></layer>\n"
      "</map>\n";
  // Spaces, CRs and the outer line breaks go, while the line break between rows stays because the
  // grid parser splits on it.
  EXPECT_EQ(PF::key_tmx_matrix(doc, "map"), "1,2,\n3,4");
  EXPECT_EQ(PF::key_tmx_matrix(doc, "map2"), "9,9");
  EXPECT_EQ(PF::key_tmx_matrix(doc, "missing"), "");
  EXPECT_EQ(PF::key_tmx_matrix(doc, "plain"), "");
  // The data element is never closed, so its end is unknown and the result is empty instead of a
  // partial layer.
  EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"a\"><data encoding=\"csv\">1,2", "a"), "");
}

TEST(RandomIndexes, DistinctDraws) {
  // The first argument is the size of the range, the second how many to draw. Asking for 5 out of
  // 3 gives the whole range in order.
  EXPECT_EQ(PF::random_indexes(3, 5), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(PF::random_indexes(0, 5).empty());
  EXPECT_TRUE(PF::random_indexes(5, 0).empty());
  EXPECT_TRUE(PF::random_indexes(-2, -2).empty());

  std::srand(12345);
  auto all = PF::random_indexes(5, 5);
  // Sorting a copy checks that each index came exactly once without fixing the order of the draw.
  auto sorted = all;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

  // Same seed, same draw: levels replay exactly.
  std::srand(99);
  auto first = PF::random_indexes(10, 4);
  std::srand(99);
  EXPECT_EQ(PF::random_indexes(10, 4), first);
  EXPECT_EQ(first.size(), 4u);
}

}  // namespace
