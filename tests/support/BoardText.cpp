// Test boards from text rows and per-square records back to text rows.
#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace candytest {

namespace {

constexpr int kMinRows = 4;
constexpr int kMinColumns = 3;

// Stream extraction swallows runs of whitespace, so extra spaces for alignment make no empty
// tokens, and a blank row gives an empty list, which makeBoard turns into a full row of holes.
std::vector<std::string> tokens(const std::string& row) {
  std::vector<std::string> out;
  std::istringstream in(row);
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

// Reads the digits at text[i...]; fallback when there are none.
int32_t number(const std::string& text, size_t& i, int32_t fallback) {
  // The start is kept for two uses: it limits the run to six digits, so v stays at or below 999999
  // and cannot overflow, and it tells "no digits" from a written 0. A seventh digit is left in the
  // text, where readSquare rejects it as an unknown mark.
  size_t start = i;
  int32_t v = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 6) {
    v = v * 10 + (text[i] - '0');
    ++i;
  }
  // "*0" yields 0 while a bare "*" yields the fallback; i now stands on the first character after
  // the digits.
  return i == start ? fallback : v;
}

// grid(2, 3, "1") gives "1,1,1\n1,1,1\n": commas between values, none at the end of a line.
std::string grid(int rows, int columns, const std::string& value) {
  std::string out;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) out += (c ? "," : "") + value;
    out += "\n";
  }
  return out;
}

// The same tag opens and closes a section, so sections nest by passing one as the body of another,
// as makeBoard does with map and symbol inside screen.
std::string section(const std::string& key, const std::string& body) {
  return "[" + key + "]\r\n" + body + "\r\n[" + key + "]\r\n";
}

}  // namespace

// Works in two steps: the first character sets the content, then the loop applies marks from left
// to right. Marks such as x and @ look at the symbol already set, so the content has to come
// first.
bool readSquare(const std::string& token, Cell& cell) {
  cell = Cell();
  if (token.empty()) return false;
  // Starts past the content character. Contents that take no number leave any digit to the mark
  // loop, so "12" fails at the 2.
  size_t i = 1;
  const char head = token[0];
  if (head >= '0' && head <= '7') {
    cell.symbol = head - '0';
  } else if (head == '.') {
    cell.symbol = SYMBOL_EMPTY;
  } else if (head == '#') {
    cell.map = 0;
  } else if (head == 'S' || head == 'W') {
    cell.symbol = SYMBOL_COLORLESS;
    cell.tool = head == 'S' ? TOOL_SAME : TOOL_WHEEL;
  } else if (head == 'X') {
    cell.symbol = SYMBOL_STONE;
    // "X2x3" reads kind 2 here and leaves i on the x; the mark loop then raises the single default
    // layer to 3.
    cell.stone = number(token, i, STONE_PLAIN);
    cell.stone_layers = 1;
  } else if (head == 'M') {
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_kind = number(token, i, MOVE_STONE);
    cell.move_layers = 1;
  } else if (head == 'C') {
    cell.symbol = SYMBOL_CHOCOLATE;
    cell.chocolate = 1;
  } else if (head == 'F') {
    cell.symbol = number(token, i, SYMBOL_GOODS_12);
  } else {
    cell = Cell();
    return false;
  }

  while (i < token.size()) {
    const char mark = token[i++];
    switch (mark) {
      // The tool marks share one field, so the last one wins: "3-*" is a bomb, and "S-" is no
      // longer a TOOL_SAME square.
      case '-': cell.tool = TOOL_LINE_ROW; break;
      case '|': cell.tool = TOOL_LINE_COL; break;
      case '~': cell.tool = TOOL_FISH; break;
      case '*':
        cell.tool = TOOL_BOMB;
        cell.bomb_state = number(token, i, BOMB_STATE_ARMED);
        break;
      case 'x': {
        int32_t n = number(token, i, 1);
        // The count goes to the field that belongs to the obstacle; on a candy or an empty square
        // there is no such field, so "2x3" is refused.
        if (cell.symbol == SYMBOL_STONE) cell.stone_layers = n;
        else if (cell.symbol == SYMBOL_MOVE_STONE) cell.move_layers = n;
        else if (cell.symbol == SYMBOL_CHOCOLATE) cell.chocolate = n;
        else {
          cell = Cell();
          return false;
        }
        break;
      }
      case '@': {
        // A bare @ stores -1. Any content but a moving stone takes the number as stone_color, even
        // a candy.
        int32_t n = number(token, i, -1);
        if (cell.symbol == SYMBOL_MOVE_STONE) cell.bottle_color = n;
        else cell.stone_color = n;
        break;
      }
      case 'L': cell.lock += 1; break;
      case 'O': cell.oil += 1; break;
      case 'm': cell.moveoil += 1; break;
      case 'j': cell.jelly += 1; break;
      case 'c': cell.footcloth = 1; break;
      case 'e': cell.exit = true; break;
      case 'w': cell.wind = 2; break;
      case 'r': cell.ready = true; break;
      case 'h': cell.hit_again = true; break;
      case 'n': cell.no_match = true; break;
      case 'k': cell.combined = true; break;
      case 'u': cell.clearable = false; break;
      case '^': cell.bar_up = true; break;
      case 'v': cell.bar_down = true; break;
      case '<': cell.bar_left = true; break;
      case '>': cell.bar_right = true; break;
      default:
        // Wipes what earlier marks wrote, so a token with a bad character near its end does not
        // leave a half-built square.
        cell = Cell();
        return false;
    }
  }
  return true;
}

// Lets LevelMap build itself from a generated level text of the right size, then overwrites its
// cells one by one from the tokens.
std::unique_ptr<LevelMap> makeBoard(const std::vector<std::string>& rowsTopFirst, int colors) {
  std::vector<std::vector<std::string>> squares;
  for (const std::string& row : rowsTopFirst) squares.push_back(tokens(row));
  size_t width = 0;
  for (const auto& row : squares) width = std::max(width, row.size());
  const int rows = std::max<int>(kMinRows, static_cast<int>(squares.size()));
  const int columns = std::max<int>(kMinColumns, static_cast<int>(width));

  std::string text = "[row_count]" + std::to_string(rows) + "[row_count]\r\n";
  text += "[column_count]" + std::to_string(columns) + "[column_count]\r\n";
  text += "[color_count]" + std::to_string(colors) + "[color_count]\r\n";
  // These values are provisional: the loop below replaces every cell of the board.
  text += section("screen", section("map", grid(rows, columns, "1")) + section("symbol", grid(rows, columns, "-1")));
  auto board = std::make_unique<LevelMap>(text);

  // Text row k (top first) is board row rows_given - 1 - k; rows above the
  // text and squares right of it are holes.
  const int given = static_cast<int>(squares.size());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Cell& cell = *board->cells[r][c];
      // With two text rows on the four-row board, row 1 takes text row 0, row 0 takes text row 1,
      // and rows 2 and 3 get a negative k.
      const int k = given - 1 - r;
      // The test for a negative k must stay first, since it guards the access to squares[k].
      if (k < 0 || c >= static_cast<int>(squares[k].size())) {
        cell = Cell();
        cell.map = 0;
        continue;
      }
      const std::string& token = squares[k][c];
      // ADD_FAILURE does not stop the test, so the remaining squares are still placed and one run
      // reports every unreadable token.
      if (!readSquare(token, cell)) ADD_FAILURE() << "board text: cannot read square '" << token << "'";
    }
  }
  return board;
}

std::unique_ptr<LevelMap> makeBoard(std::initializer_list<std::string> rowsTopFirst, int colors) {
  return makeBoard(std::vector<std::string>(rowsTopFirst), colors);
}

// Walks from the highest row down, but show receives the board's own coordinates, where row 0 is
// the bottom.
std::vector<std::string> boardRows(const LevelMap& board,
                                   const std::function<std::string(int row, int column)>& show) {
  std::vector<std::string> out;
  for (int r = board.rows - 1; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < board.columns; ++c) line += (c ? " " : "") + show(r, c);
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> hitRows(const LevelMap& board) {
  return boardRows(board, [&](int r, int c) {
    const auto& hits = board.pendingHits[r][c].hits;
    if (hits.empty()) return std::string(".");
    std::string s;
    // Kinds appear in the order of the hits list, so comparing rows also checks the order in which
    // hits were added.
    for (HitType h : hits) s += std::to_string(h);
    return s;
  });
}

std::vector<std::string> specialRows(const LevelMap& board) {
  return boardRows(board, [&](int r, int c) {
    const int32_t v = board.specialToCreate[r][c];
    return v == 0 ? std::string(".") : std::to_string(v);
  });
}

std::vector<std::string> symbolRows(const LevelMap& board) {
  return boardRows(board, [&](int r, int c) {
    const Cell* cell = board.cells[r][c];
    // The map is tested before the symbol, so a square off the playable area shows "#" even if it
    // holds something.
    if (cell->map != 1) return std::string("#");
    return cell->symbol < 0 ? std::string(".") : std::to_string(cell->symbol);
  });
}

}  // namespace candytest
