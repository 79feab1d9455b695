/*
 * Works out what remains of the day's spars, visits and drinks from the counts already used, never
 * below 0 for spars and drinks.
 */
#include "data/world/port_visits.h"

#include <algorithm>

#include "data/saturated.h"

namespace keel::data {

int sparsLeft(const GameData& game, int boughtToday, int foughtToday) {
  // With 5 free, 2 bought and 8 fought, 7 - 8 is held at 0.
  return std::max(0, saturatedDifference(saturatedSum(game.instance.visitFightMaxFree, boughtToday), foughtToday));
}

int captainVisitsLeft(const VipLevel& vip, int visitsToday) {
  return vipAllowanceLeft(vip, &VipLevel::buyVisitTimes, visitsToday);
}

int drinksLeft(const GameData& game, int drinksToday) {
  return std::max(0, saturatedDifference(game.instance.drinkTimesOneDay, drinksToday));
}

}  // namespace keel::data
