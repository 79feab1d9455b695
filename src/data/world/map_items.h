#pragma once

// What stands and happens around the ports: map items and sea events.

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

enum class MapItemKind : int { Monster = 1, Item = 2, Building = 3 };
constexpr std::array<MapItemKind, 3> membersOf(MapItemKind) {
  return {MapItemKind::Monster, MapItemKind::Item, MapItemKind::Building};
}

/// A fleet to fight, a pick-up or a resource point on the world map.
struct MapItem {
  int index;  ///< The number by which missions name it.
  int cityId;
  MapItemKind type;
  int x;  ///< In world pixels.
  int y;
  int skin;
  int looks;
  int refreshGap;  ///< The time until it comes back after it is used up.
  int showHint;    ///< 1 if it carries a hint mark.
};
KEEL_FIELDS(MapItem, index, cityId, type, x, y, skin, looks, refreshGap, showHint);

inline constexpr Table<MapItem> Config_MapItem{"Config_MapItem", &MapItem::index};

std::vector<const MapItem*> mapItemsOfPort(const Rows<MapItem>& items, int portId);

/// The values of a map item as the map-item editor takes them: its port, its return time, its hint mark, and three
/// values that the item's kind reads (a monster's fleet, a pick-up's item or a building's kind, and their counts).
struct MapItemDraft {
  MapItemKind type;
  int cityId;
  int refreshGap;
  int showHint;
  std::array<int, 3> values;
};

/// Reads an item typed into the editor, its kind chosen or not, and its six fields in the order cityId, refreshGap,
/// showHint, value1, value2, value3: the kind must be chosen, cityId is a port from 1 to 80, and the others are whole
/// numbers of 0 or more, an empty field reading 0. Otherwise the message says what is wrong.
std::variant<MapItemDraft, std::string> readMapItemDraft(std::optional<MapItemKind> kind,
                                                         const std::array<std::string, 6>& typed);
/// The line that the editor writes for an item into the file of edited items, one item a line.
std::string mapItemLine(const MapItemDraft& item);

/// The lines of the battle information before an attack on a resource point, beside the two powers: under the VS mark
/// how many captains our power counts, on the mark what the battle is, and in the message what a victory does.
struct ResourcePointBattleLines {
  std::string captains;
  std::string battle;
  std::string message;
};
ResourcePointBattleLines resourcePointBattleLines(int captainsCounted);

/// A resource point as its popup names it, by its level and its kind: "Lv1 어장". The world's resource points are
/// fisheries, as the popup's own labels and art and the map's marker say; no other kind is known.
std::string resourcePointTitle(int level);

struct SeaEvent {
  int id;
  int type;
  RewardSpec item;
  int rate;
  int rateStart;
  int rateEnd;
};
KEEL_FIELDS(SeaEvent, id, type, item, rate, rateStart, rateEnd);

inline constexpr Table<SeaEvent> Config_eventInfo{"Config_eventInfo", &SeaEvent::id};

std::vector<const SeaEvent*> seaEventsOfType(const Rows<SeaEvent>& events, int type);

/// A pair of port coordinates. They follow neither the world pixels nor the mini map.
struct CityPosition {
  int id;
  int x;
  int y;
};
KEEL_FIELDS(CityPosition, id, x, y);

inline constexpr Table<CityPosition> Config_CityPos{"Config_CityPos", &CityPosition::id};

}  // namespace keel::data
