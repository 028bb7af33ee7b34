// Whole moves on the board rules alone, with no controller, scene or clock:
// the acting moves of the settled board, one of them swapped or tapped, the
// clear step, the cells' own clearing, new specials, the needing steps, the
// fall and refill from the board's generator, the match pass of the settled
// board, then the stages after the fall. Each move ends on a settled board.
//
// The benchmarks time it and a test pins the boards it leaves, so it is kept
// free of per-pass allocations of its own: what it costs is the rules' cost.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PF.h"
#include "board/CellGenerator.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"

namespace candytest {

class RulesPlay {
 public:
  static constexpr int kMaxPasses = 400;

  // A board of the level text, its goals and its generator, drawn from seed.
  RulesPlay(const std::string& level_text, unsigned seed)
      : board_((std::srand(seed), level_text)),
        goals_(level_text),
        generator_(PF::key(level_text, "radio"), board_.colors) {
    board_.levelTarget = &goals_;
    board_.helpOn = false;
    board_.helpingBooster.clear();
    // The rules never change a square, so what the fall needs to know of the
    // squares is taken once.
    openColumns_ = generator_.radio_chocolate_1 < 1 && generator_.radio_chocolate_2 < 1;
    for (int r = 0; r < board_.rows; ++r)
      for (const Cell* x : board_.cells[static_cast<size_t>(r)]) {
        portals_ = portals_ || !x->list_from.empty();
        const bool square_open = x->map == 1 && !x->bar_up && !x->bar_down && x->list_from.empty();
        openColumns_ = openColumns_ && square_open && x->spawner == (r == board_.rows - 1);
      }
  }

  // Whether the fall may take the one pass per column over open columns;
  // off, every fall goes round by round. For the tests that compare the two.
  void setColumnFall(bool on) { columnFall_ = on; }

  // A plain rows x columns board of the given colours, spawners on top.
  static std::string plainLevel(int rows, int columns, int colors) {
    std::string map;
    for (int r = 0; r < rows; ++r) map += std::string(static_cast<size_t>(columns), '1') + "\n";
    return "[row_count]" + std::to_string(rows) + "[row_count][column_count]" + std::to_string(columns) +
           "[column_count][color_count]" + std::to_string(colors) + "[color_count][screen][map]\n" + map +
           "[map][screen]";
  }

  LevelMap& board() { return board_; }

  // One whole move; false when the board has no acting move even after two
  // shuffles, or a cascade did not end. Out of line so that a profile can
  // count the cost of exactly the moves.
  [[gnu::noinline]] bool move() {
    actingMoves();
    for (int k = 0; moves_.empty() && k < 2; ++k) {
      shuffle();
      actingMoves();
    }
    if (moves_.empty()) return false;
    const Move& m = moves_[static_cast<size_t>(std::rand()) % moves_.size()];
    MatchEngine& e = *board_.matchEngine;
    const ExchangeType type = e.of_get_action(m.first.row, m.first.column, m.second.row, m.second.column);
    if (type == EXCHANGE_NONE) return false;
    if (m.first != m.second) Cell::do_exchange(cell(m.first), cell(m.second));
    // The placement of new specials looks at this move's cells only.
    e.movedCells.clear();
    board_.sameSameRecord->kind = NEED_NONE;
    board_.sameSameRecord->boardCells.clear();
    e.do_clear(m.first, m.second, type);
    // Each of the three steps after the swap changes only cells of its own
    // kind; one sweep says which have any.
    bool stone = false, blown = false, counting = false;
    for (int r = 0; r < board_.rows; ++r) {
      Cell* const* row = board_.cells[static_cast<size_t>(r)].data();
      for (int c = 0; c < board_.columns; ++c) {
        const Cell* x = row[c];
        stone |= x->symbol == SYMBOL_STONE;
        blown |= x->wind == 1;
        counting |= x->spawn_by_moves;
      }
    }
    if (stone) board_.of_arm_lotus();
    if (blown) e.of_reset_wind_one();
    if (counting) board_.of_step_spawner_sequences();
    if (!cascade()) return false;
    return afterFall();
  }

  // FNV-1a over every square's content and layers, and the moves made.
  uint64_t hash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v) {
      for (int i = 0; i < 8; ++i) {
        h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
        h *= 1099511628211ull;
      }
    };
    for (int r = 0; r < board_.rows; ++r) {
      for (int c = 0; c < board_.columns; ++c) {
        const Cell& x = *board_.cells[r][c];
        for (int64_t v : {int64_t(x.map), int64_t(x.symbol), int64_t(x.tool), int64_t(x.bomb_state),
                          int64_t(x.stone), int64_t(x.stone_layers), int64_t(x.stone_color), int64_t(x.jelly),
                          int64_t(x.footcloth), int64_t(x.lock), int64_t(x.oil), int64_t(x.coin), int64_t(x.wind),
                          int64_t(x.moveoil), int64_t(x.move_layers), int64_t(x.move_kind), int64_t(x.chocolate),
                          int64_t(x.timer), int64_t(x.color2), int64_t(x.bottle_color), int64_t(x.covered),
                          int64_t(x.wheel_mode), int64_t(x.bigstone_hits), int64_t(x.bear)})
          mix(v);
      }
    }
    mix(passes_);
    return h;
  }

  int64_t passes() const { return passes_; }

 public:
  // What a cell held before its clear, as far as the records of the
  // special that went off there need it.
  struct Fired {
    int32_t symbol, tool, bomb_state, wheel_mode, wheel_dir;
  };

  // The needing records of the special that went off at `at`.
  static void firedRecords(LevelMap& board, const Fired& was, const CellEffect& effect, CellPos at,
                           std::vector<ToolNeeding>& made) {
    const int32_t symbol = was.symbol, tool = was.tool, bomb_state = was.bomb_state, wheel_mode = was.wheel_mode,
                  wheel_dir = was.wheel_dir;
    switch (tool) {
      case TOOL_LINE_ROW:
      case TOOL_LINE_COL: {
        ToolNeeding line = record(tool == TOOL_LINE_ROW ? NEED_LINE_ROW : NEED_LINE_COL, at);
        line.spareOrigin = has(effect.hits, HIT_WIND) ? 1 : 0;
        made.push_back(line);
        break;
      }
      case TOOL_BOMB:
        made.push_back(record(bomb_state >= BOMB_STATE_BIG_ARMED ? NEED_BOMB_BIG : NEED_BOMB, at));
        break;
      case TOOL_SAME: {
        ToolNeeding same = record(NEED_SAME, at);
        same.targetColor = board.of_get_same_color_random(at.row, at.column);
        same.colorCells = board.of_get_same_aims(same.targetColor, at, at);
        made.push_back(same);
        break;
      }
      case TOOL_FISH: {
        const bool second = has(effect.hits, HIT_FISH_SECOND);
        ToolNeeding fish = record(NEED_FISH, at);
        fish.fishColor = symbol;
        fish.fishCount = second ? 3 : 1;
        fish.aims = board.of_get_fish_positions(at, at, fish.fishCount, NEED_FISH);
        made.push_back(fish);
        made.push_back(record(second ? NEED_BOMB : NEED_BOMB_LITTLE, at));
        break;
      }
      case TOOL_WHEEL: {
        static constexpr ToolNeedType kByMode[6] = {NEED_WHEEL,       NEED_WHEEL_LINE, NEED_WHEEL_SAME,
                                                    NEED_WHEEL_WHEEL, NEED_WHEEL_BOMB, NEED_WHEEL_FISH};
        ToolNeeding wheel = record(kByMode[std::clamp(wheel_mode, 0, 5)], at);
        wheel.wheelDirection = wheel_dir >= 1 ? wheel_dir : std::rand() % 4 + 1;
        board.wheelNeedings.push_back(wheel);
        break;
      }
      default: break;
    }
  }

  static ToolNeeding record(ToolNeedType kind, CellPos origin) {
    ToolNeeding rec(kind);
    rec.origin = origin;
    return rec;
  }

  static bool has(const std::vector<HitType>& hits, HitType hit) {
    return std::find(hits.begin(), hits.end(), hit) != hits.end();
  }

  // The winds move on, each hitting the cell it comes to; true when any
  // moved, and a clear step is due.
  static bool blowWinds(LevelMap& board) {
    const std::vector<CellPos> winds = board.of_get_wind_positions();
    const std::vector<CellPos> to = board.of_get_wind_to_positions(static_cast<int32_t>(winds.size()));
    for (size_t i = 0; i < winds.size() && i < to.size(); ++i) {
      board.cells[winds[i].row][winds[i].column]->wind = 1;
      board.cells[to[i].row][to[i].column]->wind = 2;
      board.pendingHits[to[i].row][to[i].column].hits.push_back(HIT_WIND);
    }
    return !to.empty();
  }

  // Chocolate grows by one cell, and the bugs climb while none escaped.
  static void growAndClimb(LevelMap& board) {
    const CellPos grow = board.of_get_chocolate_position(false);
    if (!grow.is_none()) {
      Cell* choc = board.cells[grow.row][grow.column];
      choc->do_reset_content();
      choc->symbol = SYMBOL_CHOCOLATE;
      choc->chocolate = 1;
      choc->tool = TOOL_NONE;
    }
    if (!board.of_get_escaped_bugs().empty()) return;
    for (int r = board.rows - 1; r >= 0; --r)
      for (int c = 0; c < board.columns; ++c) {
        const CellPos up = board.of_get_bug_up_to(r, c);
        if (!up.is_none()) Cell::do_exchange(board.cells[r][c], board.cells[up.row][up.column]);
      }
  }

 private:
  struct Move {
    CellPos first, second;
  };

  Cell* cell(CellPos p) const { return board_.cells[p.row][p.column]; }

  // Every swap to the right or upwards and every tap that acts.
  void actingMoves() {
    board_.matchEngine->of_get_acting_moves(acting_);
    moves_.clear();
    for (size_t i = 0; i + 1 < acting_.size(); i += 2) moves_.push_back({acting_[i], acting_[i + 1]});
  }

  void shuffle() {
    const std::vector<CellPos> cells = board_.of_get_shuffle_positions();
    for (size_t i = 0; i + 1 < cells.size(); i += 2) Cell::do_exchange(cell(cells[i]), cell(cells[i + 1]));
    settle();
    if (board_.matchEngine->do_match() > 0) cascade();
  }

  bool cascade() {
    MatchEngine& e = *board_.matchEngine;
    for (int pass = 0;; ++pass) {
      if (pass > kMaxPasses) return false;
      ++passes_;
      goals_.clearSteps = pass + 1;
      clearPass();
      if (runNeedingStep()) continue;
      fall();
      settle();
      if (e.do_match() == 0) return true;
    }
  }

  // The stages of a settled board: last layers of mushrooms and cake bombs,
  // wind, chocolate growth, climbing bugs, then the timers.
  bool afterFall() {
    bool ok = true;
    // One sweep says which stages can find anything: each stage's query
    // comes back empty-handed, drawing nothing, on a board without its kind.
    Present kinds = present();
    bool cascaded = false;
    if (kinds.stone && board_.of_mark_mushroom_last_layer()) {
      ok = cascade() && ok;
      cascaded = true;
    } else if (kinds.stone && board_.of_mark_cakebomb_last_layer()) {
      for (int r = 0; r < board_.rows; ++r)
        for (int c = 0; c < board_.columns; ++c) {
          const Cell* part = board_.cells[r][c];
          if (part->last_layer && (part->is_cakebomb_a() || part->is_cakebomb_b()))
            board_.pendingHits[r][c].hits.push_back(part->is_cakebomb_a() ? HIT_CAKE_BLAST : HIT_CAKE_B_LAST);
        }
      ok = cascade() && ok;
      cascaded = true;
    }
    if (cascaded) kinds = present();
    if (kinds.wind && blowWinds(board_)) {
      ok = cascade() && ok;
      cascaded = true;
      kinds = present();
    }
    // Chocolate growth only takes cells, and a climb only moves them.
    if (kinds.chocolate || kinds.bug) growAndClimb(board_);
    settle();
    if (board_.matchEngine->do_match() > 0) {
      ok = cascade() && ok;
      cascaded = true;
    }
    if (kinds.timer || cascaded)
      for (auto& row : board_.cells)
        for (Cell* timed : row)
          if (timed->tool == TOOL_TIMER_BOMB && timed->timer > 0) timed->timer -= 1;
    return ok;
  }

  struct Present {
    bool stone = false, wind = false, chocolate = false, bug = false, timer = false;
  };

  Present present() const {
    Present kinds;
    // Most boards have none of these: a first walk with one test a cell.
    static_assert(SYMBOL_CHOCOLATE == SYMBOL_STONE + 1 && SYMBOL_MOVE_STONE == SYMBOL_STONE + 2);
    bool any = false;
    for (int r = 0; r < board_.rows; ++r) {
      Cell* const* row = board_.cells[static_cast<size_t>(r)].data();
      for (int c = 0; c < board_.columns; ++c) {
        const Cell* x = row[c];
        any |= (static_cast<uint32_t>(x->symbol - SYMBOL_STONE) <= 2u) | (x->wind == 2) | (x->tool == TOOL_TIMER_BOMB);
      }
    }
    if (!any) return kinds;
    for (int r = 0; r < board_.rows; ++r) {
      Cell* const* row = board_.cells[static_cast<size_t>(r)].data();
      for (int c = 0; c < board_.columns; ++c) {
        const Cell* x = row[c];
        kinds.stone |= x->symbol == SYMBOL_STONE;
        kinds.wind |= x->wind == 2;
        kinds.chocolate |= x->symbol == SYMBOL_CHOCOLATE;
        kinds.bug |= x->symbol == SYMBOL_MOVE_STONE;
        kinds.timer |= x->tool == TOOL_TIMER_BOMB && x->timer > 0;
      }
    }
    return kinds;
  }

  // Applies every pending hit, makes the records of the specials that went
  // off and creates the new specials in the colour the cell had before.
  void clearPass() {
    const int rows = board_.rows, columns = board_.columns;
    made_.clear();
    // A clear changes only its own cell, so the colour a new special takes
    // is the one its cell had when the sweep reached it.
    toCreate_.clear();
    for (int r = 0; r < rows; ++r) {
      const int32_t* special = board_.specialToCreate[static_cast<size_t>(r)].data();
      CellEffect* effects = board_.pendingHits[static_cast<size_t>(r)].data();
      Cell* const* line = board_.cells[static_cast<size_t>(r)].data();
      for (int c = 0; c < columns; ++c) {
        if (special[c] >= 1) toCreate_.push_back({r, c, line[c]->symbol, special[c]});
        CellEffect& effect = effects[c];
        if (effect.hits.empty()) continue;
        Cell* now = line[c];
        const int32_t symbol = now->symbol, tool = now->tool, bomb_state = now->bomb_state,
                      wheel_mode = now->wheel_mode, wheel_dir = now->wheel_dir;
        const bool combined = now->combined;
        now->do_clear(effect);
        const bool emptied = symbol >= 0 && now->symbol < 0;
        const bool fired = emptied || (tool == TOOL_BOMB && bomb_state != now->bomb_state);
        if (effect.spread_footcloth && fired) now->footcloth = 1;
        const CellPos at(r, c);
        if (emptied && effect.follow_kind == NEED_FISH_BOMB) made_.push_back(record(NEED_BOMB, effect.follow_pos));
        if (emptied && effect.follow_kind == NEED_FISH_LINE)
          made_.push_back(record(std::rand() % 2 ? NEED_LINE_ROW : NEED_LINE_COL, effect.follow_pos));
        if (!fired || combined || has(effect.hits, HIT_CAKE_BLAST)) continue;
        if (symbol < 0 || symbol > SYMBOL_COLORLESS) continue;
        firedRecords(board_, {symbol, tool, bomb_state, wheel_mode, wheel_dir}, effect, at, made_);
      }
    }
    for (const Create& n : toCreate_) board_.cells[n.row][n.column]->do_set_tool(std::max(n.colour, 0), n.tool);
    board_.matchEngine->of_reset_all_marks();
    board_.needings.insert(board_.needings.end(), made_.begin(), made_.end());
  }

  static bool isFish(ToolNeedType k) { return k >= NEED_FISH && k <= NEED_FISH_PLAIN; }
  static bool isSame(ToolNeedType k) {
    return k == NEED_SAME || k == NEED_SAME_LINE || k == NEED_SAME_BOMB || k == NEED_FISH_SAME;
  }

 public:
  // One needing step of the first kind that has records, then the
  // whole-board record and the wheel shots, as the board controller runs
  // them; false when nothing waits. keep and used are scratch; records
  // counts the records carried out.
  static bool needingStep(LevelMap& board, std::vector<ToolNeeding>& keep, std::vector<int8_t>& used,
                          int64_t& records) {
    MatchEngine& e = *board.matchEngine;
    auto cell = [&board](CellPos p) -> Cell* { return board.cells[p.row][p.column]; };
    auto step = [&](auto&& belongs, auto&& prepare) {
      bool ran = false;
      for (ToolNeeding& rec : board.needings) {
        if (!belongs(rec.kind)) continue;
        prepare(rec);
        e.do_need_tool_clearing(rec);
        ++records;
        ran = true;
      }
      if (!ran) return false;
      keep.clear();
      for (ToolNeeding& rec : board.needings) {
        if (!belongs(rec.kind)) {
          keep.push_back(rec);
        } else if ((rec.kind == NEED_BOMB_LINE_ROW || rec.kind == NEED_BOMB_LINE_COL) && rec.value == 1) {
          rec.value = 2;
          rec.kind = rec.kind == NEED_BOMB_LINE_ROW ? NEED_BOMB_LINE_COL : NEED_BOMB_LINE_ROW;
          keep.push_back(rec);
        }
      }
      board.needings.swap(keep);
      return true;
    };
    auto none = [](ToolNeeding&) {};
    if (step([](ToolNeedType k) { return !isFish(k) && !isSame(k); }, none)) return true;
    if (step(isFish, [&](ToolNeeding& rec) {
          rec.aims = board.of_get_fish_positions(rec.origin, rec.origin, rec.fishCount, rec.kind);
        }))
      return true;
    if (step(isSame, [&](ToolNeeding& rec) {
          rec.colorCells = board.of_get_same_aims(rec.targetColor, rec.origin, rec.origin);
        }))
      return true;
    if (board.sameSameRecord->kind == NEED_SAME_SAME) {
      for (const CellPos& p : board.sameSameRecord->boardCells)
        board.pendingHits[p.row][p.column].hits.push_back(HIT_SAME);
      board.sameSameRecord->kind = NEED_NONE;
      return true;
    }
    if (!board.wheelNeedings.empty()) {
      used.assign(static_cast<size_t>(board.rows * board.columns), 0);
      for (const ToolNeeding& wheel : board.wheelNeedings) {
        for (const CellPos& p : board.of_get_finish_succ_tool_create(3)) {
          int8_t& u = used[static_cast<size_t>(p.row * board.columns + p.column)];
          if (u) continue;
          u = 1;
          int32_t tool = wheel.wheelDirection == 1 || wheel.wheelDirection == 3 ? TOOL_LINE_COL : TOOL_LINE_ROW;
          if (wheel.kind == NEED_WHEEL_BOMB) tool = TOOL_BOMB;
          if (wheel.kind == NEED_WHEEL_FISH) tool = TOOL_FISH;
          cell(p)->do_set_tool(cell(p)->symbol, tool);
          board.pendingHits[p.row][p.column].hits.push_back(HIT_CLEAR);
        }
      }
      board.wheelNeedings.clear();
      return true;
    }
    return false;
  }

 private:
  bool runNeedingStep() { return needingStep(board_, keep_, used_, records_); }

  // Rounds of straight then diagonal falls from the board's own sources,
  // empty generators refilled from the level's odds, until nothing moves;
  // on open columns, the one pass per column that ends the same.
  void fall() {
    if (columnFall_ && openColumns_ && fallByColumn()) return;
    if (blocked_.size() != static_cast<size_t>(board_.rows))
      blocked_.assign(static_cast<size_t>(board_.rows), std::vector<int32_t>(static_cast<size_t>(board_.columns), 0));
    holes_.clear();
    for (int r = 0; r < board_.rows; ++r) {
      Cell* const* row = board_.cells[static_cast<size_t>(r)].data();
      for (int c = 0; c < board_.columns; ++c)
        if (row[c]->symbol < 0 && row[c]->is_space()) holes_.push_back(r * board_.columns + c);
    }
    // Portals tie columns together; without them a straight round is worked
    // out column by column.
    const bool byColumn = columnFall_ && !portals_;
    for (int round = 0; round < 10000; ++round) {
      const bool straight = byColumn ? straightRoundByColumn() : fallRound(false);
      const bool diagonal = fallRound(true);
      if (!straight && !diagonal) break;
    }
  }

  // The whole fall in one pass per column, on a board of open columns
  // (every square playable, no walls above or below, no portals, a generator
  // on each column's top square and nowhere else, and a refill that never
  // makes chocolate), when no column with an empty square holds anything
  // that stops a fall; false, with nothing changed, otherwise.
  //
  // The rounds would do this: each straight round packs every column's
  // contents down and refills its top square, and each diagonal round
  // finds no source, since nothing stops a fall. A column with h empty
  // squares thus draws one new cell in each of the rounds 1 to h, the
  // columns of a round in board order, and the cell drawn in round k ends
  // k - 1 squares above the packed contents:
  //
  //   . <- top      2                  new cells of rounds 1 and 2: the
  //   B             1                  round-1 cell moves down once in
  //   .        ->   B                  round 2, the new round-2 cell
  //   A             A                  stays on top
  //
  // so the contents are packed once, and every new cell is drawn in the
  // rounds' order straight into the square it ends in. A content copied
  // down a column ends as it would after each copy of the rounds, and every
  // square a content leaves is filled again, so the squares end the same.
  bool fallByColumn() {
    const int rows = board_.rows, columns = board_.columns;
    columnCount_.assign(static_cast<size_t>(columns), 0);
    int32_t* empty = columnCount_.data();
    for (int r = 0; r < rows; ++r) {
      Cell* const* row = board_.cells[static_cast<size_t>(r)].data();
      for (int c = 0; c < columns; ++c) empty[c] += row[c]->symbol < 0;
    }
    int most = 0;
    for (int c = 0; c < columns; ++c) {
      if (empty[c] == 0) continue;
      for (int r = 0; r < rows; ++r)
        if (board_.cells[static_cast<size_t>(r)][static_cast<size_t>(c)]->is_fall_blocked()) return false;
      most = std::max(most, empty[c]);
    }
    for (int c = 0; c < columns; ++c) {
      if (empty[c] == 0) continue;
      int packed = 0;
      for (int r = 0; r < rows; ++r) {
        Cell* x = board_.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (x->symbol < 0) continue;
        if (packed != r) Cell::of_copy_dynamic(x, board_.cells[static_cast<size_t>(packed)][static_cast<size_t>(c)]);
        ++packed;
      }
    }
    for (int k = 0; k < most; ++k)
      for (int c = 0; c < columns; ++c) {
        if (empty[c] <= k) continue;
        Cell* fresh = board_.cells[static_cast<size_t>(rows - empty[c] + k)][static_cast<size_t>(c)];
        generator_.of_fill_content_by_new(*fresh, board_.colors, 100, false, false);
      }
    return true;
  }

  // The straight round of fallRound(false) on a board without portals, with
  // the same moves, the same refills and the same draws in the same order.
  // Without portals every source lies straight above its hole, so a column's
  // holes take their sources bottom-up, each from higher up than the last:
  //
  //   row 4  B        .        .     the hole at row 1 takes A, the one at
  //   row 3  .   ->   .   ->   .     row 2 takes B; the emptied rows 3 and 4
  //   row 2  .        .        B     have nothing above them and wait for
  //   row 1  .        A        A     the next round
  //   row 0  A ...
  //
  // so one upward scan serves the whole column. A refill changes nothing the
  // rest of its column looks at in the round (only holes above it are still
  // to come, and they look upwards), so the refills are drawn after the
  // scans, in board order, which is the order the sweep would have drawn them.
  bool straightRoundByColumn() {
    const int rows = board_.rows, columns = board_.columns;
    columnHoles_.resize(static_cast<size_t>(rows * columns));
    columnCount_.assign(static_cast<size_t>(columns), 0);
    for (const int at : holes_) {
      const int c = at % columns;
      columnHoles_[static_cast<size_t>(c * rows + columnCount_[static_cast<size_t>(c)]++)] = at / columns;
    }
    later_.clear();
    refills_.clear();
    bool any = false;
    for (int c = 0; c < columns; ++c) {
      const int count = columnCount_[static_cast<size_t>(c)];
      if (count == 0) continue;
      const int* waiting = &columnHoles_[static_cast<size_t>(c * rows)];
      emptied_.clear();
      size_t nextEmptied = 0;
      // Rows from the last hole's up to stop hold nothing that moves or stops a fall.
      int stop = 0;
      for (int k = 0; k < count || nextEmptied < emptied_.size();) {
        int r;
        if (nextEmptied < emptied_.size() && (k == count || emptied_[nextEmptied] < waiting[k]))
          r = emptied_[nextEmptied++];
        else
          r = waiting[k++];
        Cell* hole = board_.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (!hole->is_space()) continue;
        const int at = r * columns + c;
        if (hole->spawner) {
          refills_.push_back(at);
          any = true;
          continue;
        }
        // A wall on top lets nothing in straight from above.
        if (hole->bar_up) {
          later_.push_back(at);
          continue;
        }
        int i = std::max(r + 1, stop);
        for (; i < rows; ++i) {
          const Cell* above = board_.cells[static_cast<size_t>(i)][static_cast<size_t>(c)];
          // Past this test, a cell can move exactly when it holds something.
          if (above->is_fall_blocked() || above->symbol >= 0) break;
        }
        stop = i;
        Cell* source = i < rows ? board_.cells[static_cast<size_t>(i)][static_cast<size_t>(c)] : nullptr;
        if (source == nullptr || source->is_fall_blocked()) {
          later_.push_back(at);
          continue;
        }
        Cell::of_copy_dynamic(source, hole);
        source->do_reset_content();
        emptied_.push_back(i);
        any = true;
      }
    }
    std::sort(refills_.begin(), refills_.end());
    for (const int at : refills_)
      generator_.of_fill_content_by_new(*board_.cells[static_cast<size_t>(at / columns)][static_cast<size_t>(at % columns)],
                                        board_.colors, 100, false, false);
    std::sort(later_.begin(), later_.end());
    holes_.swap(later_);
    return any;
  }

  // A round visits the empty squares in board order, as a sweep of the
  // board would: those empty as it starts, and each source emptied on the
  // way that the sweep has yet to reach. Nothing else empties a square, so
  // the squares left empty, and the sources emptied behind the sweep, are
  // the next round's.
  bool fallRound(bool diagonal) {
    const int columns = board_.columns;
    later_.clear();
    bool any = false;
    for (size_t k = 0; k < holes_.size(); ++k) {
      const int at = holes_[k], r = at / columns, c = at % columns;
      Cell* hole = board_.cells[r][c];
      if (!hole->is_space()) continue;
      if (hole->spawner) {
        generator_.of_fill_content_by_new(*hole, board_.colors, 100, false, false);
        any = true;
        continue;
      }
      const CellPos from = board_.of_get_from_point(r, c, blocked_, diagonal, false);
      if (!board_.is_on_board(from.row, from.column)) {
        later_.push_back(at);
        continue;
      }
      Cell::of_copy_dynamic(cell(from), hole);
      cell(from)->do_reset_content();
      any = true;
      const int emptied = from.row * columns + from.column;
      if (emptied <= at) {
        later_.push_back(emptied);
        continue;
      }
      size_t pos = holes_.size();
      while (pos > k + 1 && holes_[pos - 1] > emptied) --pos;
      holes_.insert(holes_.begin() + static_cast<std::ptrdiff_t>(pos), emptied);
    }
    std::sort(later_.begin(), later_.end());
    holes_.swap(later_);
    return any;
  }

  void settle() {
    for (auto& row : board_.cells)
      for (Cell* x : row) {
        x->clearable = true;
        x->no_match = false;
      }
  }

  LevelMap board_;
  LevelTarget goals_;
  CellGenerator generator_;
  int64_t passes_ = 0;
  int64_t records_ = 0;
  std::vector<Move> moves_;
  std::vector<CellPos> acting_;
  std::vector<ToolNeeding> made_, keep_;
  struct Create {
    int32_t row, column, colour, tool;
  };
  std::vector<Create> toCreate_;  // the specials a clear pass makes, in board order
  std::vector<int8_t> used_;
  std::vector<int32_t> holes_, later_;
  // What the fall knows of the squares, and the scratch of the falls worked
  // out by column.
  bool columnFall_ = true;
  bool portals_ = false;
  bool openColumns_ = false;
  std::vector<int32_t> columnHoles_, columnCount_, emptied_, refills_;
  std::vector<std::vector<int32_t>> blocked_;
};

}  // namespace candytest
