/*
 * Works out campaign stars, rewards and costs from table rows and the progress that the caller
 * passes in, storing nothing itself. The total from `stars` suits `claimable`, which measures it
 * against the chapter's thresholds and leaves recording a claim to the caller.
 */
#include "data/world/voyage_trials.h"

#include "data/bands.h"
#include "data/config/game_data.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HeroTrialsChapter, &Config_HeroTrialsChapterHard, &Config_HeroTrialsInst};

constexpr int kMostStarsOfAStage = 3;

}  // namespace

int TrialChapter::stars(const std::map<int, int>& bestStars) const {
  int total = 0;
  for (const int stage : instance) {
    // A record of 5 counts as 3 and one of -1 as 0; a stage without a record adds nothing.
    if (bestStars.contains(stage)) total += std::clamp(bestStars.at(stage), 0, kMostStarsOfAStage);
  }
  return total;
}

std::vector<const ThresholdReward*> TrialChapter::claimable(int starsWon, const std::set<int>& claimed) const {
  auto due = tiersReached(starReward, &ThresholdReward::threshold, starsWon);
  std::erase_if(due, [&](const ThresholdReward* entry) { return claimed.contains(entry->threshold); });
  return due;
}

std::vector<Reward> TrialStage::winRewards(bool firstWithStars) const {
  std::vector<Reward> rewards = *acqItem;
  // Appended, not merged: an item in both lists comes out as two rewards.
  if (firstWithStars) rewards.insert(rewards.end(), firstStarReward.begin(), firstStarReward.end());
  return rewards;
}

int trialActionPoints(const GameData& constants, TrialDifficulty difficulty) {
  const auto& costs = constants.worldWar;
  return difficulty == TrialDifficulty::Hard ? costs.heroTrialHardCostAp : costs.heroTrialNormalCostAp;
}

std::vector<const TrialStage*> trialsYielding(const Rows<TrialStage>& stages, int itemId) {
  return stages.where([&](const TrialStage& stage) { return holdsItem(*stage.acqItem, itemId); });
}

}  // namespace keel::data
