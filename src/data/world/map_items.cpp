/*
 * Turns the text typed into the map-item editor into a draft and a draft into one line of JSON,
 * and filters map items by port and sea events by type. The draft goes from `readMapItemDraft` to
 * `mapItemLine`, which checks nothing itself, so the ranges hold only for a draft that came
 * through the reader. The functions share no mutable state.
 */
#include "data/world/map_items.h"

#include <fmt/format.h>

#include <charconv>

namespace keel::data {
namespace {

const Listed listed{&Config_MapItem, &Config_eventInfo, &Config_CityPos};

}  // namespace

std::vector<const MapItem*> mapItemsOfPort(const Rows<MapItem>& items, int portId) {
  return items.where(&MapItem::cityId, portId);
}

namespace {

/// A whole number of 0 or more written in digits alone, within an int; none otherwise. An empty text is none too.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // `from_chars` takes a leading minus, so the sign is refused here; otherwise "-0" would pass as
  // 0. "2147483648" fails through `error`, and "12a" because `stop` falls short of the end. The
  // empty test must come before `front()`.
  if (text.empty() || text.front() == '-' || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::variant<MapItemDraft, std::string> readMapItemDraft(std::optional<MapItemKind> kind,
                                                         const std::array<std::string, 6>& typed) {
  constexpr int kLastPort = 80;
  constexpr std::array<const char*, 6> kNames = {"cityId", "refreshGap", "showHint", "value1", "value2", "value3"};
  if (!kind) return std::string("맵 아이템의 종류를 선택하세요.");
  std::array<int, 6> read{};
  for (std::size_t at = 0; at < typed.size(); ++at) {
    // An empty field keeps the 0 that `read` was filled with. The port is not skipped: empty text
    // there fails `wholeNumber` and gets the port message below.
    if (at > 0 && typed[at].empty()) continue;
    const std::optional<int> value = wholeNumber(typed[at]);
    if (at == 0 && (!value || *value < 1 || *value > kLastPort)) {
      return fmt::format("cityId는 1부터 {}까지의 항구 번호여야 합니다: \"{}\"", kLastPort, typed[at]);
    }
    if (!value) return fmt::format("{}는 0 이상의 정수여야 합니다: \"{}\"", kNames[at], typed[at]);
    read[at] = *value;
  }
  return MapItemDraft{.type = *kind,
                      .cityId = read[0],
                      .refreshGap = read[1],
                      .showHint = read[2],
                      .values = {read[3], read[4], read[5]}};
}

std::string mapItemLine(const MapItemDraft& item) {
  // Doubled braces print as single ones. The values are all integers, so nothing needs escaping;
  // the kind is written as its number, 3 for a building.
  return fmt::format(R"({{"cityId":{},"type":{},"refreshGap":{},"showHint":{},"value1":{},"value2":{},"value3":{}}})",
                     item.cityId, static_cast<int>(item.type), item.refreshGap, item.showHint, item.values[0],
                     item.values[1], item.values[2]);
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
