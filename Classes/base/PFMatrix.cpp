// Text grids (level layers, configuration tables), TMX layers, and the draw
// of distinct random indexes.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "base/PF.h"

namespace {

// The C atoi rules (leading blanks, a sign, the leading digits, else 0)
// without the locale, and clamped instead of overflowing.
int to_int(const std::string& piece) {
  size_t i = 0, n = piece.size();
  while (i < n && (piece[i] == ' ' || (piece[i] >= '\t' && piece[i] <= '\r'))) ++i;
  bool negative = false;
  // The post-increment steps over the sign whichever one it is; only a minus sets the flag.
  if (i < n && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
  long long value = 0;
  for (; i < n && piece[i] >= '0' && piece[i] <= '9'; ++i) {
    value = value * 10 + (piece[i] - '0');
    // The cap is one above INT_MAX, so that INT_MIN can still be reached after the sign is
    // applied. For example, "3000000000" is held at 2147483648 and comes out as INT_MAX, while
    // "-3000000000" comes out as INT_MIN. Stopping here also keeps the long long from overflowing
    // on very long digit runs.
    if (value > static_cast<long long>(INT_MAX) + 1) {
      value = static_cast<long long>(INT_MAX) + 1;
      break;
    }
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Walks the non-empty lines from the bottom up; row 0 is the last one.
template <typename T, typename Convert>
std::vector<std::vector<T>> parse_grid(std::string text, const std::string& separator, int rows, int columns,
                                       const T& fill, Convert convert) {
  // Each cell starts as the fill value, so short lines and missing rows keep it without further
  // work.
  auto matrix = PF::create_matrix<T>(rows, columns, fill);
  if (rows <= 0 || columns <= 0) return matrix;
  // A leftover carriage return would cling to the last cell of each line and make a blank line
  // look non-empty.
  PF::replaceall(text, "\r\n", "\n");
  std::vector<std::string> lines = PF::spilt(text, "\n");
  int row = 0;
  // With two rows, two columns and a comma, "1,2\n3,4" gives row 0 = {3, 4} and row 1 = {1, 2}.
  // Once the grid is full, lines nearer the top are ignored.
  for (auto line = lines.rbegin(); line != lines.rend() && row < rows; ++line) {
    // Skipped without advancing the row, so a trailing newline does not use up row 0.
    if (line->empty()) continue;
    std::vector<std::string> cells = PF::spilt(*line, separator);
    size_t count = std::min(static_cast<size_t>(columns), cells.size());
    for (size_t k = 0; k < count; ++k) matrix[row][k] = convert(cells[k]);
    ++row;
  }
  return matrix;
}

}  // namespace

std::vector<std::vector<int>> PF::parse_matrix_int(std::string text, const std::string& separator, int rows,
                                                   int columns, int fill) {
  return parse_grid<int>(std::move(text), separator, rows, columns, fill, to_int);
}

std::vector<std::vector<std::string>> PF::parse_matrix_string(std::string text, const std::string& separator,
                                                              int rows, int columns, const std::string& fill) {
  return parse_grid<std::string>(std::move(text), separator, rows, columns, fill,
                                 [](const std::string& piece) { return piece; });
}

// Plain text search, not XML parsing: the name must be the first attribute of the layer tag. The
// closing quote in the pattern keeps "map" from matching "map2". A marker that is not found gives
// an empty string.
std::string PF::key_tmx_matrix(const std::string& document, const std::string& layer_name) {
  const std::string layer = "<layer name=\"" + layer_name + "\"";
  size_t at = document.find(layer);
  if (at == std::string::npos) return std::string();
  const std::string data = "<data encoding=\"csv\">";
  at = document.find(data, at);
  if (at == std::string::npos) return std::string();
  size_t start = at + data.size();
  size_t end = document.find("</data>", start);
  if (end == std::string::npos) return std::string();
  std::string cells = document.substr(start, end - start);
  format_string(cells);
  return cells;
}

std::vector<int> PF::random_indexes(int n, int k) {
  std::vector<int> result;
  if (n <= 0 || k <= 0) return result;
  // Asking for more than there is returns all the indexes in ascending order, without a draw. When
  // n equals k the loop below runs instead and gives them in random order.
  if (n < k) {
    for (int i = 0; i < n; ++i) result.push_back(i);
    return result;
  }
  std::vector<int> pool;
  pool.reserve(n);
  for (int i = 0; i < n; ++i) pool.push_back(i);
  result.reserve(k);
  for (int draw = 0; draw < k; ++draw) {
    // The pool never runs empty, since k is at most n here, so the modulo is never by zero. From
    // {0, 1, 2}, drawing position 1 takes index 1 and leaves {0, 2}, where position 1 now means
    // index 2; the erase is what keeps the results distinct.
    int i = std::rand() % static_cast<int>(pool.size());
    result.push_back(pool[i]);
    pool.erase(pool.begin() + i);
  }
  return result;
}
