/*
 * Checks the rules of the home port against the shipped tables: how buildings upgrade, what they
 * store, yield and open, what a build queue slot costs, and how land is priced and harvested.
 * Lookups with no answer return an empty optional or a null pointer, which the cases keep apart
 * from a real zero, while malformed rows raise errors whose text is compared. The shipped tables
 * are shared between tests, so a case that changes rows works on its own Tables or on a copy of
 * GameData.
 */
#include <iterator>
#include <limits>

#include "data/world/buildings.h"
#include "data/world/land.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::shipped;
using test::shippedTables;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Buildings, EachHasItsOwnLevelTableFromZero) {
  Tables& tables = shippedTables();
  const std::map<int, int> topLevels{{1, 200}, {2, 200}, {3, 200}, {4, 59},  {5, 20}, {6, 22},
                                     {7, 21},  {8, 16},  {9, 16},  {10, 17}, {11, 16}};
  for (const Building& building : shipped(Config_Build)) {
    // The walk starts at level 0 and stops at the first level without an upgrade, so a gap in a
    // table ends it early and the count falls short of the top level. A building id that the map
    // lacks makes at() throw.
    int level = 0;
    while (nextBuildingUpgrade(tables, building.id, level)) ++level;
    EXPECT_EQ(level, topLevels.at(building.id)) << building.id;
  }
  // Two research buildings at the same level ask for different mainLv values, so a lookup that
  // read the wrong building's table would show here.
  EXPECT_EQ(buildingLevel(tables, kDeckArmourResearch, 16)->mainLv, 17);
  EXPECT_EQ(buildingLevel(tables, kAmmunitionResearch, 16)->mainLv, 12);
  // An unknown building and a level below zero both give no upgrade instead of an error.
  EXPECT_FALSE(nextBuildingUpgrade(tables, 12, 0));
  EXPECT_FALSE(nextBuildingUpgrade(tables, kFoodStore, -1));
}

// A building whose table's last level is the largest of its type has none past it, however the game stands it there.
TEST(Buildings, TheLargestLevelThereCanBeHasNoUpgrade) {
  Tables tables(test::dataFolder());
  tables.load(Config_GrainHouse);
  auto& stores = tables.edit(Config_GrainHouse);
  FoodStoreLevel top = *std::prev(stores.end());
  top.grainhouseLv = std::numeric_limits<int>::max();
  // Adding one to this level would overflow an int, so the upgrade lookup has to find the end of
  // the table without computing the next level.
  stores.put(top.grainhouseLv, top);
  EXPECT_NE(buildingLevel(tables, kFoodStore, top.grainhouseLv), nullptr);
  EXPECT_FALSE(nextBuildingUpgrade(tables, kFoodStore, top.grainhouseLv));
}

TEST(Buildings, TheCaptainsCabinWaitsForThePlayerAndTheOthersForTheCabin) {
  const auto cabin = nextBuildingUpgrade(shippedTables(), kCaptainsCabin, 1);
  // The arguments are the cabin's level, the player's level and the amount at hand. Each bound is
  // inclusive: player level 11 with 3600 passes, while 10 or 3599 fails.
  EXPECT_TRUE(cabin->isAllowed(1, 11, 3600));
  EXPECT_FALSE(cabin->isAllowed(1, 10, 3600));
  EXPECT_FALSE(cabin->isAllowed(1, 11, 3599));

  const auto firepower = nextBuildingUpgrade(shippedTables(), kFirepowerResearch, 15);
  EXPECT_EQ(firepower->costTime, 270);
  EXPECT_TRUE(firepower->isAllowed(25, 1, 24400));
  // A player of level 99 does not make up for a cabin one level short of 25.
  EXPECT_FALSE(firepower->isAllowed(24, 99, 24400));
}

TEST(Buildings, GiveOnlyWhatTheirKindGives) {
  Tables& tables = shippedTables();
  EXPECT_EQ(storageCap(tables, kFoodStore, 0), 200000);
  EXPECT_EQ(storageCap(tables, kSilverVault, 3), 230000);
  EXPECT_EQ(storageCap(tables, kManorFarm, 3), std::nullopt);
  // Zero is a real output of a farm; a building that is no farm gives nullopt instead.
  EXPECT_EQ(manorOutput(tables, kManorFarm, 59), 0);
  EXPECT_EQ(manorOutput(tables, kFoodStore, 1), std::nullopt);

  for (const auto& [cabin, bonus] : {std::pair{8, 21}, {9, 61}, {10, 301}, {11, 15}}) {
    EXPECT_EQ(researchBonus(tables, cabin, 8), bonus) << cabin;
  }
  EXPECT_TRUE(researchSkills(tables, kFirepowerResearch, 9).empty());
  EXPECT_THAT(researchSkills(tables, kFirepowerResearch, 10), ElementsAre(300000));
  // The reverse of the lookup above: the skill is absent at level 9 and present at 10, so 10 is
  // its opening level. kNone names no skill and finds no level.
  EXPECT_EQ(researchSkillOpeningLevel(tables, kFirepowerResearch, 300000), 10);
  EXPECT_EQ(researchSkillOpeningLevel(tables, kFirepowerResearch, kNone), std::nullopt);
}

// The queue has a slot for each price; the first two are free.
TEST(Buildings, TheBuildQueueSlotsArePricedFromTheFirst) {
  const GameData& game = shippedTables().load(Config_GameData);
  // Slots count from 1, so slot 1 reads the first price. A price of 0 means free, while slots 0
  // and 6 lie outside the five prices and have none.
  const std::pair<int, std::optional<int>> slots[] = {{0, std::nullopt}, {1, 0},    {2, 0},           {3, 100},
                                                      {4, 500},          {5, 1000}, {6, std::nullopt}};
  for (const auto& [slot, price] : slots) EXPECT_EQ(buildQueueSlotPrice(game, slot), price) << slot;
}

// A building's form is the entry whose manor word the ids give the building's number, wherever it stands in the list.
TEST(Buildings, AFormIsFoundByItsManorWord) {
  // Taken by value, so the swap and the erase below leave the shared tables as they were.
  GameData game = shippedTables().load(Config_GameData);
  EXPECT_EQ(buildingForm(game, kManorStore)->name, "shangpu");
  EXPECT_EQ(buildingForm(game, kCaptainsCabin)->func, std::nullopt);
  EXPECT_EQ(buildingForm(game, kFirepowerResearch), nullptr);
  // After the swap the food store's number belongs to the word yinku, so its form is the yinku
  // entry. The silver vault's number now belongs to liangcang, whose entry is the one erased next,
  // which leaves the vault without a form.
  std::swap(game.Manor.buildId.liangcang, game.Manor.buildId.yinku);
  EXPECT_EQ(buildingForm(game, kFoodStore)->name, "yinku");
  game.Manor.form.erase(game.Manor.form.begin() + 1);
  EXPECT_EQ(buildingForm(game, kSilverVault), nullptr);
}

TEST(Land, ParametersAreReadByTheirNames) {
  const LandSettings land = landSettings(shipped(Config_LandInfo));
  EXPECT_EQ(land.openLandNeedLv, 15);
  EXPECT_EQ(land.plotCost(3), 1000);
  EXPECT_EQ(land.plotCost(4), 0);
  EXPECT_EQ(land.levyCost(4), 100);
  EXPECT_EQ(land.levyCost(11), std::nullopt);
  EXPECT_TRUE(land.isHarvestHour(0));
  EXPECT_FALSE(land.isHarvestHour(1));
  EXPECT_FALSE(land.canYieldItem(5));

  // The hours are refused while the row is parsed, and the message names the row and the field.
  EXPECT_THAT(
      errorOf([] { Config_LandInfo.parse(R"([{"id": 3, "name": "timePoint", "data": "9;12", "desc": ""}])", "file"); }),
      HasSubstr("row 3: data: "));
  EXPECT_THAT(errorOf([] { landSettings(Rows<LandParameter>()); }), HasSubstr("no parameter openLandNeedLv"));
}

TEST(Land, YieldsFollowTheLevelAndTheRoll) {
  const auto& levels = shipped(Config_LandLv);
  EXPECT_EQ(landLevelAt(levels, 0)->lv, 1);
  // A land level begins exactly at its threshold: 31999 is still level 13 and 32000 is level 14.
  EXPECT_EQ(landLevelAt(levels, 31999)->lv, 13);
  EXPECT_EQ(landLevelAt(levels, 32000)->lv, 14);

  const LandSettings land = landSettings(shipped(Config_LandInfo));
  // A roll equal to a boundary belongs to the next outcome: 0.39 yields 1400 and 0.4 already
  // yields 2100.
  for (const auto& [roll, food] : {std::pair{0.0, 1400}, {0.39, 1400}, {0.4, 2100}, {0.71, 2800}, {0.999, 2800}}) {
    EXPECT_EQ(levels.at(2).cultivationFood(land, roll), food) << roll;
  }
  EXPECT_EQ(levels.at(9).harvestItem(0.95), 30025);
  // The first chances add up to 0.9 only; the second add up to 1, but with single chances outside
  // 0 to 1; the last two texts have no chance at all.
  for (const char* text : {"1_0.4,2_0.5", "1_2,2_-1", "1", "-1"}) {
    EXPECT_THAT(errorOf([&] { parseValueChances(text); }), HasSubstr("is not")) << text;
  }
}

}  // namespace
}  // namespace keel::data
