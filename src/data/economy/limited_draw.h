#pragma once

// The timed draw that features three captains. Each draw earns a point; points climb a ladder and pay in a shop.
// The running period, the results and the player's points are the server's.

#include <optional>
#include <span>
#include <string_view>

#include "data/reward_rows.h"
#include "data/table.h"

namespace keel::data {

/// A period of the event. Each `...TeamId` names its group of rows in one of the five tables below.
struct LimitedDrawPeriod {
  int id;
  IntList showHeroId;  ///< The three featured captains in display order; the first is the scarce one.
  int canShowTeamId;
  int oneTimeTeamId;
  int tenTeamId;
  int progressTeamId;
  int scoreTeamId;

  void check() const;
};
KEEL_FIELDS(LimitedDrawPeriod, id, showHeroId, canShowTeamId, oneTimeTeamId, tenTeamId, progressTeamId, scoreTeamId);

inline constexpr Table<LimitedDrawPeriod> Config_LimitHero{"Config_LimitHero", &LimitedDrawPeriod::id};

/// A captain whom a period can show.
struct LimitedDrawEntry {
  int id;
  int teamId;
  RewardType itemType;
  int itemId;
  int num;
  int rate;  ///< Its weight within the group.

  Reward goods() const { return {itemType, itemId, num}; }
};
KEEL_FIELDS(LimitedDrawEntry, id, teamId, itemType, itemId, num, rate);

inline constexpr Table<LimitedDrawEntry> Config_LimitHeroCanShow{"Config_LimitHeroCanShow", &LimitedDrawEntry::id};

/// One thing that a draw can give.
struct LimitedDrawPrize : LimitedDrawEntry {
  int level;
};
KEEL_FIELDS(LimitedDrawPrize, id, teamId, itemType, itemId, num, level, rate);

inline constexpr Table<LimitedDrawPrize> Config_LimitHeroOneTime{"Config_LimitHeroOneTime", &LimitedDrawPrize::id};
inline constexpr Table<LimitedDrawPrize> Config_LimitHeroTen{"Config_LimitHeroTen", &LimitedDrawPrize::id};

/// The columns that the ladder and the shop share.
struct LimitedDrawGoods : GoodsColumns {
  int id;
  int teamId;
};

struct LimitedDrawStep : LimitedDrawGoods {
  int needScore;
};
KEEL_FIELDS(LimitedDrawStep, id, teamId, needScore, itemType, itemId, itemNum);

inline constexpr Table<LimitedDrawStep> Config_LimitHeroReward{"Config_LimitHeroReward", &LimitedDrawStep::id};

struct LimitedDrawOffer : LimitedDrawGoods {
  int costScore;  ///< The points that one purchase costs.
};
KEEL_FIELDS(LimitedDrawOffer, id, teamId, costScore, itemType, itemId, itemNum);

inline constexpr Table<LimitedDrawOffer> Config_LimitHeroShop{"Config_LimitHeroShop", &LimitedDrawOffer::id};

/// The mileage points that each draw earns, a ten-draw ten of them, as the draw screen says.
inline constexpr int kLimitedDrawPointsPerDraw = 1;

/// The five groups of a period, each in key order.
struct LimitedDrawContent {
  std::vector<const LimitedDrawEntry*> captains;
  std::vector<const LimitedDrawPrize*> singlePool;
  std::vector<const LimitedDrawPrize*> tenPool;
  std::vector<const LimitedDrawStep*> ladder;
  std::vector<const LimitedDrawOffer*> shop;
};

LimitedDrawContent limitedDrawContent(Tables& tables, const LimitedDrawPeriod& period);

/// The draw screen's promise of a captain: every tenth draw of a period, counted over the period's draws, brings its
/// first featured captain whole, the scarce one of `showHeroId`, so that each ten-draw meets the promise once.
inline constexpr int kLimitedDrawsToACaptain = 10;

/// The draws left until a captain is certain, after the period's draws made so far: from 10 down to 1.
int limitedDrawsLeftToACaptain(int drawsMade);

/// What a run of draws brings in the preview, which stands in for the server's draw: each draw the next prize of its
/// pool in key order, from the first, wrapping round a pool shorter than the run. One draw draws from the single-draw
/// pool, ten from the ten-draw pool; so one draw brings the prize that the odds popup names first. A draw that meets
/// the promise (`limitedDrawsLeftToACaptain`), counted on from `drawsMade`, brings the `promised` captain in place of
/// its prize, where the period names one. An empty pool brings nothing, not even the captain.
std::vector<Reward> limitedDrawStandIn(const LimitedDrawContent& content, int draws, int drawsMade = 0,
                                       std::optional<int> promised = std::nullopt);

/// The explanation above the period's prize pool in the odds list.
inline constexpr std::string_view kLimitedDrawPoolNote =
    "이번 한정 선장 이벤트에 등장하는 선장과 각 선장의 등장 확률입니다.";

/// The chance of each prize of a pool, in the pool's order.
std::vector<double> limitedDrawChances(std::span<const LimitedDrawPrize* const> pool);
std::vector<const LimitedDrawStep*> limitedDrawStepsReached(const LimitedDrawContent& content, int points);
std::vector<const LimitedDrawOffer*> limitedDrawOffersAffordable(const LimitedDrawContent& content, int points);

}  // namespace keel::data
