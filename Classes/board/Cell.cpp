// The cell record: copies, reset, the normaliser, content changes, the
// special new cell of a spawner and the read-only queries.
#include "board/Cell.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Used on every ranged field by of_format; lo must not exceed hi, as std::clamp requires.
void clamp(int32_t& v, int32_t lo, int32_t hi) { v = std::clamp(v, lo, hi); }

// Most cells hold no delayed obstacle; they keep their text as it is.
void set_no_obstacle(std::string& text) {
  if (text.size() != 1 || text[0] != '0') text.assign(1, '0');
}

// Every letter a delayed obstacle may hold, in the order the level editor
// lists them; a text is valid when it occurs whole inside this one.
constexpr std::string_view kObstacleLetters = "0ABCDEHIJKOPQRSTUVXY";

}  // namespace

// ---- copies -----------------------------------------------------------------

Cell* Cell::of_clone() const {
  // The caller owns the new cell. Since of_copy_all leaves the target's own fields alone, the
  // clone starts with empty portal lists, no covering block and no_match false, whatever this cell
  // holds.
  Cell* c = new Cell();
  of_copy_all(this, c);
  return c;
}

// Assigns the whole record and then puts the target's own fields back, so a field added to Cell is
// copied by default. One that must stay with the target has to be both saved before the assignment
// and restored after it.
void Cell::of_copy_all(const Cell* from, Cell* to) {
  if (from == nullptr || to == nullptr || from == to) return;
  // The portal lists, the covering block and no_match belong to the target.
  std::vector<CellPos> keep_from = std::move(to->list_from);
  std::vector<CellPos> keep_to = std::move(to->list_to);
  const int32_t covered = to->covered, covering_color = to->covering_color,
                covering_need = to->covering_need, covering_rows = to->covering_rows,
                covering_cols = to->covering_cols, covering_row = to->covering_row,
                covering_col = to->covering_col, covering_anchor = to->covering_anchor;
  const bool no_match = to->no_match;

  *to = *from;

  to->list_from = std::move(keep_from);
  to->list_to = std::move(keep_to);
  to->covered = covered;
  to->covering_color = covering_color;
  to->covering_need = covering_need;
  to->covering_rows = covering_rows;
  to->covering_cols = covering_cols;
  to->covering_row = covering_row;
  to->covering_col = covering_col;
  to->covering_anchor = covering_anchor;
  to->no_match = no_match;
}

// Swaps through of_copy_dynamic, so whatever that leaves out (jelly, walls, spawner, portals,
// covering block, last_color) stays with its square. It does not ask whether the move is allowed;
// false means only that a cell was null.
bool Cell::do_exchange(Cell* a, Cell* b) {
  if (a == nullptr || b == nullptr) return false;
  // Only the content travels, so only the content is held.
  Cell temp;
  of_copy_dynamic(a, &temp);
  of_copy_dynamic(b, a);
  of_copy_dynamic(&temp, b);
  return true;
}

// ---- normaliser -------------------------------------------------------------

void Cell::of_format() {
  // 1. Square, blocks, spawner and symbol ranges.
  clamp(map, 0, 5);
  // The plain ranges come first because the later steps compare these values. Rows and columns of
  // a block may go down to -1, their default, while sizes and counts stop at 0.
  clamp(footcloth, 0, 1);
  clamp(jelly, 0, 5);
  clamp(covered, 0, 1);
  clamp(covering_color, 0, 7);
  clamp(covering_need, 0, 300);
  clamp(covering_rows, 0, 20);
  clamp(covering_cols, 0, 20);
  clamp(covering_row, -1, 20);
  clamp(covering_col, -1, 20);
  clamp(covering_anchor, 0, 1);
  clamp(bigstone_type, 0, 8);
  clamp(bigstone_hits, 0, 16);
  clamp(bigstone_rows, 0, 20);
  clamp(bigstone_cols, 0, 20);
  clamp(bigstone_row, -1, 20);
  clamp(bigstone_col, -1, 20);
  clamp(bigstone_anchor, 0, 1);
  clamp(collect_type, 0, 9);
  clamp(spawn_kind, 0, 4);
  clamp(spawn_kind2, -1, 4);
  clamp(spawn_odds, 1, 10000);
  clamp(spawn_odds2, 1, 10000);
  clamp(symbol, -1, SYMBOL_MAX);

  // 2. Layers and colour of the static obstacle by its kind.
  auto stone_range = [this](int32_t hi, bool colored) {
    // Kinds that carry no colour have it forced to -1, so a colour left in the level data cannot
    // survive on them.
    clamp(stone_layers, 0, hi);
    if (colored)
      clamp(stone_color, -1, 7);
    else
      stone_color = -1;
  };
  // Works from the stone kind alone, before the symbol is looked at; step 7 wipes stone, layers
  // and colour again when the symbol is not a stone. A kind missing from this chain keeps its
  // layers and colour as they came.
  if (stone == STONE_PLAIN) stone_range(5, true);
  else if (stone == STONE_FACTORY) stone_range(4, true);
  else if (stone == STONE_CHARGE) stone_range(201, true);
  else if (stone == STONE_OIL) stone_range(1, false);
  else if (stone >= STONE_CAKE_A_FIRST && stone <= STONE_CAKE_A_LAST) stone_range(3, false);
  else if (stone >= STONE_CAKE_B_FIRST && stone <= STONE_CAKE_B_LAST) stone_range(6, false);
  else if (stone == STONE_FIREFLY) stone_range(200, false);
  else if (stone == STONE_HARD) stone_range(5, false);
  else if (stone == STONE_MUSHROOM) stone_range(2, false);
  else if (stone == STONE_COVERING) stone_range(2, false);
  else if (stone == STONE_LOTUS) {
    stone_range(2, false);
    lotus_open = 0;
  } else if (stone == STONE_BIGSTONE) stone_range(20, false);

  // 3.
  clamp(bottle_color, -1, 5);
  clamp(bear, 0, 1);
  clamp(bear_rows, 0, 9);
  clamp(bear_cols, 0, 9);
  clamp(charge_tool, 0, 7);
  clamp(move_layers, 0, 5);
  clamp(chocolate, 0, 2);
  clamp(moveoil, 0, 2);
  clamp(havechocolate, 0, 2);
  clamp(havetool, 0, 7);
  // Has to follow the clamp, which lets this value through because it lies inside 0 to 7.
  if (havetool == TOOL_UNUSED_3) havetool = 0;

  // 4.
  if (haveobstacle.size() != 1 || haveobstacle[0] != '0') {
    // The text must be one unbroken run of the letter list: "AB" passes, while "BA" and "AF"
    // become "0". Empty text needs its own test because find reports an empty string as found at
    // 0.
    if (haveobstacle.empty() || kObstacleLetters.find(haveobstacle) == std::string_view::npos) haveobstacle.assign(1, '0');
  }

  // 5.
  clamp(tool, 0, TOOL_MAX);
  clamp(bomb_state, 0, BOMB_STATE_MAX);
  clamp(timer, 0, 30);
  clamp(color2, -1, 7);
  clamp(lock, 0, 3);
  clamp(oil, 0, 2);
  clamp(coin, 0, 2);
  clamp(wind, 0, 2);
  // Without a first kind the spawner is off, as of_create_by_new_type also returns at once for
  // spawn_kind 0.
  if (spawn_kind == 0) spawn_kind2 = -1;

  // 6. No square, nothing that needs one.
  if (map != 1) {
    // The empty symbol set here leads step 7 into its last branch, which clears stone, tool, coin,
    // chocolate and move layers, so those are not repeated in this step.
    symbol = SYMBOL_EMPTY;
    lock = oil = bear = jelly = footcloth = wind = moveoil = havechocolate = havetool = 0;
    collect_type = 0;
    set_no_obstacle(haveobstacle);
  }

  // 7. What the content allows around it.
  if (symbol == SYMBOL_STONE) {
    // A stone keeps its delayed contents, unlike candies further down, which lose all three.
    move_layers = move_kind = chocolate = tool = lock = oil = coin = 0;
    if (stone >= STONE_FACTORY) moveoil = 0;
  } else {
    stone = 0;
    stone_color = -1;
    stone_layers = 0;
    if (symbol == SYMBOL_CHOCOLATE) {
      tool = move_layers = move_kind = lock = oil = coin = havechocolate = 0;
    } else if (symbol == SYMBOL_MOVE_STONE) {
      chocolate = tool = lock = oil = coin = 0;
      // A ghost carries neither moveoil nor delayed chocolate. Other move stones keep moveoil, and
      // only the three kinds named below also keep havechocolate.
      if (move_kind == MOVE_GHOST) {
        moveoil = 0;
        havechocolate = 0;
      } else if (move_kind != MOVE_STONE && move_kind != MOVE_STATIC_STONE &&
                 move_kind != MOVE_HARD_STONE) {
        havechocolate = 0;
      }
    } else {
      // Candies, specials, fruits and the empty square.
      chocolate = move_layers = move_kind = 0;
      havechocolate = havetool = 0;
      set_no_obstacle(haveobstacle);
      // Colours and the colourless symbol keep their special and covers; codes above it and empty
      // squares lose them. Only the empty square also loses collect_type.
      if (symbol > SYMBOL_COLORLESS || symbol < 0) {
        tool = lock = oil = coin = 0;
        if (symbol < 0) collect_type = 0;
      }
    }
  }

  // 8. Colourless specials stand on symbol 8 and nothing else does.
  if (tool == TOOL_SAME || tool == TOOL_WHEEL) symbol = SYMBOL_COLORLESS;
  // The two directions are settled in order: a colourless tool has already forced its symbol, so
  // what is left here is a colourless symbol with another tool, say a bomb or none, and it becomes
  // TOOL_SAME. Step 7 must come first: it has cleared the tool of stones and empty squares, which
  // would otherwise turn colourless.
  if (symbol == SYMBOL_COLORLESS && tool != TOOL_SAME && tool != TOOL_WHEEL) tool = TOOL_SAME;
  if (symbol != SYMBOL_COLORLESS && tool == TOOL_UNUSED_3) tool = TOOL_LINE_ROW;

  // 9. The second colour never equals the first.
  auto split_color2 = [this] {
    // With symbol 3 and color2 3, color2 becomes 2; with both 0 it becomes 1, as 0 - 1 would mean
    // no second colour.
    if (symbol >= 0 && color2 == symbol) color2 = symbol == 0 ? 1 : symbol - 1;
  };
  split_color2();

  // 10. A wind takes the content; colours past the play set are redrawn.
  if (symbol >= 0 && symbol <= SYMBOL_COLORLESS && (wind == 1 || wind == 2)) {
    // Comes after step 8, which would otherwise see the old symbol and tool. Symbols above the
    // colourless one stay in place under the wind.
    symbol = SYMBOL_EMPTY;
    tool = 0;
  } else if (symbol == 6 || symbol == 7) {
    // The draw makes of_format random for symbols 6 and 7, so the same level can come out
    // differently. The new colour may hit color2, hence the second split.
    symbol = std::rand() % SYMBOL_PLAY_COLORS;
    split_color2();
  }

  // 11. No jelly on a road, under a colour factory or a grown firefly.
  if (road) jelly = 0;
  // These tests need the final symbol and layers from the steps above. A firefly with 99 layers
  // keeps the jelly, one with 100 loses it.
  if (symbol == SYMBOL_STONE && stone == STONE_FACTORY && stone_layers >= 1) jelly = 0;
  if (symbol == SYMBOL_STONE && stone == STONE_FIREFLY && stone_layers >= 100) jelly = 0;
}

// ---- changes of content -------------------------------------------------------

bool Cell::do_set_tool(int32_t color, int32_t tool_) {
  // The colour must lie in 0 to 8 even for the two colourless tools, which then ignore it. On
  // false nothing has changed.
  if (color < 0 || color > 8 || tool_ < 1 || map != 1) return false;
  tool = tool_;
  symbol = (tool_ == TOOL_SAME || tool_ == TOOL_WHEEL) ? SYMBOL_COLORLESS : color;
  // Other tools leave bomb_state as it was.
  if (tool_ == TOOL_BOMB) bomb_state = BOMB_STATE_ARMED;
  return true;
}

// Symbol 2 with color2 5 becomes symbol 5 with color2 2, so a second call restores the first
// state. Both must be real colours, or nothing changes.
bool Cell::do_color2() {
  if (map != 1 || !is_color_symbol(symbol) || !is_color_symbol(color2)) return false;
  std::swap(symbol, color2);
  return true;
}

// Reads the spawner settings of this cell and writes the new content into out, setting only the
// fields the chosen kind needs; the rest of out must already be in order. On false out is
// untouched, but the move counter and burst index of this cell may have advanced.
bool Cell::of_create_by_new_type(int32_t colors, int32_t timer_, bool need12, bool need13,
                                 bool none12, bool none13, Cell* out) {
  if (out == nullptr || !spawner || spawn_kind == 0) return false;

  int32_t k = -1;
  if (spawn_by_moves) {
    const int32_t burst = spawn_burst;
    if (burst < 1) {
      if (spawn_moves >= spawn_odds) {
        k = spawn_kind;
        spawn_moves = 0;
      }
    } else if (spawn_burst_index >= 1 && spawn_burst_index <= burst - 1) {
      // Inside a running burst: one special per call until the burst is out.
      k = spawn_kind;
      spawn_moves = 0;
      // With spawn_burst 3, the call that meets the odds makes the first special and sets the
      // index to 1; the next two calls make one each, moving it to 2 and then back to 0. After
      // that spawn_moves must reach spawn_odds again.
      spawn_burst_index = spawn_burst_index + 1 >= burst ? 0 : spawn_burst_index + 1;
    } else if (spawn_moves >= spawn_odds) {
      k = spawn_kind;
      spawn_moves = 0;
      spawn_burst_index = burst == 1 ? 0 : 1;
    }
  } else {
    if (spawn_odds >= 1 && std::rand() % spawn_odds == 0) k = spawn_kind;
    if (spawn_odds2 >= 1 && std::rand() % spawn_odds2 == 0) k = spawn_kind2;
    // A fruit the goals still need and the board lacks comes regardless.
    if ((none12 || none13) && (spawn_kind == 1 || spawn_kind2 == 1)) k = 1;
  }

  // A k still at -1 falls to the default and reports that no special was made.
  switch (k) {
    case 1:
      // With both fruits needed, one random bit picks between them; with neither needed, nothing
      // is written.
      if (need12 && need13)
        out->symbol = (std::rand() & 1) ? SYMBOL_GOODS_13 : SYMBOL_GOODS_12;
      else if (need12)
        out->symbol = SYMBOL_GOODS_12;
      else if (need13)
        out->symbol = SYMBOL_GOODS_13;
      else
        return false;
      return true;
    case 2:
      // The guard avoids a remainder by zero: without colours the bomb gets colour 0.
      out->symbol = colors > 0 ? std::rand() % colors : 0;
      out->timer = timer_;
      out->tool = TOOL_TIMER_BOMB;
      return true;
    case 3:
      out->symbol = SYMBOL_MOVE_STONE;
      out->move_layers = 1;
      return true;
    case 4:
      out->symbol = SYMBOL_CHOCOLATE;
      out->chocolate = 1;
      return true;
    default:
      return false;
  }
}

// ---- queries ----------------------------------------------------------------

bool Cell::is_ghost() const {
  // Both move-stone queries want at least one layer left, so a stone worn down to 0 layers no
  // longer counts even while its symbol and kind remain.
  return map == 1 && symbol == SYMBOL_MOVE_STONE && move_layers > 0 && move_kind == MOVE_GHOST;
}

bool Cell::is_bottle() const {
  return map == 1 && symbol == SYMBOL_MOVE_STONE && move_layers > 0 && move_kind == MOVE_BOTTLE;
}

namespace {
// Both ends of the kind range count, so a single kind is asked for by passing it twice. A stone
// with 0 layers matches nothing.
bool is_stone_of(const Cell& c, int32_t lo, int32_t hi) {
  return c.map == 1 && c.symbol == SYMBOL_STONE && c.stone_layers > 0 && c.stone >= lo &&
         c.stone <= hi;
}
}  // namespace

bool Cell::is_cakebomb_a() const { return is_stone_of(*this, STONE_CAKE_A_FIRST, STONE_CAKE_A_LAST); }
bool Cell::is_cakebomb_b() const { return is_stone_of(*this, STONE_CAKE_B_FIRST, STONE_CAKE_B_LAST); }
bool Cell::is_firefly() const { return is_stone_of(*this, STONE_FIREFLY, STONE_FIREFLY); }
bool Cell::is_mushroom() const { return is_stone_of(*this, STONE_MUSHROOM, STONE_MUSHROOM); }
bool Cell::is_lotus() const { return is_stone_of(*this, STONE_LOTUS, STONE_LOTUS); }
bool Cell::is_bigstone() const { return is_stone_of(*this, STONE_BIGSTONE, STONE_BIGSTONE); }

bool Cell::is_factory_color(int32_t color) const {
  return is_stone_of(*this, STONE_FACTORY, STONE_FACTORY) && stone_color == color;
}

int32_t Cell::of_get_tool_class() const {
  // Also the coin value of a special.
  static constexpr int32_t kClass[8] = {0, 1, 1, 0, 2, 2, 1, 2};
  // Keeps the index inside the table: do_reset_content leaves tool at -1, which must be turned
  // away before the lookup. Tools 1, 2 and 6 give 1, tools 4, 5 and 7 give 2, and tool 3 gives 0.
  if (map != 1 || symbol > SYMBOL_COLORLESS || tool < 1 || tool > 7) return 0;
  return kClass[tool];
}
