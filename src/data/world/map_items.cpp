#include "data/world/map_items.h"

#include <fmt/format.h>

namespace keel::data {
namespace {

const Listed listed{&Config_MapItem, &Config_eventInfo, &Config_CityPos};

}  // namespace

std::vector<const MapItem*> mapItemsOfPort(const Rows<MapItem>& items, int portId) {
  return items.where(&MapItem::cityId, portId);
}

std::string resourcePointTitle(int level) { return fmt::format("Lv{} 어장", level); }

std::vector<const SeaEvent*> seaEventsOfType(const Rows<SeaEvent>& events, int type) {
  return events.where(&SeaEvent::type, type);
}

ResourcePointBattleLines resourcePointBattleLines(int captainsCounted) {
  return {.captains = "선장 " + std::to_string(captainsCounted) + "명",
          .battle = "자원 지점 공격",
          .message = "수비 함대를 격파하면 이 자원 지점을 차지합니다."};
}

}  // namespace keel::data
