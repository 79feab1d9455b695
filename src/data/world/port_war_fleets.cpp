#include "data/world/port_war_fleets.h"

namespace keel::data {
namespace {

const Listed listed{&Config_CityDefenseNpc, &Config_CityAtkNpc, &Config_CityAtkNpcType, &Config_CityNpcLevel,
                    &Config_cityNpcStrength};

}  // namespace

const PortWarFleet* gateDefender(const Rows<PortWarFleet>& garrisons, int place) {
  constexpr int kTiers = 3;
  if (place < 1) return nullptr;
  return garrisons.find((place - 1) % kTiers + 1);
}

const RaidingFleet* raidingFleet(const Rows<RaidingFleet>& fleets, int npcType, int strength) {
  return fleets.first(
      [&](const RaidingFleet& fleet) { return fleet.npcType == npcType && fleet.strength == strength; });
}

std::optional<int> portWarFleetStrength(Tables& tables, const PortWarFleet& fleet, int level, int portLv) {
  const std::optional<int> npcLevel = npcStrengthAt(tables.load(Config_CityNpcLevel), level, portLv);
  if (!npcLevel) return std::nullopt;
  return npcStrengthAt(tables.load(Config_cityNpcStrength), *npcLevel, fleet.strength);
}

}  // namespace keel::data
