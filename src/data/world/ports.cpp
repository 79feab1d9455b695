/*
 * Reads and checks port rows and derives from them opening chains, story levels, trade-route
 * figures, treasure boxes and harbour pictures. Most functions take the rows and the player's
 * state as arguments and keep nothing between calls. Box counting and seizing both rank ports
 * through `treasureBoxGrade`, so they agree on a port's grade. `City::check` limits names with the
 * text built by `routeName` in mind.
 */
#include "data/world/ports.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "data/saturated.h"
#include "data/text/utf8.h"

namespace keel::data {
namespace {

const Listed listed{&Config_City};

bool isCoordinate(std::string_view part, std::string_view axis) {
  // At least one digit must follow the axis, and digits only: "x=12" passes, "x=" and "x=-5" do
  // not.
  return part.starts_with(axis) && part.size() > axis.size() &&
         part.find_first_not_of("0123456789", axis.size()) == std::string_view::npos;
}

}  // namespace

WorldPoint parseWorldPoint(std::string_view text) {
  constexpr std::string_view kForm = "x=number,y=number";
  const auto parts = splitExactly(text, ',', 2, kForm);
  if (!isCoordinate(parts[0], "x=") || !isCoordinate(parts[1], "y=")) refuseText(text, kForm);
  // Both prefixes are two characters long, so `substr(2)` leaves just the digits.
  return {parseInt(parts[0].substr(2)), parseInt(parts[1].substr(2))};
}

bool City::isNextTo(int portId) const { return listHolds(near, portId); }

void City::check() const {
  if (cityType < PortClass::Small || cityType > PortClass::Special) throw DataError("cityType: must be 1 to 4");
  // A trade route is named by two ports, and its name is drawn whole as any text: each name takes at most half.
  constexpr std::size_t kLongestName = (kLongestText - 4) / 2;
  // The 4 characters set aside are those `routeName` adds around the two names: the dash, a space
  // and the two letters of "항로". Changing that text means changing the limit.
  if (characterCount(name) > kLongestName) {
    throw DataError(fmt::format("name: {} characters, past the {} of a port, whose trade routes name two",
                                characterCount(name), kLongestName));
  }
}

std::vector<const City*> portsToOpenFirst(const Rows<City>& ports, const City& port) {
  std::vector<const City*> chain;
  for (int id = port.needCityId; id != kNone; id = chain.back()->needCityId) {
    // A chain without repeats can't hold more ports than the table. If it is already that long and
    // another id follows, some port has come up twice, and the loop would never end. The result
    // starts with the port's direct requirement and goes back from there.
    if (chain.size() == ports.size()) {
      throw DataError(fmt::format("the opening chain of port {} runs in a circle", port.id));
    }
    chain.push_back(&ports.at(id));
  }
  return chain;
}

std::optional<int> storyBattleOpenLevel(const Rows<City>& ports, int stageId) {
  // If several ports list the stage, the first in table order decides.
  for (const City& port : ports) {
    if (std::ranges::find(port.simInst, stageId) != port.simInst.end()) return port.simNeedPlayerLv;
  }
  return std::nullopt;
}

std::optional<int> mopUpsLeft(const Rows<City>& ports, int hardMaxMopupTimes, int stageId, int made) {
  const bool hard = std::ranges::any_of(ports, [stageId](const City& port) { return port.hardInst == stageId; });
  if (!hard) return std::nullopt;
  // A negative `made` counts as 0, so it can't raise the number left above the maximum.
  return std::max(0, saturatedDifference(hardMaxMopupTimes, std::max(0, made)));
}

std::vector<Reward> portSpecialties(const City& port) {
  std::vector<Reward> items;
  std::ranges::copy_if(port.treasure, std::back_inserter(items),
                       [](const Reward& reward) { return reward.type == RewardType::Item; });
  return items;
}

int routeCaptainLevel(const City& start, const City& end) {
  return std::max(start.simNeedPlayerLv, end.simNeedPlayerLv);
}

int routeIncomePercent(int recommendedLevel, std::span<const int> captainLevels) {
  constexpr long long kMostEach = kRouteShareEach;
  long long percent = 0;
  for (const int level : captainLevels) {
    // Holding the recommended level at 1 or more avoids a division by zero. A captain above it
    // earns no more than the full share: with 30 recommended, level 40 counts as 30, and level 15
    // brings half of `kRouteShareEach`. Each captain's share is rounded down before it is added.
    const long long reached = std::clamp<long long>(level, 0, std::max(recommendedLevel, 1));
    percent += kMostEach * reached / std::max(recommendedLevel, 1);
  }
  // The cap is 100 percent per captain in the list, so an empty list gives 0.
  return static_cast<int>(std::min<long long>(percent, 100 * static_cast<long long>(captainLevels.size())));
}

std::string routeName(const City& start, const City& end) { return start.name + "–" + end.name + " 항로"; }

// The clamp keeps the grade within 1 to `kTreasureBoxGrades`, which `treasureBoxesMade` needs to
// index its array with grade - 1.
int treasureBoxGrade(const City& port) { return std::clamp(static_cast<int>(port.cityType), 1, kTreasureBoxGrades); }

std::array<int, kTreasureBoxGrades> treasureBoxesMade(const Rows<City>& cities, std::span<const int> held) {
  std::array<int, kTreasureBoxGrades> made{};
  for (const int id : held) {
    // Ids that the table lacks are skipped; a repeated id counts again.
    if (const City* port = cities.find(id)) ++made[static_cast<std::size_t>(treasureBoxGrade(*port) - 1)];
  }
  return made;
}

const City* seizedBoxPort(const Rows<City>& cities, std::span<const int> held, bool least) {
  const City* taken = nullptr;
  for (const int id : held) {
    const City* port = cities.find(id);
    if (!port) continue;
    const int grade = treasureBoxGrade(*port);
    // The strict comparison keeps the earlier port on a tie: for held grades 2, 1, 1 with `least`
    // set, the second port is taken.
    if (!taken || (least ? grade < treasureBoxGrade(*taken) : grade > treasureBoxGrade(*taken))) taken = port;
  }
  return taken;
}

std::optional<HarbourRegion> harbourRegionOf(int cityBelong) {
  switch (cityBelong) {
    case 1: return HarbourRegion::Europe;
    case 2: return HarbourRegion::Africa;
    case 3: return HarbourRegion::Asia;
    case 4: return HarbourRegion::East;
    default: return std::nullopt;
  }
}

HarbourPictures harbourPictures(HarbourRegion region) {
  switch (region) {
    case HarbourRegion::Europe:
      return {"harbour/europe_sky.jpg", "worldMap/00100.jpg", {"harbour/europe_left.png", "harbour/europe_right.png"}};
    case HarbourRegion::Africa: return {"harbour/africa_sky.jpg", "worldMap/00100.jpg", {"harbour/africa_town.png"}};
    case HarbourRegion::Asia: return {"harbour/asia_sky.jpg", "worldMap/00100.jpg", {}};
    case HarbourRegion::East: return {"harbour/east_sky.jpg", "worldMap/00100.jpg", {"harbour/east_town.png"}};
  }
  // Reached only by a value that matches no case above; the pictures are then empty.
  return {};
}

}  // namespace keel::data
