// Speed of the heaviest combinations on a full 9 x 9 board: two colour bombs
// through the clear step, and the colour-bomb pairs whose records then run
// step by step the way the board controller runs them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/LevelMap.h"

namespace {

constexpr int kSide = 9;

// A full board of five colours without a match: colour (column + 2 * row) % 5.
std::unique_ptr<LevelMap> fullBoard() {
  std::string map;
  for (int r = 0; r < kSide; ++r) map += std::string(kSide, '1') + "\n";
  auto board = std::make_unique<LevelMap>("[row_count]9[row_count][column_count]9[column_count]"
                                          "[color_count]5[color_count][screen][map]\n" +
                                          map + "[map][screen]");
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      Cell* cell = board->cells[r][c];
      *cell = Cell();
      cell->symbol = (c + 2 * r) % 5;
    }
  }
  return board;
}

// Puts the board back to the position before the move.
void restore(LevelMap& board, const LevelMap& start) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) *board.cells[r][c] = *start.cells[r][c];
  board.matchEngine->movedCells.clear();  // would only grow over the iterations
}

// The needing steps of one move, in the controller's order: plain records,
// then fish, then the colour-bomb family; three-line records run twice.
void runSteps(LevelMap& board) {
  auto is_fish = [](ToolNeedType k) { return k >= NEED_FISH && k <= NEED_FISH_PLAIN; };
  auto is_same = [](ToolNeedType k) {
    return k == NEED_SAME || k == NEED_SAME_LINE || k == NEED_SAME_BOMB || k == NEED_FISH_SAME;
  };
  for (int step = 0; step < 3; ++step) {
    std::vector<ToolNeeding> keep;
    for (ToolNeeding& rec : board.needings) {
      const bool due = step == 0 ? !is_fish(rec.kind) && !is_same(rec.kind) : step == 1 ? is_fish(rec.kind)
                                                                                       : is_same(rec.kind);
      if (!due) {
        keep.push_back(rec);
        continue;
      }
      board.matchEngine->do_need_tool_clearing(rec);
      if ((rec.kind == NEED_BOMB_LINE_ROW || rec.kind == NEED_BOMB_LINE_COL) && rec.value == 1) {
        rec.value = 2;
        rec.kind = rec.kind == NEED_BOMB_LINE_ROW ? NEED_BOMB_LINE_COL : NEED_BOMB_LINE_ROW;
        keep.push_back(rec);
      }
    }
    board.needings = keep;
  }
}

void BM_TwoColourBombs(benchmark::State& state) {
  auto board = fullBoard();
  board->cells[4][4]->symbol = SYMBOL_COLORLESS;
  board->cells[4][4]->tool = TOOL_SAME;
  board->cells[4][5]->symbol = SYMBOL_COLORLESS;
  board->cells[4][5]->tool = TOOL_SAME;
  auto start = fullBoard();
  restore(*start, *board);
  std::srand(12345);
  board->matchEngine->do_clear(CellPos(4, 4), CellPos(4, 5), EXCHANGE_SAME_SAME);
  if (board->sameSameRecord->boardCells.size() != kSide * kSide - 2) {
    state.SkipWithError("the board is not full");
    return;
  }
  for (auto _ : state) {
    restore(*board, *start);
    int count = board->matchEngine->do_clear(CellPos(4, 4), CellPos(4, 5), EXCHANGE_SAME_SAME);
    // The whole-board record: hit 5 on every listed cell, as the controller does.
    for (const CellPos& p : board->sameSameRecord->boardCells) board->pendingHits[p.row][p.column].hits.push_back(HIT_SAME);
    runSteps(*board);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_TwoColourBombs);

// Colour bomb with a line, a bomb (bomb-making variant) or a fish: the record
// turns every cell of a colour into a special.
void BM_ColourBombPairWithSteps(benchmark::State& state) {
  const ExchangeType type = static_cast<ExchangeType>(state.range(0));
  auto board = fullBoard();
  board->sameBombType = 3;
  board->cells[4][4]->symbol = SYMBOL_COLORLESS;
  board->cells[4][4]->tool = TOOL_SAME;
  board->cells[4][5]->tool = type == EXCHANGE_SAME_LINE ? TOOL_LINE_ROW : type == EXCHANGE_SAME_BOMB ? TOOL_BOMB : TOOL_FISH;
  board->cells[4][5]->bomb_state = type == EXCHANGE_SAME_BOMB ? BOMB_STATE_ARMED : BOMB_STATE_NONE;
  auto start = fullBoard();
  restore(*start, *board);
  std::srand(12345);
  for (auto _ : state) {
    restore(*board, *start);
    int count = board->matchEngine->do_clear(CellPos(4, 4), CellPos(4, 5), type);
    runSteps(*board);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_ColourBombPairWithSteps)->Arg(EXCHANGE_SAME_LINE)->Arg(EXCHANGE_SAME_BOMB)->Arg(EXCHANGE_FISH_SAME);

// Bomb + line: the 3 x 3 square at once, then three rows and three columns.
void BM_BombLineWithSteps(benchmark::State& state) {
  auto board = fullBoard();
  board->cells[4][4]->tool = TOOL_LINE_ROW;
  board->cells[4][5]->tool = TOOL_BOMB;
  board->cells[4][5]->bomb_state = BOMB_STATE_ARMED;
  auto start = fullBoard();
  restore(*start, *board);
  for (auto _ : state) {
    restore(*board, *start);
    int count = board->matchEngine->do_clear(CellPos(4, 4), CellPos(4, 5), EXCHANGE_LINE_BOMB);
    runSteps(*board);
    runSteps(*board);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_BombLineWithSteps);

}  // namespace
