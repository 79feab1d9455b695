// Talents that hand the battle engine chances, shares and amounts, each a multiple of the level.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// `lv * p1` and `lv * p2` under two keys, and their display values.
Formula pairOf(Key first, Display firstForm, Key second, Display secondForm) {
  return [=](const Cast& c) {
    const double one = c.lv * c.p(1);
    const double other = c.lv * c.p(2);
    return state().set(first, one).set(second, other).notes(firstForm(one), secondForm(other));
  };
}

/// A state that carries a multiple of one parameter.
Formula carries(Key key, int parameter) {
  return [=](const Cast& c) { return state().set(key, c.lv * c.p(parameter)); };
}

void addSingles(FormulaBook& book) {
  // Shares, which differ in how they are shown: 4051 shows the fraction itself.
  book.add({4003, 4004, 4005, 4006, 4007}, battleMultiple(Key::per, pct2, Key::note));
  book.add(40071, carries(Key::per, 1));
  book.add(4010, battleMultiple(Key::per, times100, Key::note));
  book.add(4051, battleMultiple(Key::per, dec2, Key::note));
  book.add(4052, battleMultiple(Key::per, pct2));
  book.add({4106, 4108}, battleMultiple(Key::per, plainPct));
  book.add({4115, 4126}, battleMultiple(Key::per, times100));
  book.add(4118, battleMultiple(Key::per, plainPct2));
  book.add(4094, battleMultiple(Key::Per, times100));

  // Fractions given as `value`, and in 4064 a plain amount. Two have a state of fixed speed.
  book.add({4053, 4056, 4060, 4061, 4073, 4075}, battleMultiple(Key::value, times100, Key::note));
  book.add(4064, battleMultiple(Key::value, unrounded, Key::note));
  book.add({40561, 40641}, [](const Cast&) { return state().set(Key::moveSpd, 100); });

  // A fraction that only the state carries.
  book.add(4069, showsMultiple(times100));
  book.add(40691, carries(Key::value, 1));

  // Chances.
  book.add({4054, 4066, 4071}, battleMultiple(Key::rate, times100, Key::note));
  book.add({4100, 4122}, battleMultiple(Key::rate, times100));
  book.add(41221, carries(Key::rate, 1));
  book.add(4086, battleMultiple(Key::rate, plainPct2));

  // Time off a cooldown.
  book.add(4063, battleMultiple(Key::cold, unrounded, Key::note));
}

void addPairs(FormulaBook& book) {
  // A chance of a fraction, of an amount, and of a share.
  book.add(4070, pairOf(Key::rate, times100, Key::value, times100));
  book.add(4072, pairOf(Key::rate, times100, Key::value, unrounded));
  book.add(4101, pairOf(Key::rate, times100, Key::per, times100));

  // Two chances; the state carries the second.
  book.add(4077, pairOf(Key::rate, pct2AtOnce, Key::rate2, pct2AtOnce));
  book.add(40771, carries(Key::value, 2));

  // Two fractions.
  book.add(4080, pairOf(Key::injure, times100, Key::per, times100));
  book.add(4305, pairOf(Key::per, plainPct, Key::value, plainPct));

  // Two fractions; the state gives the second of the bearer's maximum HP, as often as the engine has counted.
  book.add(4090, pairOf(Key::Per, times100, Key::hpPer, times100));
  book.add(40902, [](const Cast& c) {
    return state().set(Key::maxHp, std::floor(c.lv * c.p(2) * c.sk.shuCount * c.owner.maxHp()));
  });

  // A share, and an amount that the state adds to the gain of morale.
  book.add(4304, pairOf(Key::per, plainPct, Key::value, [](double amount) { return std::floor(amount); }));
  book.add(43041, carries(Key::moraleIncSpd, 2));
}

}  // namespace

void addTalentShares(FormulaBook& book) {
  addSingles(book);
  addPairs(book);
}

}  // namespace keel::data::skill
