#pragma once

// The daily dealings with the captains of the ports, which earn their fragments: spars, visits and a drink.

#include "data/config/game_data.h"
#include "data/economy/vip.h"

namespace keel::data {

/// The player has one count for all ports. Each purchase adds one spar, at the `nextPrice` of `buyVisitFight`.
int sparsLeft(const GameData& game, int boughtToday, int foughtToday);

/// Visits are counted for each captain apart.
int captainVisitsLeft(const VipLevel& vip, int visitsToday);

int drinksLeft(const GameData& game, int drinksToday);

/// The captain's fragments that a visit brings: one each, so ten visits at once bring ten.
constexpr int fragmentsOfVisits(int visits) { return visits > 0 ? visits : 0; }
/// The captain's fragments that a spar won brings: two, for a fight is harder won than a visit.
inline constexpr int kFragmentsOfASparWon = 2;

/// A captain's favour runs from none to five, one mark for each: the last drink that raises it fills the fifth.
inline constexpr int kFavourMarks = 5;

/// Whether a favour from 0 to 5 fills one of the five marks, which are counted from 1 at the top.
constexpr bool fillsFavourMark(int favour, int mark) { return mark <= favour; }

}  // namespace keel::data
