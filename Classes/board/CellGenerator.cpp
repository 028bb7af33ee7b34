// New cells from a generator section's odds and colour bags.
#include "board/CellGenerator.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdlib>

#include "base/PF.h"
#include "board/Cell.h"
#include "engine/Log.h"

namespace {

// A draw is rand() % size, so a bag larger than the generator's range could
// never reach its far end; larger totals are cut to this.
constexpr int64_t kMaxBagSize = INT32_MAX;

// Text with no leading number reads as 0, and odds of 0 switch their trial off, so an empty value
// needs no check of its own.
int32_t readValue(const std::string& text, const char* tag) {
  return static_cast<int32_t>(std::strtoll(PF::key(text, tag).c_str(), nullptr, 10));
}

// One chance of 1 in n: exactly one rand() call when n >= 1, none otherwise.
bool trial(int32_t n) { return n >= 1 && std::rand() % n == 0; }

// Draws the cell's colour and a different second colour, then lets the weight bags replace both.
// The number of rand() calls depends on n: two for n of 2 or more, one for 1 or 0, plus two more
// when a bag applies.
void chooseColors(const CellGenerator& gen, int n, int movesLeft, int& colour, int& second) {
  if (n != 0) {
    colour = static_cast<int>(std::rand() % static_cast<int64_t>(n));
    second = n != 1 ? static_cast<int>(std::rand() % (static_cast<int64_t>(n) - 1)) : 0;
  } else {
    // The result is thrown away, but the call still moves the random sequence on by one, as it
    // does for n of 1.
    std::rand();
    colour = 0;
    second = 0;
  }
  // For n of 2 or more, second is at most n - 2, so the bumped value stays below n: with n 5,
  // colour 3 and second 3 become 3 and 4. With n of 1 or 0 the pair is 0 and 1.
  if (second == colour) second = colour + 1;
  gen.of_get_weight_colors(n, movesLeft, colour, second);
}

// Pairs an odds member with the tool code a cell gets when that trial passes, so a caller can list
// its trials as data and leave some out.
struct ToolTrial {
  int32_t CellGenerator::*odds;
  int tool;
};

struct TimerTrial {
  int32_t CellGenerator::*odds;
  int timer;
};

// Runs in ascending timer order. As each pass overwrites the last, the longest passing timer wins:
// if 5 and 30 both pass, the cell gets 30.
const TimerTrial kTimerTrials[] = {
    {&CellGenerator::radio_bomb_timer_5, 5},   {&CellGenerator::radio_bomb_timer_7, 7},
    {&CellGenerator::radio_bomb_timer_9, 9},   {&CellGenerator::radio_bomb_timer_12, 12},
    {&CellGenerator::radio_bomb_timer_15, 15}, {&CellGenerator::radio_bomb_timer_20, 20},
    {&CellGenerator::radio_bomb_timer_30, 30},
};

// The trials write into a Cell or into the few fields of a RefillDraw.
template <class Out>
void runToolTrials(const CellGenerator& gen, Out* cell, std::initializer_list<ToolTrial> trials) {
  // A pass does not end the loop. Later trials still draw and may overwrite the tool, so the list
  // order decides both the winner and which rand() value each trial sees.
  for (const ToolTrial& t : trials) {
    if (trial(gen.*t.odds)) cell->tool = t.tool;
  }
}

template <class Out>
void runTimerTrials(const CellGenerator& gen, Out* cell) {
  for (const TimerTrial& t : kTimerTrials) {
    if (trial(gen.*t.odds)) {
      // Replaces whatever tool an earlier trial set, so tool trials have to run before the timer
      // trials for a timer to take precedence.
      cell->tool = 10;
      cell->timer = t.timer;
    }
  }
}

// One special trial, written out where a refill cell runs its trials.
template <class Out>
void toolTrial(int32_t odds, int tool, Out* cell) {
  if (trial(odds)) cell->tool = tool;
}

template <class Out>
void timerTrial(int32_t odds, int timer, Out* cell) {
  if (trial(odds)) {
    cell->tool = 10;
    cell->timer = timer;
  }
}

template <class Out>
void runChocolateTrials(const CellGenerator& gen, Out* cell) {
  // Writes over the drawn colour. If both trials pass, the second one wins and chocolate ends at
  // 2.
  if (trial(gen.radio_chocolate_1)) { cell->symbol = 10; cell->chocolate = 1; }
  if (trial(gen.radio_chocolate_2)) { cell->symbol = 10; cell->chocolate = 2; }
}

// Entry i of odds (from 0) stands for i + 1 layers. All entries are tried and the last pass wins:
// if the second and fourth pass, the cell ends with 4 layers.
template <class Out>
void runMoveStoneTrials(Out* cell, int kind, std::initializer_list<int32_t> odds) {
  int layers = 1;
  for (int32_t n : odds) {
    if (trial(n)) {
      cell->symbol = 11;
      cell->move_kind = kind;
      cell->move_layers = layers;
    }
    // Counts failed trials too, since the layer number is the position in the list and not the
    // number of passes.
    ++layers;
  }
}

template <class Out>
void runMoveStones(const CellGenerator& gen, Out* cell) {
  runMoveStoneTrials(cell, 0,
                     {gen.radio_move_stone_1, gen.radio_move_stone_2, gen.radio_move_stone_3,
                      gen.radio_move_stone_4, gen.radio_move_stone_5});
}

// Shares symbol 11 with the plain move stones and the bottle; only move_kind tells them apart, so
// whichever of the three passes last decides the kind.
template <class Out>
void runHardMoveStones(const CellGenerator& gen, Out* cell) {
  runMoveStoneTrials(cell, 3,
                     {gen.radio_hard_move_stone_1, gen.radio_hard_move_stone_2, gen.radio_hard_move_stone_3,
                      gen.radio_hard_move_stone_4, gen.radio_hard_move_stone_5});
}

template <class Out>
void runBottleTrial(const CellGenerator& gen, Out* cell) {
  if (trial(gen.radio_bottle)) {
    cell->symbol = 11;
    cell->move_kind = 4;
    cell->move_layers = 2;
  }
}

template <class Out>
void runCoinTrials(const CellGenerator& gen, Out* cell) {
  // Coins leave symbol and tool alone, so a coin can go with any earlier result. When both trials
  // pass, 2 stands.
  if (trial(gen.radio_coin_1)) cell->coin = 1;
  if (trial(gen.radio_coin_2)) cell->coin = 2;
}

Cell* finish(Cell* cell) {
  // Looks at the tool only after all trials, so a 4 that a later trial replaced sets no
  // bomb_state. It comes before of_format so that the normaliser sees the finished cell.
  if (cell->tool == 4) cell->bomb_state = 1;
  cell->of_format();
  return cell;
}

// Whether every trial of a refill cell is off, so that the colours are all
// it draws. The list is the odds the refill cell's trials below read.
bool refillTrialsOff(const CellGenerator& g, bool fruit12, bool fruit13) {
  // Must name the same odds as drawRefillTrials: one missing here would never be tried when all
  // the others are off. Skipping the trials leaves the random sequence unchanged, because odds
  // below 1 draw nothing.
  return g.radio_tool_1 < 1 && g.radio_tool_2 < 1 && g.radio_tool_4 < 1 && g.radio_tool_5 < 1 &&
         g.radio_tool_6 < 1 && g.radio_tool_7 < 1 && g.radio_tool_8 < 1 && g.radio_tool_9 < 1 &&
         g.radio_tool_11 < 1 && g.radio_tool_12 < 1 && g.radio_bomb_timer_5 < 1 && g.radio_bomb_timer_7 < 1 &&
         g.radio_bomb_timer_9 < 1 && g.radio_bomb_timer_12 < 1 && g.radio_bomb_timer_15 < 1 &&
         g.radio_bomb_timer_20 < 1 && g.radio_bomb_timer_30 < 1 && g.radio_chocolate_1 < 1 &&
         g.radio_chocolate_2 < 1 && g.radio_move_stone_1 < 1 && g.radio_move_stone_2 < 1 &&
         g.radio_move_stone_3 < 1 && g.radio_move_stone_4 < 1 && g.radio_move_stone_5 < 1 &&
         g.radio_hard_move_stone_1 < 1 && g.radio_hard_move_stone_2 < 1 && g.radio_hard_move_stone_3 < 1 &&
         g.radio_hard_move_stone_4 < 1 && g.radio_hard_move_stone_5 < 1 && g.radio_bottle < 1 &&
         g.radio_color2 < 1 && g.radio_coin_1 < 1 && g.radio_coin_2 < 1 && (!fruit12 || g.radio_fruit_12 < 1) &&
         (!fruit13 || g.radio_fruit_13 < 1);
}

// The colours the normaliser leaves as they are; any other needs its redraw.
bool isKeptColour(int colour) { return colour >= 0 && colour <= 5; }

// A fresh cell holding a plain colour, as the normaliser leaves it; the
// normaliser treats every kept colour alike, so the colour is set over it.
const Cell& plainNewCell() {
  // Built and normalised once, on the first call, then shared. It is const, so callers copy it and
  // set the colour on their copy.
  static const Cell blank = [] {
    Cell c;
    c.symbol = 0;
    c.of_format();
    return c;
  }();
  return blank;
}

// What a refill cell's trials may set, each field at a fresh cell's value
// until a trial sets it.
struct RefillDraw {
  // Has to stay the first member: RefillDraw{colour} sets symbol by position and leaves the other
  // fields at their defaults.
  int32_t symbol = SYMBOL_EMPTY;
  int32_t tool = TOOL_NONE;
  int32_t timer = 0;
  int32_t chocolate = 0;
  int32_t move_kind = 0;
  int32_t move_layers = 0;
  int32_t color2 = -1;
  int32_t coin = 0;

  // No trial passed and the colour stays: the plain new cell.
  bool is_plain() const {
    // Catches the cells whose trials ran but all failed, so that they can take the ready-made
    // blank as well. A field added to the draw must be tested here too, or its result would be
    // lost.
    return isKeptColour(symbol) && tool == TOOL_NONE && timer == 0 && chocolate == 0 && move_kind == 0 &&
           move_layers == 0 && color2 == -1 && coin == 0;
  }
  // The fresh cell out with the trials' results, normalised.
  void write(Cell& out) const {
    // Sets only these eight fields, so out must be a newly made Cell; anything else it held would
    // survive into the result.
    out.symbol = symbol;
    out.tool = tool;
    out.timer = timer;
    out.chocolate = chocolate;
    out.move_kind = move_kind;
    out.move_layers = move_layers;
    out.color2 = color2;
    out.coin = coin;
    finish(&out);
  }
};

// The refill cell's trials, once its colours are drawn.
RefillDraw drawRefillTrials(const CellGenerator& gen, int colour, int second, bool fruit12, bool fruit13) {
  // The trial templates write to this small record just as they would to a Cell, so a full Cell is
  // needed only when the outcome isn't plain.
  RefillDraw draw;
  RefillDraw* cell = &draw;
  cell->symbol = colour;

  // Every refill cell runs these, so they are written out rather than looped
  // over member pointers.
  toolTrial(gen.radio_tool_1, 1, cell);
  // The order of the trials from here down is part of the result: it fixes which rand() value each
  // one gets, and a later pass overwrites an earlier one.
  toolTrial(gen.radio_tool_2, 2, cell);
  toolTrial(gen.radio_tool_4, 4, cell);
  toolTrial(gen.radio_tool_5, 5, cell);
  toolTrial(gen.radio_tool_6, 6, cell);
  toolTrial(gen.radio_tool_7, 7, cell);
  toolTrial(gen.radio_tool_8, 8, cell);
  toolTrial(gen.radio_tool_9, 9, cell);
  toolTrial(gen.radio_tool_11, 11, cell);
  toolTrial(gen.radio_tool_12, 12, cell);
  // Timers follow the tools: if tool 2 and timer 9 both pass, the cell ends with tool 10 and timer
  // 9.
  timerTrial(gen.radio_bomb_timer_5, 5, cell);
  timerTrial(gen.radio_bomb_timer_7, 7, cell);
  timerTrial(gen.radio_bomb_timer_9, 9, cell);
  timerTrial(gen.radio_bomb_timer_12, 12, cell);
  timerTrial(gen.radio_bomb_timer_15, 15, cell);
  timerTrial(gen.radio_bomb_timer_20, 20, cell);
  timerTrial(gen.radio_bomb_timer_30, 30, cell);
  // From here symbol may change while tool keeps its value; of_format gets the combination when
  // the draw is written out.
  runChocolateTrials(gen, cell);
  runMoveStones(gen, cell);
  runHardMoveStones(gen, cell);
  // Comes after both kinds of move stone, so a bottle replaces either of them.
  runBottleTrial(gen, cell);
  if (trial(gen.radio_color2)) cell->color2 = second;
  runCoinTrials(gen, cell);
  // The flag is tested first, so a fruit that isn't allowed draws no random number. Being last,
  // fruits replace any colour, chocolate or move stone symbol, and 13 beats 12.
  if (fruit12 && trial(gen.radio_fruit_12)) cell->symbol = 12;
  if (fruit13 && trial(gen.radio_fruit_13)) cell->symbol = 13;
  return draw;
}

}  // namespace

// Binary search over the running totals. Weights 2, 0, 3 give colors {0, 2} and cumulative {2, 5}:
// indexes 0 and 1 yield colour 0, indexes 2 to 4 yield colour 2.
int CellGenerator::ColorBag::at(int64_t index) const {
  // First colour whose running total passes the index.
  size_t lo = 0, hi = cumulative.size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    // Strictly greater, because a total is one past its colour's last index: in the totals {2, 5},
    // index 2 already belongs to the second colour.
    if (cumulative[mid] > index) hi = mid;
    else lo = mid + 1;
  }
  // An index at or past the total gives the last colour, and an empty bag gives 0, so the lookup
  // never reads outside the vector.
  return lo < colors.size() ? colors[lo] : (colors.empty() ? 0 : colors.back());
}

CellGenerator::CellGenerator(const std::string& sectionText, int colorCount) { of_init(sectionText, colorCount); }

// Can be called again on the same object: the odds are overwritten and the bags rebuilt. The
// radio_color values are the exception, as a key without a value leaves the old one in place.
void CellGenerator::of_init(const std::string& text, int colorCount) {
  radio_map_none = readValue(text, "radio_map_none");
  radio_jelly_1 = readValue(text, "radio_jelly_1");
  radio_jelly_2 = readValue(text, "radio_jelly_2");
  radio_jelly_3 = readValue(text, "radio_jelly_3");
  radio_jelly_4 = readValue(text, "radio_jelly_4");
  radio_jelly_5 = readValue(text, "radio_jelly_5");
  radio_stone_1 = readValue(text, "radio_stone_1");
  radio_stone_2 = readValue(text, "radio_stone_2");
  radio_stone_3 = readValue(text, "radio_stone_3");
  radio_stone_4 = readValue(text, "radio_stone_4");
  radio_stone_5 = readValue(text, "radio_stone_5");
  radio_chocolate_1 = readValue(text, "radio_chocolate_1");
  radio_chocolate_2 = readValue(text, "radio_chocolate_2");
  radio_move_stone_1 = readValue(text, "radio_move_stone_1");
  radio_move_stone_2 = readValue(text, "radio_move_stone_2");
  radio_move_stone_3 = readValue(text, "radio_move_stone_3");
  radio_move_stone_4 = readValue(text, "radio_move_stone_4");
  radio_move_stone_5 = readValue(text, "radio_move_stone_5");
  radio_hard_move_stone_1 = readValue(text, "radio_hard_move_stone_1");
  radio_hard_move_stone_2 = readValue(text, "radio_hard_move_stone_2");
  radio_hard_move_stone_3 = readValue(text, "radio_hard_move_stone_3");
  radio_hard_move_stone_4 = readValue(text, "radio_hard_move_stone_4");
  radio_hard_move_stone_5 = readValue(text, "radio_hard_move_stone_5");
  radio_bottle = readValue(text, "radio_bottle");
  radio_bomb_timer_5 = readValue(text, "radio_bomb_timer_5");
  radio_bomb_timer_7 = readValue(text, "radio_bomb_timer_7");
  radio_bomb_timer_9 = readValue(text, "radio_bomb_timer_9");
  radio_bomb_timer_12 = readValue(text, "radio_bomb_timer_12");
  radio_bomb_timer_15 = readValue(text, "radio_bomb_timer_15");
  radio_bomb_timer_20 = readValue(text, "radio_bomb_timer_20");
  radio_bomb_timer_30 = readValue(text, "radio_bomb_timer_30");
  radio_color2 = readValue(text, "radio_color2");
  radio_lock_1 = readValue(text, "radio_lock_1");
  radio_lock_2 = readValue(text, "radio_lock_2");
  radio_oil_1 = readValue(text, "radio_oil_1");
  radio_oil_2 = readValue(text, "radio_oil_2");
  radio_coin_1 = readValue(text, "radio_coin_1");
  radio_coin_2 = readValue(text, "radio_coin_2");
  radio_tool_1 = readValue(text, "radio_tool_1");
  radio_tool_2 = readValue(text, "radio_tool_2");
  radio_tool_4 = readValue(text, "radio_tool_4");
  radio_tool_5 = readValue(text, "radio_tool_5");
  radio_tool_6 = readValue(text, "radio_tool_6");
  radio_tool_7 = readValue(text, "radio_tool_7");
  radio_tool_8 = readValue(text, "radio_tool_8");
  radio_tool_9 = readValue(text, "radio_tool_9");
  radio_tool_11 = readValue(text, "radio_tool_11");
  radio_tool_12 = readValue(text, "radio_tool_12");
  radio_fruit_12 = readValue(text, "radio_fruit_12");
  radio_fruit_13 = readValue(text, "radio_fruit_13");
  bomb_timer_base_number = readValue(text, "bomb_timer_base_number");

  // Lets the loop index choose both the key and the member, so the order here must follow the
  // numbers in the names.
  int32_t* colours[] = {&radio_color_0, &radio_color_1, &radio_color_2, &radio_color_3,
                        &radio_color_4, &radio_color_5, &radio_color_6, &radio_color_7};
  for (int i = 0; i < 8; ++i) {
    const std::string value = PF::key_format(text, "radio_color_" + std::to_string(i));
    if (!value.empty()) *colours[i] = static_cast<int32_t>(std::strtoll(value.c_str(), nullptr, 10));
  }

  // colorCount limits how many weights each bag takes. A missing or too short list leaves its bag
  // empty, which of_get_weight_colors reads as not available.
  of_parse_weight_data(colorWeight, PF::key_format(text, "color_weight"), colorCount);
  of_parse_weight_data(colorWeightTail5, PF::key_format(text, "color_weight_tail_5"), colorCount);
  of_parse_weight_data(colorWeightTail10, PF::key_format(text, "color_weight_tail_10"), colorCount);
}

void CellGenerator::of_parse_weight_data(ColorBag& bag, const std::string& text, int n) {
  bag.clear();
  // Six characters or fewer count as no weights: "1:2:3" leaves the bag empty, while "10:20:5" is
  // read.
  if (text.size() <= 6) return;
  std::vector<std::string> pieces = PF::spilt(text, ":");
  if (pieces.size() < 3 || n < 1) return;

  const size_t weights = std::min(pieces.size(), static_cast<size_t>(n));
  int64_t total = 0;
  bool clamped = false;
  // Takes at most six weights, for colours 0 to 5, and no more than there are pieces or colours in
  // play.
  for (size_t i = 0; i < weights && i < static_cast<size_t>(n) && i <= 5; ++i) {
    // atoi as the bags were always read, without its overflow behaviour.
    const int64_t w = static_cast<int>(std::strtol(pieces[i].c_str(), nullptr, 10));
    // Skips the colour but not its number: i still advances, so later weights stay with their own
    // colours. It also keeps the running totals strictly rising, which the search in at relies on.
    if (w < 1) continue;
    if (total + w > kMaxBagSize) {
      clamped = true;
      // A full bag has no room for further colours. Otherwise the colour that crosses the limit
      // gets what is left: at 2147483000, a weight of 1000 counts as 647.
      if (total >= kMaxBagSize) break;
      total = kMaxBagSize;
    } else {
      total += w;
    }
    // The two vectors grow together, so position i in both describes the same colour.
    bag.colors.push_back(static_cast<int>(i));
    bag.cumulative.push_back(total);
  }
  if (clamped) {
    engine::log("color weight total of \"%s\" above %" PRId64 ", clamped", text.c_str(), kMaxBagSize);
  }
}

// Leaves both colours as drawn, without touching the random sequence, when n is below 3, m is
// below 1 or no fitting bag has weights. An empty bag falls through to the next wider one: with m
// of 3 and no tail 5 weights, tail 10 is used, then the general bag.
void CellGenerator::of_get_weight_colors(int n, int m, int& colour, int& second) const {
  if (n < 3) return;
  const ColorBag* bag = nullptr;
  if (m >= 1 && m <= 5 && !colorWeightTail5.empty()) bag = &colorWeightTail5;
  else if (m >= 1 && m <= 10 && !colorWeightTail10.empty()) bag = &colorWeightTail10;
  else if (m >= 1 && !colorWeight.empty()) bag = &colorWeight;
  if (!bag) return;

  // The bag is not empty here, so its size is at least 1 and the remainder is defined.
  colour = bag->at(std::rand() % bag->size());
  // One of the other colours, in order, without listing them.
  const int others = colour >= 0 && colour < n ? n - 1 : n;
  const int k = std::rand() % others;
  // Steps over the chosen colour: with n 5 and colour 2, k runs from 0 to 3 and gives 0, 1, 3, 4.
  // If the bag's colour lies outside 0 to n - 1 there is nothing to step over, and k is used as it
  // is.
  second = others == n || k < colour ? k : k + 1;
}

void CellGenerator::of_fill_cell_by_new(Cell& out, int n, int movesLeft, bool fruit12, bool fruit13) const {
  int colour = 0, second = 0;
  chooseColors(*this, n, movesLeft, colour, second);
  // The colour is tested as well as the odds, because a colour outside 0 to 5 has to go through
  // of_format even when no trial is on.
  const bool off = isKeptColour(colour) && refillTrialsOff(*this, fruit12, fruit13);
  const RefillDraw draw = off ? RefillDraw{colour} : drawRefillTrials(*this, colour, second, fruit12, fruit13);
  if (off || draw.is_plain()) {
    out = plainNewCell();
    out.symbol = draw.symbol;
    return;
  }
  // Clears what out held before, since write sets only the fields a trial can change.
  out = Cell();
  draw.write(out);
}

// Makes the same draws in the same order as of_fill_cell_by_new, so both give the same content
// from the same random state. Change the two together.
void CellGenerator::of_fill_content_by_new(Cell& target, int n, int movesLeft, bool fruit12, bool fruit13) const {
  int colour = 0, second = 0;
  chooseColors(*this, n, movesLeft, colour, second);
  const bool off = isKeptColour(colour) && refillTrialsOff(*this, fruit12, fruit13);
  const RefillDraw draw = off ? RefillDraw{colour} : drawRefillTrials(*this, colour, second, fruit12, fruit13);
  if (off || draw.is_plain()) {
    Cell::of_copy_dynamic(&plainNewCell(), &target);
    // Must follow the copy, which brings over the blank's content with its placeholder colour 0.
    target.symbol = draw.symbol;
    return;
  }
  Cell fresh;
  draw.write(fresh);
  Cell::of_copy_dynamic(&fresh, &target);
}

// Goes through of_fill_cell_by_new, so a cell made here matches one written in place, draw for
// draw.
Cell* CellGenerator::of_create_cell_by_new(int n, int movesLeft, bool fruit12, bool fruit13) const {
  Cell* cell = new Cell();
  of_fill_cell_by_new(*cell, n, movesLeft, fruit12, fruit13);
  return cell;
}

Cell* CellGenerator::of_create_cell_by_tool_11(int n) const {
  Cell* cell = new Cell();
  int colour = 0, second = 0;
  // 100 stands in for the moves left: it is above both tail limits, so only the general colour bag
  // can apply.
  chooseColors(*this, n, 100, colour, second);
  cell->symbol = colour;

  // Tool 11 is not in the list, so a cell made here never gets tool 11 from these trials.
  runToolTrials(*this, cell,
                {{&CellGenerator::radio_tool_1, 1}, {&CellGenerator::radio_tool_2, 2},
                 {&CellGenerator::radio_tool_4, 4}, {&CellGenerator::radio_tool_5, 5},
                 {&CellGenerator::radio_tool_6, 6}, {&CellGenerator::radio_tool_7, 7},
                 {&CellGenerator::radio_tool_8, 8}, {&CellGenerator::radio_tool_9, 9},
                 {&CellGenerator::radio_tool_12, 12}});
  runTimerTrials(*this, cell);
  const int32_t stones[] = {radio_stone_1, radio_stone_2, radio_stone_3, radio_stone_4, radio_stone_5};
  for (int layers = 1; layers <= 5; ++layers) {
    // Each pass overwrites the last, so the highest passing layer count stays. The chocolate and
    // move stone trials below may still replace symbol 9.
    if (trial(stones[layers - 1])) {
      cell->symbol = 9;
      cell->stone = 0;
      cell->stone_layers = layers;
    }
  }
  runChocolateTrials(*this, cell);
  runMoveStones(*this, cell);
  // The bottle comes before the hard move stones here, the reverse of the refill order, so when
  // both pass the hard stone wins.
  runBottleTrial(*this, cell);
  runHardMoveStones(*this, cell);
  if (trial(radio_color2)) cell->color2 = second;
  if (trial(radio_lock_1)) cell->lock = 1;
  // Locks and oil are tried separately, so one cell can get both; within each pair the 2 overrides
  // the 1.
  if (trial(radio_lock_2)) cell->lock = 2;
  if (trial(radio_oil_1)) cell->oil = 1;
  if (trial(radio_oil_2)) cell->oil = 2;
  runCoinTrials(*this, cell);
  return finish(cell);
}

// Draws only a colour, a tool and a coin. With no trial that changes symbol, the cell reaches
// of_format still holding its drawn colour.
Cell* CellGenerator::of_create_cell_by_tool_12(int n) const {
  Cell* cell = new Cell();
  int colour = 0, second = 0;
  chooseColors(*this, n, 100, colour, second);
  cell->symbol = colour;
  cell->tool = 0;

  runToolTrials(*this, cell,
                {{&CellGenerator::radio_tool_1, 1}, {&CellGenerator::radio_tool_2, 2},
                 {&CellGenerator::radio_tool_4, 4}, {&CellGenerator::radio_tool_5, 5},
                 {&CellGenerator::radio_tool_6, 6}, {&CellGenerator::radio_tool_7, 7},
                 {&CellGenerator::radio_tool_8, 8}, {&CellGenerator::radio_tool_9, 9}});
  runCoinTrials(*this, cell);
  return finish(cell);
}
