#pragma once

// How captains join the player. The draws themselves are the server's.

#include "data/reward_rows.h"
#include "data/table.h"

namespace keel::data {

struct RecruitPoolEntry {
  int id;
  RewardType type;
  int itemId;  ///< The captain.
  int minNum;
  int maxNum;
  int rate;       ///< Its weight in the pool.
  std::string a;  ///< The captain's name.
};
KEEL_FIELDS(RecruitPoolEntry, id, type, itemId, minNum, maxNum, rate, a);

inline constexpr Table<RecruitPoolEntry> Config_Recruit{"Config_Recruit", &RecruitPoolEntry::id};

/// Keyed by the total number of recruitments.
inline constexpr Table<OneTimeGift> Config_RecruitTotalTimes{"Config_RecruitTotalTimes", &OneTimeGift::id};

/// A captain whom the inn never offers.
struct InnExclusion {
  int id;
};
KEEL_FIELDS(InnExclusion, id);

inline constexpr Table<InnExclusion> Config_InnNoShow{"Config_InnNoShow", &InnExclusion::id};

/// The gold that a refresh of the inn's candidates costs once the day's free refreshes are used: the price that the
/// inn's template names, since no table holds one.
inline constexpr int kInnRefreshGold = 300;

/// Those of the captains whom the inn may offer, in their order.
std::vector<int> innOffer(const Rows<InnExclusion>& excluded, std::vector<int> heroIds);

}  // namespace keel::data
