// Every whole number of every table at an end of its type: what loads, the check and every screen take without a sum
// or difference that leaves its type, which the sanitizers stop at, and without a fault that names nothing.

#include <fmt/core.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/commands.h"
#include "app/preview.h"
#include "data/config/screens.h"
#include "data/startup.h"
#include "support/fixtures.h"
#include "support/restless.h"

namespace keel::app {
namespace {

/// A whole number written in a table file: where it stands, and the row and field that hold it.
struct Number {
  std::size_t from, length;
  int row;            ///< Its row's place in the file; -1 in a table of settings.
  std::string field;  ///< The field of its row, or the member of the settings, that holds it, however deep.
};

std::size_t closingQuote(std::string_view json, std::size_t opening) {
  std::size_t at = opening + 1;
  while (json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return at;
}

std::vector<Number> numbersOf(std::string_view json) {
  std::vector<Number> numbers;
  const bool ofRows =
      json.find_first_not_of(" \n") != std::string_view::npos && json[json.find_first_not_of(" \n")] == '[';
  const int fieldDepth = ofRows ? 2 : 1;
  int depth = 0;
  int row = -1;
  std::string field;
  for (std::size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (c == '"') {
      const std::size_t end = closingQuote(json, at);
      const std::size_t next = json.find_first_not_of(" \n", end + 1);
      if (depth == fieldDepth && next != std::string_view::npos && json[next] == ':') {
        field = json.substr(at + 1, end - at - 1);
      }
      at = end;
    } else if (c == '{' || c == '[') {
      if (++depth == 2 && ofRows) ++row;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t end = at + 1;
      while (end < json.size() && (std::isdigit(static_cast<unsigned char>(json[end])) ||
                                   std::string_view(".eE+-").find(json[end]) != std::string_view::npos)) {
        ++end;
      }
      if (json.substr(at, end - at).find_first_of(".eE") == std::string_view::npos) {
        numbers.push_back({at, end - at, row, field});
      }
      at = end - 1;
    }
  }
  return numbers;
}

enum class End { Most, Least };

/// A message that names where the fault lies: a table, or the skill whose row in the skills has no formula.
constexpr const char* kNamesItsPlace = "Config_|data/|skill -?[0-9]+ has no formula";

/// What a table keeps as shipped: its key fields but in the last row, and the fields that it refuses at their ends.
struct Kept {
  std::set<std::string> keys;
  int lastRow = -1;
  std::set<std::string> fields;
};

std::string atEnd(std::string_view json, const std::vector<Number>& numbers, const Kept& kept,
                  const std::set<std::string>& wide, End end) {
  std::string changed(json);
  for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
    if (kept.fields.contains(number->field)) continue;
    if (kept.keys.contains(number->field) && number->row != kept.lastRow) continue;
    const bool most = end == End::Most;
    const std::string value =
        wide.contains(number->field)
            ? std::to_string(most ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min())
            : std::to_string(most ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
    changed.replace(number->from, number->length, value);
  }
  return changed;
}

/// The field that a refusal names, of those changed; "" if it names none.
std::string refusedField(const std::string& message, const std::vector<Number>& numbers, const Kept& kept) {
  std::size_t first = std::string::npos;
  std::string named;
  for (const Number& number : numbers) {
    if (kept.fields.contains(number.field) || number.field.empty()) continue;
    for (const char after : {':', '.', '['}) {
      const std::size_t at = message.find(fmt::format(": {}{}", number.field, after));
      if (at < first) {
        first = at;
        named = number.field;
      }
    }
  }
  return named;
}

/// The fields that may hold the key of a table of rows: those that equal it in its first rows, or the one named `key`
/// in a table of number and text keys. Also the fields that hold 64-bit numbers.
std::pair<std::set<std::string>, std::set<std::string>> keyAndWideFields(data::Tables& shipped,
                                                                         const data::TableInfo& table) {
  std::vector<std::string> keys;
  std::set<std::string> wide;
  for (std::size_t place = 0; place < 3; ++place) {
    const auto row = shipped.rowAt(table, place);
    if (!row) break;
    std::vector<std::string> here;
    for (const data::FieldView& field : row->fields) {
      const int* value = field.as<int>();
      if (field.name == "key" || (value && std::to_string(*value) == row->key)) here.emplace_back(field.name);
      if (field.as<std::int64_t>()) wide.emplace(field.name);
    }
    if (place == 0) {
      keys = here;
    } else {
      std::erase_if(keys, [&](const std::string& name) { return std::ranges::find(here, name) == here.end(); });
    }
  }
  return {{keys.begin(), keys.end()}, wide};
}

/// Loads a table of a folder and what it must follow, and returns why it is refused; "" if it loads.
std::string loadAlone(const test::TempFolder& folder, std::string_view name) {
  data::Tables tables(folder.path());
  const std::string loadName = fmt::format("data.{}", name);
  std::string refusal = test::errorOf([&] { tables.load(loadName); });
  for (std::size_t at = refusal.find(" must be loaded first"); at != std::string::npos;
       at = refusal.find(" must be loaded first")) {
    const std::size_t from = refusal.rfind(' ', at - 1) + 1;
    const std::string first = refusal.substr(from, at - from);
    if (const std::string failed = test::errorOf([&] { tables.load("data." + first); }); !failed.empty()) return failed;
    refusal = test::errorOf([&] { tables.load(loadName); });
  }
  return refusal;
}

/// How many numbers of a folder stand at an end, and how many were kept because their table refuses them there.
struct Changed {
  std::size_t numbers = 0, keptFields = 0;
  std::vector<std::pair<std::string, std::string>> keptTables;
};

/// Sets every whole number of every table of a copy of the shipped tables to an end of its type. A field that its
/// table refuses at that end, naming it, keeps its shipped values, and a table refused for no field keeps its file.
Changed setEveryNumberToAnEnd(const test::TempFolder& folder, End end) {
  data::Tables shipped(test::dataFolder());
  data::startUp(shipped);
  Changed changed;
  std::vector<std::string_view> names(data::loadOrder().begin(), data::loadOrder().end());
  for (const std::string_view name : data::tableNames()) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  for (const std::string_view name : names) {
    const std::string file = fmt::format("{}.json", name);
    if (!std::filesystem::exists(folder.path() + "/" + file)) continue;
    const data::TableInfo& table = *data::findTable(name);
    const std::string json = shipped.readFile(table);
    const std::vector<Number> numbers = numbersOf(json);
    if (numbers.empty()) continue;
    auto [key, wide] = keyAndWideFields(shipped, table);
    Kept kept{.keys = key, .lastRow = numbers.back().row, .fields = {}};
    for (;;) {
      folder.write(file, atEnd(json, numbers, kept, wide, end));
      const std::string refusal = loadAlone(folder, name);
      if (refusal.empty()) break;
      const std::string field = refusedField(refusal, numbers, kept);
      if (field.empty() || kept.fields.contains(field)) {
        folder.write(file, json);
        changed.keptTables.emplace_back(name, refusal);
        kept.fields.clear();
        for (const Number& number : numbers) kept.fields.insert(number.field);
        kept.keys.clear();
        break;
      }
      kept.fields.insert(field);
      ++changed.keptFields;
    }
    for (const Number& number : numbers) {
      changed.numbers +=
          !kept.fields.contains(number.field) && (!kept.keys.contains(number.field) || number.row == kept.lastRow);
    }
  }
  return changed;
}

// Each end is a test of its own, so that the two can run side by side.
class NumberEnds : public testing::TestWithParam<End> {};

TEST_P(NumberEnds, NoTableNumberAtAnEndOfItsTypeBreaksTheCheckOrAScreen) {
  platform::Canvas canvas;
  const End end = GetParam();
  const test::TempFolder folder;
  folder.copyShippedData();
  const Changed changed = setEveryNumberToAnEnd(folder, end);
  const char* endName = end == End::Most ? "the largest" : "the least";
  EXPECT_GT(changed.numbers, 50'000U) << endName;
  // A table refused whole at an end, such as a grid whose size leaves the world map, names its file.
  for (const auto& [table, refusal] : changed.keptTables) {
    EXPECT_THAT(refusal, testing::HasSubstr(fmt::format("{}/{}.json", folder.path(), table))) << endName;
  }

  std::ostringstream out;
  const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, out);
  for (const std::string& fault : faults) EXPECT_THAT(fault, testing::ContainsRegex(kNamesItsPlace)) << endName;

  data::Tables tables(folder.path());
  const std::string start = test::errorOf([&] { data::startUp(tables); });
  ASSERT_EQ(start, "") << endName;
  std::vector<std::string> screens;
  for (const Wiring& wiring : allWiring()) screens.push_back(wiring.layout);
  for (const data::ScreenEntry* entry : screenEntries(tables.load(data::Config_UI))) screens.push_back(entry->name);
  for (const std::string& screen : screens) {
    const std::string fault = test::errorOf([&] {
      Preview preview(tables, canvas);
      preview.open(screen);
      test::RestlessPlayer player(preview);
      for (int step = 0; step < 6; ++step) {
        if (preview.finished()) preview.open(screen);
        player.act();
      }
    });
    // A row that names what is not there may stop a screen, as the check reports; nothing else may.
    if (!fault.empty()) {
      EXPECT_THAT(fault, testing::ContainsRegex(kNamesItsPlace)) << screen << " at " << endName;
    }
  }
  fmt::print("{}: {} numbers at the end, {} fields and {} tables kept, {} faults of the check\n", endName,
             changed.numbers, changed.keptFields, changed.keptTables.size(), faults.size());
}

INSTANTIATE_TEST_SUITE_P(AtEachEnd, NumberEnds, testing::Values(End::Most, End::Least),
                         [](const testing::TestParamInfo<End>& end) {
                           return end.param == End::Most ? "Most" : "Least";
                         });

// A field of a table of rows that by its name holds a count, a price or an income, and is never below zero as shipped,
// where -1 would stand for none, cannot be: below zero it would turn a price into a gift or an income into a loss, so
// its table is refused with its place.
TEST(NumberEnds, ACountPriceOrIncomeBelowZeroIsRefusedAtLoad) {
  const std::regex amount(
      "[A-Za-z_0-9]*(num|Num|count|Count|[tT]imes|[cC]ost|[pP]rice|[mM]oney|[sS]ilver|[gG]old|[rR]eward|fund|[fF]ood|"
      "[iI]ncome)|exploit");
  data::Tables shipped(test::dataFolder());
  data::startUp(shipped);
  const test::TempFolder folder;
  folder.copyShippedData();
  std::size_t tried = 0;
  for (const std::string_view name : data::tableNames()) {
    const std::string file = fmt::format("{}.json", name);
    if (!std::filesystem::exists(folder.path() + "/" + file)) continue;
    const data::TableInfo& table = *data::findTable(name);
    const auto first = shipped.rowAt(table, 0);
    if (!first) continue;
    const std::string json = shipped.readFile(table);
    const std::vector<Number> numbers = numbersOf(json);
    for (const data::FieldView& field : first->fields) {
      const std::string fieldName(field.name);
      if ((!field.as<int>() && !field.as<std::int64_t>()) || !std::regex_match(fieldName, amount)) continue;
      const Number* changed = nullptr;
      bool negative = false;
      for (const Number& number : numbers) {
        if (number.field != fieldName) continue;
        if (!changed) changed = &number;
        negative = negative || json[number.from] == '-';
      }
      if (negative || !changed) continue;
      std::string below = json;
      below.replace(changed->from, changed->length, "-5");
      folder.write(file, below);
      const std::string refusal =
          test::errorOf([&] { data::Tables(folder.path()).load(fmt::format("data.{}", name)); });
      EXPECT_THAT(refusal, testing::ContainsRegex(
                               fmt::format("{}/{}: row [^:]+: {}: -5 is not ", folder.path(), file, fieldName)));
      ++tried;
    }
    folder.write(file, json);
  }
  EXPECT_GT(tried, 150U);
}

}  // namespace
}  // namespace keel::app
