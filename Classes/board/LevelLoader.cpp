// The layer sections of a level's "screen" part, read into the board being
// built: the square layout (map to road), the content (symbol to bigstone)
// and the covering, which comes after every cell is normalised.
#include "board/LevelLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "base/PF.h"
#include "base/Saturated.h"
#include "board/LevelMap.h"
#include "engine/Log.h"

namespace {
// Parses the text sections of a level into the cells of the board given at construction, each
// section filling its own fields. Order matters: map values come first because many later sections
// skip squares whose map is not 1, jelly comes before bears, symbols come before the tools and
// obstacles laid over them, and the covering comes last because it puts each cell's content aside
// before replacing it. Bad input is mostly skipped by cell or by line instead of rejecting the
// level. Positions are checked against the board before they index it.
const auto& line_fields = LevelLoader::of_line_fields;
const auto& to_int = LevelLoader::of_to_int;
const auto& to_long = LevelLoader::of_to_long;
}  // namespace

namespace {

bool is_lone_z(const std::string& t) { return t == "z" || t == "Z"; }

// Colour text of a factory or charge stone: not empty, not a lone "z", and a
// number 0..7 (a letter reads as 0).
bool accepted_color(const std::string& t, int64_t& value) {
  // Empty text and "z" are turned away before the conversion, since a letter reads as 0 and would
  // otherwise be taken for colour 0.
  if (t.empty() || is_lone_z(t)) return false;
  value = to_long(t);
  return value >= 0 && value <= 7;
}

// The [symbol] letters and the numbers they stand for.
bool symbol_letter(char letter, int32_t& code) {
  // The cast is needed because tolower is undefined for negative char values. Both cases work: "b"
  // and "B" give 902, which the symbol section reads as a plain stone of two layers.
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'a': code = 901; return true;
    case 'b': code = 902; return true;
    case 'c': code = 903; return true;
    case 'd': code = 904; return true;
    case 'e': code = 905; return true;
    case 'f': code = 910; return true;
    case 'g': code = 921; return true;
    case 'm': code = 931; return true;
    case 'h': code = 1001; return true;
    case 'i': code = 1002; return true;
    case 'j': code = 1101; return true;
    case 'k': code = 1102; return true;
    case 'o': code = 1103; return true;
    case 'p': code = 1104; return true;
    case 'q': code = 1105; return true;
    case 'n': code = 1120; return true;
    case 'w': code = 1140; return true;
    case 'x': code = 12; return true;
    case 'y': code = 13; return true;
    case 'z': code = -1; return true;
    default: return false;
  }
}

// Jelly-bear letters: rows x columns.
bool bear_letter(char letter, int32_t& rows, int32_t& cols) {
  // The letters a to d lie wide and h to k stand tall with the same sides swapped: c is 3 rows by
  // 6 columns, j is 6 rows by 3.
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'a': rows = 1; cols = 2; return true;
    case 'b': rows = 2; cols = 4; return true;
    case 'c': rows = 3; cols = 6; return true;
    case 'd': rows = 4; cols = 8; return true;
    case 'h': rows = 2; cols = 1; return true;
    case 'i': rows = 4; cols = 2; return true;
    case 'j': rows = 6; cols = 3; return true;
    case 'k': rows = 8; cols = 4; return true;
    default: return false;
  }
}

}  // namespace

// The board is kept as a pointer, so it must stay alive for as long as sections are loaded through
// this object.
LevelLoader::LevelLoader(int32_t rows_, int32_t columns_, LevelMap* board_)
    : rows(rows_), columns(columns_), board(board_) {}

// Takes 64-bit values so that a number from the file is tested before it is narrowed. Narrowed
// first, 4294967296 would become 0 and pass as a real row.
bool LevelLoader::is_on_board(int64_t row, int64_t column) const {
  return row >= 0 && row < rows && column >= 0 && column < columns;
}

// ---- square layout -----------------------------------------------------------

void LevelLoader::load_s_map(std::string text) {
  auto grid = PF::parse_matrix_int(text, "", rows, columns, 0);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) board->cells[r][c]->map = grid[r][c];
  // Holes along the top: the bug search starts just above the playable rows.
  for (int32_t r = rows - 1; r >= 0; --r) {
    bool playable = false;
    for (int32_t c = 0; c < columns; ++c) playable = playable || board->cells[r][c]->map == 1;
    if (playable) break;
    // Each empty row met on the way down lowers topRow, and the first row with a playable square
    // ends the scan. With 9 rows of which 7 and 8 are empty, topRow ends at 7; if row 8 is
    // playable it keeps its earlier value.
    board->topRow = r;
  }
}

void LevelLoader::load_s_map_top_half(std::string text) {
  auto grid = PF::parse_matrix_int(text, "", 1, columns, 0);
  if (grid.empty()) return;
  // Bounded by both the column count and the size of mapTopHalf, so a difference between the two
  // cannot index past the end.
  for (int32_t c = 0; c < columns && c < static_cast<int32_t>(board->mapTopHalf.size()); ++c)
    board->mapTopHalf[c] = grid[0][c];
}

void LevelLoader::load_s_jelly(std::string text) {
  auto grid = PF::parse_matrix_int(text, "", rows, columns, 0);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) board->cells[r][c]->jelly = grid[r][c];
}

void LevelLoader::load_s_new(std::string text) {
  // Without a usable section, every cell of the top row becomes a spawner of kind 0 with odds 1.
  if (text.size() < 3) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[rows - 1][c];
      cell->spawner = true;
      cell->spawn_kind = 0;
      cell->spawn_odds = 1;
    }
    return;
  }
  for (const auto& f : line_fields(text)) {
    int64_t r = to_long(f[0]);
    // A line may hold a single field, so the second is read only when present.
    int64_t c = f.size() >= 2 ? to_long(f[1]) : -1;
    // Two fields only switch the spawner on and leave its settings as they were. Seven or more
    // also set them, and lines of three to six fields are ignored.
    if (f.size() == 2) {
      if (is_on_board(r, c)) board->cells[r][c]->spawner = true;
    } else if (f.size() >= 7) {
      if (!is_on_board(r, c)) continue;
      Cell* cell = board->cells[r][c];
      cell->spawner = true;
      // Negative kinds are stored as 0. The field after this one, f[3], is not read.
      cell->spawn_kind = std::max(to_int(f[2]), 0);
      cell->spawn_kind2 = to_int(f[4]);
      cell->spawn_odds = to_int(f[5]);
      cell->spawn_by_moves = f[6] == "true";
    }
  }
}

void LevelLoader::load_s_from(std::string text) {
  if (text.size() < 3) return;
  // Turning colons into commas makes "0,4:8,4" the same four fields as "0,4,8,4".
  PF::replaceall(text, ":", ",");
  for (const auto& f : line_fields(text)) {
    if (f.size() < 4) continue;
    int64_t r1 = to_long(f[0]), c1 = to_long(f[1]), r2 = to_long(f[2]), c2 = to_long(f[3]);
    // A link from a square to itself is dropped along with links that leave the board.
    if (!is_on_board(r1, c1) || !is_on_board(r2, c2) || (r1 == r2 && c1 == c2)) continue;
    Cell* target = board->cells[r1][c1];
    Cell* source = board->cells[r2][c2];
    if (target->map != 1 || source->map != 1) continue;
    // The link is recorded at both ends and the two lists must mirror each other. For "0,4,8,4",
    // cell (0,4) lists (8,4) as a source and cell (8,4) lists (0,4) as a target. Several lines may
    // name the same cell, in which case its list grows.
    target->list_from.push_back(CellPos(static_cast<int32_t>(r2), static_cast<int32_t>(c2)));
    target->portal_exit = true;
    source->list_to.push_back(CellPos(static_cast<int32_t>(r1), static_cast<int32_t>(c1)));
    source->portal_entrance = true;
  }
}

void LevelLoader::load_s_exit(std::string text) {
  // Without a usable section, the whole bottom row serves as exits.
  if (text.size() < 3) {
    for (int32_t c = 0; c < columns; ++c) board->cells[0][c]->exit = true;
    return;
  }
  for (const auto& f : line_fields(text)) {
    if (f.size() < 2) continue;
    int64_t r = to_long(f[0]), c = to_long(f[1]);
    if (is_on_board(r, c)) board->cells[r][c]->exit = true;
  }
}

void LevelLoader::load_s_bar(std::string text) {
  if (text.size() < 3) return;
  for (const auto& f : line_fields(text)) {
    if (f.size() < 4) continue;
    int64_t r1 = to_long(f[0]), c1 = to_long(f[1]), r2 = to_long(f[2]), c2 = to_long(f[3]);
    if (!is_on_board(r1, c1) || !is_on_board(r2, c2)) continue;
    Cell* a = board->cells[r1][c1];
    Cell* b = board->cells[r2][c2];
    if (a->map != 1 || b->map != 1) continue;
    // A bar belongs to the edge between two cells, so both sides are flagged and either cell can
    // be asked alone. For "2,3,3,3", cell (2,3) gets bar_up and cell (3,3) gets bar_down. Pairs
    // that are not direct neighbours match no branch and set nothing.
    if (c1 == c2 && r2 == r1 + 1) {
      a->bar_up = true;
      b->bar_down = true;
    } else if (c1 == c2 && r2 == r1 - 1) {
      a->bar_down = true;
      b->bar_up = true;
    } else if (r1 == r2 && c2 == c1 + 1) {
      a->bar_right = true;
      b->bar_left = true;
    } else if (r1 == r2 && c2 == c1 - 1) {
      a->bar_left = true;
      b->bar_right = true;
    }
  }
}

void LevelLoader::load_s_road(std::string text) {
  if (text.size() < 3) return;
  for (const auto& f : line_fields(text)) {
    if (f.size() < 4) continue;
    std::vector<CellPos> path;
    // Fields are taken in pairs and a lone last field is ignored. A point off the board is left
    // out and the path continues with the next one.
    for (size_t i = 0; i + 1 < f.size(); i += 2) {
      int64_t r = to_long(f[i]), c = to_long(f[i + 1]);
      if (is_on_board(r, c)) path.push_back(CellPos(static_cast<int32_t>(r), static_cast<int32_t>(c)));
    }
    // One remaining point makes no path, so its cell is not marked as road either.
    if (path.size() < 2) continue;
    for (const CellPos& p : path) board->cells[p.row][p.column]->road = true;
    board->roads.push_back(std::move(path));
  }
}

// ---- content -------------------------------------------------------------------

void LevelLoader::load_d_symbol(std::string text) {
  auto grid = PF::parse_matrix_string(text, ",", rows, columns, "*");
  // Pass 1: every cell with a code; "*" waits for pass 2 so that random
  // colours see every fixed cell around them.
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      std::string t = grid[r][c];
      int32_t code = 0;
      // Only a single letter goes through the table; numbers such as "3" or "902" stay as written
      // and are converted below.
      if (t.size() == 1 && std::isalpha(static_cast<unsigned char>(t[0])) && symbol_letter(t[0], code))
        t = std::to_string(code);
      if (t == "*") continue;
      Cell* cell = board->cells[r][c];
      int64_t v = to_long(t);
      bool random = false;
      // Codes up to 99 are symbols in themselves, and negative ones such as -1 also land here. The
      // saturating conversion keeps a huge negative number from wrapping into a valid colour.
      if (v <= 99) {
        cell->symbol = Saturated::to_int32(v);
        // The short codes need their companion fields too: 10 gets the same chocolate value as
        // 1001, and 9 below gets the same stone kind and single layer as 901.
        if (v == 10) cell->chocolate = 1;
        if (v == 9) {
          cell->stone = 0;
          cell->stone_layers = 1;
        }
        cell->move_layers = 1;
      } else if (v >= 900 && v <= 999) {
        // The last two digits carry the variant: 903 gives k = 3, a plain stone with 3 layers.
        int64_t k = v % 100;
        // A cake needs a row above and a column to the right for its other parts. On the top row
        // or last column the code falls through to a random colour, so pass 3 never writes off the
        // board.
        bool cake_room = r < rows - 1 && c < columns - 1;
        if (k >= 1 && k <= 5) {
          cell->symbol = SYMBOL_STONE;
          cell->stone = 0;
          cell->stone_layers = static_cast<int32_t>(k);
        } else if (k == 10) {
          cell->symbol = SYMBOL_STONE;
          cell->stone = 1;
          cell->stone_layers = 1;
        } else if (k == 21 && cake_room) {
          cell->symbol = SYMBOL_STONE;
          cell->stone = 10;
          cell->stone_layers = 3;
        } else if (k == 31 && cake_room) {
          cell->symbol = SYMBOL_STONE;
          cell->stone = 20;
          cell->stone_layers = 6;
        } else {
          random = true;
        }
      } else if (v >= 1000 && v <= 1099) {
        int64_t k = v % 100;
        if (k == 1 || k == 2) {
          cell->symbol = SYMBOL_CHOCOLATE;
          cell->chocolate = static_cast<int32_t>(k);
        } else {
          random = true;
        }
      } else if (v >= 1100 && v <= 1199) {
        int64_t k = v % 100;
        if (k >= 1 && k <= 5) {
          cell->symbol = SYMBOL_MOVE_STONE;
          cell->move_layers = static_cast<int32_t>(k);
          cell->move_kind = 0;
        } else if (k == 20) {
          cell->symbol = SYMBOL_MOVE_STONE;
          cell->move_layers = 1;
          cell->move_kind = 1;
        } else if (k == 40) {
          cell->symbol = SYMBOL_MOVE_STONE;
          cell->move_layers = 2;
          cell->move_kind = 4;
          cell->bottle_color = -1;
        } else {
          random = true;
        }
      } else {
        random = true;
      }
      // A code that fits no case becomes a random colour, so one bad cell does not stop the level
      // from loading.
      if (random) cell->symbol = board->of_get_rand_symbol(r, c);
    }
  }
  // Pass 2: random colours that complete no line or square.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      if (grid[r][c] == "*") board->cells[r][c]->symbol = board->of_get_rand_symbol(r, c);
  // Pass 3: the cake code is the lower-left part of its 2x2 block.
  //   11 12        21 22
  //   10 13   or   20 23
  for (int32_t r = 0; r + 1 < rows; ++r) {
    for (int32_t c = 0; c + 1 < columns; ++c) {
      Cell* anchor = board->cells[r][c];
      // Parts are numbered 11 to 13 or 21 to 23, so the scan does not mistake a part it has just
      // written for another anchor.
      if (anchor->symbol != SYMBOL_STONE || (anchor->stone != 10 && anchor->stone != 20)) continue;
      int32_t base = anchor->stone;
      int32_t layers = base == 10 ? 3 : 6;
      // For an anchor of kind 20 at (2,3), this makes (3,3) kind 21, (3,4) kind 22 and (2,4) kind
      // 23, each with 6 layers like the anchor.
      const int32_t parts[3][3] = {{r + 1, c, base + 1}, {r + 1, c + 1, base + 2}, {r, c + 1, base + 3}};
      for (const auto& p : parts) {
        Cell* part = board->cells[p[0]][p[1]];
        part->symbol = SYMBOL_STONE;
        part->stone = p[2];
        part->stone_layers = layers;
      }
    }
  }
}

void LevelLoader::load_d_tool(std::string text) {
  // A section this short counts as absent and leaves the tools alone; otherwise the tool of every
  // cell is overwritten.
  if (text.size() < 10) return;
  auto grid = PF::parse_matrix_int(text, ",", rows, columns, 0);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      cell->tool = grid[r][c];
      if (cell->tool == TOOL_BOMB) cell->bomb_state = 1;
    }
  }
}

void LevelLoader::load_d_bomb_timer(std::string text) {
  if (text.size() < 10) return;
  auto grid = PF::parse_matrix_int(text, ",", rows, columns, 0);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      // Cells without a positive timer keep the tool they have. load_d_tool writes every cell, so
      // running it after this section would wipe out the timer bombs.
      if (grid[r][c] <= 0) continue;
      Cell* cell = board->cells[r][c];
      cell->tool = TOOL_TIMER_BOMB;
      cell->timer = grid[r][c];
      // The level's own timer bombs count from the first move.
      cell->timer_fresh = false;
    }
  }
}

void LevelLoader::load_d_color2(std::string text) {
  if (text.size() < 10) return;
  auto grid = PF::parse_matrix_string(text, ",", rows, columns, "-1");
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      if (grid[r][c] == "*") {
        int32_t color = board->of_get_rand_symbol(r, c);
        // The second colour must differ from the first, so a clash steps one colour down and wraps
        // at 0: with 5 colours a clash on 3 gives 2 and a clash on 0 gives 4. This compares with
        // the current symbol, so the symbol section has to be loaded first.
        if (color == cell->symbol) color = color == 0 ? board->colors - 1 : color - 1;
        cell->color2 = color;
      } else {
        cell->color2 = to_int(grid[r][c]);
      }
    }
  }
}

namespace {

// One digit per cell setting one field; short sections are ignored.
void load_digit_layer(LevelLoader& loader, const std::string& text, size_t guard, int32_t Cell::*field) {
  // The guard is the length below which the section counts as absent and the field keeps its
  // present value. The member pointer lets one loop serve every layer that stores a plain number.
  if (text.size() < guard) return;
  auto grid = PF::parse_matrix_int(text, "", loader.rows, loader.columns, 0);
  for (int32_t r = 0; r < loader.rows; ++r)
    for (int32_t c = 0; c < loader.columns; ++c) loader.board->cells[r][c]->*field = grid[r][c];
}

}  // namespace

void LevelLoader::load_d_lock(std::string text) { load_digit_layer(*this, text, 10, &Cell::lock); }
void LevelLoader::load_d_oil(std::string text) { load_digit_layer(*this, text, 10, &Cell::oil); }
void LevelLoader::load_d_coin(std::string text) { load_digit_layer(*this, text, 10, &Cell::coin); }
void LevelLoader::load_d_wind(std::string text) { load_digit_layer(*this, text, 10, &Cell::wind); }
void LevelLoader::load_d_moveoil(std::string text) { load_digit_layer(*this, text, 10, &Cell::moveoil); }
void LevelLoader::load_d_havechocolate(std::string text) {
  load_digit_layer(*this, text, 10, &Cell::havechocolate);
}
void LevelLoader::load_d_havetool(std::string text) { load_digit_layer(*this, text, 10, &Cell::havetool); }
void LevelLoader::load_d_collect(std::string text) { load_digit_layer(*this, text, 10, &Cell::collect_type); }
// A guard of 0 switches the length test off, so footcloth is written for every cell even when the
// text is empty.
void LevelLoader::load_d_footcloth(std::string text) { load_digit_layer(*this, text, 0, &Cell::footcloth); }

void LevelLoader::load_d_haveobstacle(std::string text) {
  if (text.size() < 10) return;
  auto grid = PF::parse_matrix_string(text, "", rows, columns, "0");
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) board->cells[r][c]->haveobstacle = grid[r][c];
}

// Needs map and jelly to be loaded already. The size is kept only on a bear's anchor, its
// lower-left square; the other squares learn of the bear in of_mark_bear_cells at the end, once no
// bear can move or be dropped any more.
void LevelLoader::load_d_jelly_bear(std::string text, std::string auto_move) {
  if (text.size() < 3) return;
  auto grid = PF::parse_matrix_string(text, "", rows, columns, "-1");
  static const std::string kSquareBears = "UVWuvw456789";
  // 1. Bears from their letters, on playable squares.
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      const std::string& t = grid[r][c];
      if (cell->map != 1 || t.empty()) continue;
      int32_t h = 0, w = 0;
      if (t.size() == 1 && bear_letter(t[0], h, w)) {
        // sized by the letter
      } else if (kSquareBears.find(t) != std::string::npos) {
        // The letters u, v and w mean sides of 1, 2 and 3, and the digits 4 to 9 mean themselves:
        // "v" is a 2x2 bear, "6" a 6x6 one.
        char k = static_cast<char>(std::tolower(static_cast<unsigned char>(t[0])));
        h = k == 'u' ? 1 : k == 'v' ? 2 : k == 'w' ? 3 : to_int(t);
        w = h;
      } else {
        continue;
      }
      cell->bear = 1;
      cell->bear_rows = h;
      cell->bear_cols = w;
    }
  }
  // 2. A bear lies on jelly only.
  std::vector<std::vector<bool>> blocked(rows, std::vector<bool>(columns, false));
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      blocked[r][c] = board->cells[r][c]->map != 1 || board->cells[r][c]->jelly == 0;
  // Testing the two opposite corners is enough, as every other square lies between them, and it
  // must happen before blocked is indexed. Sizes below 1 are refused because the loops would find
  // nothing blocked and report room.
  auto rect_free = [&](int64_t r0, int64_t c0, int64_t h, int64_t w) {
    if (h < 1 || w < 1 || !is_on_board(r0, c0) || !is_on_board(r0 + h - 1, c0 + w - 1)) return false;
    for (int64_t i = r0; i < r0 + h; ++i)
      for (int64_t j = c0; j < c0 + w; ++j)
        if (blocked[i][j]) return false;
    return true;
  };
  auto set_rect = [&](int32_t r0, int32_t c0, int32_t h, int32_t w, bool value) {
    for (int32_t i = r0; i < r0 + h; ++i)
      for (int32_t j = c0; j < c0 + w; ++j) blocked[i][j] = value;
  };
  // 3. Fit, from the bottom-left: a bear that finds no room is dropped.
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      if (cell->bear != 1 || cell->bear_rows < 1) continue;
      // The space is claimed as soon as a bear fits, so where two overlap, the one met first from
      // the bottom-left stays and the later one is dropped.
      if (rect_free(r, c, cell->bear_rows, cell->bear_cols)) {
        set_rect(r, c, cell->bear_rows, cell->bear_cols, true);
      } else {
        cell->bear = 0;
        cell->bear_rows = 0;
        cell->bear_cols = 0;
      }
    }
  }
  // 4. Each bear may shift one square up or right, at random.
  if (auto_move != "false") {
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) {
        Cell* cell = board->cells[r][c];
        if (cell->bear != 1 || cell->bear_rows < 1 || cell->bear_cols < 1) continue;
        if (std::rand() % 2 == 1) break;
        int32_t h = cell->bear_rows, w = cell->bear_cols;
        // The rectangle is on the board (it fitted), so only the new row or
        // column needs checking.
        set_rect(r, c, h, w, false);
        // The bear's own squares were released just before, so they do not count as obstacles. A
        // 2x2 bear at (3,4) needs (5,4) and (5,5) free to go up, or (3,6) and (4,6) to go right.
        bool up = rect_free(static_cast<int64_t>(r) + h, c, 1, w);
        bool right = rect_free(r, static_cast<int64_t>(c) + w, h, 1);
        int32_t nr = r, nc = c;
        if (up && right) {
          if (std::rand() % 2 == 0) nr = r + 1;
          else nc = c + 1;
        } else if (up) {
          nr = r + 1;
        } else if (right) {
          nc = c + 1;
        }
        if (nr != r || nc != c) {
          Cell* moved = board->cells[nr][nc];
          // The anchor's fields move as a set. Leaving them on the old cell would make
          // of_mark_bear_cells see two bears.
          cell->bear = 0;
          cell->bear_rows = 0;
          cell->bear_cols = 0;
          moved->bear = 1;
          moved->bear_rows = h;
          moved->bear_cols = w;
        }
        // Takes the squares again at the final place, whether the bear shifted or not; otherwise a
        // later bear could move onto it.
        set_rect(nr, nc, h, w, true);
      }
    }
  }
  of_mark_bear_cells();
}

void LevelLoader::of_mark_bear_cells() {
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* anchor = board->cells[r][c];
      if (anchor->map != 1 || anchor->bear != 1 || anchor->bear_rows < 1) continue;
      // The rectangle is clipped to the board in 64 bits, so an oversized bear cannot overflow the
      // sum or index outside the cells.
      int64_t top = std::min<int64_t>(static_cast<int64_t>(r) + anchor->bear_rows, rows);
      int64_t right = std::min<int64_t>(static_cast<int64_t>(c) + std::max(anchor->bear_cols, 0), columns);
      for (int64_t i = r; i < top; ++i) {
        for (int64_t j = c; j < right; ++j) {
          // Every square under the bear stores the anchor's position, so the bear can be found
          // from any of them. Squares without a bear are not reset here, so marks from an earlier
          // call would remain.
          board->cells[i][j]->bear_row = r;
          board->cells[i][j]->bear_col = c;
        }
      }
    }
  }
}

// ---- obstacles over the content ------------------------------------------------

namespace {

// Applies `place` to every playable cell that is no cake-bomb part; a cell it
// changes loses its special.
void overlay_layer(LevelLoader& loader, const std::string& text, const std::string& fill,
                   const std::function<bool(Cell*, const std::string&)>& place) {
  if (text.size() < 3) return;
  auto grid = PF::parse_matrix_string(text, "", loader.rows, loader.columns, fill);
  for (int32_t r = 0; r < loader.rows; ++r) {
    for (int32_t c = 0; c < loader.columns; ++c) {
      Cell* cell = loader.board->cells[r][c];
      // Cake parts are passed over because replacing one square would break up a 2x2 block whose
      // parts belong together.
      if (cell->map != 1 || cell->is_cakebomb_a() || cell->is_cakebomb_b()) continue;
      if (place(cell, grid[r][c])) cell->tool = TOOL_NONE;
    }
  }
}

// A static obstacle of one kind with layers lo..hi read from its cell text.
std::function<bool(Cell*, const std::string&)> static_stone(int32_t kind, int64_t lo, int64_t hi) {
  // The captures are copies because the returned function is used after static_stone has ended;
  // references to its parameters would dangle.
  return [=](Cell* cell, const std::string& t) {
    int64_t v = to_long(t);
    // Out-of-range text leaves the cell as it was, and returning false also spares its tool. With
    // a range of 1 to 2, the fill "0" and a "3" both change nothing.
    if (v < lo || v > hi) return false;
    cell->symbol = SYMBOL_STONE;
    cell->stone = kind;
    cell->stone_layers = static_cast<int32_t>(v);
    cell->stone_color = -1;
    if (kind == STONE_LOTUS) cell->lotus_open = 0;
    return true;
  };
}

std::function<bool(Cell*, const std::string&)> moving_stone(int32_t kind) {
  return [=](Cell* cell, const std::string& t) {
    int64_t v = to_long(t);
    if (v < 1 || v > 5) return false;
    cell->symbol = SYMBOL_MOVE_STONE;
    cell->move_kind = kind;
    cell->move_layers = static_cast<int32_t>(v);
    return true;
  };
}

}  // namespace

void LevelLoader::load_d_factory_symbol(std::string text) {
  overlay_layer(*this, text, "Z", [](Cell* cell, const std::string& t) {
    int64_t v = 0;
    // The fill "Z" is refused here, so cells absent from the text stay unchanged, while "0" is a
    // real colour and places a factory.
    if (!accepted_color(t, v)) return false;
    cell->symbol = SYMBOL_STONE;
    cell->stone = STONE_FACTORY;
    cell->stone_layers = 4;
    cell->stone_color = static_cast<int32_t>(v);
    return true;
  });
}

void LevelLoader::load_d_firefly(std::string text) {
  overlay_layer(*this, text, "0", [](Cell* cell, const std::string& t) {
    if (t == "0") return false;
    // "M" is shorthand for 200, the largest count the check below accepts.
    int64_t v = (t == "M" || t == "m") ? 200 : to_long(t);
    if (v < 1 || v > 200) return false;
    cell->symbol = SYMBOL_STONE;
    cell->stone = STONE_FIREFLY;
    cell->stone_layers = static_cast<int32_t>(v);
    cell->stone_color = -1;
    return true;
  });
}

void LevelLoader::load_d_hardstone(std::string text) { overlay_layer(*this, text, "0", static_stone(STONE_HARD, 1, 5)); }
void LevelLoader::load_d_mushroom(std::string text) {
  overlay_layer(*this, text, "0", static_stone(STONE_MUSHROOM, 1, 2));
}
void LevelLoader::load_s_lotus(std::string text) { overlay_layer(*this, text, "0", static_stone(STONE_LOTUS, 1, 2)); }
void LevelLoader::load_d_move_static_stone(std::string text) {
  overlay_layer(*this, text, "0", moving_stone(MOVE_STATIC_STONE));
}
void LevelLoader::load_d_hard_move_stone(std::string text) {
  overlay_layer(*this, text, "0", moving_stone(MOVE_HARD_STONE));
}

void LevelLoader::load_d_charge_need_color(std::string color_text, std::string tool_text) {
  if (color_text.size() < 3) return;
  auto colors = PF::parse_matrix_string(color_text, "", rows, columns, "Z");
  auto tools = PF::parse_matrix_string(tool_text, "", rows, columns, "0");
  // One layer more than chargeNeed, so a need of 3 gives 4 layers. The sum is made in 64 bits and
  // then held to the 32-bit range. chargeNeed must be set before this section is read.
  int32_t layers = Saturated::to_int32(static_cast<int64_t>(board->chargeNeed) + 1);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      int64_t v = 0;
      // The colour text alone decides whether a stone is placed; the tool text is consulted only
      // for cells accepted here.
      if (cell->map != 1 || !accepted_color(colors[r][c], v)) continue;
      if (cell->is_cakebomb_a() || cell->is_cakebomb_b()) continue;
      cell->symbol = SYMBOL_STONE;
      cell->stone = STONE_CHARGE;
      cell->stone_color = static_cast<int32_t>(v);
      cell->tool = TOOL_NONE;
      cell->stone_layers = layers;
      int64_t t = to_long(tools[r][c]);
      // 1 gives the row tool and 2 the column tool. Every other value, including the "0" used as
      // fill, gives the bomb.
      cell->charge_tool = t == 1 ? TOOL_LINE_ROW : t == 2 ? TOOL_LINE_COL : TOOL_BOMB;
    }
  }
}

void LevelLoader::load_d_stone_0_color(std::string text) {
  if (text.size() < 3) return;
  auto grid = PF::parse_matrix_string(text, "", rows, columns, "Z");
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      Cell* cell = board->cells[r][c];
      // This only tints plain stones that are already there, so it has to follow the sections that
      // place or replace stones.
      if (cell->map != 1 || cell->symbol != SYMBOL_STONE || cell->stone != STONE_PLAIN) continue;
      const std::string& t = grid[r][c];
      if (t.empty() || is_lone_z(t)) continue;
      int32_t v = to_int(t);
      if (v >= 0 && v <= 7) cell->stone_color = v;
    }
  }
}

void LevelLoader::load_d_bigstone(std::string text) {
  if (text.size() < 10) return;
  auto grid = PF::parse_matrix_int(text, "", rows, columns, 0);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      int32_t type = grid[r][c];
      if (type < 1 || type > 8) continue;
      // Types 1 to 4 cover 2x2 squares and types 5 to 8 cover 3x3.
      int32_t s = type >= 5 ? 3 : 2;
      // The block is clipped to the board before it is visited; a block that
      // reaches past the edge does not fit.
      int64_t top = std::min<int64_t>(static_cast<int64_t>(r) + s, rows);
      int64_t right = std::min<int64_t>(static_cast<int64_t>(c) + s, columns);
      // Clipping shortens a block that crosses the edge, and the comparison reveals it: with 9
      // columns, a 3x3 block at column 7 gets right = 9, and 9 - 7 = 2 is not 3.
      bool fits = top - r == s && right - c == s;
      for (int64_t i = r; fits && i < top; ++i) {
        for (int64_t j = c; fits && j < right; ++j) {
          const Cell* cell = board->cells[i][j];
          // All squares are tested before any is written, so a refused block leaves no partial
          // stone behind. The last condition keeps blocks from overlapping: the one met first from
          // the bottom-left wins.
          fits = cell->map == 1 && !cell->is_cakebomb_a() && !cell->is_cakebomb_b() &&
                 cell->stone != STONE_BIGSTONE;
        }
      }
      if (!fits) continue;
      for (int64_t i = r; i < top; ++i) {
        for (int64_t j = c; j < right; ++j) {
          Cell* cell = board->cells[i][j];
          cell->symbol = SYMBOL_STONE;
          cell->stone = STONE_BIGSTONE;
          cell->stone_layers = 1;
          cell->bigstone_type = type;
          cell->bigstone_rows = s;
          cell->bigstone_cols = s;
          // Each square points to the block's lower-left cell, which alone carries the anchor flag
          // and the hit count set after the loops.
          cell->bigstone_row = r;
          cell->bigstone_col = c;
          cell->bigstone_anchor = 0;
        }
      }
      board->cells[r][c]->bigstone_anchor = 1;
      // The count for the whole block is kept in one place: 16 for a 3x3 block and 9 for a 2x2
      // one.
      board->cells[r][c]->bigstone_hits = s == 3 ? 16 : 9;
    }
  }
}

void LevelLoader::load_s_covering(std::string text) {
  if (text.size() < 3) return;
  for (const std::string& line : PF::spilt(text, "\n")) {
    if (line.size() < 7) continue;
    auto f = PF::spilt(line, ",");
    if (f.size() < 6) continue;
    int64_t r = to_long(f[0]), c = to_long(f[1]);
    if (!is_on_board(r, c)) continue;
    int32_t height = to_int(f[2]), width = to_int(f[3]);
    // The rectangle runs up and right from the anchor, clipped to the board
    // in 64 bits so that any size in the file is safe. A rectangle without
    // rows or without columns covers its anchor alone.
    const bool anchor_only = height < 1 || width < 1;
    // With 9 rows, an anchor in row 7 and a height of 4, top is min(11, 9) = 9, so rows 7 and 8
    // are covered.
    int64_t top = anchor_only ? r + 1 : std::min<int64_t>(r + static_cast<int64_t>(height), rows);
    int64_t right = anchor_only ? c + 1 : std::min<int64_t>(c + static_cast<int64_t>(width), columns);
    for (int64_t i = r; i < top; ++i) {
      for (int64_t j = c; j < right; ++j) {
        Cell* cell = board->cells[i][j];
        // This must come before the writes below, which replace the cell's symbol and stone with
        // those of the covering.
        Cell::of_copy_dynamic(cell, board->coveredCells[i][j]);
        bool anchor = i == r && j == c;
        cell->covered = 1;
        cell->covering_anchor = anchor ? 1 : 0;
        cell->covering_row = static_cast<int32_t>(r);
        cell->covering_col = static_cast<int32_t>(c);
        // Size, colour and need are stored on the anchor alone, and other squares reach them
        // through covering_row and covering_col. Height and width are stored as read, not clipped,
        // so code that walks the rectangle later must apply the board limits itself.
        if (anchor) {
          cell->covering_rows = height;
          cell->covering_cols = width;
          cell->covering_color = to_int(f[4]);
          cell->covering_need = to_int(f[5]);
        }
        cell->symbol = SYMBOL_STONE;
        cell->stone = STONE_COVERING;
        cell->stone_layers = 1;
      }
    }
  }
}

// ---- spawn queues and help -----------------------------------------------------

void LevelLoader::of_load_data_new(std::string text, SpawnQueueMatrix& queue) {
  if (text.size() < 5) return;
  // Normalising the line ends keeps a carriage return from sticking to the last spawn code of a
  // line.
  PF::replaceall(text, "\r\n", "\n");
  for (std::string& line : PF::spilt(text, "\n")) {
    // Macros are expanded before the split because the expansion itself produces the commas that
    // separate the codes.
    of_load_data_new_replace_repeat(line);
    auto f = PF::spilt(line, ",");
    if (f.size() < 3) continue;
    int64_t r = to_long(f[0]), c = to_long(f[1]);
    if (!is_on_board(r, c)) continue;
    // The queue is sized by the caller, so it is checked on its own. The casts are harmless
    // because the board check has already ruled out negative values.
    if (static_cast<size_t>(r) >= queue.size() || static_cast<size_t>(c) >= queue[r].size()) continue;
    std::vector<SpawnCode> codes;
    codes.reserve(f.size() - 2);
    for (size_t i = 2; i < f.size(); ++i) codes.push_back(of_parse_spawn_code(f[i], board->colors));
    // The whole queue of the square is replaced, so the last line naming a square wins.
    queue[r][c] = std::move(codes);
  }
}

// Replaces each REPEAT(count:codes) by that many copies, each ending in a comma:
// "0,4,REPEAT(3:5)2" becomes "0,4,5,5,5,2". The codes may contain commas themselves, so
// REPEAT(2:1,3) gives "1,3,1,3,".
void LevelLoader::of_load_data_new_replace_repeat(std::string& line) {
  static const std::string kRepeat = "REPEAT";
  constexpr int64_t kMaxCopies = 10000;
  // The line is rebuilt left to right, so an expansion is never searched
  // again and a line of many macros costs no more than its result.
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t at = line.find(kRepeat, pos);
    if (at == std::string::npos) break;
    size_t open = line.find('(', at);
    size_t close = open == std::string::npos ? std::string::npos : line.find(')', open);
    if (close == std::string::npos) break;  // an unclosed macro stays as written
    out.append(line, pos, at - pos);
    auto pieces = PF::spilt(line.substr(open + 1, close - open - 1), ":");
    // A macro whose brackets do not split into exactly two pieces adds nothing and disappears from
    // the line, as does one with a count of 0 or less.
    if (pieces.size() == 2) {
      int64_t n = to_long(pieces[0]);
      // The cap keeps a mistyped count from filling memory with copies.
      if (n > kMaxCopies) {
        engine::log("level: REPEAT of %lld copies cut to %lld", static_cast<long long>(n),
                    static_cast<long long>(kMaxCopies));
        n = kMaxCopies;
      }
      for (int64_t k = 0; k < n; ++k) {
        out += pieces[1];
        out += ',';
      }
    }
    // The search continues behind the closing bracket, and pos also marks how much of the input
    // has already been carried over to out.
    pos = close + 1;
  }
  // Still 0 means no macro was completed, so the line is left untouched; otherwise the text after
  // the last macro is appended below.
  if (pos == 0) return;
  out.append(line, pos, std::string::npos);
  line = std::move(out);
}

void LevelLoader::load_help_screen(std::string text) {
  if (text.size() < 10) return;
  board->helpRegion = PF::parse_matrix_int(text, "", rows, columns, 0);
}

void LevelLoader::load_help_points(std::string text) {
  for (const auto& f : line_fields(text)) {
    if (f.size() < 2) continue;
    int64_t r = to_long(f[0]), c = to_long(f[1]);
    // Points are appended in file order, so loading a second section adds to the list instead of
    // replacing it.
    if (is_on_board(r, c)) board->helpPoints.push_back(CellPos(static_cast<int32_t>(r), static_cast<int32_t>(c)));
  }
}

namespace {

// Tile number of the editor's symbol layer to a [symbol] cell text.
std::string tmx_symbol_cell(int32_t tile) {
  // Tiles 4 to 9 are the colours 0 to 5. The letters returned below are the ones load_d_symbol
  // understands: tile 12 gives "H", which becomes code 1001 there.
  if (tile >= 4 && tile <= 9) return std::to_string(tile - 4);
  switch (tile) {
    case 0: case 10: return "-1";
    case 11: return "*";
    case 12: return "H";
    case 16: return "M";
    case 17: return "X";
    case 18: return "J";
    case 19: return "A";
    case 20: return "B";
    case 21: return "C";
    case 22: return "N";
    default: return "";
  }
}

}  // namespace

void LevelLoader::parse_tmx_standard1(std::string& result, const std::string& layer, const std::string& document) {
  // Too short a document leaves result as the caller set it, so a value from another source
  // survives.
  if (document.size() < 10) return;
  std::string tiles = PF::key_tmx_matrix(document, layer);
  if (tiles.size() <= 2) {
    result = tiles;
    return;
  }
  if (layer == "symbol" || layer == "color2") {
    std::string out;
    for (const std::string& line : PF::spilt(tiles, "\n")) {
      if (line.size() < 3) continue;
      // Puts a line break between rows but none before the first, when out is still empty.
      if (out.size() > 2) out += "\n";
      for (const std::string& tile : PF::spilt(line, ",")) {
        if (tile.empty()) continue;  // the comma that ends a row in the editor's csv
        out += tmx_symbol_cell(to_int(tile));
        out += ",";
      }
    }
    result = out;
    return;
  }
  if (layer == "jelly") PF::replaceall(tiles, "3", "1");
  // The replacement has to run while commas still separate the tiles. Once they are gone,
  // neighbouring tiles 2 and 3 would read as 23 and be changed as well.
  if (layer == "lock") PF::replaceall(tiles, "23", "1");
  // These layers are read back with an empty separator, one digit per cell, so "1,0,1" must become
  // "101".
  if (layer == "map" || layer == "jelly" || layer == "lock") PF::replaceall(tiles, ",", "");
  result = tiles;
}

// ---- conversions -------------------------------------------------------------

// Held at the limits where atol would overflow.
int64_t LevelLoader::of_to_long(const std::string& text) { return PF::to_int64(text); }

int32_t LevelLoader::of_to_int(const std::string& text) { return PF::to_int32(text); }

// Three characters are the shortest possible pair, such as "0,4", so blank and shorter lines are
// dropped here. The callers still check the field count before reading further fields.
std::vector<std::vector<std::string>> LevelLoader::of_line_fields(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : PF::spilt(text, "\n"))
    if (line.size() >= 3) lines.push_back(PF::spilt(line, ","));
  return lines;
}
