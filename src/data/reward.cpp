#include "data/reward.h"

namespace keel::data {

Reward parseReward(std::string_view text) {
  constexpr std::string_view kForm = "type_id_count";
  const auto parts = splitExactly(text, '_', 3, kForm);
  Reward reward{};
  try {
    reward = {static_cast<RewardType>(parseInt(parts[0])), parseInt(parts[1]), parseInt64(parts[2])};
  } catch (const DataError&) {
    refuseText(text, kForm);
  }
  // A reward gives, and a price given in this form takes: either way a count below zero would turn it around.
  if (reward.count < 0) refuseText(text, "type_id_count with a count of 0 or more");
  return reward;
}

std::vector<Reward> parseRewards(std::string_view text) {
  return text.empty() ? std::vector<Reward>() : parseList<parseReward>(text);
}

ThresholdReward parseThresholdReward(std::string_view text) {
  const auto parts = splitExactly(text, '|', 2, "threshold|rewards");
  return {parseInt(parts[0]), parseRewards(parts[1])};
}

}  // namespace keel::data
