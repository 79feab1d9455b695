/*
 * Holds the longer lookups and sums behind the terms that formulas are written in.
 */
#include "data/skill/notation.h"

#include <fmt/core.h>

namespace keel::data::skill {

Group Unit::friends(const FriendSearch& search) const {
  const BattleContext* context = battle();
  return context ? context->findFriendGroup(*unit_, search) : Group();
}

Group Unit::enemies() const {
  const BattleContext* context = battle();
  return context ? context->findEnemyGroup(*unit_) : Group();
}

double Unit::tenths(double hitPoints) const {
  const double maximum = maxHp();
  // Multiplied before dividing: 450 of 1000 hit points give 4.5, so 4 tenths.
  return maximum == 0 ? 0 : mathFloor(hitPoints * 10 / maximum);
}

void Cast::refuseMissingRow() const {
  // A skill may take its parameters from another skill's row, and then the message names both.
  const int read = book_.paramsRowOf(sk.id);
  if (read != sk.id) {
    throw DataError(
        fmt::format("state {} works on skill {}, which has no row in {}", sk.id, read, Config_HeroSkill.name()));
  }
  throw DataError(fmt::format("skill {} has no row in {}", sk.id, Config_HeroSkill.name()));
}

double Cast::ofLevel() const {
  // At least 1, so an empty list still asks for the first parameter. With five parameters, levels
  // 8 and 0 both read the fifth.
  const int last = std::max(static_cast<int>(row().params.size()), 1);
  return p(sk.lv >= 1 && sk.lv <= last ? sk.lv : last);
}

double Cast::mitigated() const {
  const double atk = attacker.atk();
  const double against = atk + defender.def() * book_.defenceWeight();
  // With attack 300, defence 100 and a weight of 2, this is 90000 / 500 = 180.
  return against == 0 ? 0 : atk * atk / against;
}

}  // namespace keel::data::skill
