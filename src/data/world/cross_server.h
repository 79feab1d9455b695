#pragma once

// What the wars between servers pay: granary boxes and three rankings; and the marks of the role battle's cities.

#include <optional>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct GameData;

struct GranaryBox {
  int id;
  int granaryType;
  int needWorldLv;              ///< The row applies from this world level on.
  int genDropId;                ///< The drop group rolled once.
  int bigDropId;                ///< The drop group of the bonus.
  WeightedCountList bigNumber;  ///< How many times the bonus is rolled.

  /// The drop groups that opening it rolls, one entry for each roll; `roll`, from [0, 1), draws the bonus count.
  std::vector<int> dropGroups(double roll) const;
};
KEEL_FIELDS(GranaryBox, id, granaryType, needWorldLv, genDropId, bigDropId, bigNumber);

inline constexpr Table<GranaryBox> Config_CsBoxReward{"Config_CsBoxReward", &GranaryBox::id};

const GranaryBox* granaryBoxAt(const Rows<GranaryBox>& boxes, int granaryType, int worldLv);

struct CrossKillBand {
  int id;
  int rankMin;
  int rankMax;  ///< -1 for no upper end.
  RewardSpec reward;
};
KEEL_FIELDS(CrossKillBand, id, rankMin, rankMax, reward);

inline constexpr Table<CrossKillBand> Config_CsKillRankingReward{"Config_CsKillRankingReward", &CrossKillBand::id};

const CrossKillBand* crossKillBand(const Rows<CrossKillBand>& bands, int rank);

struct CampPlaceReward {
  int id;  ///< The camp's place.
  RewardSpec reward;
};
KEEL_FIELDS(CampPlaceReward, id, reward);

inline constexpr Table<CampPlaceReward> Config_CsRankingReward{"Config_CsRankingReward", &CampPlaceReward::id};

struct CrossKingBand {
  int id;
  int minRank;
  int maxRank;  ///< The last band's 999999 is a bound like any other.
  RewardSpec reward;
};
KEEL_FIELDS(CrossKingBand, id, minRank, maxRank, reward);

inline constexpr Table<CrossKingBand> Config_CrossKingRanking{"Config_CrossKingRanking", &CrossKingBand::id};

const CrossKingBand* crossKingBand(const Rows<CrossKingBand>& bands, int rank);

/// The one syllable on the flag of a city of the role battle; nothing for any other name.
std::optional<std::string> holyCityMark(const GameData& game, std::string_view cityName);

}  // namespace keel::data
