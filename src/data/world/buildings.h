#pragma once

// The eleven buildings of the home port and their level tables. The level of the captain's cabin is the main level.

#include <cstdint>
#include <string>

#include "data/config/game_data.h"
#include "data/encoded.h"
#include "data/table.h"

namespace keel::data {

/// The keys of Config_Build.
enum BuildingId : int {
  kCaptainsCabin = 1,
  kFoodStore,
  kSilverVault,
  kManorFarm,
  kManorHousehold,
  kManorStore,
  kManorPasture,
  kDeckArmourResearch,
  kFirepowerResearch,
  kEnduranceResearch,
  kAmmunitionResearch,
};

/// The research cabins, which raise the attributes of the whole fleet.
constexpr bool isResearchCabin(int building) {
  return building >= kDeckArmourResearch && building <= kAmmunitionResearch;
}

struct Building {
  int id;
  std::string name;
  std::string explain;
  std::string otherexplain;  ///< A second description; "-1" for none.
  int produceTime;           ///< The length of one production period; 0 if it produces nothing.
};
KEEL_FIELDS(Building, id, name, explain, otherexplain, produceTime);

inline constexpr Table<Building> Config_Build{"Config_Build", &Building::id};

struct MainLevel {
  int mainLv;
  int needPlayerLv;
  int shipSpd;  ///< The main ship's sailing speed.
  int mainChamber;
};
KEEL_FIELDS(MainLevel, mainLv, needPlayerLv, shipSpd, mainChamber);

inline constexpr Table<MainLevel> Config_BuildNum{"Config_BuildNum", &MainLevel::mainLv};

/// What reaching a level from the one below needs and costs. Level 0 is the state before the first step.
struct BuildingLevelRow {
  int mainLv;
  int needMoney;  ///< In silver.
  int costTime;
};
KEEL_FIELDS(BuildingLevelRow, mainLv, needMoney, costTime);

inline constexpr Table<BuildingLevelRow> Config_Mansion{"Config_Mansion", &BuildingLevelRow::mainLv};

// The stores.

struct FoodStoreLevel : BuildingLevelRow {
  int grainhouseLv;
  int maxFoodNum;  ///< The most food that the player can hold.
};
KEEL_FIELDS(FoodStoreLevel, grainhouseLv, mainLv, needMoney, costTime, maxFoodNum);

struct SilverVaultLevel : BuildingLevelRow {
  int silverHouselv;
  int maxSilverNum;  ///< The most silver that the player can hold.
};
KEEL_FIELDS(SilverVaultLevel, silverHouselv, mainLv, needMoney, costTime, maxSilverNum);

inline constexpr Table<FoodStoreLevel> Config_GrainHouse{"Config_GrainHouse", &FoodStoreLevel::grainhouseLv};
inline constexpr Table<SilverVaultLevel> Config_SilverHouse{"Config_SilverHouse", &SilverVaultLevel::silverHouselv};

// The manor: the farm and the pasture produce food, the household and the store silver.

struct ManorLevel : BuildingLevelRow {
  int produceNum;  ///< The output of one production period.
};

struct FarmLevel : ManorLevel {
  int farmlv;
};
KEEL_FIELDS(FarmLevel, farmlv, mainLv, needMoney, costTime, produceNum);

struct HouseholdLevel : ManorLevel {
  int householdlv;
};
KEEL_FIELDS(HouseholdLevel, householdlv, mainLv, needMoney, costTime, produceNum);

struct ManorStoreLevel : ManorLevel {
  int storelv;
};
KEEL_FIELDS(ManorStoreLevel, storelv, mainLv, needMoney, costTime, produceNum);

struct PastureLevel : ManorLevel {
  int pasturelv;
};
KEEL_FIELDS(PastureLevel, pasturelv, mainLv, needMoney, costTime, produceNum);

inline constexpr Table<FarmLevel> Config_Farm{"Config_Farm", &FarmLevel::farmlv};
inline constexpr Table<HouseholdLevel> Config_Household{"Config_Household", &HouseholdLevel::householdlv};
inline constexpr Table<ManorStoreLevel> Config_Store{"Config_Store", &ManorStoreLevel::storelv};
inline constexpr Table<PastureLevel> Config_Pasture{"Config_Pasture", &PastureLevel::pasturelv};

// The research cabins. Each raises one attribute of every captain; its column is the total at a level, not the step.

struct ResearchLevel : BuildingLevelRow {
  std::vector<int> skill;  ///< The entries of the formula book in force; {-1} for none.

  std::vector<int> skills() const { return idsOf(skill); }
};

struct DeckArmourLevel : ResearchLevel {
  int deckarmourLvv;
  int def;
};
KEEL_FIELDS(DeckArmourLevel, deckarmourLvv, mainLv, needMoney, costTime, def, skill);

struct FirepowerLevel : ResearchLevel {
  int gunpowderLvv;
  int atk;
};
KEEL_FIELDS(FirepowerLevel, gunpowderLvv, mainLv, needMoney, costTime, atk, skill);

struct EnduranceLevel : ResearchLevel {
  int statueLvv;
  int hp;
};
KEEL_FIELDS(EnduranceLevel, statueLvv, mainLv, needMoney, costTime, hp, skill);

struct AmmunitionLevel : ResearchLevel {
  int statueLvv;  ///< Its own level, though named after the endurance table.
  int criValue;
};
KEEL_FIELDS(AmmunitionLevel, statueLvv, mainLv, needMoney, costTime, criValue, skill);

inline constexpr Table<DeckArmourLevel> Config_Deckarmour{"Config_Deckarmour", &DeckArmourLevel::deckarmourLvv};
inline constexpr Table<FirepowerLevel> Config_Gunpowder{"Config_Gunpowder", &FirepowerLevel::gunpowderLvv};
inline constexpr Table<EnduranceLevel> Config_Statue{"Config_Statue", &EnduranceLevel::statueLvv};
inline constexpr Table<AmmunitionLevel> Config_Ammunition{"Config_Ammunition", &AmmunitionLevel::statueLvv};

/// The settings of a home harbour scene. Its key is a number although `id` is a text.
struct HomeStyle {
  std::string id;
  std::string bgMusic;
  std::string weather;  ///< "" for none.
};
KEEL_FIELDS(HomeStyle, id, bgMusic, weather);

inline constexpr Table<HomeStyle> Config_HomeStyleData{"Config_HomeStyleData", CountedFrom{1}};

/// A level's row in the level table of any building, or null.
const BuildingLevelRow* buildingLevel(Tables& tables, int buildingId, int level);

/// What raising a building by one level asks for.
struct BuildingUpgrade {
  int needMainLv;    ///< 0 for the captain's cabin, which sets the main level and so cannot wait for it.
  int needPlayerLv;  ///< 0 for all but the captain's cabin.
  int needMoney;
  int costTime;

  /// Whether the levels that it asks for are reached, the silver aside: its condition.
  bool levelsReached(int mainLv, int playerLv) const { return mainLv >= needMainLv && playerLv >= needPlayerLv; }
  bool isAllowed(int mainLv, int playerLv, std::int64_t silver) const {
    return levelsReached(mainLv, playerLv) && silver >= needMoney;
  }
};

/// The step up from a building's present level; nothing at its highest.
std::optional<BuildingUpgrade> nextBuildingUpgrade(Tables& tables, int buildingId, int level);

/// The hull's cruising speed before the main ship's levels add their gains (`MainLevel::shipSpd`) to it: the figure
/// that the captain's room shows as its base.
inline constexpr int kBaseCruisingSpeed = 500;
/// The hull's cruising speed at a main-ship level: the base and the level's gain; nothing past the main levels.
std::optional<std::int64_t> cruisingSpeed(Tables& tables, int mainLv);

/// The highest level that a building can reach while the main ship stands at a level: the last of its levels, from
/// the one given, whose row asks no higher main-ship level. The captain's cabin, which sets the main level, reaches
/// its own last level.
int highestLevelAllowed(Tables& tables, int buildingId, int level, int mainLv);

/// The main-ship level at which the hull is next upgraded: the first above `mainLv` whose hull stage
/// (`MainLevel::mainChamber`) is higher than that of `mainLv`; nothing where no later level raises it.
std::optional<int> nextHullUpgradeLevel(Tables& tables, int mainLv);

/// How much the food store or the silver vault holds at a level.
std::optional<int> storageCap(Tables& tables, int buildingId, int level);
/// What a manor building yields in one production period at a level.
std::optional<int> manorOutput(Tables& tables, int buildingId, int level);
/// The flat amount by which a research cabin raises its attribute at a level.
std::optional<int> researchBonus(Tables& tables, int buildingId, int level);
/// The skills that a research cabin grants at a level.
std::vector<int> researchSkills(Tables& tables, int buildingId, int level);
/// The lowest level at which a research cabin grants a skill.
std::optional<int> researchSkillOpeningLevel(Tables& tables, int buildingId, int skillId);

/// The line and icon of a building's form: the entry whose manor word names the building in the manor's ids. None for a
/// building that no entry names.
const GameData::ManorRules::Form* buildingForm(const GameData& game, int buildingId);

/// The gold that unlocks a slot of the build queue, counted from 1; nothing for a slot that the queue does not have.
std::optional<int> buildQueueSlotPrice(const GameData& game, int slot);

/// The main ship's appearances, which no table lists: the appearance popup offers eight, two rows of four.
inline constexpr int kShipAppearances = 8;
/// An appearance's name, counted from 0 in the popup's order: "외형" and its place from 1.
std::string shipAppearanceName(int appearance);

}  // namespace keel::data
