// Speed of the match rules on a full 9 x 9 board: judging every neighbouring
// pair, one match pass with several matches, and the hint search on a board
// without any move (it tries every pair before giving up).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/LevelMap.h"
#include "board/MatchEngine.h"

namespace {

constexpr int kSide = 9;

// A full board whose colours (row + 2 column) mod 6 leave no move at all.
std::unique_ptr<LevelMap> noMoveBoard() {
  std::string grid;
  for (int r = 0; r < kSide; ++r) grid += std::string(kSide, '1') + "\n";
  const std::string text = "[row_count]9[row_count][column_count]9[column_count][color_count]6[color_count]"
                           "[screen][map]\n" + grid + "[map][screen]";
  std::srand(12345);
  auto board = std::make_unique<LevelMap>(text);
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      Cell* cell = board->cells[r][c];
      *cell = Cell();
      cell->symbol = (r + 2 * c) % 6;
    }
  }
  return board;
}

void BM_ActionEveryNeighbourPair(benchmark::State& state) {
  auto board = noMoveBoard();
  // A few specials so that the pair table is exercised too.
  board->cells[2][2]->tool = TOOL_LINE_ROW;
  board->cells[2][3]->tool = TOOL_BOMB;
  board->cells[2][3]->bomb_state = BOMB_STATE_ARMED;
  board->cells[5][5]->symbol = SYMBOL_COLORLESS;
  board->cells[5][5]->tool = TOOL_SAME;
  MatchEngine& engine = *board->matchEngine;
  auto colours = board->of_get_color_matrix();
  for (auto _ : state) {
    int acting = 0;
    for (int r = 0; r < kSide; ++r) {
      for (int c = 0; c < kSide; ++c) {
        acting += engine.of_get_action(r, c, r, c + 1, colours, true) != EXCHANGE_NONE;
        acting += engine.of_get_action(r, c, r + 1, c, colours, true) != EXCHANGE_NONE;
      }
    }
    benchmark::DoNotOptimize(acting);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2 * kSide * (kSide - 1));
}
BENCHMARK(BM_ActionEveryNeighbourPair);

void BM_MatchPassSeveralMatches(benchmark::State& state) {
  auto board = noMoveBoard();
  auto paint = [&](int r, int c, int colour) { board->cells[r][c]->symbol = colour; };
  for (int c = 0; c < 5; ++c) paint(0, c, 0);            // five in a row
  for (int r = 2; r < 6; ++r) paint(r, 8, 1);            // four in a column
  for (int c = 2; c < 5; ++c) paint(4, c, 2);            // an L
  for (int r = 5; r < 7; ++r) paint(r, 2, 2);
  paint(7, 6, 3), paint(7, 7, 3), paint(8, 6, 3), paint(8, 7, 3);  // a square
  MatchEngine& engine = *board->matchEngine;
  for (auto _ : state) {
    engine.of_reset_all_marks();
    benchmark::DoNotOptimize(engine.do_match(false));
  }
}
BENCHMARK(BM_MatchPassSeveralMatches);

void BM_HintOnBoardWithoutMove(benchmark::State& state) {
  auto board = noMoveBoard();
  MatchEngine& engine = *board->matchEngine;
  for (auto _ : state) benchmark::DoNotOptimize(engine.of_get_hint_move());
}
BENCHMARK(BM_HintOnBoardWithoutMove);

}  // namespace
