// Every whole number of every table at an end of its type: what loads, the check and every screen take without a sum
// or difference that leaves its type, which the sanitizers stop at, and without a fault that names nothing.
// However long such a number makes a text, it stays inside the list that holds it.

#include <fmt/core.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/commands.h"
#include "app/preview.h"
#include "data/config/screens.h"
#include "data/startup.h"
#include "support/areas.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/restless.h"

namespace keel::app {
namespace {

/// What a number of a table file is written as.
enum class Form {
  Whole,   ///< A whole number.
  Real,    ///< A number with a point or an exponent.
  InText,  ///< A number with a point inside a text, such as "7,1.35".
  Joined,  ///< The last whole number of a text of whole numbers and separators, such as "1_1_100,3_30013_1000".
};

/// A number written in a table file: where it stands, and the row and field that hold it.
struct Number {
  std::size_t from, length;
  int row;            ///< Its row's place in the file; -1 in a table of settings.
  std::string field;  ///< The field of its row, or the member of the settings, that holds it, however deep.
  std::string path;   ///< The members from that field down to the number: "action.attack.apy".
  Form form;
};

std::size_t closingQuote(std::string_view json, std::size_t opening) {
  std::size_t at = opening + 1;
  while (json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return at;
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.'; }

/// The numbers with a point inside a text, standing apart from letters and other points: "0.3" of "4_1_0.3", not
/// those of a version "1.0.3" or of a name "v1.5".
void numbersInText(std::string_view json, std::size_t from, std::size_t to, Number shape,
                   std::vector<Number>& numbers) {
  for (std::size_t at = from; at < to; ++at) {
    const bool negative = json[at] == '-' && at + 1 < to && isDigit(json[at + 1]);
    if (!isDigit(json[at]) && !negative) continue;
    if (at > from && isWordChar(json[at - 1])) {
      while (at < to && (isWordChar(json[at]) || json[at] == '-')) ++at;
      continue;
    }
    std::size_t end = at + (negative ? 1 : 0);
    while (end < to && isDigit(json[end])) ++end;
    const bool point = end + 1 < to && json[end] == '.' && isDigit(json[end + 1]);
    if (point) {
      ++end;
      while (end < to && isDigit(json[end])) ++end;
    }
    if (point && (end == to || !isWordChar(json[end]))) {
      shape.from = at;
      shape.length = end - at;
      numbers.push_back(shape);
    }
    at = end - 1;
  }
}

std::vector<Number> numbersOf(std::string_view json) {
  std::vector<Number> numbers;
  const bool ofRows =
      json.find_first_not_of(" \n") != std::string_view::npos && json[json.find_first_not_of(" \n")] == '[';
  const std::size_t fieldDepth = ofRows ? 2 : 1;
  std::vector<std::string> members{""};  // the member being read at each depth; "" in a list
  int row = -1;
  const auto here = [&](std::size_t from, std::size_t length, Form form) {
    std::string path;
    for (std::size_t depth = fieldDepth; depth < members.size(); ++depth) {
      if (members[depth].empty()) continue;
      path += (path.empty() ? "" : ".") + members[depth];
    }
    const std::string field = members.size() > fieldDepth ? members[fieldDepth] : "";
    return Number{from, length, row, field, path, form};
  };
  for (std::size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (c == '"') {
      const std::size_t end = closingQuote(json, at);
      const std::size_t next = json.find_first_not_of(" \n", end + 1);
      if (next != std::string_view::npos && json[next] == ':') {
        members.back() = json.substr(at + 1, end - at - 1);
      } else {
        numbersInText(json, at + 1, end, here(0, 0, Form::InText), numbers);
        const std::string_view text = json.substr(at + 1, end - at - 1);
        if (!text.empty() && text.find_first_not_of("0123456789_,;|") == std::string_view::npos &&
            isDigit(text.back())) {
          const std::size_t last = text.find_last_not_of("0123456789") + 1;  // npos + 1 is 0
          numbers.push_back(here(at + 1 + last, text.size() - last, Form::Joined));
        }
      }
      at = end;
    } else if (c == '{' || c == '[') {
      members.emplace_back();
      if (members.size() == 3 && ofRows) ++row;
    } else if (c == '}' || c == ']') {
      members.pop_back();
    } else if (c == '-' || isDigit(c)) {
      std::size_t end = at + 1;
      while (end < json.size() &&
             (isDigit(json[end]) || std::string_view(".eE+-").find(json[end]) != std::string_view::npos)) {
        ++end;
      }
      const bool whole = json.substr(at, end - at).find_first_of(".eE") == std::string_view::npos;
      numbers.push_back(here(at, end - at, whole ? Form::Whole : Form::Real));
      at = end - 1;
    }
  }
  return numbers;
}

/// The ends of a type: its largest and least values, and for floating-point numbers the smallest above zero, a
/// subnormal, which a division turns into more than any whole number holds.
enum class End { Most, Least, Tiny };

/// A message that names where the fault lies: a table, or the skill whose row in the skills has no formula or one
/// that comes to no finite value.
constexpr const char* kNamesItsPlace = "Config_|data/|skill -?[0-9]+( has no formula|: [A-Za-z0-9]+ is not finite)";

/// What a table keeps as shipped: its key fields but in the last row, and the fields that it refuses at their ends.
struct Kept {
  std::set<std::string> keys;
  int lastRow = -1;
  std::set<std::string> fields;
};

std::string endOf(const Number& number, const std::set<std::string>& wide, End end) {
  if (number.form != Form::Whole) {
    switch (end) {
      case End::Most: return "1.7976931348623157e308";
      case End::Least: return "-1.7976931348623157e308";
      case End::Tiny: return "5e-324";
    }
  }
  const bool most = end == End::Most;
  return wide.contains(number.field)
             ? std::to_string(most ? std::numeric_limits<std::int64_t>::max()
                                   : std::numeric_limits<std::int64_t>::min())
             : std::to_string(most ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
}

std::string atEnd(std::string_view json, const std::vector<Number>& numbers, const Kept& kept,
                  const std::set<std::string>& wide, End end) {
  std::string changed(json);
  for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
    if (kept.fields.contains(number->field)) continue;
    if (kept.keys.contains(number->field) && number->row != kept.lastRow) continue;
    changed.replace(number->from, number->length, endOf(*number, wide, end));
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

/// What the first rows of a table of rows tell of its fields.
struct FieldKinds {
  std::set<std::string> keys;      ///< Those that equal the key, or the one named `key` in a table of mixed keys.
  std::set<std::string> wide;      ///< Those of 64-bit numbers.
  std::set<std::string> floating;  ///< Those of floating-point numbers, which a file may write as whole ones.
};

FieldKinds fieldKindsOf(data::Tables& shipped, const data::TableInfo& table) {
  std::vector<std::string> keys;
  FieldKinds kinds;
  for (std::size_t place = 0; place < 3; ++place) {
    const auto row = shipped.rowAt(table, place);
    if (!row) break;
    std::vector<std::string> here;
    for (const data::FieldView& field : row->fields) {
      const int* value = field.as<int>();
      if (field.name == "key" || (value && std::to_string(*value) == row->key)) here.emplace_back(field.name);
      if (field.as<std::int64_t>()) kinds.wide.emplace(field.name);
      if (field.as<double>() || field.as<std::optional<double>>() || field.as<std::vector<double>>()) {
        kinds.floating.emplace(field.name);
      }
    }
    if (place == 0) {
      keys = here;
    } else {
      std::erase_if(keys, [&](const std::string& name) { return std::ranges::find(here, name) == here.end(); });
    }
  }
  kinds.keys = {keys.begin(), keys.end()};
  return kinds;
}

/// The numbers of a file that are whole, or those that are floating-point. A whole number written where a real one
/// stands in another row, or in a field of floating-point numbers, is taken as one.
std::vector<Number> wholeOrFloating(std::vector<Number> numbers, const FieldKinds& kinds, bool floating) {
  std::set<std::string> realPaths;
  for (const Number& number : numbers) {
    if (number.form == Form::Real) realPaths.insert(number.path);
  }
  for (Number& number : numbers) {
    if (floating && number.form == Form::Whole &&
        (realPaths.contains(number.path) || kinds.floating.contains(number.path))) {
      number.form = Form::Real;
    }
  }
  std::erase_if(numbers, [&](const Number& number) {
    return floating ? number.form != Form::Real && number.form != Form::InText : number.form != Form::Whole;
  });
  return numbers;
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

/// Sets every whole number, or every floating-point one, of every table of a copy of the shipped tables to an end of
/// its type. A field that its table refuses at that end, naming it, keeps its shipped values, and a table refused for
/// no field keeps its file.
Changed setEveryNumberToAnEnd(const test::TempFolder& folder, End end, bool floating = false) {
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
    const FieldKinds kinds = fieldKindsOf(shipped, table);
    const std::vector<Number> numbers = wholeOrFloating(numbersOf(json), kinds, floating);
    if (numbers.empty()) continue;
    Kept kept{.keys = floating ? std::set<std::string>{} : kinds.keys, .lastRow = numbers.back().row, .fields = {}};
    const std::set<std::string>& wide = kinds.wide;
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

/// Keys the last row of every table of rows at an end of its type, in each field that holds its key, with every other
/// number as shipped: the largest level, rank, star or step there can be. A table that refuses it keeps its file.
Changed setLastKeysToAnEnd(const test::TempFolder& folder, End end) {
  data::Tables shipped(test::dataFolder());
  data::startUp(shipped);
  Changed changed;
  for (const std::string_view name : data::tableNames()) {
    const std::string file = fmt::format("{}.json", name);
    if (!std::filesystem::exists(folder.path() + "/" + file)) continue;
    const data::TableInfo& table = *data::findTable(name);
    const FieldKinds kinds = fieldKindsOf(shipped, table);
    if (kinds.keys.empty()) continue;
    const std::string json = shipped.readFile(table);
    const std::vector<Number> numbers = wholeOrFloating(numbersOf(json), kinds, false);
    if (numbers.empty()) continue;
    Kept kept{.keys = kinds.keys, .lastRow = numbers.back().row, .fields = {}};
    std::size_t keyed = 0;
    for (const Number& number : numbers) {
      if (kinds.keys.contains(number.field) && number.row == kept.lastRow) {
        ++keyed;
      } else {
        kept.fields.insert(number.field);
      }
    }
    // A field that is a key and also holds numbers in the other rows' records stays a key.
    for (const std::string& key : kinds.keys) kept.fields.erase(key);
    if (keyed == 0) continue;
    folder.write(file, atEnd(json, numbers, kept, kinds.wide, end));
    if (const std::string refusal = loadAlone(folder, name); !refusal.empty()) {
      folder.write(file, json);
      changed.keptTables.emplace_back(name, refusal);
      continue;
    }
    changed.numbers += keyed;
  }
  return changed;
}

/// Runs the check on a folder, and opens and taps every screen and wiring on its tables, at the sample state and at
/// its two edges: every fault must name its place. Gives the count of the check's faults.
std::size_t expectEveryFaultNamesItsPlace(const test::TempFolder& folder, std::string_view endName) {
  std::ostringstream out;
  const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, out);
  for (const std::string& fault : faults) EXPECT_THAT(fault, testing::ContainsRegex(kNamesItsPlace)) << endName;

  platform::Canvas canvas;
  data::Tables tables(folder.path());
  const std::string start = test::errorOf([&] { data::startUp(tables); });
  EXPECT_EQ(start, "") << endName;
  if (!start.empty()) return faults.size();
  std::vector<std::string> screens;
  for (const Wiring& wiring : allWiring()) screens.push_back(wiring.layout);
  for (const data::ScreenEntry* entry : screenEntries(tables.load(data::Config_UI))) screens.push_back(entry->name);
  // A number at its end makes a text as long as it can be: it still stays inside the list that holds it. Every number
  // shown, a table's, a formula's or one worked out from them, is held within its type and carries one sign: never
  // "inf", "nan", "+-" or an exponent.
  std::map<std::string, std::string> past, unwritten;
  const std::regex notANumber(R"((^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)|\+-|[0-9][eE][+-][0-9])", std::regex::icase);
  for (const test::State state : test::kStates) {
    const std::string edge = state == test::State::sample ? std::string() : fmt::format(" at {}", test::nameOf(state));
    std::optional<Sample> at;
    if (const std::string fault = test::errorOf([&] { at = test::stateOf(state, tables); }); !fault.empty()) {
      EXPECT_THAT(fault, testing::ContainsRegex(kNamesItsPlace)) << endName << edge;
      continue;
    }
    for (const std::string& screen : screens) {
      const std::string fault = test::errorOf([&] {
        Preview preview(tables, canvas);
        preview.sample() = *at;
        const auto look = [&] {
          for (const std::string& text : test::textsPastTheirAreas(preview.stage(), canvas))
            past.try_emplace(text, screen + edge);
          for (const std::string& text : test::textsOf(preview.stage())) {
            if (std::regex_search(text, notANumber)) unwritten.try_emplace(text, screen + edge);
          }
        };
        preview.open(screen);
        look();
        test::RestlessPlayer player(preview);
        for (int step = 0; step < 6; ++step) {
          if (preview.finished()) preview.open(screen);
          player.act();
          look();
        }
      });
      // A row that names what is not there may stop a screen, as the check reports; nothing else may.
      if (!fault.empty()) {
        EXPECT_THAT(fault, testing::ContainsRegex(kNamesItsPlace)) << screen << " at " << endName << edge;
      }
    }
  }
  std::string found;
  for (const auto& [text, screen] : past) found += "  " + screen + ": " + text + "\n";
  EXPECT_EQ(found, "") << "texts past the sides of their lists at " << endName;
  std::string wrong;
  for (const auto& [text, screen] : unwritten) wrong += "  " + screen + ": " + text + "\n";
  EXPECT_EQ(wrong, "") << "numbers written as no number, with two signs or with an exponent, at " << endName;
  return faults.size();
}

std::string nameOf(const testing::TestParamInfo<End>& end) {
  return end.param == End::Most ? "Most" : end.param == End::Least ? "Least" : "Tiny";
}

// Each end is a test of its own, so that they can run side by side.
class NumberEnds : public testing::TestWithParam<End> {};

TEST_P(NumberEnds, NoTableNumberAtAnEndOfItsTypeBreaksTheCheckOrAScreen) {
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
  const std::size_t faults = expectEveryFaultNamesItsPlace(folder, endName);
  fmt::print("{}: {} numbers at the end, {} fields and {} tables kept, {} faults of the check\n", endName,
             changed.numbers, changed.keptFields, changed.keptTables.size(), faults);
}

INSTANTIATE_TEST_SUITE_P(AtEachEnd, NumberEnds, testing::Values(End::Most, End::Least), nameOf);

// The last row of every table of rows keyed at an end of its type, every other number as shipped, as a designer may
// number a last level "none after it": the check at every state and every screen take it without a step past the
// type, which the sanitizers stop at.
class LastKeyEnds : public testing::TestWithParam<End> {};

TEST_P(LastKeyEnds, ALastRowKeyedAtAnEndOfItsTypeBreaksNoStateOrScreen) {
  const End end = GetParam();
  const test::TempFolder folder;
  folder.copyShippedData();
  const Changed changed = setLastKeysToAnEnd(folder, end);
  const char* endName = end == End::Most ? "the largest key" : "the least key";
  EXPECT_GT(changed.numbers, 150U) << endName;
  const std::size_t faults = expectEveryFaultNamesItsPlace(folder, endName);
  for (const char* state : {"beginning", "end"}) {
    std::ostringstream out;
    for (const std::string& fault : checkCommand({.dataFolder = folder.path(), .state = state}, out)) {
      EXPECT_THAT(fault, testing::ContainsRegex(kNamesItsPlace)) << endName << " at " << state;
    }
  }
  fmt::print("{}: {} last keys at the end, {} tables kept, {} faults of the check\n", endName, changed.numbers,
             changed.keptTables.size(), faults);
}

INSTANTIATE_TEST_SUITE_P(AtEachEnd, LastKeyEnds, testing::Values(End::Most, End::Least), nameOf);

// The same for every floating-point number, the whole numbers as shipped, so that the rules that multiply, divide or
// round them are reached: the largest finite value, its negative, and the smallest subnormal, which a division turns
// into more than any whole number holds. A number with a point inside a text, such as the factors of "7,1.35", is one.
class FloatingPointEnds : public testing::TestWithParam<End> {};

TEST_P(FloatingPointEnds, NoFloatingPointValueAtAnEndOfItsTypeBreaksTheCheckOrAScreen) {
  const End end = GetParam();
  const test::TempFolder folder;
  folder.copyShippedData();
  const Changed changed = setEveryNumberToAnEnd(folder, end, true);
  const char* endName = end == End::Most ? "the largest" : end == End::Least ? "the least" : "the smallest subnormal";
  EXPECT_GT(changed.numbers, 1'500U) << endName;
  for (const auto& [table, refusal] : changed.keptTables) {
    EXPECT_THAT(refusal, testing::HasSubstr(fmt::format("{}/{}.json", folder.path(), table))) << endName;
  }
  const std::size_t faults = expectEveryFaultNamesItsPlace(folder, endName);
  fmt::print("{}: {} floating-point numbers at the end, {} fields and {} tables kept, {} faults of the check\n",
             endName, changed.numbers, changed.keptFields, changed.keptTables.size(), faults);
}

INSTANTIATE_TEST_SUITE_P(AtEachEnd, FloatingPointEnds, testing::Values(End::Most, End::Least, End::Tiny), nameOf);

// A number that by its name holds a count, a price or an income, and is never below zero as shipped, where -1 would
// stand for none, cannot be: below zero it would turn a price into a gift or an income into a loss, so its table is
// refused with its place. So also inside a table of settings, a record of a row, or a text of numbers such as a list
// of rewards, where the last number is a count.
TEST(NumberEnds, ACountPriceOrIncomeBelowZeroIsRefusedAtLoad) {
  const std::regex amount(
      "[A-Za-z_0-9]*(num|Num|count|Count|[tT]imes|[cC]ost|[pP]rice|[mM]oney|[sS]ilver|[gG]old|[rR]eward|fund|[fF]ood|"
      "[iI]ncome|[mM]oneyStage)|exploit");
  data::Tables shipped(test::dataFolder());
  const test::TempFolder folder;
  folder.copyShippedData();
  std::size_t tried = 0, inSettings = 0, inTexts = 0;
  for (const std::string_view name : data::tableNames()) {
    const std::string file = fmt::format("{}.json", name);
    if (!std::filesystem::exists(folder.path() + "/" + file)) continue;
    const std::string json = shipped.readFile(*data::findTable(name));
    // The first number of each amount, unless one of its numbers is below zero as shipped.
    std::map<std::string, const Number*> firstOf;
    std::set<std::string> belowZero;
    const std::vector<Number> numbers = numbersOf(json);
    for (const Number& number : numbers) {
      if (number.form != Form::Whole && number.form != Form::Joined) continue;
      const std::string member = number.path.substr(number.path.rfind('.') + 1);  // npos + 1 is 0
      if (!std::regex_match(member, amount)) continue;
      if (json[number.from] == '-') belowZero.insert(number.path);
      firstOf.try_emplace(number.path, &number);
    }
    for (const auto& [path, number] : firstOf) {
      if (belowZero.contains(path)) continue;
      std::string below = json;
      below.replace(number->from, number->length, "-5");
      folder.write(file, below);
      const std::string refusal =
          test::errorOf([&] { data::Tables(folder.path()).load(fmt::format("data.{}", name)); });
      const std::string place = std::regex_replace(path, std::regex("\\."), ": ");
      const std::string row = number->row < 0 ? "" : "row [^:]+: ";
      EXPECT_THAT(refusal, testing::ContainsRegex(
                               fmt::format("^{}/{}: {}{}: {}", folder.path(), file, row, place,
                                           number->form == Form::Joined ? "" : "(entry [0-9]+: )*-5 is not ")))
          << path;
      ++tried;
      inSettings += number->row < 0;
      inTexts += number->form == Form::Joined;
    }
    folder.write(file, json);
  }
  fmt::print("{} amounts below zero refused, {} of them in settings and {} in texts\n", tried, inSettings, inTexts);
  EXPECT_GT(tried, 150U);
  EXPECT_GT(inSettings, 30U);
  EXPECT_GT(inTexts, 30U);
}

}  // namespace
}  // namespace keel::app
