/*
 * Gathers the rows of one draw period, then works out from them what a run of draws previews, the
 * prize chances, and which ladder steps and shop offers a point total reaches.
 * `limitedDrawContent` comes first, as the preview and the point lookups read the groups it
 * selects. The preview takes its countdown to the promised captain from
 * `limitedDrawsLeftToACaptain`.
 */
#include "data/economy/limited_draw.h"

#include <algorithm>

#include "data/bands.h"
#include "data/chances.h"

namespace keel::data {
namespace {

const Listed listed{&Config_LimitHero,    &Config_LimitHeroCanShow, &Config_LimitHeroOneTime,
                    &Config_LimitHeroTen, &Config_LimitHeroReward,  &Config_LimitHeroShop};

}  // namespace

void LimitedDrawPeriod::check() const { requireEntries("showHeroId", showHeroId.size(), 3); }

LimitedDrawContent limitedDrawContent(Tables& tables, const LimitedDrawPeriod& period) {
  return {
      .captains = tables.load(Config_LimitHeroCanShow).where(&LimitedDrawEntry::teamId, period.canShowTeamId),
      .singlePool = tables.load(Config_LimitHeroOneTime).where(&LimitedDrawPrize::teamId, period.oneTimeTeamId),
      .tenPool = tables.load(Config_LimitHeroTen).where(&LimitedDrawPrize::teamId, period.tenTeamId),
      .ladder = tables.load(Config_LimitHeroReward).where(&LimitedDrawStep::teamId, period.progressTeamId),
      .shop = tables.load(Config_LimitHeroShop).where(&LimitedDrawOffer::teamId, period.scoreTeamId),
  };
}

int limitedDrawsLeftToACaptain(int drawsMade) {
  // A negative count is raised to 0 first, as its remainder could be negative and push the result
  // above 10. After 9 draws 1 is left; after 10 the count is back at 10; after 13 it is 7.
  return kLimitedDrawsToACaptain - std::max(0, drawsMade) % kLimitedDrawsToACaptain;
}

std::vector<Reward> limitedDrawStandIn(const LimitedDrawContent& content, int draws, int drawsMade,
                                       std::optional<int> promised) {
  // Any count other than 1 reads the ten-draw pool.
  const std::vector<const LimitedDrawPrize*>& pool = draws == 1 ? content.singlePool : content.tenPool;
  std::vector<Reward> brought;
  if (pool.empty() || draws <= 0) return brought;
  int left = limitedDrawsLeftToACaptain(drawsMade);
  for (int draw = 0; draw < draws; ++draw) {
    // The countdown drops before `promised` is tested, so it advances even without a captain. With
    // 7 draws made, `left` starts at 3 and the third draw of the run brings the captain.
    if (--left == 0 && promised) {
      brought.push_back(Reward{RewardType::Captain, *promised, 1});
    } else {
      // The index follows the draw number, so a captain replaces the prize of that draw and does
      // not shift the later ones.
      brought.push_back(pool[static_cast<std::size_t>(draw) % pool.size()]->goods());
    }
    // Restarting here lets a run that goes past a promise count towards the next one.
    if (left == 0) left = kLimitedDrawsToACaptain;
  }
  return brought;
}

std::vector<double> limitedDrawChances(std::span<const LimitedDrawPrize* const> pool) {
  return chancesInGroup(pool, &LimitedDrawPrize::rate);
}

std::vector<const LimitedDrawStep*> limitedDrawStepsReached(const LimitedDrawContent& content, int points) {
  return tiersReached(content.ladder, &LimitedDrawStep::needScore, points);
}

std::vector<const LimitedDrawOffer*> limitedDrawOffersAffordable(const LimitedDrawContent& content, int points) {
  return tiersReached(content.shop, &LimitedDrawOffer::costScore, points);
}

}  // namespace keel::data
