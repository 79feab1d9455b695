// A number of a table that picks which of a run of fixed nodes shows (a star of a row of five, the frame of a grade, a
// chest of a bar) is held to the run by `check`: raised past any run, the screen that reads it neither goes dark nor
// lights the run whole while `check` says nothing.

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/commands.h"
#include "data/startup.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

namespace fs = std::filesystem;
using scene::Node;

/// A run of like nodes under one parent, named one stem and 1 to N: how many it holds and how many of them show.
struct Run {
  int size = 0;
  int shown = 0;
};

/// The runs of at least two nodes under a root that shows, by the parent's path and the stem, as far as the nodes show.
void runsOf(const Node& node, const std::string& path, std::map<std::string, Run>& runs) {
  static const std::regex numbered(R"((.*\D)(\d+))");
  std::map<std::string, std::map<int, bool>> stems;
  for (const auto& child : node.children()) {
    std::smatch parts;
    if (std::regex_match(child->name, parts, numbered)) stems[parts[1]][std::stoi(parts[2])] = child->visible;
  }
  for (const auto& [stem, members] : stems) {
    Run run;
    while (members.contains(run.size + 1)) run.shown += members.at(++run.size) ? 1 : 0;
    if (run.size >= 2) runs[path + "/" + stem] = run;
  }
  for (const auto& child : node.children()) {
    if (child->visible) runsOf(*child, path + "/" + child->name, runs);
  }
}

/// The raised value: past every run of nodes that a screen holds.
constexpr int kRaised = 99;
/// The most that a number picking among fixed nodes is, as the tables ship it.
constexpr int kMostPicked = 12;

/// A table's file with each small number of its rows raised past any run: every field of numbers from 0 to
/// `kMostPicked`, but the row's key, which stands first; "" for a file that is not one row a line, or that has no
/// such field.
std::string raised(const std::string& json) {
  static const std::regex field(R"re("(\w+)": (-?\d+)(?=[,}]))re");
  std::map<std::string, std::pair<int, int>> range;  // lowest and highest
  std::istringstream lines(json);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  if (rows.size() < 3 || rows.front() != "[") return "";
  const auto numbersIn = [](const std::string& row) {
    std::vector<std::smatch> found;
    for (auto it = std::sregex_iterator(row.begin(), row.end(), field); it != std::sregex_iterator(); ++it)
      found.push_back(*it);
    return found;
  };
  for (const std::string& row : rows) {
    if (!row.starts_with("  {")) continue;
    const auto found = numbersIn(row);
    for (std::size_t at = 0; at < found.size(); ++at) {
      if (at == 0 && found[at].position(0) == 3) continue;
      auto [low, high] = range.try_emplace(found[at][1], INT32_MAX, INT32_MIN).first->second;
      const int value = std::stoi(found[at][2]);
      range[found[at][1]] = {std::min(low, value), std::max(high, value)};
    }
  }
  std::set<std::string> picked;
  for (const auto& [name, bounds] : range) {
    if (bounds.first >= 0 && bounds.second >= 1 && bounds.second <= kMostPicked) picked.insert(name);
  }
  if (picked.empty()) return "";
  std::string out;
  for (const std::string& row : rows) {
    std::string line = row;
    if (row.starts_with("  {")) {
      const auto found = numbersIn(row);
      for (auto at = found.rbegin(); at != found.rend(); ++at) {
        const bool key = at->position(0) == 3;
        if (key || !picked.contains((*at)[1])) continue;
        line.replace(static_cast<std::size_t>(at->position(2)), static_cast<std::size_t>(at->length(2)),
                     std::to_string(kRaised));
      }
    }
    out += line + "\n";
  }
  return out;
}

std::string contentOf(const fs::path& file) {
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  return read.str();
}

/// What each wired screen shows of its runs at the sample state, and the tables that it reads to fill them.
struct Sights {
  std::map<std::string, std::map<std::string, Run>> runs;
  std::map<std::string, std::set<std::string>> readers;  ///< The screens that read a table, by the table.
};

Sights look(data::Tables& tables, const std::set<std::string>* only = nullptr,
            std::map<std::string, std::set<std::string>>* reads = nullptr) {
  Sights sights;
  test::Player player(tables);
  std::string building;
  if (reads) tables.watch([&](std::string_view table) { (*reads)[std::string(table)].insert(building); });
  for (const std::string& layout : test::wiredLayouts(player.preview)) {
    if (only && !only->contains(layout)) continue;
    building = layout;
    try {
      std::unique_ptr<Node> root = player.preview.build(layout);
      runsOf(*root, "", sights.runs[layout]);
    } catch (const std::exception&) {
      sights.runs[layout] = {};
    }
  }
  if (reads) tables.watch(nullptr);
  return sights;
}

// The runs that a raised number lights whole or leaves dark and that are still to be bounded, by the finding's line.
const std::map<std::string, std::string, std::less<>> kReviewed = {
    {"  ui/activity/ThreeDayDes /panel/anniu: Config_ThreeMission shows 0 of 5, where the shipped tables show 1",
     "not yet bounded"},
    {"  ui/battle/BattleDataView /panel/ref/list/(placed)/Node/img_bg_difang/head2/rank: Config_NpcData shows 5 of 5, "
     "where the shipped tables show 1",
     "not yet bounded"},
    {"  ui/battle/BattleDataView /panel/ref/list/(placed)/Node/img_bg_difang/head2/star: Config_NpcData shows 5 of 5, "
     "where the shipped tables show 1",
     "not yet bounded"},
    {"  ui/home/PlayerSysJobLvUpLayer /panel/ProjectNode_10_Copy_: Config_SoldierAdvanced shows 0 of 10, where the "
     "shipped tables show 8",
     "not yet bounded"},
};

// Each table of like rows in its own copy, with every number of its rows from 0 to twelve but its key raised to 99,
// past any run of fixed nodes: at the sample state every wired screen that reads the table and lights part of a run
// with the shipped tables lights as much of it, or check names the table, by its file, as the screens see it.
TEST(PickedNodes, ARunThatANumberPicksFromIsBoundedByCheck) {
  data::Tables& shipped = test::shippedTables();
  std::map<std::string, std::set<std::string>> reads;
  const Sights before = look(shipped, nullptr, &reads);
  std::set<std::string> found;
  int tried = 0;
  const test::TempFolder folder;
  folder.copyShippedData();
  for (const auto& file : fs::directory_iterator(test::dataFolder())) {
    const std::string name = file.path().stem().string();
    if (file.path().extension() != ".json" || !reads.contains(name)) continue;
    const std::string json = raised(contentOf(file.path()));
    if (json.empty()) continue;
    // The copy holds one table raised at a time, and the others as they ship.
    const std::string original = contentOf(file.path());
    folder.write(file.path().filename().string(), json);
    struct Restore {
      const test::TempFolder& folder;
      std::string file;
      std::string content;
      ~Restore() { folder.write(file, content); }
    } restore{folder, file.path().filename().string(), original};
    data::Tables tables(folder.path());
    try {
      data::startUp(tables);
    } catch (const std::exception&) {
      continue;  // refused at start, as check says
    }
    ++tried;
    const Sights after = look(tables, &reads.at(name));
    std::vector<std::string> dark;
    for (const auto& [layout, runs] : after.runs) {
      const auto& was = before.runs.at(layout);
      for (const auto& [path, run] : runs) {
        const auto shipped = was.find(path);
        if (shipped == was.end() || shipped->second.shown == 0 || shipped->second.shown == shipped->second.size)
          continue;
        if (run.shown != 0 && run.shown != run.size) continue;
        dark.push_back(fmt::format("  {} {}: {} shows {} of {}, where the shipped tables show {}", layout, path, name,
                                   run.shown, run.size, shipped->second.shown));
      }
    }
    if (dark.empty()) continue;
    std::ostringstream said;
    const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, said);
    const bool named = std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(name + ".json: ") != std::string::npos; });
    if (!named) found.insert(dark.begin(), dark.end());
  }
  std::string all;
  for (const std::string& each : found) {
    if (!kReviewed.contains(each)) all += each + "\n";
  }
  std::string unused;
  for (const auto& [each, why] : kReviewed) {
    if (!found.contains(each)) unused += each + "\n";
  }
  EXPECT_EQ(all, "") << "runs of fixed nodes picked past their end by a table's number, with no word from check";
  EXPECT_EQ(unused, "") << "runs not yet bounded that the check no longer finds";
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace keel::app
