#pragma once

#include <span>

// The ports of the world map. Which of them are open, held or at war is the server's to say.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// A place in pixels of the world-map scene: x grows to the east, y to the north.
struct WorldPoint {
  int x;
  int y;

  bool operator==(const WorldPoint&) const = default;
};
KEEL_FIELDS(WorldPoint, x, y);

WorldPoint parseWorldPoint(std::string_view text);

/// "x=5010,y=6723"
using WorldPointText = Encoded<parseWorldPoint>;

enum class PortClass : int { Small = 1, Medium = 2, Large = 3, Special = 4 };

/// A port of the world map. Its stages are keys of Config_InstanceData.
struct City {
  int id;
  std::string name;
  std::string desc;
  PortClass cityType;
  int cityBelong;  ///< Its region.
  int cityWordLv;  ///< The port's level.
  int cost;
  int needCityId;              ///< The port that must be open first; -1 for none.
  std::vector<int> near;       ///< The adjacent ports, on which its holder may declare war.
  std::vector<int> canLeadTo;  ///< Those of `near` that it leads to.
  int heroId;                  ///< The port's captain.
  int ordinaryInst;            ///< The normal pirate hunt.
  int hardInst;                ///< The hard pirate hunt.
  int fightIns;
  std::string logic;  ///< The battle script of the port's own battle.
  IntList simInst;    ///< The story battles, in play order.
  RewardSpec simInstAward;
  RewardSpec simInstAward2;
  int simNeedPlayerLv;
  RewardSpec award;
  RewardSpec treasure;
  WorldPointText random, random1, random2, random3, random4;

  /// Its five places on the world map.
  std::array<WorldPoint, 5> points() const { return {*random, *random1, *random2, *random3, *random4}; }
  bool isNextTo(int portId) const;
  void check() const;
};
KEEL_FIELDS(City, id, name, desc, cityType, cityBelong, cityWordLv, cost, needCityId, near, canLeadTo, heroId,
            ordinaryInst, hardInst, fightIns, logic, simInst, simInstAward, simInstAward2, simNeedPlayerLv, award,
            treasure, random, random1, random2, random3, random4);

inline constexpr Table<City> Config_City{"Config_City", &City::id};

/// The ports that must be open before this one, from the one it waits for back to the start of the chain.
/// A chain that runs in a circle or names an unknown port throws DataError.
std::vector<const City*> portsToOpenFirst(const Rows<City>& ports, const City& port);

/// The captain level recommended for a trade route between two ports: the admiral level at which the later of the two
/// opens its story battles (`simNeedPlayerLv`), so that routes farther out ask for captains grown farther.
int routeCaptainLevel(const City& start, const City& end);

/// The share of a route's income, in whole per cent, that one captain earns at the route's recommended level.
inline constexpr int kRouteShareEach = 20;
/// The hours over which trade income gathers before it stops, as the trade screen's note says.
inline constexpr int kTradeIncomeHoursKept = 12;

/// The share of a route's income, in whole per cent, that a fleet of captains of these levels earns: each captain
/// earns `kRouteShareEach` once his level reaches the route's recommended level, and below it a part of that in
/// proportion to his level, rounded down.
int routeIncomePercent(int recommendedLevel, std::span<const int> captainLevels);

/// A trade route's name, from its two ports: "리스본–런던 항로".
std::string routeName(const City& start, const City& end);

/// The admiral level at which a stage opens as one of a port's story battles: the `simNeedPlayerLv` of the first port
/// whose story battles name it. Nothing for a stage that no port tells as a story battle.
std::optional<int> storyBattleOpenLevel(const Rows<City>& ports, int stageId);

/// The mop-ups that a stage still allows after `made` of them: a port's hard pirate hunt allows `hardMaxMopupTimes` in
/// all, and none once they are made; any other stage sets no cap of its own.
std::optional<int> mopUpsLeft(const Rows<City>& ports, int hardMaxMopupTimes, int stageId, int made);

/// The specialties that a port yields to the guild holding it: the items of its treasure, in their order. Its silver
/// and gold are no specialty.
std::vector<Reward> portSpecialties(const City& port);

/// The grades of the guild treasure boxes, 1 to 5.
inline constexpr int kTreasureBoxGrades = 5;

/// No table holds the guild treasure boxes, so they are made of the ports that the guild holds: at each of the hours
/// that the boxes' page gives, every port held makes a box of the grade of its class (`cityType`, a class past the
/// last grade making the last), which holds that port's treasure.
int treasureBoxGrade(const City& port);
/// How many boxes of each grade, from the first, the ports held make at each of those hours.
std::array<int, kTreasureBoxGrades> treasureBoxesMade(const Rows<City>& cities, std::span<const int> held);
/// The port whose box a seize takes: of the ports held, the first of the best grade, or with `least` of the lowest;
/// null where none is held.
const City* seizedBoxPort(const Rows<City>& cities, std::span<const int> held, bool least = false);

/// The harbour views of the world's regions, which a port's entry shows over the sea.
enum class HarbourRegion { Europe, Africa, Asia, East };

/// The region whose harbour a port's `cityBelong` shows: 1 Europe, 2 Africa, 3 Asia and 4 the East, in the order of
/// the regions' routes from the first port outward; none for another value.
std::optional<HarbourRegion> harbourRegionOf(int cityBelong);

/// The pictures that a region's harbour lays into its slots, by file: its sky, its sea and its buildings, the last
/// empty for a region whose view has no building slot. Europe's buildings stand in two groups, left and right.
struct HarbourPictures {
  std::string sky;
  std::string sea;
  std::vector<std::string> buildings;
};
HarbourPictures harbourPictures(HarbourRegion region);

}  // namespace keel::data
