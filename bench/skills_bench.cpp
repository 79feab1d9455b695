#include <benchmark/benchmark.h>

#include "app/skill_trial.h"
#include "data/startup.h"

namespace keel {
namespace {

/// Every formula of the book once, in a battle of four units, at a level that the stage tables have.
void SkillFormula(benchmark::State& state) {
  data::Tables tables(KEEL_SOURCE_DIR "/data");
  data::startUp(tables);
  app::SkillTrial trial(tables, app::sampleBattle());
  const std::vector<int> ids = trial.book().ids();
  for (auto _ : state) {
    for (const int id : ids) benchmark::DoNotOptimize(trial.evaluate(id, 9));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(SkillFormula)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keel
