// Whole moves played headlessly on the sample levels, driving the board the
// way the board controller does: swap or tap, the clear step, the cells'
// own clearing with goal counting, new specials, the per-pass reset, the
// needing steps, a simple refill and the match pass of the settled board;
// then the stages of a settled board, boosters now and then, the end-of-turn
// checks and the win with its bonus specials. The point is that the pieces
// fit: no crash, no cascade that never ends, no special left waiting with
// nothing to fire it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/PF.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/FileUtils.h"
#include "level_text.h"
#include "manager/CandyManager.h"
#include "support/BoardText.h"
#include "support/RulesPlay.h"
#include "support/World.h"

namespace {

using Positions = std::vector<CellPos>;

bool has(const std::vector<HitType>& hits, HitType hit) {
  return std::find(hits.begin(), hits.end(), hit) != hits.end();
}

// A stand-in for the board controller's clear cascade, small enough to read.
class Driver {
 public:
  Driver(LevelMap& board, LevelTarget* goals) : b(board), goals(goals), e(*board.matchEngine) {}

  LevelMap& b;
  LevelTarget* goals;
  MatchEngine& e;
  int passes = 0;          // clear passes of the current move
  int shuffles = 0;        // shuffles over the whole game
  int cleared = 0;         // cell changes over the whole game
  int64_t records = 0;     // needing records carried out
  int specials = 0;        // specials created by matches
  std::string trouble;     // first fault seen, empty when none
  static constexpr int kMaxPasses = 400;

  // One move, any that acts; false when the board offers none even after
  // two shuffles (the level would be lost for lack of matches).
  bool playMove() {
    passes = 0;
    b.helpOn = false;  // the help is dismissed
    b.helpingBooster.clear();
    Positions hint = e.of_get_hint_move();
    for (int k = 0; hint.empty() && k < 2; ++k) {
      shuffle();
      hint = e.of_get_hint_move();
    }
    if (hint.empty()) return actingMoves().empty() ? false : fault("no hint although a move acts");

    // Like a player, any acting move, not only the hinted one; the hint
    // must agree that some move exists.
    const std::vector<Positions> moves = actingMoves();
    if (moves.empty()) return fault("a hint although no move acts");
    const Positions& move = moves[static_cast<size_t>(std::rand()) % moves.size()];
    const CellPos first = move[0];
    const CellPos second = move.size() > 1 ? move[1] : move[0];
    ExchangeType type = e.of_get_action(first.row, first.column, second.row, second.column);
    if (type == EXCHANGE_NONE) return fault("an acting move judged to do nothing");
    if (first != second) {
      if (e.of_exists_bar(first.row, first.column, second.row, second.column))
        return fault("an acting move through a wall");
      Cell::do_exchange(cell(first), cell(second));
    }
    b.sameSameRecord->kind = NEED_NONE;
    b.sameSameRecord->boardCells.clear();
    e.do_clear(first, second, type);
    if (goals != nullptr) goals->of_cal_big(type);
    b.of_arm_lotus();
    e.of_reset_wind_one();
    b.of_step_spawner_sequences();
    cascade();
    return trouble.empty();
  }

  // Every swap to the right or upwards and every tap that acts, as the
  // controller would accept them from a touch.
  std::vector<Positions> actingMoves() {
    std::vector<Positions> out;
    auto colours = b.of_get_color_matrix();
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.columns; ++c) {
        if (e.of_get_action(r, c, r, c + 1, colours, true) != EXCHANGE_NONE) out.push_back({{r, c}, {r, c + 1}});
        if (e.of_get_action(r, c, r + 1, c, colours, true) != EXCHANGE_NONE) out.push_back({{r, c}, {r + 1, c}});
        if (e.of_get_action(r, c, r, c) != EXCHANGE_NONE) out.push_back({{r, c}});
      }
    return out;
  }

  // The stages of a settled board, once per turn: last layers of mushrooms
  // and cake bombs, wind, chocolate growth, climbing bugs. Each stage that
  // queues hits runs a clear step of its own.
  void afterFall() {
    if (b.of_mark_mushroom_last_layer()) {
      cascade();
    } else if (b.of_mark_cakebomb_last_layer()) {
      // The power collect blasts the marked parts: the last blow of each kind.
      for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.columns; ++c)
          if (b.cells[r][c]->last_layer && (b.cells[r][c]->is_cakebomb_a() || b.cells[r][c]->is_cakebomb_b()))
            b.pendingHits[r][c].hits.push_back(b.cells[r][c]->is_cakebomb_a() ? HIT_CAKE_BLAST : HIT_CAKE_B_LAST);
      cascade();
    }
    for (auto& row : b.cells)
      for (Cell* part : row)
        if (part->last_layer && (part->is_cakebomb_a() || part->is_cakebomb_b() || part->is_mushroom()))
          fault("a marked last layer survived its blow");
    if (candytest::RulesPlay::blowWinds(b)) cascade();
    candytest::RulesPlay::growAndClimb(b);
    settle();
    if (e.do_match() > 0) cascade();
    for (auto& row : b.cells)
      for (Cell* timed : row)
        if (timed->tool == TOOL_TIMER_BOMB) timed->timer -= 1;
  }

  // The end of a turn: exploded timer bombs and escaped bugs end the level.
  bool levelLost() const {
    return !b.of_get_timer_bomb_zero_positions().empty() || !b.of_get_escaped_bugs().empty();
  }

  // The in-level boosters: the hammer on one cell, the bomb booster on a
  // cell's row and column; then the clear step.
  void useBooster(bool hammer) {
    const CellPos at(std::rand() % b.rows, std::rand() % b.columns);
    e.of_reset_all_marks();
    if (hammer) {
      e.do_clear_cell_by_magic(at.row, at.column, true, true);
    } else {
      for (int c = 0; c < b.columns; ++c) e.do_clear_cell_by_magic(at.row, c, false, false);
      for (int r = 0; r < b.rows; ++r)
        if (r != at.row) e.do_clear_cell_by_magic(r, at.column, false, false);
    }
    passes = 0;
    cascade();
  }

  // The win: every special left goes off, then one line special per move
  // left is made and fired.
  void win(int movesLeft) {
    b.colors = 6;
    for (const CellPos& p : b.of_get_tool_positions()) cell(p)->ready = true;
    for (const CellPos& p : b.of_get_finish_succ_tool_create(movesLeft)) {
      cell(p)->do_set_tool(cell(p)->symbol, std::rand() % 2 + 1);
      cell(p)->ready = true;
    }
    passes = 0;
    settle();
    e.do_match();
    cascade();
  }

  // Shuffle as the controller does: pair the list in order and exchange,
  // then clear whatever matches that makes.
  void shuffle() {
    ++shuffles;
    const Positions cells = b.of_get_shuffle_positions();
    for (size_t i = 0; i + 1 < cells.size(); i += 2) Cell::do_exchange(cell(cells[i]), cell(cells[i + 1]));
    settle();
    if (e.do_match() > 0) cascade();
  }

  void cascade() {
    for (;;) {
      if (++passes > kMaxPasses) {
        fault("the cascade did not end");
        return;
      }
      if (goals != nullptr) goals->clearSteps = passes;  // plain candies score by step
      clearPass();
      if (runNeedingStep()) continue;
      refill();
      settle();
      if (e.do_match() == 0) break;
    }
    checkSettled();
  }

 private:
  Cell* cell(CellPos p) const { return b.cells[p.row][p.column]; }

  std::vector<ToolNeeding> keep;  // scratch of the needing steps
  std::vector<int8_t> used;

  bool fault(const std::string& what) {
    if (trouble.empty()) trouble = what;
    return false;
  }

  // Applies every cell's pending hits, counts them for the goals, makes the
  // records of the specials that went off and creates the new specials.
  void clearPass() {
    std::vector<ToolNeeding> made;
    std::vector<std::vector<int32_t>> colourBefore(b.rows, std::vector<int32_t>(b.columns, -1));
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.columns; ++c) colourBefore[r][c] = b.cells[r][c]->symbol;
    for (int r = 0; r < b.rows; ++r) {
      for (int c = 0; c < b.columns; ++c) {
        CellEffect& effect = b.pendingHits[r][c];
        if (effect.hits.empty()) continue;
        Cell* now = b.cells[r][c];
        const Cell before = *now;
        now->do_clear(effect);
        if (goals != nullptr) goals->of_add_score(goals->of_cal(&before, now));
        if (now->symbol != before.symbol) ++cleared;
        const bool emptied = before.symbol >= 0 && now->symbol < 0;
        const bool fired = emptied || (before.tool == TOOL_BOMB && before.bomb_state != now->bomb_state);
        if (effect.spread_footcloth && fired) now->footcloth = 1;
        const CellPos at(r, c);
        if (emptied && effect.follow_kind == NEED_FISH_BOMB) made.push_back(record(NEED_BOMB, effect.follow_pos));
        if (emptied && effect.follow_kind == NEED_FISH_LINE)
          made.push_back(record(std::rand() % 2 ? NEED_LINE_ROW : NEED_LINE_COL, effect.follow_pos));
        if (!fired || before.combined || has(effect.hits, HIT_CAKE_BLAST)) continue;
        if (before.symbol < 0 || before.symbol > SYMBOL_COLORLESS) continue;
        candytest::RulesPlay::firedRecords(
            b, {before.symbol, before.tool, before.bomb_state, before.wheel_mode, before.wheel_dir}, effect, at, made);
      }
    }
    // New specials in the colour the cell had before the pass.
    for (int r = 0; r < b.rows; ++r) {
      for (int c = 0; c < b.columns; ++c) {
        const int32_t tool = b.specialToCreate[r][c];
        if (tool < 1) continue;
        b.cells[r][c]->do_set_tool(std::max(colourBefore[r][c], 0), tool);
        ++specials;
      }
    }
    e.of_reset_all_marks();
    b.needings.insert(b.needings.end(), made.begin(), made.end());
  }

  static ToolNeeding record(ToolNeedType kind, CellPos origin) {
    ToolNeeding rec(kind);
    rec.origin = origin;
    return rec;
  }

  // One needing step, as the board controller runs them; false when
  // nothing waits.
  bool runNeedingStep() { return candytest::RulesPlay::needingStep(b, keep, used, records); }

  // Straight falls down each column through holes, stopping under anything
  // that cannot move; what stays empty gets a new plain candy.
  void refill() {
    for (int c = 0; c < b.columns; ++c) {
      for (int r = 0; r < b.rows; ++r) {
        Cell* hole = b.cells[r][c];
        if (!hole->is_space()) continue;
        for (int up = r + 1; up < b.rows; ++up) {
          Cell* from = b.cells[up][c];
          if (from->map != 1 || from->is_space()) continue;
          if (from->can_move() && !from->bar_down) Cell::do_exchange(hole, from);
          break;
        }
      }
      for (int r = 0; r < b.rows; ++r) {
        Cell* hole = b.cells[r][c];
        if (!hole->is_space()) continue;
        hole->do_reset_content();
        hole->symbol = b.of_get_rand_symbol(r, c);
        hole->tool = TOOL_NONE;
        hole->combined = hole->ready = hole->hit_again = false;
      }
    }
  }

  // After a fall: every cell may be cleared again, nothing is falling.
  void settle() {
    for (auto& row : b.cells)
      for (Cell* cell : row) {
        cell->clearable = true;
        cell->no_match = false;
      }
  }

  void checkSettled() {
    if (!trouble.empty()) return;
    if (!b.needings.empty() || !b.wheelNeedings.empty()) fault("records left after the move");
    if (b.of_count_cells_to_clear() != 0) fault("hits left after the move");
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.columns; ++c) {
        const Cell* cell = b.cells[r][c];
        if (cell->map == 1 && cell->ready && cell->symbol >= 0 && cell->symbol <= SYMBOL_COLORLESS)
          fault("a ready special at " + std::to_string(r) + "," + std::to_string(c) + " was left waiting");
        if (cell->symbol < SYMBOL_EMPTY || cell->symbol > SYMBOL_MAX) fault("a symbol out of range");
      }
  }
};

class ComboPlayTest : public candytest::WorldTest {};

TEST_F(ComboPlayTest, SampleLevelsPlayWholeMovesToASettledBoard) {
  constexpr int kLevels = 15;
  constexpr int kMoves = 40;
  int64_t records = 0, specials = 0;
  for (int level = 1; level <= kLevels; ++level) {
    const std::string text = leveltest::sampleLevelText(level);
    ASSERT_FALSE(text.empty()) << level;
    std::srand(1000u + static_cast<unsigned>(level));
    LevelMap board(text);
    LevelTarget goals(text);
    board.levelTarget = &goals;
    board.sameBombType = g->app_same_bomb_type;
    Driver driver(board, &goals);
    int played = 0;
    for (int move = 0; move < kMoves; ++move) {
      if (!driver.playMove()) break;
      ++played;
      driver.afterFall();
      if (move % 10 == 9) driver.useBooster(move % 20 == 9);
      if (!driver.trouble.empty() || driver.levelLost()) break;
    }
    if (driver.trouble.empty() && !driver.levelLost()) driver.win(kMoves - played + 5);
    EXPECT_EQ(driver.trouble, "") << "level " << level << " after " << played << " moves";
    EXPECT_GT(played, 0) << "level " << level;
    EXPECT_GT(goals.progress.score, 0) << "level " << level << ": nothing was counted";
    EXPECT_GT(driver.cleared, played * 3) << "level " << level;
    records += driver.records;
    specials += driver.specials;
  }
  // The game made specials from matches and carried out their effects.
  EXPECT_GT(specials, kLevels);
  EXPECT_GT(records, kLevels);
}

// Every special pair swapped on a plain board and carried through to the
// settled board, with each variant of colour bomb + bomb.
TEST_F(ComboPlayTest, EverySpecialPairSettles) {
  const char* kinds[] = {"1-", "1|", "1*", "S", "1~", "W"};
  for (int sameBombType = 1; sameBombType <= 3; ++sameBombType) {
    for (const char* a : kinds) {
      for (const char* bTok : kinds) {
        std::srand(77);
        // 6 x 6 without a match, colours (column + 2 * row) % 5, the pair in
        // the middle of row 2.
        std::vector<std::string> rows;
        for (int r = 5; r >= 0; --r) {
          std::string line;
          for (int c = 0; c < 6; ++c) {
            std::string t = std::to_string((c + 2 * r) % 5);
            if (r == 2 && c == 2) t = a;
            if (r == 2 && c == 3) t = bTok;
            line += (c ? " " : "") + t;
          }
          rows.push_back(line);
        }
        auto board = candytest::makeBoard(rows, 5);
        board->sameBombType = sameBombType;
        Driver driver(*board, nullptr);
        const ExchangeType type = board->matchEngine->of_get_action(2, 2, 2, 3);
        ASSERT_NE(type, EXCHANGE_NONE) << a << " with " << bTok;
        Cell::do_exchange(board->cells[2][2], board->cells[2][3]);
        board->matchEngine->do_clear(CellPos(2, 2), CellPos(2, 3), type);
        driver.cascade();
        EXPECT_EQ(driver.trouble, "") << a << " with " << bTok << " (type " << type << ", same-bomb type "
                                      << sameBombType << ")";
      }
    }
  }
}

}  // namespace
