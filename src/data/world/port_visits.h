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

/// Whether a favour from 0 to 5 fills one of the five marks, which are counted from 1 at the top.
constexpr bool fillsFavourMark(int favour, int mark) { return mark <= favour; }

}  // namespace keel::data
