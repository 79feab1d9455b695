/*
 * Parses a mission's text condition into a typed goal chosen by the mission's type, tests level
 * goals against given levels, and lists a port's missions in sequence. `check` runs the same parse
 * as `goal`, so the two can't disagree on which conditions are valid.
 */
#include "data/world/port_missions.h"

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_cityMission};

}  // namespace

bool PortGoal::isMetByLevels(int admiralLv, std::span<const int> captainLvs) const {
  if (kind == PortGoalKind::AdmiralLevel) return admiralLv >= level;
  // Kinds other than the two level goals give false. With count 3 and level 20, captains at 25, 20
  // and 19 give 2 matches, so the goal is not met.
  return kind == PortGoalKind::CaptainLevel &&
         std::ranges::count_if(captainLvs, [&](int lv) { return lv >= level; }) >= count;
}

PortGoal PortMission::goal() const {
  PortGoal goal{type};
  if (*index != kNone) goal.mapItem = *index;
  switch (type) {
    case PortGoalKind::PortBattle:
    case PortGoalKind::NearbyPirates: goal.stageId = parseInt(condition); break;
    case PortGoalKind::Rescue: goal.count = parseInt(condition); break;
    case PortGoalKind::AdmiralLevel: goal.level = parseInt(condition); break;
    case PortGoalKind::CaptainLevel:
      std::tie(goal.count, goal.level) = parseCounts<std::pair<int, int>>(condition, "count_level");
      break;
  }
  return goal;
}

void PortMission::check() const {
  try {
    // The goal is discarded; only a thrown `DataError` matters, and it is rethrown with the
    // field's name in front.
    goal();
  } catch (const DataError& error) {
    throw DataError(std::string("condition: ") + error.what());
  }
}

std::vector<const PortMission*> missionsOfPort(const Rows<PortMission>& missions, int portId) {
  return orderedBy(missions.where(&PortMission::sign, portId), &PortMission::sequence);
}

}  // namespace keel::data
