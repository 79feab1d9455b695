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
/// The most that a number picking among fixed nodes is, as the tables ship it: a day of a month's board, a step of a
/// ladder of forty.
constexpr int kMostPicked = 40;
/// How far the keys of a table move, past those that ship: a screen fixed to a key finds no row.
constexpr int kKeysMoved = 100;
/// The tables of at most so many rows have their keys moved: a longer one is a catalogue that no fixed run shows.
constexpr std::size_t kMostRowsMoved = 200;

/// The numbers of a row, each with its field's name, but the row's key, which stands first.
std::vector<std::smatch> numbersIn(const std::string& row, bool withKey = false) {
  static const std::regex field(R"re("(\w+)": (-?\d+)(?=[,}]))re");
  std::vector<std::smatch> found;
  for (auto it = std::sregex_iterator(row.begin(), row.end(), field); it != std::sregex_iterator(); ++it) {
    if (withKey || it->position(0) != 3) found.push_back(*it);
  }
  return found;
}

/// The lines of a file that is one row a line, or none.
std::vector<std::string> rowLines(const std::string& json) {
  std::istringstream lines(json);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  if (rows.size() < 3 || rows.front() != "[") return {};
  return rows;
}

/// The file with each number of the rows replaced where `change` gives a value for its field (the key's field is "").
template <class Change>
std::string changed(const std::vector<std::string>& rows, Change change) {
  std::string out;
  for (const std::string& row : rows) {
    std::string line = row;
    if (row.starts_with("  {")) {
      const auto found = numbersIn(row, true);
      for (auto at = found.rbegin(); at != found.rend(); ++at) {
        const bool key = at->position(0) == 3;
        const std::optional<int> value = change(key ? std::string() : std::string((*at)[1]), std::stoi((*at)[2]));
        if (!value) continue;
        line.replace(static_cast<std::size_t>(at->position(2)), static_cast<std::size_t>(at->length(2)),
                     std::to_string(*value));
      }
    }
    out += line + "\n";
  }
  return out;
}

/// The fields of a table whose numbers, from 0 to `kMostPicked`, could pick among fixed nodes.
std::set<std::string> pickingFields(const std::vector<std::string>& rows) {
  std::map<std::string, std::pair<int, int>> range;  // lowest and highest
  for (const std::string& row : rows) {
    if (!row.starts_with("  {")) continue;
    for (const std::smatch& number : numbersIn(row)) {
      auto [low, high] = range.try_emplace(number[1], INT32_MAX, INT32_MIN).first->second;
      const int value = std::stoi(number[2]);
      range[number[1]] = {std::min(low, value), std::max(high, value)};
    }
  }
  std::set<std::string> picked;
  for (const auto& [name, bounds] : range) {
    if (bounds.first >= 0 && bounds.second >= 1 && bounds.second <= kMostPicked) picked.insert(name);
  }
  return picked;
}

/// A table's file with the numbers of these fields raised past any run.
std::string raised(const std::vector<std::string>& rows, const std::set<std::string>& fields) {
  return changed(rows, [&](const std::string& field, int) {
    return fields.contains(field) ? std::optional(kRaised) : std::nullopt;
  });
}

/// A table's file with its number keys moved past those that ship, or "" for one with no number keys or too many rows.
std::string keysMoved(const std::vector<std::string>& rows) {
  const auto keyed = std::ranges::count_if(rows, [](const std::string& row) {
    const auto found = numbersIn(row, true);
    return row.starts_with("  {") && !found.empty() && found.front().position(0) == 3;
  });
  if (keyed == 0 || static_cast<std::size_t>(keyed) > kMostRowsMoved) return "";
  return changed(rows, [](const std::string& field, int value) {
    return field.empty() ? std::optional(value + kKeysMoved) : std::nullopt;
  });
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

// The runs that a raised number or a moved key lights whole or leaves dark, by the finding's line, that no bound names
// yet.
const std::map<std::string, std::string, std::less<>> kReviewed = {
    {"  ui/activity/MainRank /panel/bgcontent/(placed)/Node/icon: Config_RankReward raised shows 0 of 4, where the "
     "shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip1/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip2/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip3/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip4/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip5/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip6/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip7/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfo /panel/ScrollView/(placed)/Node/equip8/Image_Star: Config_EquipLevelRankUp keys "
     "moved shows 0 of 5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip1/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip2/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip3/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip4/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip5/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip6/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip7/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/common/OtherPlayerHeroInfoModeEquipment /equip8/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of "
     "5, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/heroui/MingjiangNodeHero /hero_box/star: Config_Mingjiang periodId raised shows 5 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e1/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e2/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e3/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e4/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e5/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e6/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e7/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /e8/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p1/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p2/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p3/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p4/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p5/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p6/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p7/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /p8/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquip /rightIcon1/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the "
     "shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/Text_Next: Config_EquipLegion level raised shows 0 of 7, where the "
     "shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node1/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node2/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node3/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node4/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node5/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node6/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node7/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipGroupEffect /panel/node8/Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, "
     "where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipInfoNode3 /Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 10, where the "
     "shipped tables show 5",
     "not yet bounded"},
    {"  ui/home/PlayerSysEquipNode /Image_Star: Config_EquipLevelRankUp keys moved shows 0 of 5, where the shipped "
     "tables show 2",
     "not yet bounded"},
    {"  ui/shop/ShopUI /panel/Node_Item_: Config_ShopDropItem shopType raised shows 0 of 8, where the shipped tables "
     "show 2",
     "not yet bounded"},
    {"  ui/shop/ShopUI /panel/Node_Item_: Config_ShopNeedLv keys moved shows 0 of 8, where the shipped tables show 2",
     "not yet bounded"},
    {"  ui/shop/ShopUI /panel/Node_Item_: Config_ShopNeedLv raised shows 0 of 8, where the shipped tables show 2",
     "not yet bounded"},
};

/// What a copy of one table, the others as they ship, shows against the shipped tables: the runs that it leaves dark or
/// lights whole where the shipped tables light part, unless check names the table; whether it loaded; and whether check
/// named it.
struct Tried {
  bool loaded = false;
  bool named = false;
  std::vector<std::string> dark;
};

Tried tryCopy(const test::TempFolder& folder, const std::string& name, const std::string& how, const std::string& json,
              const Sights& before, const std::set<std::string>& readers) {
  const std::string file = name + ".json";
  const std::string original = contentOf(folder.path() + "/" + file);
  folder.write(file, json);
  struct Restore {
    const test::TempFolder& folder;
    std::string file;
    std::string content;
    ~Restore() { folder.write(file, content); }
  } restore{folder, file, original};
  Tried tried;
  data::Tables tables(folder.path());
  try {
    data::startUp(tables);
  } catch (const std::exception&) {
    return tried;  // refused at start, as check says
  }
  tried.loaded = true;
  const Sights after = look(tables, &readers);
  for (const auto& [layout, runs] : after.runs) {
    const auto& was = before.runs.at(layout);
    for (const auto& [path, run] : runs) {
      const auto shipped = was.find(path);
      if (shipped == was.end() || shipped->second.shown == 0 || shipped->second.shown == shipped->second.size) continue;
      if (run.shown != 0 && run.shown != run.size) continue;
      tried.dark.push_back(fmt::format("  {} {}: {} {} shows {} of {}, where the shipped tables show {}", layout, path,
                                       name, how, run.shown, run.size, shipped->second.shown));
    }
  }
  if (tried.dark.empty()) return tried;
  std::ostringstream said;
  const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, said);
  // Named by its file, or as the table that another's row names and that lacks it.
  tried.named = std::ranges::any_of(faults, [&](const std::string& fault) {
    return fault.find(file + ": ") != std::string::npos || fault.find(name + " has no row") != std::string::npos;
  });
  return tried;
}

// Each table of like rows in its own copy, the others as they ship: its numbers from 0 to forty but its keys raised to
// 99, past any run of fixed nodes, all at once and, where that is refused or named, each field alone; and its keys
// moved past those that ship. At the sample state every wired screen that reads the table and lights part of a run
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
    const std::vector<std::string> rows = rowLines(contentOf(file.path()));
    if (rows.empty()) continue;
    const auto record = [&](const Tried& copy) {
      tried += copy.loaded ? 1 : 0;
      if (!copy.named) found.insert(copy.dark.begin(), copy.dark.end());
      return copy.loaded && !copy.named;
    };
    if (const std::set<std::string> fields = pickingFields(rows); !fields.empty()) {
      // A field refused or named hides the others raised with it: then each is tried alone.
      if (!record(tryCopy(folder, name, "raised", raised(rows, fields), before, reads.at(name))) && fields.size() > 1) {
        for (const std::string& field : fields)
          record(tryCopy(folder, name, field + " raised", raised(rows, {field}), before, reads.at(name)));
      }
    }
    if (const std::string moved = keysMoved(rows); !moved.empty())
      record(tryCopy(folder, name, "keys moved", moved, before, reads.at(name)));
  }
  std::string all;
  for (const std::string& each : found) {
    if (!kReviewed.contains(each)) all += each + "\n";
  }
  std::string unused;
  for (const auto& [each, why] : kReviewed) {
    if (!found.contains(each)) unused += each + "\n";
  }
  EXPECT_EQ(all, "") << "runs of fixed nodes picked past their end by a table's number or key, with no word from check";
  EXPECT_EQ(unused, "") << "runs not yet bounded that the check no longer finds";
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace keel::app
