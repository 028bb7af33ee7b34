// Speed of the tagged record reader: a level-sized record (about forty
// sections, the board layers as 9 x 9 grids) read field by field, the way
// the level reader and the saved-state loaders do it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/PF.h"

namespace {

struct LevelRecord {
  std::string text;
  std::vector<std::string> tags;
};

// Built on the first call and then shared by both benchmarks. Each fetches it before its loop, so
// building is not timed.
const LevelRecord& levelRecord() {
  static const LevelRecord record = [] {
    LevelRecord r;
    std::string grid;
    // Every row starts with a line break and one more follows the last, so the grid text has line
    // breaks at both ends.
    for (int row = 0; row < 9; ++row) grid += "\r\n1,0,2,3,0,1,4,0,2";
    grid += "\r\n";
    r.text = "[screen]\r\n";
    for (int i = 0; i < 24; ++i) {
      std::string tag = "map_layer_" + std::to_string(i);
      // The layers go in first, so tags 0 to 23 name grids and tags 24 to 39 name single numbers.
      // The layer benchmark indexes the tags by this order.
      r.text += PF::create_key(tag, grid);
      r.tags.push_back(tag);
    }
    r.text += "[screen]\r\n";
    for (int i = 0; i < 16; ++i) {
      std::string tag = "target_item_" + std::to_string(i);
      r.text += PF::create_key(tag, 10 * i);
      r.tags.push_back(tag);
    }
    return r;
  }();
  return record;
}

void BM_KeyEveryField(benchmark::State& state) {
  const auto& record = levelRecord();
  for (auto _ : state) {
    for (const auto& tag : record.tags) benchmark::DoNotOptimize(PF::key(record.text, tag));
  }
  // Counts the whole record once per tag, 40 times per iteration, as if each lookup read all the
  // text. A lookup that stops early therefore shows a higher rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.text.size()) *
                          static_cast<int64_t>(record.tags.size()));
  state.counters["fields"] = static_cast<double>(record.tags.size());
  state.counters["record_bytes"] = static_cast<double>(record.text.size());
}
BENCHMARK(BM_KeyEveryField);

void BM_KeyFormatAndParseLayers(benchmark::State& state) {
  const auto& record = levelRecord();
  for (auto _ : state) {
    // Must not exceed the number of layers built above, since later tags hold no 9 x 9 grid.
    for (int i = 0; i < 24; ++i) {
      std::string section = PF::key_format(record.text, record.tags[i]);
      benchmark::DoNotOptimize(PF::parse_matrix_int(section, ",", 9, 9, 0));
    }
  }
}
BENCHMARK(BM_KeyFormatAndParseLayers);

}  // namespace
