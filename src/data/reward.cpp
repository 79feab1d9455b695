#include "data/reward.h"

#include <fmt/core.h>

#include <algorithm>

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
  if (reward.count > kMostRewardCount) {
    refuseText(text, fmt::format("type_id_count with a count of at most {}, as many digits as a reward's slot shows",
                                 kMostRewardCount));
  }
  return reward;
}

std::vector<Reward> parseRewards(std::string_view text) {
  if (text.empty()) return {};
  // Counted before any is read, so that a list of millions is refused at once.
  if (const auto parts = static_cast<std::size_t>(std::ranges::count(text, ',')) + 1; parts > kMostRewards) {
    throw DataError(
        fmt::format("the list holds {} rewards, more than the {} that a reward area shows", parts, kMostRewards));
  }
  return parseList<parseReward>(text);
}

ThresholdReward parseThresholdReward(std::string_view text) {
  const auto parts = splitExactly(text, '|', 2, "threshold|rewards");
  return {parseInt(parts[0]), parseRewards(parts[1])};
}

}  // namespace keel::data
