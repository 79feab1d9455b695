/*
 * Times redraws of one layout that is already open and settled, on a canvas and a surface shared
 * by all draws. A trial pass first draws every layout in the catalogue to find the slowest, and
 * the measured loop then holds nothing but the draw call.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/commands.h"
#include "app/preview.h"

namespace keel {
namespace {

/// Redraws, in sketch art at the design size, the wired layout that takes longest to draw. The label names it.
void FrameDraw(benchmark::State& state) {
  data::Tables tables = app::Options{KEEL_SOURCE_DIR "/data"}.startedTables();
  platform::Canvas canvas;
  const platform::Surface frame =
      platform::makeSurface(static_cast<int>(scene::kDesignSize.width), static_cast<int>(scene::kDesignSize.height));
  const auto opened = [&](const std::string& path) {
    auto preview = std::make_unique<app::Preview>(tables, canvas);
    preview->open(path);
    preview->settle();
    preview->draw(frame.get());
    return preview;
  };

  // Static, since the benchmark library may call this function several times while it settles the
  // iteration count; the search then runs once.
  static const std::string heaviest = [&] {
    std::vector<std::pair<std::chrono::nanoseconds, std::string>> costs;
    for (const std::string& path : layout::layouts().paths()) {
      const auto preview = opened(path);
      auto best = std::chrono::nanoseconds::max();
      // `opened` has drawn once already, so first-draw costs stay out of the trials. Of 5, 4 and 9
      // ms, 4 is kept.
      for (int trial = 0; trial < 3; ++trial) {
        const auto start = std::chrono::steady_clock::now();
        preview->draw(frame.get());
        best = std::min(best, std::chrono::steady_clock::now() - start);
      }
      costs.emplace_back(best, path);
    }
    return std::ranges::max(costs).second;
  }();

  const auto preview = opened(heaviest);
  for (auto _ : state) preview->draw(frame.get());
  state.SetLabel(heaviest);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keel
