// Hits of the attack that is left after a defence is subtracted from it.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// The size of the hit, from three parameters in a row: a share, a flat part and its growth.
double pierce(const Cast& c, int first = 1) { return c.atkOverDef() * c.p(first) + c.grown(first + 1, first + 2); }

/// The same with the attacker's own defence in place of the target's.
double pierceOwnDefence(const Cast& c) {
  return getAtkSubDefValue(c.attacker.atk(), c.attacker.def()) * c.p(1) + c.grown(2, 3);
}

/// As strikeNotes, but cut with the plain floor.
State plainNotes(const Cast& c, const Unit& unit) {
  return state().notes(plainPct2(c.p(1) * unit.inteFactor()), std::floor(c.grown(2, 3) * unit.inteFactor()));
}

State wholeStrike(const Cast& c) { return strikeNotes(c, c.owner, pct2AtOnce).set(Key::damage, -mathFloor(pierce(c))); }

/// Takes away all of the bearer's defence or all of its accuracy, at even odds.
State cripple(const Cast& c) {
  if (c.owner.present() && c.surroundings.random.isHit(0.5)) {
    return state().set(Key::def, -c.owner.def()).set(Key::hitValue, 0);
  }
  return state().set(Key::def, 0).set(Key::hitValue, -c.owner.hitValue());
}

void addMainSkills(FormulaBook& book) {
  // An amount, and the share of it that applies.
  book.add(1053, [](const Cast& c) {
    return strikeNotes(c, c.owner, pct2AtOnce)
        .set(Key::baseValue, pierce(c))
        .set(Key::per, c.p(4))
        .set(Key::note3, c.p(4) * 100);
  });

  // A hit with a chance to cripple the target.
  book.add(1055, [](const Cast& c) {
    return strikeNotes(c, c.attacker)
        .set(Key::damage, pierce(c))
        .set(Key::rate, c.grown(4, 5))
        .set(Key::note3, pct2(c.grown(4, 5)));
  });
  book.add(10551, cripple);

  // A hit, dealt by 1057 itself and by 1059 through its state.
  book.add(1059, [](const Cast& c) { return strikeNotes(c, c.owner, times100); });
  book.add({1057, 10591}, [](const Cast& c) { return strikeNotes(c, c.owner, times100).set(Key::value, pierce(c)); });

  // Heals by a share of the attack, and hits.
  book.add(1060, [](const Cast& c) {
    return strikeNotes(c, c.owner, pct2)
        .set(Key::healValue, mathFloor(c.attacker.atk() * c.p(1) + c.grown(2, 3)))
        .set(Key::dmgValue, mathFloor(pierce(c, 4)))
        .set(Key::note3, pct2(c.p(4) * c.owner.inteFactor()))
        .set(Key::note4, mathFloor(c.grown(5, 6) * c.owner.inteFactor()));
  });

  // A hit of whole hit points; 1075 adds a fraction, which it shows as it is.
  book.add(1069, wholeStrike);
  book.add(1075, [](const Cast& c) { return wholeStrike(c).set(Key::per, c.p(4)).set(Key::note3, c.p(4)); });

  // A hit with a chance of a further share.
  book.add(1088, [](const Cast& c) {
    return plainNotes(c, c.owner)
        .set(Key::damage, -std::floor(pierce(c)))
        .set(Key::rate, c.grown(4, 5))
        .set(Key::per, c.p(6))
        .set(Key::note3, c.grown(4, 5) * 100)
        .set(Key::note4, c.p(6) * 100);
  });
}

void addPositiveHits(FormulaBook& book) {
  // Hits shown with the defender's intelligence.
  book.add({2094, 2106}, [](const Cast& c) { return strikeNotes(c, c.defender).set(Key::value, pierce(c)); });
  book.add(21061, marker);

  // The same, with a state that takes 30% of the speed for each stack.
  book.add(2098, [](const Cast& c) { return strikeNotes(c, c.defender, pct2).set(Key::value, pierce(c)); });
  book.add(20981, [](const Cast& c) { return state().set(Key::moveSpd, -(c.attacker.moveSpd() * 0.3 * c.sk.count)); });

  // The attacker's blow turned on itself.
  book.add(2110,
           [](const Cast& c) { return strikeNotes(c, c.defender, times100).set(Key::value, pierceOwnDefence(c)); });
  book.add(21101, marker);
  book.add(2118, [](const Cast& c) { return strikeNotes(c, c.defender).set(Key::value, pierceOwnDefence(c)); });

  // Hits, and heals by a share of the attack.
  book.add(2119, [](const Cast& c) {
    const double heal = c.attacker.atk() * c.p(4) + c.grown(5, 6);
    return strikeNotes(c, c.defender)
        .set(Key::damage, pierce(c))
        .set(Key::heal, heal)
        .set(Key::note3, mathFloor(heal * c.defender.inteFactor()));
  });

  // A hit that concerns both of the units that 1052 summons.
  book.add(2127, [](const Cast& c) {
    return strikeNotes(c, c.attacker, pct2)
        .set(Key::damage, pierce(c))
        .set(Key::summonedId1, kFirstTwin)
        .set(Key::summonedId2, kSecondTwin);
  });
  book.add(21271, marker);

  // Hits shown with the owner's intelligence.
  book.add({2138, 2146}, [](const Cast& c) { return strikeNotes(c, c.owner, pct2AtOnce).set(Key::damage, pierce(c)); });
  book.add(2140, [](const Cast& c) { return strikeNotes(c, c.owner, pct2AtOnce).set(Key::value, pierce(c)); });
}

void addNegativeHits(FormulaBook& book) {
  // A ramming run: the state gives the speed.
  book.add(2074, [](const Cast& c) {
    const double factor = c.attacker.inteFactor();
    return state()
        .set(Key::value, -pierce(c, 2))
        .notes(c.p(1), pct(c.p(2) * factor), mathFloor(c.grown(3, 4) * factor));
  });
  book.add(20741, [](const Cast& c) { return state().set(Key::moveSpd, c.p(1)); });

  // Hits of whole hit points.
  book.add(2187,
           [](const Cast& c) { return plainNotes(c, c.owner.anonymously()).set(Key::damage, -std::floor(pierce(c))); });
  book.add(2208, wholeStrike);

  // A chance of a hit that slows the target's gain of morale.
  book.add(2231, [](const Cast& c) {
    return state()
        .set(Key::rate, c.grown(1, 2))
        .set(Key::value, -std::floor(pierce(c, 3)))
        .notes(plainPct2(c.grown(1, 2) * c.owner.cmdFactor()), plainPct2(c.p(3) * c.owner.inteFactor()),
               std::floor(c.grown(4, 5) * c.owner.inteFactor()), c.p(6) * 100);
  });
  book.add(22311,
           [](const Cast& c) { return state().set(Key::moraleIncSpd, -std::floor(c.p(6) * c.owner.moraleIncSpd())); });

  // A hit that slows the target's attacks.
  book.add(2232, [](const Cast& c) {
    return plainNotes(c, c.owner).set(Key::value, -std::floor(pierce(c))).set(Key::note3, c.grown(4, 5) * 100);
  });
  book.add(22321, [](const Cast& c) { return state().set(Key::atkSpd, c.owner.calAtkSpd(c.grown(4, 5))); });

  // A hit with a chance that command does not raise.
  book.add(2233, [](const Cast& c) {
    return plainNotes(c, c.owner)
        .set(Key::value, -std::floor(pierce(c)))
        .set(Key::rate, c.grown(4, 5))
        .set(Key::note3, c.grown(4, 5) * 100);
  });
}

}  // namespace

void addPiercingStrikes(FormulaBook& book) {
  addMainSkills(book);
  addPositiveHits(book);
  addNegativeHits(book);
}

}  // namespace keel::data::skill
