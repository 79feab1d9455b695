#pragma once

// The NPC fleets of the guilds' war over the ports: raiders, garrisons, and how strong they are.

#include <cstdint>
#include <vector>

#include "data/captain/npcs.h"
#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct PortWarFleet {
  int id;
  std::string name;
  int strength;     ///< Its tier, 1 to 3; 0 for an entry without units.
  IntList npcIds;   ///< Its units, as keys of Config_NpcData; "-1" for none.
  int dropId;       ///< The drop group rolled when it is defeated.
  RewardSpec item;  ///< The fixed reward for defeating it.
};
KEEL_FIELDS(PortWarFleet, id, name, strength, npcIds, dropId, item);

/// The garrisons: 1 to 3 by tier, 4 for the spectator stands, and 999, "admiral".
inline constexpr Table<PortWarFleet> Config_CityDefenseNpc{"Config_CityDefenseNpc", &PortWarFleet::id};

/// The garrison that holds a place, from 1, in a gate's line of defenders: the three tiers in turn, "수비군", "수비
/// 대장", "수비 통솔자", and again. Null for a place below 1 or a tier that the table lacks.
const PortWarFleet* gateDefender(const Rows<PortWarFleet>& garrisons, int place);

/// A garrison's ships, the rows of its units in the order of its list; a unit that the units' table lacks is none of
/// them. The first leads it: a card of it shows the head of the captain on whom that ship is based, and its level.
std::vector<const NpcUnit*> garrisonShips(const PortWarFleet& garrison, const Rows<NpcUnit>& units);

/// What a garrison is worth in a fight, as a gate's defender cards show it: the sum over its ships of the combat
/// power of the captain on whom each is based, at the ship's level, stars and promotion rank, by the captains' own
/// rule, held at the largest number rather than wrapping. A ship whose captain or growth rows are missing adds nothing.
std::int64_t garrisonPower(Tables& tables, const PortWarFleet& garrison);

struct RaidingFleet : PortWarFleet {
  int npcType;  ///< A key of Config_CityAtkNpcType.
  int heroId;   ///< Its captain.
};
KEEL_FIELDS(RaidingFleet, id, npcType, strength, name, heroId, npcIds, dropId, item);

inline constexpr Table<RaidingFleet> Config_CityAtkNpc{"Config_CityAtkNpc", &RaidingFleet::id};

const RaidingFleet* raidingFleet(const Rows<RaidingFleet>& fleets, int npcType, int strength);

struct RaidingFleetType {
  int npcType;
  std::string name;  ///< The name of its captain.
  int heroId;
  RewardTriples awardInfo;  ///< Only a preview: each fleet pays its own `item`.
};
KEEL_FIELDS(RaidingFleetType, npcType, name, heroId, awardInfo);

inline constexpr Table<RaidingFleetType> Config_CityAtkNpcType{"Config_CityAtkNpcType", &RaidingFleetType::npcType};

/// The NPC level in a port of each of the five port levels.
struct PortNpcLevel {
  int lv;
  int cityLv1, cityLv2, cityLv3, cityLv4, cityLv5;

  std::array<int, 5> tiers() const { return {cityLv1, cityLv2, cityLv3, cityLv4, cityLv5}; }
};
KEEL_FIELDS(PortNpcLevel, lv, cityLv1, cityLv2, cityLv3, cityLv4, cityLv5);

inline constexpr Table<PortNpcLevel> Config_CityNpcLevel{"Config_CityNpcLevel", &PortNpcLevel::lv};

/// The strength level of each tier of fleet at an NPC level.
struct PortNpcStrength {
  int lv;
  int strength1, strength2, strength3;

  std::array<int, 3> tiers() const { return {strength1, strength2, strength3}; }
};
KEEL_FIELDS(PortNpcStrength, lv, strength1, strength2, strength3);

inline constexpr Table<PortNpcStrength> Config_cityNpcStrength{"Config_cityNpcStrength", &PortNpcStrength::lv};

/// A fleet's strength level in a port of level `portLv`, where `level` picks the row of Config_CityNpcLevel.
/// Nothing for a fleet without a tier, or past the end of either table.
std::optional<int> portWarFleetStrength(Tables& tables, const PortWarFleet& fleet, int level, int portLv);

}  // namespace keel::data
