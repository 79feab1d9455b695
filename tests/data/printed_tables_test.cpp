// What `keel table` prints reads back as the rows that it printed.

#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "data/captain/hero_skills.h"
#include "data/json_writer.h"
#include "data/startup.h"
#include "data/table.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using Json = rapidjson::Value;

std::string readFile(const std::string& path) {
  std::stringstream read;
  read << std::ifstream(path, std::ios::binary).rdbuf();
  return read.str();
}

/// The names that stand twice in one record of a print: a reader of JSON would keep one of their members.
std::vector<std::string> repeatedNames(const Json& value) {
  std::vector<std::string> repeated;
  if (value.IsObject()) {
    std::set<std::string> seen;
    for (const auto& [name, member] : value.GetObject()) {
      if (!seen.emplace(name.GetString(), name.GetStringLength()).second) repeated.emplace_back(name.GetString());
      for (std::string& inner : repeatedNames(member)) repeated.push_back(std::move(inner));
    }
  } else if (value.IsArray()) {
    for (const Json& entry : value.GetArray()) {
      for (std::string& inner : repeatedNames(entry)) repeated.push_back(std::move(inner));
    }
  }
  return repeated;
}

std::string printed(const TableInfo& table, const void* loaded) {
  JsonWriter out(1);
  table.write(loaded, out);
  return out.str();
}

std::string text(const Json& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return buffer.GetString();
}

bool isWholeNumber(std::string_view name) {
  int number = 0;
  const auto [stop, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  return error == std::errc() && stop == name.data() + name.size();
}

/// The file that a print stands for. Rows printed by key go back into a list: a row that does not print its field
/// `key` gets it from the name it is printed under, and a row printed as its value alone becomes `key` and `value`.
std::string fileFormOf(const std::string& print, bool rowsHaveKeyField, bool keyAndValue) {
  rapidjson::Document document;
  EXPECT_FALSE(document.Parse(print.c_str()).HasParseError()) << print.substr(0, 200);
  if (document.IsArray()) return print;  // rows printed as they are stored, each with its key
  auto& memory = document.GetAllocator();
  Json rows(rapidjson::kArrayType);
  for (auto& [name, value] : document.GetObject()) {
    const std::string_view key(name.GetString(), name.GetStringLength());
    const bool whole = value.IsObject() && value.HasMember("key");
    Json row(rapidjson::kObjectType);
    if (rowsHaveKeyField && !whole) {
      Json keyValue;
      if (isWholeNumber(key)) {
        keyValue.SetInt(std::stoi(std::string(key)));
      } else {
        keyValue.SetString(name.GetString(), name.GetStringLength(), memory);
      }
      row.AddMember("key", keyValue, memory);
    }
    if (keyAndValue && !whole) {
      row.AddMember("value", Json(value, memory), memory);
    } else {
      for (auto& member : value.GetObject())
        row.AddMember(Json(member.name, memory), Json(member.value, memory), memory);
    }
    rows.PushBack(row, memory);
  }
  return text(rows);
}

struct Reading {
  std::string print;
  std::vector<std::string> keys;
};

/// The file of a print of a table whose first row is `head`, if it has rows.
std::string fileFormOf(const std::string& print, const std::optional<RowView>& head) {
  if (!head) return print;
  const auto named = [&](std::string_view name) { return std::ranges::count(head->fields, name, &FieldView::name); };
  return fileFormOf(print, named("key") > 0, head->fields.size() == 2 && named("key") && named("value"));
}

std::vector<std::string> keysOf(const TableInfo& table, const void* loaded) {
  std::vector<std::string> keys;
  for (std::size_t place = 0; const auto row = table.rowAt(loaded, place); ++place) keys.push_back(row->key);
  return keys;
}

/// Reads a print of a table back, and prints that again.
Reading readBack(const TableInfo& table, const std::string& print, const std::optional<RowView>& head) {
  const std::string file = fileFormOf(print, head);
  std::shared_ptr<void> back;
  try {
    back = table.read(file, "printed");
  } catch (const DataError&) {
    if (file != "{}") throw;
    back = table.read("[]", "printed");  // an empty table of rows
  }
  Reading reading{printed(table, back.get()), {}};
  for (std::size_t place = 0; const auto row = table.rowAt(back.get(), place); ++place) {
    reading.keys.push_back(row->key);
  }
  return reading;
}

/// The print of what the registry loaded, and the keys of its rows.
Reading loaded(Tables& tables, const TableInfo& table) {
  JsonWriter out(1);
  tables.write(table, out);
  Reading reading{out.str(), {}};
  for (std::size_t place = 0; const auto row = tables.rowAt(table, place); ++place) reading.keys.push_back(row->key);
  return reading;
}

TEST(PrintedTables, EveryShippedTableReadsBackAsItIsPrinted) {
  // These print what loading computes in place of what their files hold, and `keel table` keeps printing them so:
  // the formula book has no file, Config_GameData prints its derived lists, and Config_WorldWar each mode's open
  // level where the file names its feature.
  const std::string_view computed[] = {"Config_SkillUpgrade", "Config_GameData", "Config_WorldWar"};
  Tables tables(test::dataFolder());
  startUp(tables);
  for (const std::string_view name : tableNames()) {
    SCOPED_TRACE(std::string(name));
    const TableInfo& table = *findTable(name);
    const Reading first = loaded(tables, table);
    rapidjson::Document print;
    print.Parse(first.print.c_str());
    EXPECT_THAT(repeatedNames(print), testing::IsEmpty());
    if (std::ranges::find(computed, name) != std::end(computed)) {
      EXPECT_THROW(readBack(table, first.print, tables.rowAt(table, 0)), DataError) << "no longer computed?";
      continue;
    }
    try {
      const Reading back = readBack(table, first.print, tables.rowAt(table, 0));
      EXPECT_EQ(back.print, first.print);
      EXPECT_EQ(back.keys, first.keys);
    } catch (const DataError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

/// The same JSON, where a number may be written whole or not but keeps its value and its sign.
bool sameJson(const Json& a, const Json& b) {
  if (a.IsNumber() && b.IsNumber()) {
    return a.GetDouble() == b.GetDouble() && std::signbit(a.GetDouble()) == std::signbit(b.GetDouble());
  }
  if (a.GetType() != b.GetType()) return false;
  if (a.IsObject()) {
    if (a.MemberCount() != b.MemberCount()) return false;
    for (const auto& [name, value] : a.GetObject()) {
      const auto found = b.FindMember(name);
      if (found == b.MemberEnd() || !sameJson(value, found->value)) return false;
    }
    return true;
  }
  if (a.IsArray()) {
    if (a.Size() != b.Size()) return false;
    for (rapidjson::SizeType at = 0; at < a.Size(); ++at) {
      if (!sameJson(a[at], b[at])) return false;
    }
    return true;
  }
  return a == b;
}

TEST(PrintedTables, HoldTheirValuesTextsAndKeys) {
  std::string skill = readFile(test::dataFolder() + "/Config_HeroSkill.json");
  skill = skill.substr(skill.find('{'), skill.find("},\n") + 1 - skill.find('{'));
  skill.replace(skill.find("\"params\": [0.6,"), 15, "\"params\": [-0.0,");
  const std::pair<const TableInfo*, std::string> files[] = {
      // Escaped texts, and a text key that reads as a number beside that number.
      {&Config_Language,
       R"([{"key": -3, "value": "a \"b\" \\ \n \t \u0001 \u007f \u2028 😀"}, {"key": 7, "value": "seven"},
                            {"key": "", "value": ""}, {"key": "7", "value": "text seven"}, {"key": "x y", "value": ["1", "2"]}])"},
      {&Config_Message, R"([{"key": 1, "title": "t", "desc": "d", "btn1Text": "ok"},
                           {"key": "01", "title": "t", "desc": "d", "btn1Text": "ok", "draft": true}])"},
      {&Config_Message, R"([{"key": -96, "title": "t", "desc": "number", "btn1Text": "ok"},
                           {"key": "-96", "title": "t", "desc": "text", "btn1Text": "ok", "draft": true}])"},
      // A negative zero among whole and real numbers.
      {&Config_HeroSkill, "[" + skill + "]"},
  };
  for (const auto& [table, file] : files) {
    SCOPED_TRACE(std::string(table->name()));
    const std::shared_ptr<void> read = table->read(file, "fixture");
    const std::string print = printed(*table, read.get());
    rapidjson::Document original;
    rapidjson::Document again;
    original.Parse(file.c_str());
    again.Parse(fileFormOf(print, table->rowAt(read.get(), 0)).c_str());
    EXPECT_TRUE(sameJson(original, again)) << print;
    rapidjson::Document printedBack;
    printedBack.Parse(print.c_str());
    EXPECT_THAT(repeatedNames(printedBack), testing::IsEmpty()) << print;
    const Reading back = readBack(*table, print, table->rowAt(read.get(), 0));
    EXPECT_EQ(back.print, print);
    EXPECT_EQ(back.keys, keysOf(*table, read.get()));
  }
}

}  // namespace
}  // namespace keel::data
