/*
 * Answers questions about the wars between servers from table rows that the caller passes in:
 * which reward a rank, camp place or outcome earns, and which city, mark or label to show. The
 * functions keep no state between calls. A key outside its range mostly comes back as null or an
 * empty optional, so callers must test the result, while a bad row in the camp table throws when
 * it is checked.
 */
#include "data/world/cross_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/bands.h"
#include "data/config/game_data.h"

namespace keel::data {
namespace {

const Listed listed{&Config_CsBoxReward, &Config_CsKillRankingReward, &Config_CsRankingReward,
                    &Config_CrossKingRanking};

}  // namespace

void checkCampPlaces(Rows<NumberedReward>& places, Tables&) {
  for (const NumberedReward& place : places) {
    if (place.id < 1 || place.id > kCampPlaces) {
      throw DataError(
          fmt::format("row {}: id: {} is not one of the places 1 to {} of the camps", place.id, place.id, kCampPlaces));
    }
  }
}

const City* expeditionCity(const Rows<City>& ports, int anchor) {
  if (anchor < 1 || anchor > kExpeditionCities) return nullptr;
  const bool centre = anchor == kExpeditionCities;
  // Counts only ports that are not special, so a special port lying between two others does not
  // shift the numbering of the outer anchors.
  int others = 0;
  for (const City& port : ports) {
    const bool special = port.cityType == PortClass::Special;
    if (centre && special) return &port;
    // The order of the tests matters: `others` goes up only once the port is known to be an
    // ordinary one.
    if (!centre && !special && ++others == anchor) return &port;
  }
  return nullptr;
}

std::string heldCityText(const City* held) { return held ? held->name : "없음"; }

bool openingNoticeShows(int secondsToOpening, bool closedWithTickToday) {
  return secondsToOpening > 0 && !closedWithTickToday;
}

std::optional<int> moralePlace(const std::array<int, 3>& morale, std::size_t camp) {
  if (camp >= morale.size()) return std::nullopt;
  // One more than the number of camps with strictly more morale. With {50, 80, 50}, camp 1 is
  // first and camps 0 and 2 are both second; nobody is third.
  return 1 + static_cast<int>(std::ranges::count_if(morale, [&](int other) { return other > morale[camp]; }));
}

std::string moralePlaceText(int place) { return std::to_string(place) + "위"; }

std::vector<int> GranaryBox::dropGroups(double roll) const {
  std::vector<int> groups{genDropId};
  // The big group is repeated once per draw, and a draw count that comes back empty adds none,
  // leaving the ordinary group alone.
  groups.insert(groups.end(), static_cast<std::size_t>(drawCount(bigNumber, roll).value_or(0)), bigDropId);
  return groups;
}

const GranaryBox* granaryBoxAt(const Rows<GranaryBox>& boxes, int granaryType, int worldLv) {
  return gatedRow(boxes.where(&GranaryBox::granaryType, granaryType), &GranaryBox::needWorldLv, worldLv);
}

const RankBandReward* crossKillBand(const Rows<RankBandReward>& bands, int rank) {
  return bandOf(bands, &RankBandReward::rankMin, &RankBandReward::rankMax, rank);
}

const NumberedReward* roleOutcomeReward(const Rows<NumberedReward>& campPlaces, int outcome) {
  return outcome >= 1 && outcome <= 3 ? campPlaces.find(outcome) : nullptr;
}

const CrossKingBand* crossKingBand(const Rows<CrossKingBand>& bands, int rank) {
  return bandOf(bands, &CrossKingBand::minRank, &CrossKingBand::maxRank, rank);
}

std::optional<std::string> holyCityMark(const GameData& game, std::string_view cityName) {
  for (std::size_t place = 0; place < game.sanGuoName.size(); ++place) {
    // The two lists are paired by index, so they must keep the same order; the first match wins.
    if (game.sanGuoName[place] == cityName) return game.sanGuoName1[place];
  }
  return std::nullopt;
}

std::optional<int> holyCityRole(int city) {
  // Indexed by city less one: cities 3 and 4 share role 3, so city 5 gives role 4.
  static constexpr std::array<int, 5> kRoleOfCity = {1, 2, 3, 3, 4};
  if (city < 1 || city > static_cast<int>(kRoleOfCity.size())) return std::nullopt;
  return kRoleOfCity[static_cast<std::size_t>(city - 1)];
}

std::string roleLabelFrame(int role) {
  switch (role) {
    case 1: return "artText_kfzgw.png";
    case 2: return "artText_kfzqs.png";
    case 3: return "artText_kfzctz.png";
    default: return "artText_kfznw.png";
  }
}

}  // namespace keel::data
