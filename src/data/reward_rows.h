#pragma once

// Rows and columns that pay a reward and have the same form in the tables of several features.

#include "data/reward.h"

namespace keel::data {

/// What the place or the day that is its id pays.
struct NumberedReward {
  int id;
  RewardSpec reward;
};
KEEL_FIELDS(NumberedReward, id, reward);

/// A gift that is claimed once, at the count or the step that is its id.
struct OneTimeGift {
  int id;
  RewardSpec rewards;
};
KEEL_FIELDS(OneTimeGift, id, rewards);

/// What a band of ranks pays, both ends included. Each table says how its last band closes.
struct RankBandReward {
  int id;
  int rankMin;
  int rankMax;
  RewardSpec reward;
};
KEEL_FIELDS(RankBandReward, id, rankMin, rankMax, reward);

/// One reward in three columns: what a shop's offer or a ladder's step gives.
struct GoodsColumns {
  RewardType itemType;
  int itemId;
  int itemNum;

  Reward goods() const { return {itemType, itemId, itemNum}; }
};

}  // namespace keel::data
