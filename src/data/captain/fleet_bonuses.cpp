/*
 * Places a player on the power rank, war goddess and soul chain ladders and words the result for
 * the screens. A power standing, found either from total power or from the level held, is the
 * input of the level-up test, the progress and the remaining-power text. Since rows hold whole
 * bonuses, the gain of a war goddess level is a difference between two rows.
 */
#include "data/captain/fleet_bonuses.h"

#include <algorithm>

#include "data/bands.h"
#include "data/saturated.h"
#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Wusheng, &Config_Zhangu, &Config_ChainSoul};

}  // namespace

PowerStanding powerStanding(const Rows<PowerRank>& ranks, std::int64_t totalPower) {
  const PowerRank* reached = gatedRow(ranks, &PowerRank::needTotalPower, totalPower);
  // With no level reached the next is level 1. If the number above has no row, next is null, which
  // the functions below read as the last level.
  const std::optional<int> next = reached ? following(reached->lv) : 1;
  return {reached, next ? ranks.find(*next) : nullptr};
}

PowerStanding heldStanding(const Rows<PowerRank>& ranks, int level) {
  const PowerRank* reached = gatedRow(ranks, &PowerRank::lv, level);
  const std::optional<int> next = reached ? following(reached->lv) : 1;
  return {reached, next ? ranks.find(*next) : nullptr};
}

bool mayRaisePowerRank(const PowerStanding& standing, std::int64_t totalPower) {
  return standing.next != nullptr && totalPower >= standing.next->needTotalPower;
}

double powerProgressPercent(const PowerStanding& standing, std::int64_t totalPower) {
  if (!standing.next || standing.next->needCombatPower <= 0) return 100;
  // The span starts where the next level's own share begins. With needTotalPower 3000 and
  // needCombatPower 1000 it starts at 2000, so a total of 2250 gives 25. A held level can lag
  // behind the total power, and the clamp then keeps the result at 100.
  const std::int64_t from = standing.next->needTotalPower - standing.next->needCombatPower;
  const double share = static_cast<double>(totalPower - from) / static_cast<double>(standing.next->needCombatPower);
  return std::clamp(share * 100, 0.0, 100.0);
}

std::string powerToNextText(const PowerStanding& standing, std::int64_t totalPower) {
  if (!standing.next) return "최고 레벨";
  const std::int64_t wanting =
      standing.next->needTotalPower > totalPower ? standing.next->needTotalPower - totalPower : 0;
  return std::to_string(wanting) + " 남음";
}

std::string warGoddessBonusText(const WarGoddessLevel* level, std::string_view attribute) {
  // Presence of the attribute decides what is written, not its amount, so an entry of zero still
  // gets its text.
  const bool flat = level && level->intValue.contains(attribute);
  const bool share = level && level->perValue.contains(attribute);
  if (!flat && !share) return "0";
  const std::string percent = share ? withSign(percentText(amountOf(level->perValue, attribute), 2)) : std::string();
  if (!flat) return percent;
  const std::string amount = withSign(numberText(amountOf(level->intValue, attribute)));
  return share ? amount + " (" + percent + ")" : amount;
}

WarGoddessIncrease warGoddessIncrease(const Rows<WarGoddessLevel>& levels, const WarGoddessLevel& level) {
  const std::optional<int> belowId = preceding(level.id);
  const WarGoddessLevel* below = belowId ? levels.find(*belowId) : nullptr;
  if (!below) return {level.perValue, level.intValue};
  return {increaseOver(level.perValue, below->perValue), increaseOver(level.intValue, below->intValue)};
}

SoulChainProgress fillSoulChain(const Rows<SoulChainLevel>& levels, SoulChainProgress progress, std::int64_t exp) {
  addTo(progress.exp, exp);
  // Each pass pays the gap of the current level and moves up one. From level 1 with 270 experience
  // and gaps of 100 and 150, it reaches level 2 with 170, then level 3 with 20. The loop ends when
  // the gap is not filled or no higher row exists.
  for (auto next = following(progress.level); next && levels.contains(*next); next = following(progress.level)) {
    const int gap = levels.at(progress.level).expGap;
    if (progress.exp < gap) break;
    progress = {*next, progress.exp - gap};
  }
  return progress;
}

}  // namespace keel::data
