// Speed of building a 9 x 9 board from a level text: every sample level, and
// one text that holds every layer section at once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "base/PF.h"
#include "board/LevelMap.h"
#include "sample_level.h"

namespace {

// One screen part with every section the sample levels use between them.
std::string fullLevel() {
  std::string screen;
  for (int n = 1; n <= 15; ++n) {
    std::string part = PF::key(benchSampleLevel(n), "screen");
    if (n > 1) {
      // Drop the map every level repeats; the first occurrence of a section wins.
      size_t end = part.find("[map]", part.find("[map]") + 1);
      if (end != std::string::npos) part = part.substr(end + 5);
    }
    screen += part;
  }
  return "[row_count]9[row_count][column_count]9[column_count][color_count]5[color_count]"
         "[charge_screen_tool_need]20[charge_screen_tool_need][screen]" +
         screen + "[screen]";
}

void BM_BoardFromSampleLevel(benchmark::State& state) {
  const std::string text = benchSampleLevel(static_cast<int>(state.range(0)));
  std::srand(12345);
  for (auto _ : state) {
    LevelMap board(text);
    benchmark::DoNotOptimize(board.cells[0][0]->symbol);
  }
}
BENCHMARK(BM_BoardFromSampleLevel)->DenseRange(1, 15);

void BM_BoardFromFullLevel(benchmark::State& state) {
  const std::string text = fullLevel();
  std::srand(12345);
  for (auto _ : state) {
    LevelMap board(text);
    benchmark::DoNotOptimize(board.cells[0][0]->symbol);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BoardFromFullLevel);

}  // namespace
