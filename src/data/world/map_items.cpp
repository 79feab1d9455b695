#include "data/world/map_items.h"

namespace keel::data {
namespace {

const Listed listed{&Config_MapItem, &Config_cityMission, &Config_eventInfo, &Config_CityPos};

}  // namespace

std::vector<const MapItem*> mapItemsOfPort(const Rows<MapItem>& items, int portId) {
  return items.where(&MapItem::cityId, portId);
}

bool PortGoal::isMetByLevels(int admiralLv, std::span<const int> captainLvs) const {
  if (kind == PortGoalKind::AdmiralLevel) return admiralLv >= level;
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
    case PortGoalKind::CaptainLevel: {
      const auto parts = splitExactly(condition, '_', 2, "count_level");
      goal.count = parseInt(parts[0]);
      goal.level = parseInt(parts[1]);
      break;
    }
  }
  return goal;
}

void PortMission::check() const {
  try {
    goal();
  } catch (const DataError& error) {
    throw DataError(std::string("condition: ") + error.what());
  }
}

std::vector<const PortMission*> missionsOfPort(const Rows<PortMission>& missions, int portId) {
  auto ofPort = missions.where(&PortMission::sign, portId);
  std::sort(ofPort.begin(), ofPort.end(), [](const PortMission* a, const PortMission* b) {
    return std::pair(a->sequence, a->id) < std::pair(b->sequence, b->id);
  });
  return ofPort;
}

std::vector<const SeaEvent*> seaEventsOfType(const Rows<SeaEvent>& events, int type) {
  return events.where(&SeaEvent::type, type);
}

}  // namespace keel::data
