#pragma once

// What the wars between servers pay: granary boxes and three rankings; and the marks of the role battle's cities.

#include <array>
#include <optional>
#include <string>

#include "data/reward_rows.h"
#include "data/table.h"
#include "data/world/ports.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct GameData;

struct GranaryBox : RaidChests {
  int id;
  int granaryType;

  /// The drop groups that opening it rolls: the ordinary one, then the big one as often as a roll from [0, 1) draws.
  std::vector<int> dropGroups(double roll) const;
};
KEEL_FIELDS(GranaryBox, id, granaryType, needWorldLv, genDropId, bigDropId, bigNumber);

inline constexpr Table<GranaryBox> Config_CsBoxReward{"Config_CsBoxReward", &GranaryBox::id};

const GranaryBox* granaryBoxAt(const Rows<GranaryBox>& boxes, int granaryType, int worldLv);

/// The kill ranking. Its last band has `rankMax` -1, for no upper end.
inline constexpr Table<RankBandReward> Config_CsKillRankingReward{"Config_CsKillRankingReward", &RankBandReward::id};

const RankBandReward* crossKillBand(const Rows<RankBandReward>& bands, int rank);

/// The places of the camp ranking, one for each of the three camps, and one board place each.
inline constexpr int kCampPlaces = 3;

/// Refuses a row keyed past the camps' places, which no board shows and no camp can take, naming it.
void checkCampPlaces(Rows<NumberedReward>& places, Tables&);
/// By the camp's place, 1 to 3.
inline constexpr Table<NumberedReward> Config_CsRankingReward{"Config_CsRankingReward", &NumberedReward::id,
                                                              checkCampPlaces};

/// What an outcome of the role battle pays (1 complete victory, 2 narrow victory, 3 defeat). The role battle is a war
/// between servers like the expedition, and no table of its own pays it: an outcome pays what the expedition's camp
/// ranking pays the place of the same number, the first place a complete victory, and every role alike. Null for an
/// outcome past the three or a place that the table lacks.
const NumberedReward* roleOutcomeReward(const Rows<NumberedReward>& campPlaces, int outcome);

struct CrossKingBand {
  int id;
  int minRank;
  int maxRank;  ///< The last band's 999999 is a bound like any other.
  RewardSpec reward;
};
KEEL_FIELDS(CrossKingBand, id, minRank, maxRank, reward);

inline constexpr Table<CrossKingBand> Config_CrossKingRanking{"Config_CrossKingRanking", &CrossKingBand::id};

const CrossKingBand* crossKingBand(const Rows<CrossKingBand>& bands, int rank);

/// The anchors of the expedition's map: an outer ring of 18, four round the centre, and the centre city, the last.
inline constexpr int kExpeditionCities = 23;

/// The port of the world map that stands at an anchor of the expedition's map, numbered from 1: the centre city is the
/// royal city, the map's special port, and the others are its other ports in the order of their keys. Null for an
/// anchor off the map or a port that the table lacks.
const City* expeditionCity(const Rows<City>& ports, int anchor);

/// What the expedition's HUD writes after "점령 중:": the name of the city that the player holds, or "없음" while he
/// holds none.
std::string heldCityText(const City* held);

/// Whether the expedition's opening notice greets a player coming to the expedition's HUD: while the expedition has
/// still to open, unless the notice was closed with its "금일 보지않기" box ticked since the game's day began, at its
/// daily reset.
bool openingNoticeShows(int secondsToOpening, bool closedWithTickToday);

/// A camp's place by its morale among the three, from 1: a camp shares its place with any that holds as much. Nothing
/// for a camp past the three.
std::optional<int> moralePlace(const std::array<int, 3>& morale, std::size_t camp);
/// "1위", as the morale popup writes a place beside its camp's bar.
std::string moralePlaceText(int place);

/// The one syllable on the flag of a city of the role battle; nothing for any other name.
std::optional<std::string> holyCityMark(const GameData& game, std::string_view cityName);

/// The role that holds a holy city of the role battle, by the city's place in `sanGuoShaCity`: the king the first, the
/// knight the second, the usurpers the third and the fourth, the spy the fifth (1 king, 2 knight, 3 usurper, 4 spy).
/// Nothing for a place past the five.
std::optional<int> holyCityRole(int city);

/// The word art of a role of the role battle, as the cities and the player's own box wear it. The layouts' own label,
/// "artText_kfznw.png", is the spy's; a role past the four wears it too.
std::string roleLabelFrame(int role);

}  // namespace keel::data
