// What a battle mode does to defence and maximum HP, such as the fatigue of a guild war.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// Changes defence by a share of the attacker's own; `sign` is -1 for a loss.
State shareOfDefence(const Cast& c, double share, double sign = 1) {
  return state().set(Key::def, sign * (c.attacker.def() * share)).set(Key::per, share).notes(share * 100, share * 100);
}

Formula powerCurve(double exponent) {
  return [=](const Cast& c) { return shareOfDefence(c, 0.08 * std::pow(c.lv, exponent)); };
}

/// These two show the fraction itself, three times.
State levelShare(const Cast& c) {
  const double share = c.p(1) * c.lv;
  return state().set(Key::per, share).notes(share, share, share);
}

double shareOfHitPoints(const Cast& c) { return mathFloor(c.defender.maxHp() * c.p(1) * c.lv); }

}  // namespace

void addDefenceModifiers(FormulaBook& book) {
  // A loss, and a gain, by the share that the row lists for the level.
  book.add({5000, 5011}, [](const Cast& c) { return shareOfDefence(c, c.ofLevel(), -1); });
  book.add(6002, [](const Cast& c) { return shareOfDefence(c, c.ofLevel()); });

  // The same gain with maximum HP as well, but nothing at level 0.
  book.add(5003, [](const Cast& c) {
    const double share = c.lv == 0 ? 0 : c.ofLevel();
    return shareOfDefence(c, share).set(Key::maxHp, mathFloor(c.defender.maxHp() * share)).set(Key::note3, share * 100);
  });

  // Gains that take no parameter.
  book.add(5004, powerCurve(1.5));
  book.add(5012, powerCurve(3));

  // A loss of maximum HP. That of defence is the fraction as a flat amount.
  book.add(5001, [](const Cast& c) {
    return levelShare(c).set(Key::def, -c.p(1) * c.lv).set(Key::maxHp, -shareOfHitPoints(c));
  });
  // A gain of both.
  book.add(5002, [](const Cast& c) {
    return levelShare(c).set(Key::def, c.defender.def() * c.p(1) * c.lv).set(Key::maxHp, shareOfHitPoints(c));
  });
}

}  // namespace keel::data::skill
