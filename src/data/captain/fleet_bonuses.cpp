#include "data/captain/fleet_bonuses.h"

#include <algorithm>

#include "data/bands.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Wusheng, &Config_Zhangu, &Config_ChainSoul};

}  // namespace

PowerStanding powerStanding(const Rows<PowerRank>& ranks, std::int64_t totalPower) {
  const PowerRank* reached = gatedRow(ranks, &PowerRank::needTotalPower, totalPower);
  return {reached, ranks.find(reached ? reached->lv + 1 : 1)};
}

double powerProgressPercent(const PowerStanding& standing, std::int64_t totalPower) {
  if (!standing.next || standing.next->needCombatPower <= 0) return 100;
  const std::int64_t from = standing.next->needTotalPower - standing.next->needCombatPower;
  const double share = static_cast<double>(totalPower - from) / static_cast<double>(standing.next->needCombatPower);
  return std::clamp(share * 100, 0.0, 100.0);
}

WarGoddessIncrease warGoddessIncrease(const Rows<WarGoddessLevel>& levels, const WarGoddessLevel& level) {
  const WarGoddessLevel* below = levels.find(level.id - 1);
  if (!below) return {level.perValue, level.intValue};
  return {increaseOver(level.perValue, below->perValue), increaseOver(level.intValue, below->intValue)};
}

SoulChainProgress fillSoulChain(const Rows<SoulChainLevel>& levels, SoulChainProgress progress, std::int64_t exp) {
  addTo(progress.exp, exp);
  while (levels.contains(progress.level + 1)) {
    const int gap = levels.at(progress.level).expGap;
    if (progress.exp < gap) break;
    progress = {progress.level + 1, progress.exp - gap};
  }
  return progress;
}

}  // namespace keel::data
