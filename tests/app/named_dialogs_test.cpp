// The dialogs that screens open by their keys are named in one list, which the check holds the dialog table to.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include "app/commands.h"
#include "data/text/named_dialogs.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

namespace fs = std::filesystem;

std::string textOf(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A key as the check names it: a number as it is, a text in quotes.
std::string shownKey(const data::NamedDialog& dialog) {
  return dialog.name.empty() ? std::to_string(dialog.number) : fmt::format("\"{}\"", dialog.name);
}

// A copy of the dialog table without the rows of every named dialog: the check names each one with its file and key,
// before a screen opens it and throws or shows nothing.
TEST(NamedDialogs, EveryDialogThatAScreenOpensByItsKeyIsHeldByTheCheck) {
  const test::TempFolder folder;
  folder.copyShippedData();
  std::string rows = textOf(fs::path(folder.path()) / "Config_Message.json");
  // The home hint and the war hours are built while the table loads, and the load itself refuses a table without
  // them: they stay.
  const auto removable = [](const data::NamedDialog* dialog) {
    return dialog != &data::dialogs::kCabinCapsTheLevels && dialog != &data::dialogs::kOutsideWarHours;
  };
  for (const data::NamedDialog* dialog : data::dialogs::kAll | std::views::filter(removable)) {
    const std::string key = shownKey(*dialog);
    const std::regex row(fmt::format(R"(\n *\{{"key": {},[^\n]*)", key));
    const std::string without = std::regex_replace(rows, row, "");
    EXPECT_NE(without, rows) << key << " has no row in the shipped dialogs";
    rows = without;
  }
  folder.write("Config_Message.json", std::regex_replace(rows, std::regex(",\\s*\\]\\s*$"), "\n]\n"));

  std::ostringstream out;
  const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, out);
  for (const data::NamedDialog* dialog : data::dialogs::kAll | std::views::filter(removable)) {
    EXPECT_THAT(faults, testing::Contains(fmt::format(
                            "{}/Config_Message.json: {}: a screen opens the dialog under this key, and there is none",
                            folder.path(), shownKey(*dialog))));
  }
}

// The wiring opens a dialog by a name of the list, never by a number or a text of its own, so that no dialog that a
// screen opens is left out of the check; and the list holds every name that its header gives, each for its own row.
TEST(NamedDialogs, TheWiringOpensDialogsByTheirNamesInTheList) {
  const fs::path root = test::sourceFolder();
  // What a message box is opened with: the first value inside the braces, the asked dialog, the dialog looked up.
  const std::regex opened(
      R"(showMessage\(\w+, \{([^,}]+)|asks\("[^"]*", ([^,)]+)|Config_Message\)\.(?:find|at)\(([^)]+)\))");
  std::size_t seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src" / "app")) {
    if (!entry.is_regular_file() || entry.path().filename() == "message_box.cpp") continue;
    const std::string code = textOf(entry.path());
    for (auto match = std::sregex_iterator(code.begin(), code.end(), opened); match != std::sregex_iterator();
         ++match) {
      const std::string key = (*match)[1].matched ? (*match)[1] : (*match)[2].matched ? (*match)[2] : (*match)[3];
      ++seen;
      // A refusal that a rule of the screen chose, from the names of the list, is held in a variable.
      if (key.starts_with("*")) continue;
      EXPECT_THAT(key, testing::ContainsRegex("data::dialogs::k")) << entry.path().filename() << ": " << match->str();
    }
  }
  EXPECT_GT(seen, 25U);

  const std::string header = textOf(root / "src" / "data" / "text" / "named_dialogs.h");
  const std::regex named(R"(inline constexpr NamedDialog (k\w+)\{)");
  const auto names = std::distance(std::sregex_iterator(header.begin(), header.end(), named), std::sregex_iterator());
  EXPECT_EQ(static_cast<std::size_t>(names), data::dialogs::kAll.size());
  std::set<data::MixedKey> keys;
  for (const data::NamedDialog* dialog : data::dialogs::kAll) {
    EXPECT_TRUE(keys.insert(dialog->key()).second) << shownKey(*dialog) << " is named twice";
  }
}

}  // namespace
}  // namespace keel::app
