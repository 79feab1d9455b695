/*
 * Picks the level battle tiers that an admiral's level opens, finds the tier or reward belonging
 * to a stage, and words a tier's opening time. Stages and rewards are parallel lists matched by
 * position, which the row check upholds by demanding equal lengths.
 */
#include "data/world/level_battles.h"

#include <algorithm>
#include <cstdint>

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_BattleOfLevel};

}  // namespace

const std::vector<Reward>* LevelBattleTier::rewardOf(int instanceId) const {
  const auto stage = std::ranges::find(instance, instanceId);
  // The stage's position serves as the index into `reward`, so this relies on `check` having
  // passed.
  return stage == instance.end() ? nullptr : &reward[static_cast<std::size_t>(stage - instance.begin())];
}

void LevelBattleTier::check() const { requireEntries("reward", reward.size(), instance.size()); }

std::vector<const LevelBattleTier*> levelBattlesOffered(const Rows<LevelBattleTier>& tiers, int fromLv, int toLv) {
  const auto offered =
      tiers.where([&](const LevelBattleTier& tier) { return fromLv < tier.level && tier.level <= toLv; });
  return orderedBy(offered, &LevelBattleTier::level);
}

const LevelBattleTier* levelBattleOffered(const Rows<LevelBattleTier>& tiers, int level) {
  const LevelBattleTier* offered = nullptr;
  for (const LevelBattleTier& tier : tiers) {
    // The strict comparison keeps the earlier row when two tiers share a level.
    if (tier.level <= level && (!offered || tier.level > offered->level)) offered = &tier;
  }
  return offered;
}

std::string levelBattleLine(const LevelBattleTier& tier) {
  constexpr std::int64_t kDay = 86'400, kHour = 3'600;
  const std::int64_t seconds = std::max(tier.timeLimit, 0);
  // 259,200 seconds read as 3 days, and 5,000 seconds round up to 2 hours. Zero also divides
  // evenly into days, so the second test sends it to the hours form.
  const std::string open = seconds % kDay == 0 && seconds > 0 ? std::to_string(seconds / kDay) + "일간"
                                                              : std::to_string((seconds + kHour - 1) / kHour) + "시간";
  return tier.name + " · " + open;
}

const LevelBattleTier* levelBattleOfStage(const Rows<LevelBattleTier>& tiers, int stage) {
  for (const LevelBattleTier& tier : tiers) {
    if (listHolds(tier.instance, stage)) return &tier;
  }
  return nullptr;
}

}  // namespace keel::data
