// Boards for tests written as text rows, top row first, built into a real
// LevelMap; and the reverse, per-square records of a board shown as rows.
//
// A row is a list of squares separated by spaces; each square is one token:
// what stands in it (the first character, with an optional number), then any
// number of marks.
//
//   content                               marks (after the content, any order)
//   0..7   candy of that colour           -     row line (tool 1)
//   .      empty playable square          |     column line (tool 2)
//   #      no playable square (map 0)     *     bomb (tool 4) in bomb state 1;
//   S      colour bomb (symbol 8, tool 5)       *N bomb state N
//   W      wheel (symbol 8, tool 7)       ~     fish (tool 6)
//   X[k]   static obstacle, stone kind k  xN    N layers of the obstacle,
//          (default 0), 1 layer                 chocolate or moving stone
//   M[k]   moving obstacle, move kind k   @N    colour N of a stone or bottle
//          (default 0), 1 layer           L O m lock, oil, moveoil (one layer
//   C      chocolate, 1 layer                   per letter)
//   F[s]   fruit, symbol s (default 12)   j     one jelly layer per letter
//                                         c     footcloth       e  exit square
//                                         w     a wind stands here (wind 2)
//                                         r     ready           h  hit again
//                                         n     excluded from matching
//                                         k     used by a combination
//                                         u     not clearable this pass
//                                         ^ v < >  wall above, below, left,
//                                                  right
//
//   makeBoard({"0 0 1 2",      row 3 (top)
//              "1 2- 1 1",     row 2: a row line of colour 2
//              "X@1 1 M4x2 3", row 1: a stone of colour 1, an empty bottle
//              "S . # 2L"});   row 0: colour bomb, empty, hole, locked candy
//
// The board needs at least 4 rows and 3 columns; shorter text gets rows of
// holes (#) added above it and narrower text gets holes on the right. A token
// that cannot be read fails the test and leaves an empty square.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/LevelMap.h"

namespace candytest {

// A board of the given rows (top row first). colors is the board's colour
// count (3..6).
std::unique_ptr<LevelMap> makeBoard(std::initializer_list<std::string> rowsTopFirst, int colors = 6);
std::unique_ptr<LevelMap> makeBoard(const std::vector<std::string>& rowsTopFirst, int colors = 6);

// Writes one square's token into a fresh cell; false (and the cell left as a
// fresh empty square) when the token cannot be read.
bool readSquare(const std::string& token, Cell& cell);

// Rows of a board, top row first, one token per square made by show(row,
// column), the tokens of a row joined by single spaces.
std::vector<std::string> boardRows(const LevelMap& board,
                                   const std::function<std::string(int row, int column)>& show);

// The pending hits of every square, their kinds written one after the other
// ("14" is hit 1 then hit 4), "." for none.
std::vector<std::string> hitRows(const LevelMap& board);
// The special each square is to receive (specialToCreate), "." for none.
std::vector<std::string> specialRows(const LevelMap& board);
// The symbol of every square ("." for empty), "#" off the playable area.
std::vector<std::string> symbolRows(const LevelMap& board);

}  // namespace candytest
