/*
 * Times the building of every layout in the catalogue, beside a bare allocation as the least that
 * a node could cost. Both count nodes as items, so their rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "layout/catalogue.h"

namespace keel {
namespace {

/// The floor for LayoutBuild: one allocation of a node's size, and its release.
void NodeFloor(benchmark::State& state) {
  for (auto _ : state) {
    auto* node = new std::array<char, 256>;
    // Keeps the compiler from dropping the unused allocation.
    benchmark::DoNotOptimize(node);
    delete node;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NodeFloor);

void LayoutBuild(benchmark::State& state) {
  std::vector<const layout::LayoutModule*> all;
  std::int64_t nodes = 0;
  for (const std::string& path : layout::layouts().paths()) {
    all.push_back(&layout::layouts().at(path));
    // Counted on one build before timing: 10 iterations over 300 nodes report 3000 items.
    walk(*all.back()->create(), [&](scene::Node&) { ++nodes; });
  }
  for (auto _ : state) {
    for (const layout::LayoutModule* layout : all) benchmark::DoNotOptimize(layout->create());
  }
  state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(LayoutBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keel
