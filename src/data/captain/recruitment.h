#pragma once

// How captains join the player. The draws themselves are the server's.

#include <string_view>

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

/// What a run of the tavern's draws brings in the preview, which stands in for the server's draw: each draw the next
/// entry of the pool in key order, from the first, wrapping round a pool shorter than the run, at the least count that
/// the entry gives (`minNum`). So one draw brings the pool's first entry, and ten draws ten entries. An empty pool
/// brings nothing.
std::vector<Reward> tavernDrawStandIn(const Rows<RecruitPoolEntry>& pool, int draws);

/// The explanation above the tavern's pool in the odds list.
inline constexpr std::string_view kTavernOddsNote = "주점 모집에서 획득할 수 있는 선장과 각 선장의 획득 확률입니다.";
/// The explanation above the inn's reward check, the captains of the first step of the recruits counted in all.
inline constexpr std::string_view kRecruitStepNote = "누적 모집 보상으로 받을 수 있는 선장과 각 선장의 비율입니다.";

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
/// The gold that a recruit at the inn costs: the price that the inn's template names under its recruit button, since
/// no table holds one.
inline constexpr int kInnRecruitGold = 300;

/// Those of the captains whom the inn may offer, in their order.
std::vector<int> innOffer(const Rows<InnExclusion>& excluded, std::vector<int> heroIds);

}  // namespace keel::data
