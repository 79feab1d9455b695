// The skills of a captain's exclusive item.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

void addBonuses(FormulaBook& book) {
  book.add({7000, 7004, 7007}, permanentGrown(Key::atk, unrounded));
  book.add({7001, 7005, 7008}, permanentGrown(Key::def, unrounded));
  book.add({7002, 7006, 7009}, permanentGrown(Key::maxHp, unrounded));
  book.add({7003, 7014}, permanentGrown(Key::criDmgRate, times100));
  book.add(7010, permanentGrown(Key::criValue, unrounded));
  book.add(7011, permanentGrown(Key::toughValue, unrounded));
  book.add(7012, permanentGrown(Key::hitValue, unrounded));
  book.add(7013, permanentGrown(Key::dodgeValue, unrounded));
}

/// Shows a fixed fraction in per cent, and an amount that grows.
State fractionAndAmount(const Cast& c) { return state().notes(c.p(1) * 100, c.grown(2, 3)); }

void addFixedChances(FormulaBook& book) {
  // A chance of attack at the cost of defence, and one of defence with toughness.
  book.add({7015, 7016},
           [](const Cast& c) { return fractionAndAmount(c).set(Key::rate, c.p(1)).set(Key::note3, c.grown(4, 5)); });
  book.add(70151, [](const Cast& c) { return state().set(Key::atk, c.grown(2, 3)).set(Key::def, -c.grown(4, 5)); });
  book.add(70161,
           [](const Cast& c) { return state().set(Key::def, c.grown(2, 3)).set(Key::toughValue, c.grown(4, 5)); });

  // A chance of attack, and one of defence.
  book.add({7017, 7018}, [](const Cast& c) { return fractionAndAmount(c).set(Key::rate, c.p(1)); });
  book.add(70171, [](const Cast& c) { return state().set(Key::atk, c.grown(2, 3)); });
  book.add(70181, [](const Cast& c) { return state().set(Key::def, c.grown(2, 3)); });
}

void addStates(FormulaBook& book) {
  // Attack and defence, in 7019 tied to a fraction.
  book.add(7019, [](const Cast& c) { return fractionAndAmount(c).set(Key::per, c.p(1)); });
  book.add(70191, [](const Cast& c) { return state().set(Key::atk, c.grown(2, 3)).set(Key::def, c.grown(2, 3)); });
  book.add(7020, showsGrown(unrounded, Key::note1));
  book.add(70201, [](const Cast& c) { return state().set(Key::atk, c.grown(1, 2)).set(Key::def, c.grown(1, 2)); });

  // Faster attacks and more critical hits.
  book.add(7021, fractionAndAmount);
  book.add(70211, [](const Cast& c) {
    return state().set(Key::atkSpd, -c.defender.calAtkSpd(c.p(1))).set(Key::criValue, c.grown(2, 3));
  });

  // Doubles the speed of movement, whatever is shown, and heals a share of the maximum HP.
  book.add(7022, [](const Cast& c) { return state().notes(c.p(1) * 100, pct2AtOnce(c.grown(2, 3))); });
  book.add(70221, [](const Cast& c) {
    return state()
        .set(Key::moveSpd, c.defender.moveSpd())
        .set(Key::value, mathFloor(c.grown(2, 3) * c.defender.maxHp()));
  });

  // Morale, tied to a fraction.
  book.add(7023, [](const Cast& c) {
    return fractionAndAmount(c).set(Key::per, c.p(1)).set(Key::moraleValue, c.grown(2, 3));
  });

  // A growing chance to raise defence, and one to lower it.
  book.add({7024, 7025}, [](const Cast& c) {
    return state()
        .set(Key::rate, c.grown(1, 2))
        .notes(pct2AtOnce(c.grown(1, 2) * c.defender.cmdFactor()), c.grown(3, 4));
  });
  book.add(70241, [](const Cast& c) { return state().set(Key::def, c.grown(3, 4)); });
  book.add(70251, [](const Cast& c) { return state().set(Key::def, -c.grown(3, 4)); });

  // Attack and defence alike, maximum HP and the critical rating.
  book.add(7026, [](const Cast& c) { return state().notes(c.grown(1, 2), c.grown(3, 4), c.grown(5, 6)); });
  book.add(70261, [](const Cast& c) {
    return state()
        .set(Key::atk, c.grown(1, 2))
        .set(Key::def, c.grown(1, 2))
        .set(Key::maxHp, c.grown(3, 4))
        .set(Key::criValue, c.grown(5, 6));
  });

  // One state gives a fraction and attack; the other takes all defence and all dodging.
  book.add(7027, [](const Cast& c) {
    return state().set(Key::per, c.p(1)).notes(c.p(1) * 100, c.grown(2, 3) * 100, c.grown(4, 5));
  });
  book.add(70271, [](const Cast& c) { return state().set(Key::value, c.grown(2, 3)).set(Key::atk, c.grown(4, 5)); });
  book.add(70272, [](const Cast& c) {
    return state().set(Key::def, -c.defender.def()).set(Key::dodgeValue, -c.defender.dodgeValue());
  });
}

State chanceOfShare(const Cast& c) {
  return state().set(Key::rate, c.p(1)).set(Key::per, c.p(2) * c.lv).notes(c.p(1) * 100, c.p(2) * c.lv * 100);
}

void addLevelMultiples(FormulaBook& book) {
  // A fixed chance of a share that grows.
  book.add({7100, 7101, 7102}, chanceOfShare);
  // The same with a heal that counts the levels above 5, and is negative below.
  book.add(7103, [](const Cast& c) {
    const double heal = c.p(3) * (c.lv - 5);
    return chanceOfShare(c).set(Key::healPer, heal).set(Key::note3, heal * 100);
  });

  // One chance that grows, and two.
  book.add(7104, battleMultiple(Key::rate, times100, Key::note));
  book.add(7105, [](const Cast& c) {
    return state()
        .set(Key::rate, c.p(1) * c.lv)
        .set(Key::rate2, c.p(2) * c.lv)
        .notes(c.p(1) * c.lv * 100, c.p(2) * c.lv * 100);
  });
}

}  // namespace

void addArtifacts(FormulaBook& book) {
  addBonuses(book);
  addFixedChances(book);
  addStates(book);
  addLevelMultiples(book);
}

}  // namespace keel::data::skill
