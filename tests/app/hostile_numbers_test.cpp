// Numbers that a designer's tables hold at the edge of what they may: a count past what its screen can show, an amount
// at the limit of its type, and "none" where an id stands.

#include <fmt/core.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <regex>
#include <sstream>
#include <thread>

#include "app/commands.h"
#include "app/placing.h"
#include "app/sample_edges.h"
#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/mounts.h"
#include "data/captain/training.h"
#include "data/saturated.h"
#include "data/startup.h"
#include "data/world/court.h"
#include "data/world/world_boss.h"
#include "support/areas.h"
#include "support/player.h"

namespace keel::app {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

std::string contentOf(const std::string& file) {
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

/// Sets a field that holds a number or a text to a JSON value in every row of a table file of the folder.
void setEverywhere(const test::TempFolder& folder, const std::string& table, const std::string& field,
                   std::string_view value) {
  const std::string file = table + ".json";
  const std::string before = contentOf(folder.path() + "/" + file);
  const std::string after = std::regex_replace(before, std::regex(fmt::format("\"{}\": (-?[0-9]+|\"[^\"]*\")", field)),
                                               fmt::format("\"{}\": {}", field, value));
  ASSERT_NE(after, before) << table << " has no field " << field;
  folder.write(file, after);
}

std::vector<std::string> checkFaults(const test::TempFolder& folder) {
  std::ostringstream out;
  return checkCommand({.dataFolder = folder.path()}, out);
}

// Some numbers have a range that the screens or the prices rely on: a part has three gem sockets, which the gem tab
// and the inspected captain's gems show side by side, and a discount pays at most the whole price. A row past it is
// refused as its table loads, naming its place, before a screen joins a name per socket or multiplies a price by it.
TEST(HostileNumbers, CountsAndSharesPastTheirRangeAreRefusedAtLoad) {
  struct Case {
    std::string table, field, value, message;
  };
  const std::string sockets = "is not a number of gem sockets, 0 to 3";
  const Case cases[] = {
      {"Config_EquipSkills", "num", "3000000", "row 1: num: 3000000 " + sockets},
      {"Config_EquipSkills", "num", "2147483647", "row 1: num: 2147483647 " + sockets},
      {"Config_EquipSkills", "num", "-1", "row 1: num: -1 " + sockets},
      {"Config_Vip", "tenRecruitRate", "2147483647",
       "row 0: tenRecruitRate: 2147483647 is not a percentage of the price, 0 to 100"},
      // The daily pack's page draws its amount in the room of eight figures.
      {"Config_LuxuryRecharge", "moneyStage", "100000000",
       "row 1: moneyStage: 100000000 is past the most gold that a pack asks, 99999999"},
      {"Config_LuxuryRecharge", "moneyStage", "2147483647",
       "row 1: moneyStage: 2147483647 is past the most gold that a pack asks, 99999999"},
      // A day's recharge tier draws its amount in the room of four figures, before its word.
      {"Config_DailyreCharge", "needMoney", "10000",
       "row 1: needMoney: 10000 is past the most gold that a day's recharge tier asks, 9999"},
      {"Config_DailyreCharge", "needMoney", "2147483647",
       "row 1: needMoney: 2147483647 is past the most gold that a day's recharge tier asks, 9999"},
      {"Config_ShopDropItem", "discountRate", "\"101_100\"",
       "row 1001: discountRate: \"101_100\" is not percent_percent, each 0 to 100"},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    setEverywhere(folder, c.table, c.field, c.value);
    data::Tables tables(folder.path());
    EXPECT_EQ(test::errorOf([&] { tables.load("data." + c.table); }),
              fmt::format("{}/{}.json: {}", folder.path(), c.table, c.message));
  }
  // None at all is a part without sockets, and every screen shows it.
  const test::TempFolder folder;
  folder.copyShippedData();
  setEverywhere(folder, "Config_EquipSkills", "num", "0");
  EXPECT_THAT(checkFaults(folder), testing::IsEmpty());
}

// A bonus is written with its own sign, once: a "+" before a negative amount of a table, or before what a huge rate
// rounds to, would say the opposite of the table.
TEST(HostileNumbers, ABonusShowsItsSignOnce) {
  struct Case {
    std::string table, pattern, value, screen, shown;
  };
  const Case cases[] = {
      {"Config_Zhangu", R"("atk": 0\.1)", R"("atk": 1e17)", "ui/home/PlayerSysZhangu", "(+"},
      {"Config_Zhangu", R"("atk": 0\.1)", R"("atk": -0.1)", "ui/home/PlayerSysZhangu", "(-10%)"},
      {"Config_Zhangu", R"("atk": 0\.1)", R"("atk": -0.1)", "ui/common/OtherPlayerHeroInfoModePet", "+80 (-15%)"},
      {"Config_EquipLevelUp", R"x("(def|atk|maxHp)": [0-9]+)x", R"("$1": -5)", "ui/home/PlayerSysEquip", "-5"},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    const std::string file = c.table + ".json";
    const std::string before = contentOf(folder.path() + "/" + file);
    const std::string after = std::regex_replace(before, std::regex(c.pattern), c.value);
    ASSERT_NE(after, before) << c.table;
    folder.write(file, after);
    data::Tables tables(folder.path());
    data::startUp(tables);
    test::Player player{tables};
    const std::vector<std::string> texts = test::textsOf(player.preview.open(c.screen));
    EXPECT_THAT(texts, testing::Not(testing::Contains(testing::HasSubstr("+-")))) << c.table;
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(c.shown))) << c.table << " on " << c.screen;
  }
}

// A field that names one of a list of kinds, tabs or lines, where a screen shows a row by its kind: a number of none of
// them would load and the row be lost from its screen, so the table is refused with its place.
TEST(HostileNumbers, AKindOfNoMemberIsRefusedAtLoad) {
  struct Case {
    std::string table, field, value, members;
  };
  const Case cases[] = {
      {"Config_Item", "type", "77", "1, 2, 3, 4, 5, 6, 7, 8"},
      {"Config_ShenjiangMission", "type", "77", "1, 2, 3, 4, 5"},
      {"Config_DuelSkill", "type", "0", "1, 2, 3"},
      {"Config_MapItem", "type", "4", "1, 2, 3"},
      {"Config_cityMission", "type", "10", "7, 8, 9, 11, 12"},
      {"Config_Recharge", "type", "77", "1, 2, 3"},
      {"Config_ActivityOpen", "actType", "34", "32, 33, 39, 40"},
      {"Config_Mingjiang", "label", "77", "1, 2, 3, 4"},
      {"Config_EquipLegion", "type", "-2147483648", "1, 2, 3"},
      {"Config_Drop", "itemType", "4", "1, 2, 3, 5, 7, -2"},
      {"Config_FundReward", "type", "5", "0, 1"},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    setEverywhere(folder, c.table, c.field, c.value);
    data::Tables tables(folder.path());
    EXPECT_THAT(test::errorOf([&] { tables.load("data." + c.table); }),
                testing::MatchesRegex(fmt::format("{}/{}\\.json: row [^:]+: {}: {} is not one of {}", folder.path(),
                                                  c.table, c.field, c.value, c.members)));
    if (c.table == "Config_FundReward") {
      EXPECT_THAT(checkFaults(folder), testing::Contains(testing::HasSubstr("Config_FundReward.json: row 1: type: 5")));
    }
  }
  // A mount of the constants, whose type puts it among the common or the rare pets.
  const test::TempFolder folder;
  folder.copyShippedData();
  const std::string constants = contentOf(folder.path() + "/Config_GameData.json");
  const std::string rare = R"({"type": 2, "name": "오상")";
  ASSERT_NE(constants.find(rare), std::string::npos);
  std::string changed = constants;
  folder.write("Config_GameData.json",
               changed.replace(changed.find(rare), rare.size(), R"({"type": 77, "name": "오상")"));
  data::Tables tables(folder.path());
  EXPECT_THAT(test::errorOf([&] { tables.load(data::Config_GameData); }),
              testing::MatchesRegex(fmt::format(
                  "{}/Config_GameData\\.json: gameMountDataCache: [^:]+: type: 77 is not one of 1, 2", folder.path())));
}

// A designer's table of steps runs to tens of thousands of rows within the size of a table file: the list shows its
// first rows, and claiming them all takes no longer than walking them.
TEST(HostileNumbers, AListOfATablesManyRowsShowsItsFirstRows) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  auto& steps = tables.edit(data::Config_BossDamageReward);
  const data::BossDamageStep first = *steps.begin();
  for (int id = 1'000'000; id < 1'030'000; ++id) steps.put(id, {id, first.needTotalDamage, first.itemReward});
  test::Player player{tables};
  player.preview.open("BOSSRANK");
  player.tap("panel/Button_2");
  EXPECT_EQ(rowsOf(player.top().at("panel/Image_Bg/list")).size(), std::size_t{kMostRowsShown});
  player.tap("panel/Button_OneKey");
  ASSERT_EQ(player.screen(), "ui/common/AcquireItems");
  EXPECT_EQ(player.top().at("panel/Image_Content/slots").children().size(), std::size_t{kMostRowsShown});
}

// A pet's step of the largest number of points, each fed for nothing or paid from a bag at the limit: one go of the
// automatic feeding completes it, counted at once rather than a point at a time. The treasure's is made alike.
TEST(HostileNumbers, AStepOfTheMostPointsIsMadeInOneGo) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  const Sample sample;
  data::MountLevel& step = tables.edit(data::Config_MountUpRank).at(sample.pet.level);
  step.needExp = std::numeric_limits<int>::max();
  for (const int feed : {0, 1}) {
    step.num = feed;
    test::Player player{tables};
    player.preview.sample().player.level = 100;
    player.preview.sample().items[step.itemId] = kMost;
    scene::Node& page = player.preview.open("ui/home/PlayerSysSaddle");
    player.tap(page.at("Button_Auto"));
    EXPECT_EQ(player.preview.sample().pet.level, sample.pet.level + 1) << feed;
    EXPECT_EQ(player.preview.sample().items.at(step.itemId),
              kMost - std::int64_t{feed} * (step.needExp - sample.pet.exp));
  }
}

TEST(HostileNumbers, SumsDifferencesAndProductsStopAtTheLimitsOfTheirType) {
  struct Case {
    std::int64_t first, second, sum, difference, product;
  };
  const Case cases[] = {
      {20000, 5000, 25000, 15000, 100000000},         {20000, kMost, kMost, kLeast + 20001, kMost},
      {-20000, kMost, kMost - 20000, kLeast, kLeast}, {kMost, 1, kMost, kMost - 1, kMost},
      {kLeast, -1, kLeast, kLeast + 1, kMost},        {kLeast, kLeast, kLeast, 0, kMost},
      {-3, kMost, kMost - 3, kLeast, kLeast},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data::saturatedSum(c.first, c.second), c.sum) << c.first << " + " << c.second;
    EXPECT_EQ(data::saturatedDifference(c.first, c.second), c.difference) << c.first << " - " << c.second;
    EXPECT_EQ(data::saturatedProduct(c.first, c.second), c.product) << c.first << " * " << c.second;
  }
  // In a narrower type than the amount, the result holds at that type's limits.
  EXPECT_EQ(data::saturatedSum(5, kMost), std::numeric_limits<int>::max());
  EXPECT_EQ(data::saturatedDifference(5, kMost), std::numeric_limits<int>::min());
  EXPECT_EQ(data::saturatedDifference(std::numeric_limits<int>::min(), 5), std::numeric_limits<int>::min());
}

// Every claim pays through one function: a salary at the largest count that a reward may have, paid into a purse and
// a bag that are all but full, fills them to the brim.
TEST(HostileNumbers, ARewardAtTheLimitFillsThePurseAndNoMore) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  for (data::CourtSalary& salary : tables.edit(data::Config_PalaceBaiguan)) {
    salary.rewards = data::RewardSpec(fmt::format("1_1_{0},2_1_{0},3_30057_{0}", data::kMostRewardCount));
  }
  test::Player player{tables};
  player.preview.sample().player.gold = kMost - 1;
  player.preview.sample().player.silver = kMost - 1;
  player.preview.sample().items[30057] = kMost - 1;
  player.preview.open("HUANGGONGMAIN");
  player.tap("panel/Button_Salary");
  ASSERT_EQ(player.screen(), "ui/huanggong/baiGuanNode");
  player.tap("panel/button");
  const Sample& sample = player.preview.sample();
  EXPECT_EQ(sample.player.gold, kMost);
  EXPECT_EQ(sample.player.silver, kMost);
  EXPECT_EQ(sample.items.at(30057), kMost);
}

// A formula id stored as -1 names no formula: an equipment part without such a bonus, a captain without such a skill.
// The reference check passes it as none, and no screen looks it up or runs it.
TEST(HostileNumbers, AnIdOfNoneIsNeverRun) {
  const test::TempFolder folder;
  folder.copyShippedData();
  for (const char* field : {"levelUp", "rankUp1", "rankUp2"}) setEverywhere(folder, "Config_EquipSkills", field, "-1");
  for (const char* field : {"sk1", "sk2", "sk3", "sk4"}) setEverywhere(folder, "Config_Hero", field, "-1");
  EXPECT_THAT(checkFaults(folder), testing::IsEmpty());
}

/// Sets the key of a table's last row to a JSON value, leaving every other row and table as shipped.
void setLastKey(const test::TempFolder& folder, const std::string& table, const std::string& key,
                std::string_view value) {
  const std::string file = table + ".json";
  std::string content = contentOf(folder.path() + "/" + file);
  const std::string name = fmt::format("\"{}\": ", key);
  const std::size_t at = content.rfind(name);
  ASSERT_NE(at, std::string::npos) << table << " has no field " << key;
  const std::size_t from = at + name.size();
  const std::size_t to = content.find_first_not_of("-0123456789", from);
  ASSERT_GT(to, from) << table << "'s " << key << " is not a number";
  content.replace(from, to - from, value);
  folder.write(file, content);
}

/// Runs some work on a thread of its own and gives whether it ended within a minute; a run that has not is left to
/// the end of the process, so that one that never ends fails the test rather than the suite.
bool endsInAMinute(std::function<void()> work) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> ended = done->get_future();
  std::thread([work = std::move(work), done] {
    try {
      work();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  }).detach();
  if (ended.wait_for(std::chrono::minutes(1)) != std::future_status::ready) return false;
  ended.get();
  return true;
}

// A single key at the top of its type, with every other row and table as shipped, costs what its row costs: the end
// state, which holds every level and rank, and the check walk the rows there are, not every number up to the key.
TEST(HostileNumbers, AKeyAtTheTopOfItsTypeCostsOnlyItsRow) {
  struct Case {
    std::string table, key;
  };
  for (const Case& each : {Case{"Config_Vip", "id"}, Case{"Config_HeroQuality", "rank"}}) {
    const test::TempFolder folder;
    folder.copyShippedData();
    setLastKey(folder, each.table, each.key, "2147483647");
    std::vector<std::string> faults;
    const bool ended = endsInAMinute([&] {
      data::Tables tables(folder.path());
      data::startUp(tables);
      const Sample end = endOf(tables);
      EXPECT_LE(end.events.claimed.size(), 100'000U) << each.table;
      faults = checkFaults(folder);
    });
    ASSERT_TRUE(ended) << each.table << ": the end state or the check did not end";
    for (const std::string& fault : faults) EXPECT_THAT(fault, testing::HasSubstr(".json")) << each.table;
  }
}

// A game asks for the bonuses trained up to a rank that the table does not hold: those of every rank below it, at once.
TEST(HostileNumbers, TrainingUpToARankPastTheTableGrantsEveryRankHeld) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  const auto& sets = tables.load(data::Config_HeroEquPolicy);
  const auto& ranks = tables.load(data::Config_HeroQuality);
  ASSERT_FALSE(ranks.keys().empty());
  const int last = ranks.keys().back();
  for (const int job : {1, 2, 3, 4, 5}) {
    const std::vector<data::AttribBonus> held = data::trainedBonuses(sets, ranks, job, last, {1, 2, 3, 4});
    std::vector<data::AttribBonus> past;
    ASSERT_TRUE(endsInAMinute([&] { past = data::trainedBonuses(sets, ranks, job, 2147483647, {}); })) << job;
    EXPECT_EQ(past.size(), held.size()) << job;
  }
}

// A slot that a captain's exclusive skill opens in, missing from its table, is named with the file and the captain.
TEST(HostileNumbers, AMissingExclusiveSkillSlotNamesItsFileAndCaptain) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_artiFactOpenSkill.json", "[]");
  const std::vector<std::string> faults = checkFaults(folder);
  ASSERT_THAT(faults, testing::Not(testing::IsEmpty()));
  for (const std::string& fault : faults) {
    EXPECT_THAT(fault, testing::ContainsRegex("Config_artiFactOpenSkill\\.json: .*has no row 1: .*Config_Hero row"));
  }
}

}  // namespace
}  // namespace keel::app
