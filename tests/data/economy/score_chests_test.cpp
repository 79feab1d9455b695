#include <fmt/core.h>

#include "data/economy/ranking_rewards.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using namespace test;
using testing::HasSubstr;

// The archery ranking's bar stands its four chests at the fifths of its length, keyed from the left, and fills by the
// score between them: a fifth chest would have no place on it, and a chest that needs no more than the one before it
// would stand where the fill has not reached it.
TEST(ArcheryChests, TheBarTakesFourChestsWhoseScoresAscend) {
  constexpr struct {
    std::string_view rows, fault;
  } kCases[] = {
      {R"({"id": 5, "needScore": 100, "reward": "2_1_777"}, {"id": 6, "needScore": 120, "reward": "2_1_778"})",
       "Config_archery.json: row 5: id: the score bar holds the chests 1 to 4"},
      {R"({"id": 0, "needScore": 10, "reward": "2_1_777"})",
       "Config_archery.json: row 0: id: the score bar holds the chests 1 to 4"},
  };
  for (const auto& one : kCases) {
    const TempFolder folder;
    folder.copyShippedData();
    std::string json = shippedTables().readFile(Config_archery);
    json.insert(json.rfind('}') + 1, fmt::format(",\n  {}", one.rows));
    folder.write("Config_archery.json", json);
    Tables tables(folder.path());
    EXPECT_THAT(errorOf([&] { tables.load(Config_archery); }), HasSubstr(one.fault)) << one.rows;
  }

  constexpr struct {
    int scores[4];
    std::string_view fault;
  } kScores[] = {
      {{20, 40, 40, 80}, "row 3: needScore: 40 is not above the 40 of chest 2 before it"},
      {{20, 60, 40, 80}, "row 3: needScore: 40 is not above the 60 of chest 2 before it"},
      {{-2147483647 - 1, 2147483647, 2147483647, -1}, "row 3: needScore: 2147483647 is not above"},
      {{1, 2, 3, 2147483647}, ""},
  };
  for (const auto& one : kScores) {
    const TempFolder folder;
    folder.copyShippedData();
    std::string json = "[\n";
    for (int chest = 1; chest <= 4; ++chest) {
      json += fmt::format(R"(  {{"id": {}, "needScore": {}, "reward": "2_1_20000"}}{})", chest, one.scores[chest - 1],
                          chest < 4 ? ",\n" : "\n]\n");
    }
    folder.write("Config_archery.json", json);
    Tables tables(folder.path());
    if (one.fault.empty()) {
      EXPECT_EQ(tables.load(Config_archery).size(), 4U);
    } else {
      EXPECT_THAT(errorOf([&] { tables.load(Config_archery); }), HasSubstr(one.fault)) << one.scores[2];
    }
  }
  EXPECT_EQ(shippedTables().load(Config_archery).size(), std::size_t{kArcheryChests});
}

}  // namespace
}  // namespace keel::data
