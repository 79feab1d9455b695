/*
 * Writes an intimacy level as bonus lines and holds the fixed contents of two chests.
 */
#include "data/captain/beauty.h"

namespace keel::data {

std::vector<std::string> beautyBonusLines(int intimacy) {
  if (intimacy < 1) return {};
  // Widened first, since 100 times a large level would overflow an int.
  const long long level = intimacy;
  return {"공격 +" + std::to_string(10 * level), "방어 +" + std::to_string(10 * level),
          "HP +" + std::to_string(100 * level)};
}

const std::array<TalkChest, 2>& talkChests() {
  static const std::array<TalkChest, 2> chests = {
      TalkChest{30, {{RewardType::Item, 30023, 5}}},
      TalkChest{60, {{RewardType::Item, 30024, 5}, {RewardType::Item, 30025, 2}}},
  };
  return chests;
}

}  // namespace keel::data
