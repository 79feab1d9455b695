/*
 * Finds the first stage whose pass reward holds a given item, and checks the fleet size and hit
 * chances of each stage row.
 */
#include "data/world/legend_challenge.h"

#include <algorithm>
#include <numeric>

namespace keel::data {
namespace {

const Listed listed{&Config_LegendChallenge};

}  // namespace

const LegendStage* firstStagePaying(const Rows<LegendStage>& stages, int item) {
  for (const LegendStage& stage : stages) {
    const auto pays = [item](const Reward& reward) { return reward.type == RewardType::Item && reward.id == item; };
    if (std::ranges::any_of(*stage.passReward, pays)) return &stage;
  }
  return nullptr;
}

void LegendStage::check() const {
  requireEntries("npc", npc.size(), 6);
  // The size is tested first because the minimum of an empty list is undefined. 70, 25 and 5 pass;
  // 110, -5 and -5 do not, despite their sum.
  if (criChance.size() != 3 || std::ranges::min(*criChance) < 0 ||
      std::accumulate(criChance.begin(), criChance.end(), std::int64_t{0}) != 100) {
    throw DataError("criChance: needs three percentages that sum to 100");
  }
}

}  // namespace keel::data
