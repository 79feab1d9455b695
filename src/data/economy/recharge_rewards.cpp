/*
 * Works out what recharging, spending and funds have earned a player, from amounts and levels that
 * the caller passes in. Tiered rewards are first narrowed to one team or fund, so that another
 * group's tiers are not paid, and then matched against the amount or level. No claim is recorded
 * here; only the rebate takes a count of what was already chosen. The two check methods throw on
 * rows that break their limits.
 */
#include "data/economy/recharge_rewards.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/bands.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FirstRecharge,    &Config_DailyreCharge,  &Config_AccumRecharge, &Config_AccumCostGold,
                    &Config_SevenDayRecharge, &Config_LuxuryRecharge, &Config_RechargeBack,  &Config_FundReward};

}  // namespace

std::vector<Reward> firstRechargePackage(const Rows<FirstRechargeGift>& gifts) {
  std::vector<Reward> package;
  for (const FirstRechargeGift& gift : gifts) package.push_back({gift.itemType, gift.itemId, gift.num});
  return package;
}

std::vector<const RechargeTier*> rechargeTiersReached(const Rows<RechargeTier>& tiers, int teamId, std::int64_t gold) {
  return tiersReached(tiers.where(&RechargeTier::teamId, teamId), &RechargeTier::needMoney, gold);
}

std::string rechargeProgressText(std::int64_t recharged, std::int64_t amount) {
  // 700 of 500 reads "500/500", and -20 of 500 reads "0/500". The inner max keeps the upper bound
  // from falling below 0, which std::clamp does not allow.
  return fmt::format("{}/{}", std::clamp<std::int64_t>(recharged, 0, std::max<std::int64_t>(amount, 0)), amount);
}

std::vector<const SpendingTier*> spendingTiersReached(const Rows<SpendingTier>& tiers, int teamId, std::int64_t gold) {
  return tiersReached(tiers.where(&SpendingTier::teamId, teamId), &SpendingTier::costNum, gold);
}

const SevenDayRechargeDay* sevenDayRechargeEarned(const Rows<SevenDayRechargeDay>& days, int day,
                                                  std::int64_t goldThatDay) {
  // Should a day have several rows, the first in row order whose amount is reached is returned,
  // not the highest.
  return days.first([&](const SevenDayRechargeDay& row) { return row.openDay == day && goldThatDay >= row.needMoney; });
}

const LuxuryRechargePack* luxuryRechargePackFor(const Rows<LuxuryRechargePack>& packs, int playerLevel) {
  return bandOf(packs, &LuxuryRechargePack::minLv, &LuxuryRechargePack::maxLv, playerLevel);
}

void LuxuryRechargePack::check() const {
  // The limit itself passes: 99,999,999 is accepted and 100,000,000 refused.
  if (moneyStage > kMostPackGold) {
    throw DataError(
        fmt::format("moneyStage: {} is past the most gold that a pack asks, {}", moneyStage, kMostPackGold));
  }
}

void RechargeRebate::check() const { requireEntries("rewards", rewards.size(), 4); }

int rebateChoicesLeft(const RechargeRebate& rebate, int playerLevel, std::int64_t goldToday, int chosenToday) {
  // Both level ends are admitted, and recharging exactly needMoney is enough.
  if (!rebate.admits(playerLevel) || goldToday < rebate.needMoney) return 0;
  // With 2 packs a day and 1 chosen, 1 is left; a count above the limit gives 0, not a negative
  // number.
  return std::max(0, saturatedDifference(rebate.rechTimes, chosenToday));
}

std::vector<const FundReward*> fundRewardsReached(const Rows<FundReward>& rewards, FundKind fund, int playerLevel) {
  return tiersReached(rewards.where(&FundReward::type, fund), &FundReward::playerLv, playerLevel);
}

}  // namespace keel::data
