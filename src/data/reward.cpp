#include "data/reward.h"

namespace keel::data {

Reward parseReward(std::string_view text) {
  constexpr std::string_view kForm = "type_id_count";
  const auto parts = splitExactly(text, '_', 3, kForm);
  try {
    return {static_cast<RewardType>(parseInt(parts[0])), parseInt(parts[1]), parseInt64(parts[2])};
  } catch (const DataError&) {
    refuseText(text, kForm);
  }
}

std::vector<Reward> parseRewards(std::string_view text) {
  return text.empty() ? std::vector<Reward>() : parseList<parseReward>(text);
}

ThresholdReward parseThresholdReward(std::string_view text) {
  const auto parts = splitExactly(text, '|', 2, "threshold|rewards");
  return {parseInt(parts[0]), parseRewards(parts[1])};
}

}  // namespace keel::data
