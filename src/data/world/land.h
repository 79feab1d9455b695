#pragma once

// The land of the home port, which gives food in three ways: cultivation, timed harvests and forced levies.

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct ValueChance {
  double value;  ///< A multiplier.
  double probability;

  static constexpr std::string_view kForm = "value_probability";
};

struct ItemChance {
  int itemId;
  double probability;

  static constexpr std::string_view kForm = "id_probability";
};

/// Refuses a list whose probabilities do not add up to 1.
std::vector<ValueChance> parseValueChances(std::string_view text);
/// The same, with a whole id in the place of the value.
std::vector<ItemChance> parseItemChances(std::string_view text);

/// "1_0.4,1.5_0.3,2_0.3": the value first, unlike in a WeightedCountList.
using ChanceList = Encoded<parseValueChances>;
/// "30023_0.8,30024_0.2"
using ItemChanceList = Encoded<parseItemChances>;

/// The value that a roll from [0, 1) draws.
double drawValue(const ChanceList& list, double roll);

struct LandParameter {
  int id;
  std::string name;  ///< The member of LandSettings that it sets.
  std::string data;  ///< The value, in the form that the member needs.
  std::string desc;

  void check() const;
};
KEEL_FIELDS(LandParameter, id, name, data, desc);

inline constexpr Table<LandParameter> Config_LandInfo{"Config_LandInfo", &LandParameter::id};

const LandParameter* findLandParameter(const Rows<LandParameter>& parameters, std::string_view name);

/// The rows of Config_LandInfo, read.
struct LandSettings {
  int openLandNeedLv = 0;
  std::vector<int> openNeedMoney;      ///< The gold that opens each plot.
  std::vector<int> timePoint;          ///< The hours at which a timed harvest can be claimed.
  std::vector<int> forciblyLandMoney;  ///< The gold that each forced levy of a day costs.
  ChanceList perCulLandFoodRate;       ///< The food multipliers of a cultivation.
  int maxAcqItemNum = 0;               ///< The most items that the land yields in a day.

  /// The gold price of a plot, counted from 1.
  std::optional<int> plotCost(int plot) const;
  /// The gold price of the day's n-th forced levy; nothing past the last.
  std::optional<int> levyCost(int nth) const;
  bool isHarvestHour(int hour) const;
  bool canYieldItem(int itemsToday) const { return itemsToday < maxAcqItemNum; }
};

/// A missing parameter throws DataError.
LandSettings landSettings(const Rows<LandParameter>& parameters);

/// What the land gives at a level: `per` by a cultivation, `time` by a timed harvest, `forci` by a forced levy.
struct LandLevel {
  int lv;
  int exp;      ///< The land experience from which it stands at this level.
  int perFood;  ///< Before the multiplier.
  int perAcqExp;
  RewardSpec perNeedItem;  ///< What a cultivation consumes.
  int perAcqItemRate;      ///< The chance that a cultivation yields an item.
  int timeFood;
  int timeAcqExp;
  int timeAcqItemRate;            ///< The chance that a timed harvest yields an item.
  ItemChanceList timeAcqItemStr;  ///< Which item a harvest yields, when it yields one.
  int forciFood;

  /// The food of a cultivation whose multiplier is drawn by a roll from [0, 1).
  int cultivationFood(const LandSettings& settings, double roll) const;
  /// The id of the item that a roll from [0, 1) picks for a timed harvest.
  int harvestItem(double roll) const;
};
KEEL_FIELDS(LandLevel, lv, exp, perFood, perAcqExp, perNeedItem, perAcqItemRate, timeFood, timeAcqExp, timeAcqItemRate,
            timeAcqItemStr, forciFood);

inline constexpr Table<LandLevel> Config_LandLv{"Config_LandLv", &LandLevel::lv};

/// The level at which land with this much experience stands.
const LandLevel* landLevelAt(const Rows<LandLevel>& levels, int exp);

}  // namespace keel::data
