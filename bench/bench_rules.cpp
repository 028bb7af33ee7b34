// Whole moves on the board rules alone, each resolved to a settled board
// (acting moves, swap, clear, cascade, fall and refill, the stages after the
// fall): on a plain 9 x 9 board of five colours and on the sample levels
// 1 to 15. Aims: 100 thousand moves a second on one core and at most 100
// thousand instructions a move on the plain board (README.md says how to
// count them).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "../tests/support/RulesPlay.h"
#include "sample_level.h"

// Every heap allocation of the bench binary is counted, so that the moves
// can report theirs. The replacements pair malloc with free, which the
// compiler cannot see through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<int64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using candytest::RulesPlay;

// Moves on fresh boards of the text, one board after another when a board
// runs out of moves.
void wholeMoves(benchmark::State& state, const std::string& text) {
  unsigned seed = 1;
  auto play = std::make_unique<RulesPlay>(text, seed);
  int64_t moves = 0, allocations = 0;
  for (auto _ : state) {
    const int64_t before = g_allocations.load(std::memory_order_relaxed);
    const bool moved = play->move();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++moves;
    if (!moved) {
      state.PauseTiming();
      play = std::make_unique<RulesPlay>(text, ++seed);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(moves);
  state.counters["allocs_per_move"] = moves > 0 ? static_cast<double>(allocations) / static_cast<double>(moves) : 0;
  state.counters["boards"] = seed;
}

void BM_RulesWholeMovePlain(benchmark::State& state) { wholeMoves(state, RulesPlay::plainLevel(9, 9, 5)); }
BENCHMARK(BM_RulesWholeMovePlain);

// A fixed number of moves, for counting instructions under callgrind.
BENCHMARK(BM_RulesWholeMovePlain)->Name("BM_RulesWholeMovePlainFixed")->Iterations(2000);

void BM_RulesWholeMoveLevel(benchmark::State& state) {
  wholeMoves(state, benchSampleLevel(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RulesWholeMoveLevel)->DenseRange(1, 15);

}  // namespace
