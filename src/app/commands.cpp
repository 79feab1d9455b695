#include "app/commands.h"
#include "data/text/utf8.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "app/filling/start_up.h"
#include "app/layout_json.h"
#include "app/preview.h"
#include "app/sample_edges.h"
#include "data/startup.h"

namespace keel::app {

data::Tables Options::startedTables() const {
  data::Tables tables(dataFolder, edition);
  data::startUp(tables);
  return tables;
}

void showCommand(const Options& options, const std::optional<std::string>& screen, std::ostream& out) {
  data::Tables tables = options.startedTables();
  // Before the text library starts, as it ends the process where it cannot start a thread of its own.
  if (const ThreadsHad had = drawingThreadsToBeHad(1); had.count == 0)
    throw std::runtime_error(noThreadsToBeHad("show", had));
  const std::vector<std::string> screens = screen ? std::vector{*screen} : startUpScreens(tables);
  const auto window = platform::Window::open("Keel");
  if (!window) {
    // Rendered as `render` renders them, with no screen of this command's own held meanwhile, so that what the system
    // allows is counted for the render alone. The folder is the program's choice, not the user's: it is written only
    // where it stands.
    renderCommand(options, screens, std::filesystem::absolute("keel-screens").string(), out, true,
                  "There is no display, so these pictures are rendered instead:\n");
    return;
  }
  platform::Canvas canvas(options.assetFolder);
  Preview preview(tables, canvas);
  preview.sample() = stateNamed(options.state, tables);
  preview.open(screens.front());
  window->run(preview);
}

void layoutCommand(const std::optional<std::string>& path, std::ostream& out) {
  const layout::Catalogue& catalogue = layout::layouts();
  data::JsonWriter json(2);
  json.beginRecord();
  for (const std::string& each : path ? std::vector{*path} : catalogue.paths()) {
    if (!catalogue.find(each)) throw layout::LayoutError("no layout has the path " + data::brief(each));
    writeLayout(catalogue, each, json.key(each));
  }
  json.endRecord();
  out << json.str() << '\n';
}

void tableCommand(const Options& options, const std::string& name, std::ostream& out) {
  const data::TableInfo* table = data::findTable(name.starts_with("data.") ? name.substr(name.find('.') + 1) : name);
  if (!table) throw data::DataError("no table is named " + data::brief(name));
  data::JsonWriter json(1);
  options.startedTables().write(*table, json);
  out << json.str() << '\n';
}

}  // namespace keel::app
