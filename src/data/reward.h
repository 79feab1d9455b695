#pragma once

// Rewards and costs as the tables write them. What a player really receives is the server's to decide.

#include <array>
#include <cstdint>
#include <vector>

#include "data/encoded.h"

namespace keel::data {

enum class RewardType : int {
  Gold = 1,
  Silver = 2,
  Item = 3,             ///< The id is a key of Config_Item.
  Captain = 5,          ///< The id is a key of Config_Hero.
  Supplies = 7,         ///< A further resource, counted in amounts.
  ExpeditionToken = -2  ///< A further resource that only the ocean expedition pays.
};
constexpr std::array<RewardType, 6> membersOf(RewardType) {
  return {RewardType::Gold,    RewardType::Silver,   RewardType::Item,
          RewardType::Captain, RewardType::Supplies, RewardType::ExpeditionToken};
}

struct Reward {
  RewardType type;
  int id;  ///< Always 1 for a resource.
  std::int64_t count;

  bool operator==(const Reward&) const = default;
};

/// The rewards for reaching a threshold, such as a number of stars.
struct ThresholdReward {
  int threshold;
  std::vector<Reward> rewards;
};

/// The largest count of a reward: ten digits, the most that a reward's slot shows whole, at the least size that a
/// screen writes in.
inline constexpr std::int64_t kMostRewardCount = 9'999'999'999;
/// "3_30014_2000". A count past kMostRewardCount is refused.
Reward parseReward(std::string_view text);
/// The most rewards that one list may hold: as many as a scrolling reward area shows, so that each is shown.
inline constexpr std::size_t kMostRewards = 500;
/// "-1" and "" are the empty list. One of more than kMostRewards is refused.
std::vector<Reward> parseRewards(std::string_view text);
ThresholdReward parseThresholdReward(std::string_view text);

/// A list of rewards in the order shown: "1_1_50,2_1_2000".
using RewardSpec = Encoded<parseRewards>;
/// One list for each step of its row: "1_1_40|1_1_80". A trailing "|" makes a last, empty list.
using RewardSteps = Encoded<parseList<parseRewards, '|'>>;
/// "5|3_30000_1,2_1_5000;10|1_1_100"
using RewardThresholds = Encoded<parseList<parseThresholdReward, ';'>>;

}  // namespace keel::data
