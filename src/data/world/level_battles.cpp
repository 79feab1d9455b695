#include "data/world/level_battles.h"

namespace keel::data {
namespace {

const Listed listed{&Config_BattleOfLevel};

}  // namespace

const std::vector<Reward>* LevelBattleTier::rewardOf(int instanceId) const {
  const auto stage = std::ranges::find(instance, instanceId);
  return stage == instance.end() ? nullptr : &reward[static_cast<std::size_t>(stage - instance.begin())];
}

void LevelBattleTier::check() const {
  if (reward.size() != instance.size()) throw DataError("reward: needs one list for each stage of instance");
}

std::vector<const LevelBattleTier*> levelBattlesOffered(const Rows<LevelBattleTier>& tiers, int fromLv, int toLv) {
  auto offered = tiers.where([&](const LevelBattleTier& tier) { return fromLv < tier.level && tier.level <= toLv; });
  std::ranges::stable_sort(offered, {}, &LevelBattleTier::level);
  return offered;
}

}  // namespace keel::data
