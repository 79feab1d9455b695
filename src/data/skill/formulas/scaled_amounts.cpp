// Hits and heals that are a share of one unit's attribute plus a flat part, whatever the target's defence.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// A share of `base` and a flat part that grows with the level: from the first three parameters, and from the next.
double amount(const Cast& c, double base) { return base * c.p(1) + c.grown(2, 3); }
double secondAmount(const Cast& c, double base) { return base * c.p(4) + c.grown(5, 6); }

double ofAttack(const Cast& c) { return amount(c, c.attacker.atk()); }

State attackHit(const Cast& c) { return strikeNotes(c, c.attacker).set(Key::value, ofAttack(c)); }

void addAttackHits(FormulaBook& book) {
  // Amounts given as a positive size; half of the hit of 1002 returns to the caster as hit points.
  book.add({1008, 1020}, attackHit);
  book.add(1002, [](const Cast& c) { return attackHit(c).set(Key::per, 0.5); });

  // The same, with a state that raises attack.
  book.add(1031, [](const Cast& c) {
    return attackHit(c).set(Key::note3, mathFloor(c.grown(4, 5) * c.attacker.inteFactor()));
  });
  book.add(10311, [](const Cast& c) { return state().set(Key::atk, c.grown(4, 5)); });

  // Hits dealt by the skill (1015), by its state (1025) or by both (1026).
  book.add({1015, 1026}, [](const Cast& c) { return strikeNotes(c, c.attacker).set(Key::value, -ofAttack(c)); });
  book.add(1025, [](const Cast& c) { return strikeNotes(c, c.attacker); });
  book.add({10252, 10262}, [](const Cast& c) { return state().set(Key::value, -ofAttack(c)); });

  // Turns the caster's gain of morale into a loss of p1 for as long as the state deals its hits.
  book.add(1039, [](const Cast& c) {
    const double factor = c.attacker.inteFactor();
    return state()
        .set(Key::moraleIncSpd, -c.p(1) - c.attacker.moraleIncSpd())
        .notes(c.p(1), mathFloor((c.attacker.atk() * c.p(2) + c.grown(3, 4)) * factor),
               mathFloor(c.grown(3, 4) * factor));
  });
  book.add(10391, [](const Cast& c) { return state().set(Key::value, -(c.attacker.atk() * c.p(2) + c.grown(3, 4))); });

  // Second skills that differ only in how they show the amount.
  book.add(2016, [](const Cast& c) { return strikeNotes(c, c.attacker, pct2).set(Key::value, ofAttack(c)); });
  book.add({2108, 2113}, [](const Cast& c) { return strikeNotes(c, c.defender, pct2).set(Key::value, ofAttack(c)); });
  book.add(2121, [](const Cast& c) { return strikeNotes(c, c.defender, pct2AtOnce).set(Key::value, ofAttack(c)); });
  book.add(2109, [](const Cast& c) { return state().set(Key::value, ofAttack(c)).note(mathFloor(ofAttack(c))); });

  // The skill shows the amount and its state applies it.
  book.add({2025, 2030, 2088}, [](const Cast& c) { return state().note(mathFloor(ofAttack(c))); });
  book.add({20251, 20301, 20881}, [](const Cast& c) { return state().set(Key::value, ofAttack(c)); });

  // The state takes hit points and gives morale.
  const auto tradeNotes = [](const Cast& c) {
    return state().notes(dec2(ofAttack(c) * c.attacker.inteFactor()), mathFloor(c.grown(4, 5)));
  };
  book.add(2050, [=](const Cast& c) { return tradeNotes(c).set(Key::value, ofAttack(c)); });
  book.add(20501, [=](const Cast& c) {
    return tradeNotes(c).set(Key::value, -ofAttack(c)).set(Key::moraleValue, c.grown(4, 5));
  });

  // Grows with every point of morale that the attacker lacks.
  book.add(2135, [](const Cast& c) {
    return state()
        .set(Key::value, ofAttack(c) * (1 + (1000 - c.attacker.morale()) * c.p(4)))
        .notes(mathFloor(ofAttack(c)));
  });
}

void addAmountsOfCasterDefence(FormulaBook& book) {
  // An even chance of an amount. In the state, intelligence and a factor of 100 reach the battle value.
  book.add(1011, [](const Cast& c) {
    return strikeNotes(c, c.attacker).set(Key::rate, 0.5).set(Key::value, amount(c, c.attacker.def()));
  });
  book.add(1054, [](const Cast& c) {
    return state().notes(c.p(1) * c.attacker.inteFactor() * 100, c.grown(2, 3) * c.attacker.inteFactor());
  });
  book.add({10111, 10541}, [](const Cast& c) {
    return state().set(Key::rate, 0.5).set(Key::value, amount(c, c.attacker.def()) * c.attacker.inteFactor() * 100);
  });

  // Hurts both sides, each by its own amount.
  book.add(1027, [](const Cast& c) {
    const double own = amount(c, c.attacker.def());
    const double enemy = secondAmount(c, c.attacker.def());
    return state()
        .set(Key::valueSelf, -own)
        .set(Key::valueEnemy, -enemy)
        .notes(mathFloor(own), mathFloor(enemy * c.attacker.inteFactor()));
  });

  // Heals, and the state turns defence into attack and halves the attack interval.
  book.add(1037, [](const Cast& c) {
    const double heal = amount(c, c.attacker.def());
    return state().set(Key::valueHp, heal).notes(mathFloor(heal), mathFloor(secondAmount(c, c.attacker.def())));
  });
  book.add(10371, [](const Cast& c) {
    return state().set(Key::atkSpd, -round2(c.attacker.atkSpd() / 2)).set(Key::atk, secondAmount(c, c.attacker.def()));
  });

  // The skill shows the amount and its state applies it, both with a share of one half.
  book.add(2010, [](const Cast& c) { return state().set(Key::per, 0.5).note(mathFloor(amount(c, c.attacker.def()))); });
  book.add(20101,
           [](const Cast& c) { return state().set(Key::per, 0.5).set(Key::value, amount(c, c.attacker.def())); });
}

void addAmountsOfDefender(FormulaBook& book) {
  // An amount of the target's own attack, with eight seconds of added defence.
  book.add(1034, [](const Cast& c) {
    return strikeNotes(c, c.attacker)
        .set(Key::time, 8)
        .set(Key::value, amount(c, c.defender.atk()))
        .set(Key::note3, c.grown(4, 5));
  });
  book.add(10341, [](const Cast& c) { return state().set(Key::def, c.grown(4, 5)); });

  // The skill shows an amount of the defender's defence, 2017 raised by intelligence, and its state applies it.
  book.add(2017, [](const Cast& c) {
    return state().note(mathFloor(amount(c, c.defender.def()) * c.attacker.inteFactor()));
  });
  book.add(2064, [](const Cast& c) { return state().note(mathFloor(amount(c, c.defender.def()))); });
  book.add({20171, 20641}, [](const Cast& c) { return state().set(Key::value, amount(c, c.defender.def())); });

  // The same of its attack, in whole hit points.
  book.add(2018, [](const Cast& c) { return state().note(mathFloor(amount(c, c.defender.atk()))); });
  book.add(20181, [](const Cast& c) { return state().set(Key::value, mathFloor(amount(c, c.defender.atk()))); });

  // Returns a share of the damage just received.
  book.add(2020, [](const Cast& c) {
    const double factor = c.defender.inteFactor();
    return state().set(Key::value, -amount(c, c.sk.damage)).notes(pct2(c.p(1) * factor), c.grown(2, 3) * factor);
  });
  // Strikes back with the defender's attack.
  book.add(2022, [](const Cast& c) {
    return strikeNotes(c, c.defender, pct2).set(Key::value, -amount(c, c.defender.atk()));
  });

  // An amount of the defender's attack, given by the skill and again by its state.
  book.add(2093, [](const Cast& c) {
    const double size = amount(c, c.defender.atk());
    return state().set(Key::value, size).note(mathFloor(size * c.defender.inteFactor()));
  });
  book.add({20931, 21001}, [](const Cast& c) { return state().set(Key::value, amount(c, c.defender.atk())); });

  // Shows the amount of 21001, and the defence that each stack of its second state adds.
  book.add(2100, [](const Cast& c) {
    return state().notes(dec2(amount(c, c.defender.atk()) * c.defender.inteFactor()), dec1(c.grown(4, 5)));
  });
  book.add(21002, [](const Cast& c) { return state().set(Key::def, c.grown(4, 5) * c.sk.count); });
}

void addAmountsOfOwner(FormulaBook& book) {
  // An amount of the owner's attack.
  book.add(1058,
           [](const Cast& c) { return strikeNotes(c, c.owner, times100).set(Key::value, amount(c, c.owner.atk())); });

  // A hit whose two states go on hurting with the attack of whoever applied them.
  book.add(1073, [](const Cast& c) {
    const double factor = c.owner.inteFactor();
    return state()
        .set(Key::damage, -std::floor(amount(c, c.owner.atk())))
        .notes(plainPct2(c.p(1) * factor), std::floor(c.grown(2, 3) * factor),
               std::floor(secondAmount(c, c.owner.atk()) * factor));
  });
  book.add({10731, 10732},
           [](const Cast& c) { return state().set(Key::value, -std::floor(secondAmount(c, c.adder.atk()))); });

  // Hit points that the owner's intelligence raises in battle too.
  book.add(2145, [](const Cast& c) {
    return strikeNotes(c, c.owner, pct2AtOnce)
        .set(Key::basehp, mathFloor(amount(c, c.owner.atk()) * c.owner.inteFactor()));
  });

  // Defence that grows with the defence one has.
  book.add(2147, [](const Cast& c) { return state().notes(mathFloor(amount(c, c.owner.def()))); });
  book.add(21471, [](const Cast& c) { return state().set(Key::def, mathFloor(amount(c, c.owner.def()))); });
  // An amount of the owner's defence.
  book.add(2148, [](const Cast& c) {
    return strikeNotes(c, c.owner, pct2AtOnce).set(Key::value, mathFloor(amount(c, c.owner.def())));
  });

  // A hit and a fraction, both repeated by the state.
  const auto hitWithFraction = [](const Cast& c) {
    return state().set(Key::damage, -std::floor(amount(c, c.owner.atk()))).set(Key::Per, c.grown(4, 5));
  };
  book.add(2188, [=](const Cast& c) {
    return hitWithFraction(c).notes(std::floor(amount(c, c.owner.atk()) * c.owner.anonymously().inteFactor()),
                                    c.grown(4, 5) * 100);
  });
  book.add(21881, hitWithFraction);
}

void addAmountsOfMaximumHp(FormulaBook& book) {
  // The state deals a share of the maximum HP of whoever applied it.
  book.add(2129, [](const Cast& c) { return state().notes(mathFloor(c.owner.maxHp() * c.grown(1, 2)), c.p(3) * 100); });
  book.add(21291, [](const Cast& c) {
    return state().set(Key::damage, mathFloor(c.adder.maxHp() * c.grown(1, 2))).set(Key::per, c.p(3));
  });

  // A hit of the owner's maximum HP; one state repeats it and the other takes a share of the attacker's defence.
  book.add(2137, [](const Cast& c) {
    const double hit = mathFloor(c.owner.maxHp() * c.grown(1, 2));
    return state().set(Key::value, -hit).notes(hit, mathFloor(c.owner.def() * c.grown(3, 4)));
  });
  book.add(21372, [](const Cast& c) { return state().set(Key::value, -mathFloor(c.adder.maxHp() * c.grown(1, 2))); });
  book.add(21373, [](const Cast& c) {
    const double loss = mathFloor(c.attacker.def() * c.grown(3, 4));
    return state().set(Key::def, -loss).notes(mathFloor(c.attacker.maxHp() * c.grown(1, 2)), loss);
  });
}

}  // namespace

void addScaledAmounts(FormulaBook& book) {
  addAttackHits(book);
  addAmountsOfCasterDefence(book);
  addAmountsOfDefender(book);
  addAmountsOfOwner(book);
  addAmountsOfMaximumHp(book);
}

}  // namespace keel::data::skill
