#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <rapidjson/document.h>

#include "data/config/items.h"

namespace keel {
namespace {

constexpr int kRows = 30000;

// The allocator reuses small blocks but returns very large ones to the kernel at once. Keeping those too lets every
// size measure the reader, and not the mapping of fresh pages.
const bool kKeepsFreedMemory = mallopt(M_MMAP_MAX, 0) && mallopt(M_TRIM_THRESHOLD, 1 << 30);

std::string itemFile(int rows) {
  std::string json = "[";
  for (int row = 0; row < rows; ++row) {
    json += fmt::format(
        R"({0}{{"id": {1}, "name": "선장 {1} 조각", "Desc": "조각 100개 수집 시 선장 {1} 영입 가능합니다.", "type": 2, )"
        R"("type2": 1, "quality": {2}, "level": -1, "ueslevel": 1, "pile": 10000, "price": -1, "data": "40", )"
        R"("drop": -1, "assembleItem": "-1", "assembleNeedMoney": 0, "restrainExp": 10, "rubbish": 0, )"
        R"("script": "null", "skillId": [-1]}})",
        row ? ",\n  " : "\n  ", 10000 + row, row % 6 + 1);
  }
  return json + "\n]\n";
}

/// The floor for TableLoad: the same bytes parsed into a bare document.
void JsonParse(benchmark::State& state) {
  const std::string json = itemFile(kRows);
  for (auto _ : state) {
    rapidjson::Document document;
    benchmark::DoNotOptimize(document.Parse(json.c_str()).Size());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(JsonParse)->Unit(benchmark::kMillisecond);

void loadItems(benchmark::State& state, int rows) {
  const std::string json = itemFile(rows);
  for (auto _ : state) benchmark::DoNotOptimize(data::Config_Item.parse(json, "generated").size());
  state.SetItemsProcessed(state.iterations() * rows);
}

void TableLoad(benchmark::State& state) { loadItems(state, kRows); }
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond);

void TableLoadTenfold(benchmark::State& state) { loadItems(state, 10 * kRows); }
BENCHMARK(TableLoadTenfold)->MinWarmUpTime(0.5)->MinTime(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keel
