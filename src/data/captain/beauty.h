#pragma once

// The beauty's intimacy and the chests of her talk gauge. No table holds the beauties: what her intimacy gives and
// what the chests hold are set here.

#include <array>
#include <string>
#include <vector>

#include "data/reward.h"

namespace keel::data {

/// What her intimacy gives every captain of the player, a line each: at intimacy n, attack and defence +10 n and HP
/// +100 n ("공격 +30"). None below the first level.
std::vector<std::string> beautyBonusLines(int intimacy);

/// A chest of the talk gauge: the talks made, over the days, at which it opens, and what it holds. Each is claimed
/// once.
struct TalkChest {
  int talks;
  std::vector<Reward> rewards;
};

/// The two chests, at 30 and at 60 talks. They hold her gifts, the farm's crops, so that talking leads on to giving:
/// the first five of the first crop, the second five of the second and two of the third.
const std::array<TalkChest, 2>& talkChests();

}  // namespace keel::data
