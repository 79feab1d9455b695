#pragma once

// The VIP levels: the recharge that each needs and what it grants. The counts already used are the server's.

#include <optional>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct PracticeCritical {
  int multiplier;
  int weight;
};

/// "2_20", the multiplier first.
PracticeCritical parsePracticeCritical(std::string_view text);
using PracticeCriticals = Encoded<parseList<parsePracticeCritical>>;

struct ExtraEquipmentPurchases {
  int itemId;
  int count;
};

/// "40002_1"
ExtraEquipmentPurchases parseExtraEquipmentPurchases(std::string_view text);
using ExtraEquipmentPurchaseList = Encoded<parseList<parseExtraEquipmentPurchases>>;

/// Every `...Times` is an allowance of one day.
struct VipLevel {
  int id;
  int needGold;            ///< The VIP experience needed, which is the gold recharged in all.
  std::string describe;    ///< The privilege lines joined by "|"; "-1" for none.
  int createFactionValid;  ///< 1 if the player may found a guild.
  int tenRecruitRate;      ///< The percentage of the price that a discounted tavern ten-draw costs, 0 to 100.
  int tenRecruitTimes;     ///< Discounted ten-draws.
  int trialsBuyTimes;      ///< Voyage-trial attempts that may be bought.
  int trialsFreeTimes;     ///< Free voyage-trial attempts.
  int buySilverTimes;
  int buyFoodTimes;
  int buyArenaTimes;
  int buyCompetTimes;          ///< Contest-ladder challenges that may be bought.
  int buyVisitTimes;           ///< Visits to the same captain.
  int buyDimNormalTimes;       ///< Challenges of the tower's normal floors that may be bought.
  int buyDimEliteTimes;        ///< And of its elite floors.
  int dimNormalResetBuyTimes;  ///< Resets of the tower's normal floors that may be bought.
  int buyClassicBattleTimes;   ///< Classic-battle attempts that may be bought.
  int legendResetBuyTimes;     ///< Resets of the legend challenge that may be bought.
  int RotlaResetBuyTimes;      ///< Resets of the gem contest.
  int strongHoldBuyTimes;      ///< Attempts at the kingdom fortress.
  int fourSidesTimes;          ///< Runs of the ocean expedition.
  int drillGroundTimes;        ///< The drill ground's allowance.
  int duelRefreshTimes;
  int cityWarReviveTimes;                         ///< Captain revives in the great sea battle.
  int feteInnTimes;                               ///< The inn's allowance.
  int artisanTimes;                               ///< The artisan's allowance.
  PracticeCriticals practiceCrit;                 ///< What a practice gain may be multiplied by, and how often.
  int manorCleanUpBaseTime;                       ///< The base time of the manor's clean-up.
  int palaceVip;                                  ///< Goes with the VIP box of the palace's spectator seats.
  ExtraEquipmentPurchaseList equipExtraBuyTimes;  ///< Extra purchases of equipment items; "-1" for none.
  RewardSpec freeBag;                             ///< The level's free pack.
  int freeBagCost;                                ///< The value shown for the free pack, in gold.
  RewardSpec cheapBag;                            ///< The level's special-price pack.
  int cheapBagCost1;                              ///< The special-price pack's undiscounted price, in gold.
  int cheapBagCost2;                              ///< The price paid for it.

  bool mayFoundGuild() const { return createFactionValid == 1; }
  void check() const;
};
KEEL_FIELDS(VipLevel, id, needGold, describe, createFactionValid, tenRecruitRate, tenRecruitTimes, trialsBuyTimes,
            trialsFreeTimes, buySilverTimes, buyFoodTimes, buyArenaTimes, buyCompetTimes, buyVisitTimes,
            buyDimNormalTimes, buyDimEliteTimes, dimNormalResetBuyTimes, buyClassicBattleTimes, legendResetBuyTimes,
            RotlaResetBuyTimes, strongHoldBuyTimes, fourSidesTimes, drillGroundTimes, duelRefreshTimes,
            cityWarReviveTimes, feteInnTimes, artisanTimes, practiceCrit, manorCleanUpBaseTime, palaceVip,
            equipExtraBuyTimes, freeBag, freeBagCost, cheapBag, cheapBagCost1, cheapBagCost2);

inline constexpr Table<VipLevel> Config_Vip{"Config_Vip", &VipLevel::id};

/// The highest level that an amount of VIP experience reaches.
const VipLevel* vipLevelFor(const Rows<VipLevel>& levels, std::int64_t vipExp);
/// The experience still missing for the next level; none at the highest.
std::optional<std::int64_t> vipExpToNextLevel(const Rows<VipLevel>& levels, std::int64_t vipExp);

/// The way from the need of the level reached to the next level's: how much of it the experience has gone, of how much.
struct VipProgress {
  std::int64_t gained;
  std::int64_t needed;
};
/// None at the highest level.
std::optional<VipProgress> vipLevelProgress(const Rows<VipLevel>& levels, std::int64_t vipExp);
/// How far the experience has gone from its level's need toward the next level's, in percent; 100 at the highest.
double vipProgressPercent(const Rows<VipLevel>& levels, std::int64_t vipExp);

std::vector<std::string> vipPrivilegeLines(const VipLevel& level);
/// What is left of an allowance: `vipAllowanceLeft(level, &VipLevel::buyFoodTimes, boughtToday)`.
int vipAllowanceLeft(const VipLevel& level, int VipLevel::*allowance, int usedToday);
/// The gold that the tavern's next ten-draw costs; `fullPrice` is Config_GameData.tenTimesNeedGold.
int vipTenDrawPrice(const VipLevel& level, int fullPrice, int discountedToday);
/// What a roll from [0, 1) multiplies a practice gain by.
int vipPracticeMultiplier(const VipLevel& level, double roll);

}  // namespace keel::data
