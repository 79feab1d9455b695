#pragma once

// What recharging and spending earn beside the products themselves. Every amount counts gold; the server counts them
// and records the claims.

#include <array>
#include <cstdint>
#include <string>
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// One part of the package for a player's first recharge of any amount.
struct FirstRechargeGift {
  int id;
  RewardType itemType;
  int itemId;
  int num;
};
KEEL_FIELDS(FirstRechargeGift, id, itemType, itemId, num);

inline constexpr Table<FirstRechargeGift> Config_FirstRecharge{"Config_FirstRecharge", &FirstRechargeGift::id};

/// All of them, as they are granted together.
std::vector<Reward> firstRechargePackage(const Rows<FirstRechargeGift>& gifts);
/// The gifts that the first recharge's popup shows, a slot each: `check` names a table that holds more.
inline constexpr std::size_t kFirstRechargeSlots = 5;

struct RechargeTier {
  int id;
  int needMoney;  ///< The gold to recharge within the day or the cycle.
  RewardSpec reward;
  int teamId;
};
KEEL_FIELDS(RechargeTier, id, needMoney, reward, teamId);

inline constexpr Table<RechargeTier> Config_DailyreCharge{"Config_DailyreCharge", &RechargeTier::id};
inline constexpr Table<RechargeTier> Config_AccumRecharge{"Config_AccumRecharge", &RechargeTier::id};

std::vector<const RechargeTier*> rechargeTiersReached(const Rows<RechargeTier>& tiers, int teamId, std::int64_t gold);
/// A recharge counted towards an amount, as "recharged/amount": past the amount it reads the amount, for the count
/// stops there; a daily tier and the daily pack of the same amount read alike.
std::string rechargeProgressText(std::int64_t recharged, std::int64_t amount);

struct SpendingTier {
  int id;
  int costNum;  ///< The gold to spend within the cycle.
  RewardSpec reward;
  int teamId;
};
KEEL_FIELDS(SpendingTier, id, costNum, reward, teamId);

inline constexpr Table<SpendingTier> Config_AccumCostGold{"Config_AccumCostGold", &SpendingTier::id};

std::vector<const SpendingTier*> spendingTiersReached(const Rows<SpendingTier>& tiers, int teamId, std::int64_t gold);

struct SevenDayRechargeDay {
  int id;
  int openDay;    ///< The day of the event, from 1.
  int needMoney;  ///< The gold to recharge on that day.
  RewardSpec reward;
};
KEEL_FIELDS(SevenDayRechargeDay, id, openDay, needMoney, reward);

inline constexpr Table<SevenDayRechargeDay> Config_SevenDayRecharge{"Config_SevenDayRecharge",
                                                                    &SevenDayRechargeDay::id};

/// The row that a day's recharge makes claimable, or null.
const SevenDayRechargeDay* sevenDayRechargeEarned(const Rows<SevenDayRechargeDay>& days, int day,
                                                  std::int64_t goldThatDay);

/// The most gold that a daily recharge pack asks: eight figures, which its page draws in the room of its title line.
inline constexpr int kMostPackGold = 99'999'999;

/// The daily recharge pack of a band of player levels, both ends included. `check` refuses an amount past
/// kMostPackGold.
struct LuxuryRechargePack {
  int id;
  int moneyStage;  ///< The gold to recharge.
  int lv;          ///< Its stage within the band.
  int minLv;
  int maxLv;
  RewardSpec dropReward;

  bool earnedBy(std::int64_t goldToday) const { return goldToday >= moneyStage; }
  void check() const;
};
KEEL_FIELDS(LuxuryRechargePack, id, moneyStage, lv, minLv, maxLv, dropReward);

inline constexpr Table<LuxuryRechargePack> Config_LuxuryRecharge{"Config_LuxuryRecharge", &LuxuryRechargePack::id};

const LuxuryRechargePack* luxuryRechargePackFor(const Rows<LuxuryRechargePack>& packs, int playerLevel);

/// A run of the rebate event. Level bands overlap, so the schedule, not the player's level, picks the row.
struct RechargeRebate {
  int id;
  int day;        ///< The days the event lasts.
  int rechTimes;  ///< The packs that can be chosen in a day.
  int needMoney;  ///< The gold to recharge within the day.
  int minLv;
  int maxLv;
  RewardSteps rewards;  ///< The four packs to choose from.

  void check() const;
  bool admits(int playerLevel) const { return minLv <= playerLevel && playerLevel <= maxLv; }
};
KEEL_FIELDS(RechargeRebate, id, day, rechTimes, needMoney, minLv, maxLv, rewards);

inline constexpr Table<RechargeRebate> Config_RechargeBack{"Config_RechargeBack", &RechargeRebate::id};

/// The packs still to be chosen today. Reaching `needMoney` once opens all of the day's choices.
int rebateChoicesLeft(const RechargeRebate& rebate, int playerLevel, std::int64_t goldToday, int chosenToday);

enum class FundKind : int { Growth = 0, Luxury = 1 };
constexpr std::array<FundKind, 2> membersOf(FundKind) { return {FundKind::Growth, FundKind::Luxury}; }

/// What the buyer of a fund can claim once, from a player level on.
struct FundReward {
  int id;
  FundKind type;
  int playerLv;
  RewardSpec rewards;
};
KEEL_FIELDS(FundReward, id, type, playerLv, rewards);

inline constexpr Table<FundReward> Config_FundReward{"Config_FundReward", &FundReward::id};

std::vector<const FundReward*> fundRewardsReached(const Rows<FundReward>& rewards, FundKind fund, int playerLevel);

}  // namespace keel::data
