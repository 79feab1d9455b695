#include "data/world/row_forms.h"

#include <algorithm>

namespace keel::data {

bool StageChapter::isOpen(int playerLv, const std::set<int>& passedChapters) const {
  return playerLv >= needLv && (needChapterId == kNone || passedChapters.contains(needChapterId));
}

std::optional<int> StageChapter::nextStage(const std::set<int>& wonStages) const {
  for (const int stage : idsOf(instance)) {
    if (!wonStages.contains(stage)) return stage;
  }
  return std::nullopt;
}

std::optional<SortieRefusal> sortieRefusal(const BattleStageRow& stage, int needLv, int playerLv, std::int64_t food) {
  if (playerLv < needLv) return SortieRefusal::LevelTooLow;
  if (food < stage.foodCost()) return SortieRefusal::NotEnoughFood;
  return std::nullopt;
}

std::string battleScenePath(int battleFieldId) { return "battleField/BattleField" + std::to_string(battleFieldId); }

bool listHolds(const std::vector<int>& list, int id) { return id != kNone && std::ranges::count(list, id) > 0; }

std::vector<Reward> rewardsOf(const RewardTriples& triples) {
  std::vector<Reward> rewards;
  for (const auto& [type, id, count] : triples) rewards.push_back({static_cast<RewardType>(type), id, count});
  return rewards;
}

bool holdsItem(const std::vector<Reward>& rewards, int itemId) {
  return std::ranges::any_of(
      rewards, [&](const Reward& reward) { return reward.type == RewardType::Item && reward.id == itemId; });
}

WeightedCount parseWeightedCount(std::string_view text) {
  const auto parts = splitExactly(text, '_', 2, "weight_count");
  const WeightedCount entry{parseInt(parts[0]), parseInt(parts[1])};
  if (entry.weight < 0 || entry.count < 0) refuseText(text, "weight_count");
  return entry;
}

std::optional<int> drawCount(const WeightedCountList& list, double roll) {
  double total = 0;
  for (const WeightedCount& entry : list) total += entry.weight;

  std::optional<int> drawn;
  double reached = 0;
  for (const WeightedCount& entry : list) {
    if (entry.weight == 0) continue;
    drawn = entry.count;
    reached += entry.weight;
    if (roll * total < reached) break;
  }
  return drawn;
}

}  // namespace keel::data
