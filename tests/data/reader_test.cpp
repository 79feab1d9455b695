/*
 * Tests how typed JSON tables and documents are read, refused and printed. Each test builds a
 * constant Table or Document over a small struct, hands it a JSON text, mostly under the name
 * "file", and checks the rows, the printed text or the error message that comes back. KEEL_FIELDS
 * ties the structs to their JSON fields, printed makes the round trip from text to text, and
 * errorOf gives the message of a refusal. No state passes from one test to the next.
 */
#include "data/reward.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Spot {
  int x;
  int y;
};
KEEL_FIELDS(Spot, x, y);

struct Port {
  int id;
  std::string name;
  RewardSpec award;
  // Optional, so a row may leave it out, while a row without an award is refused. An explicit null
  // is refused here too.
  std::optional<std::vector<Spot>> route;
  // The JSON field is "default", a keyword in C++, so the member carries an underscore that the
  // JSON does not show.
  std::optional<std::array<double, 2>> default_;
};
KEEL_FIELDS(Port, id, name, award, route, default_);

constexpr Table<Port> kPorts{"Ports", &Port::id};

template <class Value>
std::string printed(const TableOf<Value>& table, std::string_view json) {
  const Value value = table.parse(json, "file");
  JsonWriter out;
  table.write(&value, out);
  return out.str();
}

TEST(Reader, WalksSparseRowsByKeyAndKeepsTheirDraftMarks) {
  const auto ports = kPorts.parse(R"([{"id": 138, "name": "c", "award": "-1", "draft": true},
                                      {"award": "2_1_5", "name": "a", "id": 0},
                                      {"id": 2, "name": "b", "award": "-1"}])",
                                  "file");
  // The rows come in the order 138, 0, 2 and must come out by key; 0 is a key like any other.
  EXPECT_THAT(ports.keys(), ElementsAre(0, 2, 138));
  EXPECT_EQ(ports.at(0).award[0].count, 5);
  EXPECT_TRUE(ports.isDraft(ports.at(138)));
  EXPECT_FALSE(ports.isDraft(ports.at(2)));
  for (const int absent : {-1, 1, 3, 139}) EXPECT_EQ(ports.find(absent), nullptr);
  EXPECT_EQ(errorOf([&] { ports.at(1); }), "Ports has no row 1");
}

TEST(Reader, PrintsValuesInTheirStoredForm) {
  const std::string row = R"({"id": 7, "name": "낭트\n\"", "award": "-1", "route": [{"x": 1, "y": -2}], )"
                          R"("default": [0.1, 3], "draft": true})";
  // A list goes in and a record keyed by id comes out, with the row's own fields, its Korean text
  // and its draft mark unchanged.
  EXPECT_EQ(printed(kPorts, "[" + row + "]"), "{\"7\": " + row + "}");

  constexpr Document<std::map<int, std::map<int, int>>> kCells{"Cells"};
  // Keys are sorted as numbers: sorted as text, "10" would come before "9".
  EXPECT_EQ(printed(kCells, R"({"10": {"3": 1}, "9": {}})"), R"({"9": {}, "10": {"3": 1}})");

  // Spot has no id, so the row's place in the list, counted from 0, is its key.
  constexpr Table<Spot> kSteps{"Steps", CountedFrom{0}};
  EXPECT_EQ(printed(kSteps, R"([{"x": 5, "y": 6}])"), R"({"0": {"x": 5, "y": 6}})");
}

struct Phrase {
  MixedKey key;
  std::variant<std::string, std::vector<std::string>> value;
};
KEEL_FIELDS(Phrase, key, value);

TEST(Reader, TellsANumberKeyFromTheSameDigitsAsAName) {
  constexpr Table<Phrase, MixedKey> kPhrases{"Phrases", &Phrase::key};
  const auto phrases = kPhrases.parse(R"([{"key": "50", "value": ["name"]}, {"key": 50, "value": "number"}])", "file");
  // The number 50 and the text "50" are two keys, so neither row counts as repeated and each
  // lookup finds its own.
  EXPECT_EQ(std::get<0>(phrases.at(50).value), "number");
  EXPECT_THAT(std::get<1>(phrases.at("50").value), ElementsAre("name"));
  EXPECT_EQ(printed(kPhrases, R"([{"key": "wx", "value": "text"}])"), R"({"wx": "text"})");
}

/// A text of so many characters, most of them of three bytes.
std::string longText(std::size_t characters) {
  // The first character takes one byte and each later one three, so 16384 characters make 1 + 3 *
  // 16383 = 49150 bytes: a limit counted in bytes would show itself.
  std::string text = "a";
  while (characters-- > 1) text += "가";
  return text;
}

TEST(Reader, RefusesBadInputAndNamesThePlace) {
  // Leaves row 2 open after its name; each case that uses it adds the rest of the text.
  const std::string start = R"([{"id": 2, "name": "a", )";
  const std::pair<std::string, std::string> cases[] = {
      {start + R"("award": "2_1"}])", R"(file: row 2: award: "2_1" is not type_id_count)"},
      {start + R"("award": 5}])", "row 2: award: expected a text, found a whole number"},
      {start + R"("award": "-1", "colour": 1}])", "row 2: colour: unknown field"},
      {start + R"("name": "b"}])", "row 2: name: repeated field"},
      {start + R"("route": []}])", "row 2: award: missing field"},
      {start + R"("route": [{"x": 1, "y": 1}, {"x": 1.5}]}])", "row 2: route: entry 2: x: expected a whole number"},
      {start + R"("route": null}])", "row 2: route: expected a list, found null"},
      {start + R"("default": [1]}])", "row 2: default: the list must hold 2 entries"},
      {start + R"("default": [1, 2, 3]}])", "the list must hold 2 entries"},
      {start + R"("award": "-1"}, {"id": 2, "name": "b", "award": "-1"}])", "row 2: repeated key"},
      {start + R"("award": "-1"}, 7])", "row 2 of the file: expected a record"},
      {start + "\n\"award\": \"-", "row 2: award: line 2: "},
      {R"([{"id": 4294967296}])", "row 1 of the file: id: 4294967296 is out of range"},
      // Past 64 bits a whole number is still out of range, not a real number.
      {R"([{"id": 9223372036854775808}])", "row 1 of the file: id: 9223372036854775808 is out of range"},
      {R"([{"id": -99999999999999999999}])", "row 1 of the file: id: -99999999999999999999 is out of range"},
      {start + R"("route": [{"x": 18446744073709551616, "y": 1}]}])",
       "route: entry 1: x: 18446744073709551616 is out of range"},
      {"[{\"id\": 2, \"name\": \"\xC3\x28\"}]", "row 2: name: the text is not valid UTF-8"},
      {R"([{"id": 2, "name": "\udc00"}])", "row 2: name: "},
      // A text that a screen could not draw whole.
      {R"([{"id": 2, "name": "a\u0000b"}])",
       "row 2: name: the text holds a NUL character, past which nothing is drawn"},
      {R"([{"id": 2, "name": ")" + longText(kLongestText + 1) + "\"}]",
       "row 2: name: the text holds 16385 characters, more than the 16384 that a screen draws of a text"},
      {std::string(100000, '['), "expected a record, found a list"},
      {std::string("[]\0[]", 5), "line 1: "},
      {"{}", "file: expected a list of rows, found a record"},
      {"", "file: line 1: "},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT(errorOf([&] { kPorts.parse(refused.first, "file"); }), HasSubstr(refused.second));
  }
  // A field of real numbers takes digits past 64 bits.
  EXPECT_EQ(kPorts.parse(start + R"("award": "-1", "default": [18446744073709551616, 1]}])", "file").at(2).default_,
            (std::array<double, 2>{18446744073709551616.0, 1}));
  // Exactly at the limit the text loads; one character more is refused above.
  const std::string longest = longText(kLongestText);
  EXPECT_EQ(kPorts.parse(R"([{"id": 2, "name": ")" + longest + R"(", "award": "-1"}])", "file").at(2).name, longest);
}

TEST(Reader, ALaterValueReplacesAnEarlierOnlyWhereTheDocumentSaysSo) {
  const std::string port = R"({"id": 2, "name": "a", "award": "-1", "route": [{"x": 1, "y": 1}, {"x": 2, "y": 2}], )"
                           R"("default": [1, 2], "name": "b", "route": [{"x": 3, "y": 3}], "default": [3, 4]})";
  constexpr Document<Port> kSettled{"Settled", nullptr, Repeats::LastWins};
  const Port settled = kSettled.parse(port, "file");
  EXPECT_EQ(settled.name, "b");
  ASSERT_TRUE(settled.route);
  // One entry, not three: the later list replaces the earlier one and is not appended to it.
  EXPECT_EQ(settled.route->size(), 1U);
  EXPECT_THAT(settled.default_.value_or(std::array{0.0, 0.0}), ElementsAre(3, 4));
  // A later value is held to the field's type as the first is.
  EXPECT_EQ(errorOf([&] { kSettled.parse(R"({"id": 2, "id": "2"})", "file"); }),
            "file: id: expected a whole number, found a text");

  // Without the argument a repeat is refused, and the message names name, the first field to come
  // a second time.
  constexpr Document<Port> kStrict{"Strict"};
  EXPECT_EQ(errorOf([&] { kStrict.parse(port, "file"); }), "file: name: repeated field");
}

}  // namespace
}  // namespace keel::data
