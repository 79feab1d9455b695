/*
 * Answers questions about a building at a level by picking the level table from the building's id
 * and looking up the row there; an unknown id has no row. buildingLevel returns the part common to
 * all level tables, nextBuildingUpgrade reads it for the present level and the one above, and
 * highestLevelAllowed repeats that step. Columns that only some tables have are read from the
 * specific row types. Questions about the main ship go to Config_BuildNum.
 */
#include "data/world/buildings.h"

#include <limits>

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Build,     &Config_BuildNum,  &Config_Mansion,    &Config_GrainHouse,   &Config_SilverHouse,
                    &Config_Farm,      &Config_Household, &Config_Store,      &Config_Pasture,      &Config_Deckarmour,
                    &Config_Gunpowder, &Config_Statue,    &Config_Ammunition, &Config_HomeStyleData};

const ManorLevel* manorLevel(Tables& tables, int buildingId, int level) {
  switch (buildingId) {
    case kManorFarm: return tables.load(Config_Farm).find(level);
    case kManorHousehold: return tables.load(Config_Household).find(level);
    case kManorStore: return tables.load(Config_Store).find(level);
    case kManorPasture: return tables.load(Config_Pasture).find(level);
    default: return nullptr;
  }
}

const ResearchLevel* researchLevel(Tables& tables, int buildingId, int level) {
  switch (buildingId) {
    case kDeckArmourResearch: return tables.load(Config_Deckarmour).find(level);
    case kFirepowerResearch: return tables.load(Config_Gunpowder).find(level);
    case kEnduranceResearch: return tables.load(Config_Statue).find(level);
    case kAmmunitionResearch: return tables.load(Config_Ammunition).find(level);
    default: return nullptr;
  }
}

}  // namespace

const BuildingLevelRow* buildingLevel(Tables& tables, int buildingId, int level) {
  if (buildingId == kCaptainsCabin) return tables.load(Config_Mansion).find(level);
  if (buildingId == kFoodStore) return tables.load(Config_GrainHouse).find(level);
  if (buildingId == kSilverVault) return tables.load(Config_SilverHouse).find(level);
  // The first three ids are handled above, so this leaves 4 to 7 for the manor. Ids of 0 or less
  // also come here and get null from the switch's default.
  if (buildingId <= kManorPasture) return manorLevel(tables, buildingId, level);
  return researchLevel(tables, buildingId, level);
}

std::optional<BuildingUpgrade> nextBuildingUpgrade(Tables& tables, int buildingId, int level) {
  // The present level must exist too; otherwise level -1 would be offered the step to level 0.
  if (!buildingLevel(tables, buildingId, level)) return std::nullopt;
  const BuildingLevelRow* next = buildingLevel(tables, buildingId, level + 1);
  if (!next) return std::nullopt;
  // In the cabin's own table mainLv is the key. Passed on as a requirement, it would make the step
  // to level 6 wait for main level 6, which that very step brings.
  if (buildingId != kCaptainsCabin) return BuildingUpgrade{next->mainLv, 0, next->needMoney, next->costTime};

  // The cabin waits for a player level instead, which stands in Config_BuildNum; without a row
  // there no step is offered, even if its price is known.
  const MainLevel* gate = tables.load(Config_BuildNum).after(level);
  if (!gate) return std::nullopt;
  return BuildingUpgrade{0, gate->needPlayerLv, next->needMoney, next->costTime};
}

std::optional<std::int64_t> cruisingSpeed(Tables& tables, int mainLv) {
  const MainLevel* row = tables.load(Config_BuildNum).find(mainLv);
  if (!row) return std::nullopt;
  // Wide enough for any gain that a row may hold.
  return std::int64_t{kBaseCruisingSpeed} + row->shipSpd;
}

int highestLevelAllowed(Tables& tables, int buildingId, int level, int mainLv) {
  int highest = level;
  // The bound keeps both the increment here and the level + 1 in nextBuildingUpgrade within int.
  while (highest < std::numeric_limits<int>::max()) {
    const std::optional<BuildingUpgrade> next = nextBuildingUpgrade(tables, buildingId, highest);
    // Stops at the first step refused: from level 3, with main level 5 and steps to 4, 5 and 6
    // asking 4, 5 and 7, the answer is 5. Silver and player level are not considered.
    if (!next || next->needMainLv > mainLv) break;
    ++highest;
  }
  return highest;
}

std::optional<int> nextHullUpgradeLevel(Tables& tables, int mainLv) {
  const auto& levels = tables.load(Config_BuildNum);
  const MainLevel* now = levels.find(mainLv);
  if (!now) return std::nullopt;
  for (const MainLevel& row : levels) {
    // Takes the first match, which is the lowest level as long as the rows run in ascending order.
    // With stages 1, 1, 2, 2 at levels 1 to 4, level 1 gives 3 and level 3 gives nothing.
    if (row.mainLv > mainLv && row.mainChamber > now->mainChamber) return row.mainLv;
  }
  return std::nullopt;
}

std::optional<int> storageCap(Tables& tables, int buildingId, int level) {
  switch (buildingId) {
    case kFoodStore: return columnOf(tables.load(Config_GrainHouse).find(level), &FoodStoreLevel::maxFoodNum);
    case kSilverVault: return columnOf(tables.load(Config_SilverHouse).find(level), &SilverVaultLevel::maxSilverNum);
    default: return std::nullopt;
  }
}

const GameData::ManorRules::Form* buildingForm(const GameData& game, int buildingId) {
  const GameData::ManorRules::BuildingIds& ids = game.Manor.buildId;
  // Joins the words used by the form entries to the numeric ids, which come from the settings and
  // so are read on each call. A form whose word is missing here is never found.
  const std::pair<std::string_view, int> named[] = {
      {"guandi", ids.guandi}, {"liangcang", ids.liangcang}, {"yinku", ids.yinku},    {"nongtian", ids.nongtian},
      {"minhu", ids.minhu},   {"shangpu", ids.shangpu},     {"muchang", ids.muchang}};
  for (const GameData::ManorRules::Form& form : game.Manor.form) {
    for (const auto& [word, id] : named) {
      if (form.name == word && id == buildingId) return &form;
    }
  }
  return nullptr;
}

std::optional<int> manorOutput(Tables& tables, int buildingId, int level) {
  return columnOf(manorLevel(tables, buildingId, level), &ManorLevel::produceNum);
}

std::optional<int> researchBonus(Tables& tables, int buildingId, int level) {
  // Picks the table itself rather than through researchLevel, because each bonus column belongs to
  // a different row type and the shared base has none of them.
  switch (buildingId) {
    case kDeckArmourResearch: return columnOf(tables.load(Config_Deckarmour).find(level), &DeckArmourLevel::def);
    case kFirepowerResearch: return columnOf(tables.load(Config_Gunpowder).find(level), &FirepowerLevel::atk);
    case kEnduranceResearch: return columnOf(tables.load(Config_Statue).find(level), &EnduranceLevel::hp);
    case kAmmunitionResearch: return columnOf(tables.load(Config_Ammunition).find(level), &AmmunitionLevel::criValue);
    default: return std::nullopt;
  }
}

std::vector<int> researchSkills(Tables& tables, int buildingId, int level) {
  const ResearchLevel* row = researchLevel(tables, buildingId, level);
  return row ? row->skills() : std::vector<int>{};
}

std::optional<int> researchSkillOpeningLevel(Tables& tables, int buildingId, int skillId) {
  // Counts up from level 0 and ends at the first level without a row, so levels must follow
  // without gaps. An unknown building ends it at once.
  for (int level = 0; const ResearchLevel* row = researchLevel(tables, buildingId, level); ++level) {
    if (listHolds(row->skill, skillId)) return level;
  }
  return std::nullopt;
}

std::optional<int> buildQueueSlotPrice(const GameData& game, int slot) {
  const GameData::Prices& prices = game.Manor.queueCost;
  // Tested before the index is formed: with three prices, slot 1 reads index 0 and slot 3 index 2,
  // while 0 and 4 give nothing.
  if (slot < 1 || slot > std::ssize(prices)) return std::nullopt;
  return prices[static_cast<std::size_t>(slot - 1)];
}

std::string shipAppearanceName(int appearance) { return "외형 " + std::to_string(appearance + 1); }

}  // namespace keel::data
