// Tables whose rows a screen lays into a fixed number of places refuse a row past them at load, naming it: a row that
// no place shows would still be counted, and paid, unseen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>

#include "data/economy/quests.h"
#include "data/economy/sign_in.h"
#include "data/world/constellation.h"
#include "data/world/fortress_gates.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using namespace test;
using ::testing::HasSubstr;

/// The shipped file with a row added after its last.
std::string withRow(const TableInfo& table, std::string_view row) {
  std::string json = shippedTables().readFile(table);
  const std::size_t end = json.rfind("}\n]");
  return json.insert(end + 1, fmt::format(",\n  {}", row));
}

/// A fortress of two gates, the second paying `regular` rewards each time and `first` on its first clear.
std::string fortress(int regular, int first) {
  const auto rewards = [](int base, int count) {
    std::string out;
    for (int n = 1; n <= count; ++n) out += fmt::format("{}2_1_{}", n > 1 ? "," : "", base + n);
    return out;
  };
  const auto gate = [&](int id, int regularCount, int firstCount) {
    return fmt::format(R"({{"id": {}, "floor": 1, "name": "G", "desc": "d", "enemies": [{{"heroId": 1001, "star": 1, )"
                       R"("grade": 1}}], "power": 100, "chief": false, "firstReward": "{}", "reward": "{}"}})",
                       id, rewards(700, firstCount), rewards(800, regularCount));
  };
  return fmt::format("[\n  {},\n  {}\n]\n", gate(1, 2, 2), gate(2, regular, first));
}

struct RowPastItsPlaces {
  const TableInfo& table;
  std::function<std::string()> file;
  std::string refusal;  ///< "" for a file that loads.
};

TEST(RowsPastTheirPlaces, AreRefusedAtLoadNamingTheRowAndField) {
  const RowPastItsPlaces cases[] = {
      // A sixth chest in the first tier, past the five boxes of the quest page's bar.
      {Config_Liveness,
       [] {
         return withRow(Config_Liveness,
                        R"({"id": 21, "condition": "120", "rewardDemandLevel": 1, "acqItems": "2_1_777"})");
       },
       "Config_Liveness.json: row 21: rewardDemandLevel: the tier of level 1 has more than 5 chests"},
      // A ninth stage of the first constellation, and a stage of level 0: the page has stars 1 to 8.
      {Config_FactionStarReward,
       [] {
         return withRow(Config_FactionStarReward,
                        R"({"id": 999, "starId": 1, "level": 9, "needScore": 176000, "acqItems": "2_1_777"})");
       },
       "Config_FactionStarReward.json: row 999: level: 9 is not one of the 8 stars"},
      {Config_FactionStarReward,
       [] {
         return withRow(Config_FactionStarReward,
                        R"({"id": 999, "starId": 1, "level": 0, "needScore": 1, "acqItems": "2_1_777"})");
       },
       "Config_FactionStarReward.json: row 999: level: 0 is not one of the 8 stars"},
      // A gate paying more than the five slots of either row of its page; five of each load.
      {Config_stronghold, [] { return fortress(7, 5); }, "Config_stronghold.json: row 2: reward: 7 rewards"},
      {Config_stronghold, [] { return fortress(5, 6); }, "Config_stronghold.json: row 2: firstReward: 6 rewards"},
      {Config_stronghold, [] { return fortress(5, 5); }, ""},
      // A 31st day of either sign-in, past the thirty cells of its board.
      {Config_LuxurySign,
       [] {
         return withRow(Config_LuxurySign, R"({"id": 31, "type": 3, "itemId": 30000, "itemNum": 77, "needMoney": 1})");
       },
       "Config_LuxurySign.json: row 31: id: day 31 has no cell on the board of 30 days"},
      {Config_LoginDayReward,
       [] {
         return withRow(Config_LoginDayReward, R"({"id": 31, "type": 3, "itemId": 30000, "num": 777, "vipLv": 0, )"
                                               R"("vTimes": 1, "twVipLv": 0})");
       },
       "Config_LoginDayReward.json: row 31: id: day 31 has no cell on the board of 30 days"},
  };
  for (const RowPastItsPlaces& each : cases) {
    SCOPED_TRACE(each.refusal.empty() ? each.table.name() : each.refusal);
    const TempFolder folder;
    folder.copyShippedData();
    folder.write(fmt::format("{}.json", each.table.name()), each.file());
    Tables tables(folder.path());
    const std::string error = errorOf([&] { tables.load(fmt::format("data.{}", each.table.name())); });
    if (each.refusal.empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_THAT(error, HasSubstr(each.refusal));
    }
  }
}

}  // namespace
}  // namespace keel::data
