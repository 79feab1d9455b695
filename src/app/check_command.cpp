#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <ostream>
#include <unordered_set>

#include "app/commands.h"
#include "app/connect.h"
#include "app/preview.h"
#include "app/sample_edges.h"
#include "app/skill_command.h"
#include "app/wiring/shared.h"
#include "data/config/screens.h"
#include "data/references.h"
#include "data/startup.h"
#include "data/text/utf8.h"
#include "platform/art/room.h"

namespace keel::app {
namespace {

/// Gathers what goes wrong, each fault once.
class Faults {
 public:
  void add(const std::string& fault) {
    if (seen_.insert(fault).second) all_.push_back(fault);
  }

  /// Runs the action, and says whether it went through.
  template <class Action>
  bool attempt(Action action) {
    try {
      action();
      return true;
    } catch (const platform::NoRoom&) {
      throw;  // not a fault of the content: the run ends
    } catch (const std::bad_alloc&) {
      throw;  // likewise
    } catch (const std::exception& error) {
      add(error.what());
      return false;
    }
  }

  bool has(const std::string& fault) const { return seen_.contains(fault); }

  const std::vector<std::string>& all() const { return all_; }

 private:
  std::vector<std::string> all_;
  std::unordered_set<std::string> seen_;  ///< So that a table of many faulty rows is not checked in square time.
};

/// Draws a screen small, as `render` draws it, so that every picture and sheet that it uses is decoded.
void drawSmall(Preview& preview, const scene::Node& root) {
  constexpr double kScale = 0.05;
  preview.settle();
  if (isScreenRoot(root)) {
    preview.canvas().render(preview.stage(), scene::Rect::of(scene::kDesignSize), kScale);
  } else {
    const scene::Rect drawn = root.bounds(preview.canvas());
    preview.canvas().render(root, drawn.empty() ? scene::Rect{0, 0, 1, 1} : drawn, kScale);
  }
}

/// The memory kept free for the drawing and font libraries under a limit on the process's addresses, as `render`
/// keeps it for one thread.
constexpr std::size_t kKeptForLibraries = std::size_t{36} << 20;

std::vector<std::string> checkAll(const Options& options, std::ostream& out);

}  // namespace

std::vector<std::string> checkCommand(const Options& options, std::ostream& out) {
  // Under a limit on the addresses one heap, which grows as it is used rather than by 64 MB at a time for each thread
  // that the text library starts, so that no new heap takes at once the room kept for the libraries.
  if (platform::addressRoom()) mallopt(M_ARENA_MAX, 1);
  platform::keepForLibraries(kKeptForLibraries);
  try {
    return checkAll(options, out);
  } catch (const platform::NoRoom& error) {
    throw std::runtime_error(fmt::format("check: {}", error.what()));
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(fmt::format("check: {}", platform::outOfMemory()));
  }
}

namespace {

std::vector<std::string> checkAll(const Options& options, std::ostream& out) {
  Faults faults;
  data::Tables tables(options.dataFolder, options.edition);
  faults.attempt([&] { data::startUp(tables); });
  // Start-up stops at its first fault, so each table is tried again by itself.
  for (const auto& names : {std::vector(data::loadOrder().begin(), data::loadOrder().end()), data::tableNames()}) {
    for (const std::string_view name : names) faults.attempt([&] { tables.load(fmt::format("data.{}", name)); });
  }

  std::size_t formulas = 0;
  faults.attempt([&] {
    for (const std::string& fault : formulaFaults(tables)) faults.add(fault);
    formulas = tables.require(data::Config_SkillUpgrade).ids().size();
  });

  const std::vector<std::string> paths = layout::layouts().paths();
  for (const std::string& path : paths) faults.attempt([&] { layout::layouts().create(path); });

  faults.attempt([&] {
    for (const std::string& fault : data::referenceFaults(tables, paths)) faults.add(fault);
  });

  // Before the text library starts, as it ends the process where it cannot start a thread of its own.
  if (const ThreadsHad had = threadsToBeHad(1); had.count == 0)
    throw std::runtime_error(noThreadsToBeHad("check", had));
  platform::Canvas canvas(options.assetFolder);
  std::size_t screens = 0;
  std::vector<std::pair<std::string_view, Sample>> edges;
  faults.attempt([&] { edges = {{"the beginning", beginningOf(tables)}, {"the end", endOf(tables)}}; });
  faults.attempt([&] {
    for (const data::ScreenEntry* entry : screenEntries(tables.load(data::Config_UI))) {
      const std::string file = tables.fileOf(data::Config_UI);
      if (const auto escape = data::folderEscape(entry->name)) {
        faults.add(fmt::format("{}: \"{}\": the key {}, so it cannot name a picture in a folder", file,
                               data::brief(entry->name), *escape));
      }
      if (const auto escape = data::folderEscape(entry->layoutPath())) {
        faults.add(fmt::format("{}: \"{}\": csb: \"{}\" {}", file, data::brief(entry->name), data::brief(entry->csb),
                               *escape));
      }
      platform::requireRoom(0, entry->name);
      const bool opens = faults.attempt([&] {
        Preview preview(tables, canvas);
        const scene::Node* root = nullptr;
        try {
          root = &preview.open(entry->name);
        } catch (...) {
          rethrowOnScreen(entry->name);
        }
        if (options.assetFolder) drawSmall(preview, *root);
        for (const std::string& cut : preview.listsCut()) faults.add(fmt::format("{}: {}", entry->name, cut));
        for (const std::string& text : textsDrawnInPart(*root)) faults.add(fmt::format("{}: {}", entry->name, text));
      });
      // Every screen fills at the two edges of the sample state too; a screen that fails at the sample state is
      // reported once, there.
      for (const auto& [state, edge] : opens ? edges : decltype(edges){}) {
        try {
          Preview preview(tables, canvas);
          preview.sample() = edge;
          const scene::Node& root = preview.open(entry->name);
          std::vector<std::string> found = preview.listsCut();
          for (std::string& text : textsDrawnInPart(root)) found.push_back(std::move(text));
          for (const std::string& fault : found) {
            if (!faults.has(fmt::format("{}: {}", entry->name, fault))) {
              faults.add(fmt::format("{} at {}: {}", entry->name, state, fault));
            }
          }
        } catch (const platform::NoRoom&) {
          throw;
        } catch (const std::bad_alloc&) {
          throw;
        } catch (const std::exception& error) {
          // A fault of the tables, found already, is not the edge's.
          if (!faults.has(error.what())) faults.add(fmt::format("{} at {}: {}", entry->name, state, error.what()));
        }
      }
      ++screens;
    }
  });
  // `render` also draws any layout by its path, so with art each is drawn too.
  if (options.assetFolder) {
    for (const std::string& path : paths) {
      faults.attempt([&] {
        Preview preview(tables, canvas);
        drawSmall(preview, preview.open(path));
      });
    }
  }
  for (const Wiring& wiring : allWiring()) {
    Preview preview(tables, canvas);
    for (const std::string& fault : wiringFaults(preview, wiring)) faults.add(fault);
  }
  faults.attempt([&] {
    for (const std::string& fault : fixedRowFaults(tables)) faults.add(fault);
  });
  faults.attempt([&] {
    Preview preview(tables, canvas);
    for (const std::string& fault : questRewardFaults(preview)) faults.add(fault);
    for (const std::string& fault : goalRewardFaults(preview)) faults.add(fault);
  });

  out << fmt::format("Checked {} tables, {} formulas, {} layouts, {} screens and {} wirings: {} {}\n",
                     data::tableNames().size(), formulas, paths.size(), screens, allWiring().size(),
                     faults.all().size(), faults.all().size() == 1 ? "fault" : "faults");
  return faults.all();
}

}  // namespace
}  // namespace keel::app
