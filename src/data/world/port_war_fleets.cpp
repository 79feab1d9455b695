/*
 * Picks the NPC fleets of the port war and works out their strength. A garrison's list of unit ids
 * becomes rows in `garrisonShips`, which `garrisonPower` then prices ship by ship through the
 * captains' tables. Fleet strength takes another path, through two level tables read in turn.
 */
#include "data/world/port_war_fleets.h"

#include "data/captain/combat_power.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_CityDefenseNpc, &Config_CityAtkNpc, &Config_CityAtkNpcType, &Config_CityNpcLevel,
                    &Config_cityNpcStrength};

}  // namespace

const PortWarFleet* gateDefender(const Rows<PortWarFleet>& garrisons, int place) {
  constexpr int kTiers = 3;
  if (place < 1) return nullptr;
  // Places count from 1 and wrap after the third tier: 3 gives 3, 4 gives (4 - 1) % 3 + 1 = 1.
  // Place 0 would give key 0, hence the test above.
  return garrisons.find((place - 1) % kTiers + 1);
}

std::vector<const NpcUnit*> garrisonShips(const PortWarFleet& garrison, const Rows<NpcUnit>& units) {
  std::vector<const NpcUnit*> ships;
  for (const int id : idsOf(*garrison.npcIds)) {
    if (const NpcUnit* unit = units.find(id)) ships.push_back(unit);
  }
  return ships;
}

std::int64_t garrisonPower(Tables& tables, const PortWarFleet& garrison) {
  const auto& captains = tables.load(Config_Hero);
  std::int64_t total = 0;
  for (const NpcUnit* ship : garrisonShips(garrison, tables.load(Config_NpcData))) {
    const Hero* captain = captains.find(ship->heroId);
    if (!captain) continue;
    const auto power = combatPower(tables.load(Config_HeroLv), tables.load(Config_HeroQuality),
                                   tables.load(Config_HeroStar), *captain, {ship->lv, ship->star, ship->rank});
    total = saturatedSum(total, power.value_or(0));
  }
  return total;
}

const RaidingFleet* raidingFleet(const Rows<RaidingFleet>& fleets, int npcType, int strength) {
  return fleets.first(
      [&](const RaidingFleet& fleet) { return fleet.npcType == npcType && fleet.strength == strength; });
}

std::optional<int> portWarFleetStrength(Tables& tables, const PortWarFleet& fleet, int level, int portLv) {
  const std::optional<int> npcLevel = npcStrengthAt(tables.load(Config_CityNpcLevel), level, portLv);
  if (!npcLevel) return std::nullopt;
  // The level found in the first table picks the row here, and the fleet's tier picks the column.
  // The order matters, since `level` itself is no key of this table.
  return npcStrengthAt(tables.load(Config_cityNpcStrength), *npcLevel, fleet.strength);
}

}  // namespace keel::data
