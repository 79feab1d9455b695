// Bond skills. They are the same at every level, and a state repeats its skill's values beside its own change.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// A chance, and a fraction under the given key.
State chanceOf(const Cast& c, Key fraction, Display form = times100) {
  return state().set(Key::rate, c.p(1)).set(fraction, c.p(2)).notes(form(c.p(1)), form(c.p(2)));
}

State share(const Cast& c) { return state().set(Key::per, c.p(1)).note(c.p(1) * 100); }

}  // namespace

void addBonds(FormulaBook& book) {
  // A chance of dealing more damage, and one of taking less.
  book.add(400000, [](const Cast& c) { return chanceOf(c, Key::damagePer); });
  book.add(400001, [](const Cast& c) { return chanceOf(c, Key::reducePer); });

  // Better healing.
  book.add(400002, [](const Cast& c) { return state().set(Key::healExt, c.p(1)).note(pct(c.p(1))); });

  // A chance and nothing else.
  book.add({400003, 4000031, 400004, 4000041, 400005, 400009, 400010, 400011},
           [](const Cast& c) { return state().set(Key::rate, c.p(1)).note(pct(c.p(1))); });

  // A share more of the bearer's defence, by chance and always.
  book.add(400006, [](const Cast& c) { return chanceOf(c, Key::per); });
  book.add(4000061, [](const Cast& c) { return chanceOf(c, Key::per).set(Key::def, c.p(2) * c.owner.def()); });
  book.add(400007, share);
  book.add(4000071, [](const Cast& c) { return share(c).set(Key::def, c.p(1) * c.owner.def()); });

  // An amount of the attacker's attack.
  book.add(400008, [](const Cast& c) {
    const double amount = c.attacker.atk() * c.p(1);
    return state().set(Key::value, amount).note(mathFloor(amount));
  });

  // A chance to take a share of the defender's attack.
  book.add(400012, [](const Cast& c) { return chanceOf(c, Key::per, pct); });
  book.add(4000121,
           [](const Cast& c) { return chanceOf(c, Key::per, pct).set(Key::atk, -(c.defender.atk() * c.p(2))); });

  // A share of a fixed gain of morale, not of the unit's own.
  book.add(400013,
           [](const Cast& c) { return state().set(Key::moraleIncSpd, 20 * c.p(1)).note(mathFloor(20 * c.p(1))); });

  // A chance of faster attacks.
  book.add(400014, [](const Cast& c) { return chanceOf(c, Key::per); });
  book.add(4000141, [](const Cast& c) { return chanceOf(c, Key::per).set(Key::atkSpd, -c.owner.calAtkSpd(c.p(2))); });
}

}  // namespace keel::data::skill
