// A designer clears a table before filling it again: whichever it is, the check ends with messages and nothing breaks.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/connect.h"
#include "app/preview.h"
#include "app/skill_command.h"
#include "data/config/screens.h"
#include "data/references.h"
#include "data/startup.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using Names = std::set<std::string, std::less<>>;

/// One step of the check pass, and the tables that it read on the shipped data.
struct Step {
  std::string name;
  std::function<void(data::Tables&, platform::Canvas&)> run;
  Names reads;
};

bool readsAny(const Names& reads, const Names& changed) {
  return std::ranges::any_of(reads, [&](const std::string& name) { return changed.contains(name); });
}

/// The steps of `keel check` that read tables, one a table's load, a screen or a wiring, so that a changed table
/// needs only the steps that read it again. Each step learns what it reads on the tables as shipped.
class CheckSteps {
 public:
  CheckSteps(const std::string& folder, platform::Canvas& canvas) : base_(folder) {
    for (const std::string_view name : data::tableNames()) {
      data::Tables alone(folder);
      Names& reads = loadReads_[std::string(name)];
      alone.watch([&reads](std::string_view read) { reads.emplace(read); });
      // Some tables must follow others in the load order; what they read is known all the same.
      test::errorOf([&] { alone.load(fmt::format("data.{}", name)); });
    }

    const auto add = [this](std::string name, std::function<void(data::Tables&, platform::Canvas&)> run) {
      steps_.push_back({std::move(name), std::move(run), {}});
    };
    add("start-up", [](data::Tables& tables, platform::Canvas&) { data::startUp(tables); });
    for (const std::string_view name : data::tableNames()) {
      add(std::string(name),
          [name](data::Tables& tables, platform::Canvas&) { tables.load(fmt::format("data.{}", name)); });
    }
    add("formulas", [this](data::Tables& tables, platform::Canvas&) { report(formulaFaults(tables)); });
    add("references", [this](data::Tables& tables, platform::Canvas&) {
      report(data::referenceFaults(tables, layout::layouts().paths()));
    });
    data::Tables registry(folder);
    for (const data::ScreenEntry* entry : screenEntries(registry.load(data::Config_UI))) {
      add(entry->name,
          [key = entry->name](data::Tables& tables, platform::Canvas& canvas) { Preview(tables, canvas).open(key); });
    }
    for (const Wiring& wiring : allWiring()) {
      add(wiring.layout, [this, &wiring](data::Tables& tables, platform::Canvas& canvas) {
        Preview preview(tables, canvas);
        report(wiringFaults(preview, wiring));
      });
    }

    data::startUp(base_);
    for (Step& step : steps_) {
      std::map<std::string, std::size_t, std::less<>> counts;
      base_.watch([&counts](std::string_view read) { ++counts[std::string(read)]; });
      step.run(base_, canvas);
      base_.watch({});
      for (const auto& [name, count] : counts) {
        if (step.name != "references" || count > walkReads(name)) step.reads.insert(name);
      }
    }
    EXPECT_THAT(faults_, testing::IsEmpty()) << "the shipped tables";
    faults_.clear();
  }

  /// Runs again, over a folder in which one table has changed, every step that reads it or a table loaded from it.
  std::vector<std::string> rerunFor(const std::string& folder, const std::string& changed, platform::Canvas& canvas) {
    Names dependent{changed};
    for (const auto& [name, reads] : loadReads_) {
      if (reads.contains(changed)) dependent.insert(name);
    }
    // A table that loads with another may change it, so whatever a dependent reads is read afresh too.
    Names fresh = dependent;
    for (const std::string& name : dependent) fresh.insert(loadReads_[name].begin(), loadReads_[name].end());

    data::Tables tables(folder);
    tables.share(base_, [&fresh](std::string_view name) { return !fresh.contains(name); });
    for (const Step& step : steps_) {
      if (!readsAny(step.reads, fresh) && step.name != changed) continue;
      try {
        step.run(tables, canvas);
      } catch (const data::DataError& error) {
        faults_.emplace_back(error.what());
      } catch (const layout::LayoutError& error) {
        faults_.emplace_back(error.what());
      }
    }
    return std::exchange(faults_, {});
  }

 private:
  /// The reference pass walks the rows of every table, which an empty one only shortens: so many reads of a table are
  /// that walk, and only a table that it reads more often, to look ids up, makes the pass worth running again.
  std::size_t walkReads(std::string_view name) {
    std::size_t places = 0;
    while (base_.rowAt(*data::findTable(name), places)) ++places;
    return places + 1;
  }

  void report(const std::vector<std::string>& faults) { faults_.insert(faults_.end(), faults.begin(), faults.end()); }

  data::Tables base_;
  std::map<std::string, Names, std::less<>> loadReads_;
  std::vector<Step> steps_;
  std::vector<std::string> faults_;
};

std::string emptied(const std::string& file) {
  std::ifstream in(file);
  return in.peek() == '{' ? "{}\n" : "[]\n";
}

// Any other exception, or a crash, is a lookup that took a row for granted.
TEST(EmptyTables, EachLeavesTheCheckWithMessagesAndNothingBroken) {
  const test::TempFolder copy;
  copy.copyShippedData();
  platform::Canvas canvas;
  CheckSteps steps(copy.path(), canvas);

  std::size_t faulty = 0;
  for (const std::string_view name : data::tableNames()) {
    const std::string file = fmt::format("{}.json", name);
    if (!std::filesystem::exists(copy.path() + "/" + file)) continue;  // computed, not read
    const std::string shipped = data::Tables(copy.path()).readFile(*data::findTable(name));
    copy.write(file, emptied(copy.path() + "/" + file));
    const std::vector<std::string> faults = steps.rerunFor(copy.path(), std::string(name), canvas);
    copy.write(file, shipped);
    for (const std::string& fault : faults) EXPECT_THAT(fault, testing::ContainsRegex("Config_|data/")) << name;
    faulty += !faults.empty();
  }
  // Those that other tables or the screens need. The names that the naming dialog draws are needed only once its
  // random button is pressed.
  EXPECT_GE(faulty, 19U);
}

}  // namespace
}  // namespace keel::app
