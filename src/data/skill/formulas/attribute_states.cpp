// Captain skills that raise or lower attributes in battle, mostly through a state.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

Formula raises(Key attribute) {
  return [=](const Cast& c) { return state().set(attribute, c.grown(1, 2)); };
}

Formula lowers(Key attribute) {
  return [=](const Cast& c) { return state().set(attribute, -c.grown(1, 2)); };
}

State raiseAllThree(double gain) { return state().set(Key::force, gain).set(Key::inte, gain).set(Key::cmd, gain); }

/// The skill shows the amount, and its state changes one attribute by it.
void addSingleStates(FormulaBook& book) {
  // Attack.
  book.add({2032, 2033, 2035, 2039, 2052, 2063, 2080, 2116, 2123}, showsGrown(mathFloor));
  book.add(2027, showsGrown(mathFloor, Key::note1));
  book.add({20271, 20321, 20331, 20351, 20391, 20521, 20631, 20801, 21161, 21231}, raises(Key::atk));

  // Defence.
  book.add({2011, 2065, 2069, 2081, 2107}, showsGrown(mathFloor));
  book.add(2031, showsGrown(dec1));
  book.add({20111, 20312, 20651, 20691, 20811, 21071}, raises(Key::def));

  // Intelligence.
  book.add(2058, showsGrown(dec1));
  book.add(20581, raises(Key::inte));

  // Speed of movement, in 20211 a whole number.
  book.add(2023, showsGrown(mathFloor));
  book.add(2071, showsGrown(unrounded));
  book.add({20231, 20711}, raises(Key::moveSpd));
  book.add(2021, showsGrown(dec1));
  book.add(20211, [](const Cast& c) { return state().set(Key::moveSpd, mathFloor(c.grown(1, 2))); });

  // The gain of morale, and the critical rating, both with `skillDis`.
  book.add(2002, [](const Cast& c) { return state().set(Key::skillDis, 1).note(c.grown(1, 2)); });
  book.add(20021, [](const Cast& c) { return state().set(Key::skillDis, 1).set(Key::moraleIncSpd, c.grown(1, 2)); });
  book.add(2007, [](const Cast& c) { return state().set(Key::skillDis, 1).note(dec2(c.grown(1, 2))); });
  book.add(20071, [](const Cast& c) { return state().set(Key::skillDis, 1).set(Key::criValue, c.grown(1, 2)); });

  // A loss of attack.
  book.add(2079, showsGrown(mathFloor));
  book.add(20791, lowers(Key::atk));

  // A loss of defence, in 1024 for three seconds.
  book.add(1013, showsGrown(mathFloor, Key::note1));
  book.add(2097, showsGrown(mathFloor));
  book.add({10131, 20971}, lowers(Key::def));
  book.add(1024, [](const Cast& c) { return state().set(Key::time, 3).note(mathFloor(c.grown(1, 2))); });
  book.add(10242, [](const Cast& c) { return state().set(Key::time, 3).set(Key::def, -c.grown(1, 2)); });
}

void addCompoundStates(FormulaBook& book) {
  // Attack and defence alike, in whole numbers.
  book.add(1035, showsGrown(unrounded));
  book.add(10351, [](const Cast& c) {
    return state().set(Key::def, mathFloor(c.grown(1, 2))).set(Key::atk, mathFloor(c.grown(1, 2)));
  });

  // Defence and maximum HP.
  book.add(1044, [](const Cast& c) { return state().notes(c.grown(1, 2), c.grown(3, 4)); });
  book.add(10441, marker);
  book.add(10442, [](const Cast& c) { return state().set(Key::def, c.grown(1, 2)).set(Key::maxHp, c.grown(3, 4)); });

  // Force, intelligence and command, in whole numbers.
  book.add(2003, showsGrown(dec1));
  book.add(20031, [](const Cast& c) { return raiseAllThree(mathFloor(c.grown(1, 2))); });

  // A loss of accuracy and of attack.
  book.add(2044, [](const Cast& c) { return state().notes(dec1(c.grown(1, 2)), c.grown(3, 4)); });
  book.add(20441,
           [](const Cast& c) { return state().set(Key::hitValue, -c.grown(1, 2)).set(Key::atk, -c.grown(3, 4)); });

  // Attack, defence and maximum HP, stronger by p7 for each bell after the first.
  book.add(2130,
           [](const Cast& c) { return state().notes(c.grown(1, 2), c.grown(3, 4), c.grown(5, 6), c.p(7) * 100); });
  book.add(21301, [](const Cast& c) {
    const double bells = 1 + c.p(7) * std::max(0.0, c.sk.bellCount - 1);
    return state()
        .set(Key::atk, c.grown(1, 2) * bells)
        .set(Key::def, c.grown(3, 4) * bells)
        .set(Key::maxHp, c.grown(5, 6) * bells);
  });

  // Two states that each raise the bearer's gain of morale by a share.
  book.add(2150, [](const Cast& c) { return state().notes(pct2(c.grown(1, 2)), pct2(c.grown(3, 4))); });
  book.add(21501, [](const Cast& c) { return state().set(Key::moraleIncSpd, c.owner.moraleIncSpd() * c.grown(1, 2)); });
  book.add(21502, [](const Cast& c) { return state().set(Key::moraleIncSpd, c.owner.moraleIncSpd() * c.grown(3, 4)); });

  // One state raises the bearer's defence by a share, the other lowers it.
  book.add(2175, [](const Cast& c) { return state().notes(c.grown(1, 2) * 100, c.grown(3, 4) * 100); });
  book.add(21751, [](const Cast& c) { return state().set(Key::def, mathFloor(c.owner.def() * c.grown(1, 2))); });
  book.add(21752, [](const Cast& c) { return state().set(Key::def, -mathFloor(c.owner.def() * c.grown(3, 4))); });
}

Formula ownBonus(Key attribute) {
  return [=](const Cast& c) { return state().set(attribute, c.grown(1, 2)).note(dec1(c.grown(1, 2))); };
}

State tradeNotes(const Cast& c) { return state().notes(dec1(c.grown(1, 2)), dec1(c.grown(3, 4))); }

/// The skill changes the attribute itself.
void addOwnBonuses(FormulaBook& book) {
  book.add({2029, 2076, 2099}, ownBonus(Key::force));
  book.add({2014, 2036, 2048, 2062, 2082, 2089, 2111}, ownBonus(Key::inte));
  book.add(2055, ownBonus(Key::cmd));
  book.add(2042, [](const Cast& c) { return raiseAllThree(c.grown(1, 2)).note(dec2(c.grown(1, 2))); });

  // Command at the cost of intelligence, and intelligence at the cost of force.
  book.add(2092,
           [](const Cast& c) { return tradeNotes(c).set(Key::cmd, c.grown(1, 2)).set(Key::inte, -c.grown(3, 4)); });
  book.add(2114,
           [](const Cast& c) { return tradeNotes(c).set(Key::force, -c.grown(1, 2)).set(Key::inte, c.grown(3, 4)); });

  // Maximum HP, while a friend of the second country lives.
  book.add(2053, [](const Cast& c) {
    const bool allied = std::ranges::any_of(c.owner.friends({.flag1 = true}), [](const BattleUnit* unit) {
      return unit->isAlive() && unit->country() == 2;
    });
    return state().set(Key::maxHp, c.grown(1, 2) * (allied ? 1 : 0)).note(mathFloor(c.grown(1, 2)));
  });
}

State perLostTenth(const Cast& c, Key attribute) {
  return state().set(attribute, c.defender.lostTenths() * c.grown(1, 2));
}

/// The state gives its amount once for every tenth of the defender's hit points.
void addTenthsBonuses(FormulaBook& book) {
  // Attack for each tenth lost.
  book.add(2012, showsGrown(dec1));
  book.add(2026, showsGrown(unrounded));
  book.add({20121, 20261}, [](const Cast& c) { return perLostTenth(c, Key::atk); });

  // Defence for each tenth lost.
  book.add({2054, 2084}, showsGrown(dec1));
  book.add({20541, 20841}, [](const Cast& c) { return perLostTenth(c, Key::def); });

  // The gain of morale for each tenth lost.
  book.add(2134, showsGrown(times100));
  book.add(21341, [](const Cast& c) { return perLostTenth(c, Key::moraleIncSpd).notes(c.grown(1, 2) * 100); });

  // Attack for each tenth still held.
  book.add(2037, showsGrown(dec1));
  book.add(20371, [](const Cast& c) { return state().set(Key::atk, c.grown(1, 2) * c.defender.heldTenths()); });
}

}  // namespace

void addAttributeStates(FormulaBook& book) {
  addSingleStates(book);
  addCompoundStates(book);
  addOwnBonuses(book);
  addTenthsBonuses(book);
}

}  // namespace keel::data::skill
