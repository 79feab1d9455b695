/*
 * Answers questions about rows that several tables share: whether a chapter is open, which stage
 * comes next, why a sortie is refused and what a raid's chests roll. Nothing here keeps state; the
 * caller passes in the admiral's level, food and sets of passed chapters or won stages.
 */
#include "data/world/row_forms.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/chances.h"

namespace keel::data {

bool StageChapter::isOpen(int playerLv, const std::set<int>& passedChapters) const {
  return playerLv >= needLv && (needChapterId == kNone || passedChapters.contains(needChapterId));
}

std::optional<int> StageChapter::nextStage(const std::set<int>& wonStages) const {
  // Stages won out of order leave a gap that is found first: with 11, 12 and 13 listed and 11 and
  // 13 won, the answer is 12.
  for (const int stage : idsOf(instance)) {
    if (!wonStages.contains(stage)) return stage;
  }
  return std::nullopt;
}

std::optional<SortieRefusal> sortieRefusal(const BattleStageRow& stage, int needLv, int playerLv, std::int64_t food) {
  // Level comes before food, so an admiral short of both is told only of the level. Food equal to
  // the cost is enough.
  if (playerLv < needLv) return SortieRefusal::LevelTooLow;
  if (food < stage.foodCost()) return SortieRefusal::NotEnoughFood;
  return std::nullopt;
}

std::string battleScenePath(int battleFieldId) { return "battleField/BattleField" + std::to_string(battleFieldId); }

std::vector<Reward> rewardsOf(const RewardTriples& triples) {
  std::vector<Reward> rewards;
  for (const auto& [type, id, count] : triples) rewards.push_back({static_cast<RewardType>(type), id, count});
  return rewards;
}

bool holdsItem(const std::vector<Reward>& rewards, int itemId) {
  return std::ranges::any_of(
      rewards, [&](const Reward& reward) { return reward.type == RewardType::Item && reward.id == itemId; });
}

WeightedCount parseWeightedCount(std::string_view text) { return parseCounts<WeightedCount>(text, "weight_count"); }

void RaidChests::check() const {
  // A count of 1000 passes and 1001 throws, even in an entry of weight 0, since weights are not
  // looked at.
  for (const WeightedCount& entry : bigNumber) {
    if (entry.count > kMostChestRolls) {
      throw DataError(fmt::format("bigNumber: {} rolls are more than {}", entry.count, kMostChestRolls));
    }
  }
}

std::optional<int> drawCount(const WeightedCountList& list, double roll) {
  return columnOf(drawFromGroup(list, &WeightedCount::weight, roll), &WeightedCount::count);
}

}  // namespace keel::data
