/*
 * Refuses a classic battle whose weekdays fall outside 1 to 7, and answers which battles are open
 * on a weekday and which points belong to a battle.
 */
#include "data/world/classic_battles.h"

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_ClassicBattle, &Config_ClassicPoint};

}  // namespace

void ClassicBattle::check() const {
  for (const int day : openTime) {
    if (day < 1 || day > 7) throw DataError("openTime: " + std::to_string(day) + " is not a weekday from 1 to 7");
  }
}

std::vector<const ClassicBattle*> classicBattlesOn(const Rows<ClassicBattle>& battles, int weekday) {
  return battles.where([&](const ClassicBattle& battle) { return battle.isOpenOn(weekday); });
}

std::vector<const ClassicPoint*> classicPointsOf(const Rows<ClassicPoint>& points, int battId) {
  // Filtering comes before sorting, so difficulties are compared only within one battle.
  return orderedBy(points.where(&ClassicPoint::battleId, battId), &ClassicPoint::diffic);
}

}  // namespace keel::data
